#pragma once

#include "core/scripture/canonsequence.h"
#include "core/study/studystore.h"

#include <QStringList>

// A study as a reader of many years keeps it: 10,000 bookmarks, 10,000 notes
// and 10,000 verse highlights spread over the canon, one of each on the same
// verses, for the benchmarks of the study.

inline constexpr qsizetype ItemsOfEachKind = 10000;

inline const QStringList& NoteWords()
{
    static const QStringList words = {
        QStringLiteral("grace"),   QStringLiteral("covenant"), QStringLiteral("Señor"),
        QStringLiteral("promise"), QStringLiteral("light"),    QStringLiteral("law"),
        QStringLiteral("mercy"),   QStringLiteral("statutes"), QStringLiteral("word")};
    return words;
}

// A note of about 200 characters; every hundredth mentions the shepherd.
inline QString NoteText(qsizetype index)
{
    QString text = QStringLiteral("Note %1:").arg(index);
    for (qsizetype word = 0; text.size() < 200; ++word)
        text += u' ' + NoteWords().at((index + word) % NoteWords().size());
    if (index % 100 == 0)
        text += QStringLiteral(" The LORD is my shepherd.");
    return text;
}

inline void Fill(StudyStore& store)
{
    const std::vector<quint32>& codes = CanonVerseCodes();
    store.AsOneChange([&] {
        for (qsizetype i = 0; i < ItemsOfEachKind; ++i) {
            const quint32 code = codes[size_t(i * qsizetype(codes.size()) / ItemsOfEachKind)];
            store.AddBookmark(code, {NoteWords().at(i % NoteWords().size())});
            store.SetNote(code, NoteText(i));
            store.SetVerseHighlight(code, HighlightColour(i % HighlightColourCount + 1));
        }
    });
}
