#pragma once

#include "core/chapter/passagereference.h"
#include "core/chapter/versemarks.h"
#include "core/modules/biblemodule.h"
#include "core/style/stylesheet.h"
#include "core/text/richtext.h"

#include <QString>

// What "Print..." and "Export as PDF..." put on paper: whole chapters of one
// translation, each under a heading of its own, in the style sheet's font
// and colours, without the screen's marks (the reader's highlights when
// asked for).
struct PrintedChapters {
    QString title; // "Genesis 1–3 (KJV)"
    RichDocument document;
    // Where each book's first chapter heading is among the document's
    // paragraphs, so paper can be laid out a book at a time.
    QList<qsizetype> bookStarts;
};

// Every verse of every chapter of the span, in canonical order across books,
// each chapter headed by its name ("Genesis 2") in bold at a third above the
// text's size. The verses are read as the Bible page reads them, under the
// style's document header (as LoadStyleSheet or DocumentHeaderOf made it),
// with the reader's highlights, when given, in the style's scheme. Throws
// ModuleError.
[[nodiscard]] PrintedChapters BuildPrintedChapters(const BibleModule& module,
                                                   const QString& moduleCode,
                                                   const ChapterSpan& span,
                                                   const StyleSheet& style,
                                                   const HighlightsOfChapter& highlights = {});

// The line over every page: "Genesis 1–3 (KJV)   page 2 of 9".
[[nodiscard]] QString PageHeader(const QString& title, qint32 page, qint32 pageCount);
