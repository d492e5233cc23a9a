#pragma once

#include "core/chapter/chaptertext.h"
#include "core/chapter/copyoptions.h"
#include "core/chapter/passagereference.h"
#include "core/chapter/versemarks.h"
#include "core/modules/biblemodule.h"
#include "core/style/stylesheet.h"

#include <QString>

#include <optional>

// A passage as Copy puts it on the clipboard: the same words, plain and as
// HTML in the style sheet's font and colours.
struct CopiedPassage {
    QString plainText;
    QString html;
};

// The words of every verse of the span as the reader shows them, one verse
// a line, without the verse labels, with Strong's numbers only when the
// options ask (the blanks before a dropped number go with it); notes and
// cross references stay, as on screen, and so does a psalm's title, which
// the modules store as the start of verse 1. A verse number, when asked for,
// is the verse's ("16"), "3:36" when the span runs over chapters, or its label
// ("Mal 4:6") when it runs over books. The reference line is
// PassageReference and the module code: "John 3:16 (KJV)". When the options
// ask for highlights, the HTML gives the words the background of their
// highlight in the style's scheme. Ends given the wrong way round are taken
// in order. Throws ModuleError.
[[nodiscard]] CopiedPassage CopyPassage(const BibleModule& module, const QString& moduleCode,
                                        VerseSpan span, const CopyOptions& options,
                                        const StyleSheet& style,
                                        const HighlightsOfChapter& highlights = {});

// The words of one verse as Copy gives them, without its label and its
// Strong's numbers; nothing when the module has no such verse. Throws
// ModuleError.
[[nodiscard]] std::optional<QString> VerseWordsAsCopied(const BibleModule& module, quint32 code);

// The whole verses a selection [start, end) of the shown chapter touches: a
// selection that ends inside a verse includes it, one that ends at the start
// of a verse's label does not. Nothing for an empty selection or one that
// touches no verse.
[[nodiscard]] std::optional<VerseSpan> VersesOfSelection(const ChapterText& chapter,
                                                         qint32 start, qint32 end);
