#pragma once

#include "core/modules/biblemodule.h"
#include "core/text/richtext.h"

#include <QList>
#include <QString>
#include <QStringView>

#include <functional>

// Where one verse lies in its chapter's text. Positions count as
// RichDocument counts.
struct ChapterVerse {
    quint32 code = 0;
    qint32 start = 0;    // its first character, the first of its label
    qint32 labelEnd = 0; // behind its label; start when the verse does not begin with it
    qint32 end = 0; // the paragraph mark before the next verse; the end of the text for the last

    [[nodiscard]] bool HasLabel() const { return labelEnd > start; }
};

// A chapter as the Bible page shows it: the styled runs of the style sheet's
// document header and of each verse, every verse in a group of its own (see
// AppendVerseGroup) ending in a paragraph mark. Where each verse and its
// label lie is noted while the chapter is read, so nothing has to look for
// them in the text afterwards, and a verse whose label is damaged or missing
// still owns its text.
class ChapterText {
public:
    ChapterText() = default;
    ChapterText(QStringView header, const QList<ModuleVerse>& verses);

    [[nodiscard]] const RichDocument& Document() const { return m_document; }
    // The plain text, position for position (see PlainText).
    [[nodiscard]] const QString& Text() const { return m_text; }
    [[nodiscard]] const QList<ChapterVerse>& Verses() const { return m_verses; }

    // The verse a position belongs to, from its label's first character to
    // the one before the next label; nullptr before the first verse and past
    // the end.
    [[nodiscard]] const ChapterVerse* VerseAt(qint32 position) const;
    [[nodiscard]] const ChapterVerse* FindVerse(quint32 code) const;

    // Changes the format of the characters in [start, end); paragraph marks
    // keep theirs.
    void Format(qint32 start, qint32 end, const std::function<void(CharacterFormat&)>& change);

private:
    RichDocument m_document;
    QString m_text;
    QList<ChapterVerse> m_verses;
};
