/*
 * Converts a commentary's introductions to their stored form in one pass, dropping those that
 * SaysNothing rejects and joining neighbours that stand before the same verse.
 */
#include "tools/import/commentaryintroductions.h"

#include "core/chapter/passagereference.h"
#include "core/scripture/canon.h"
#include "core/search/searchwords.h"
#include "tools/import/osisverse.h"
#include "tools/import/versewords.h"

namespace {

// Expects the converted text, because it compares search words and not markup. The headings are
// normalised too, so case and formatting do not hide a bare "Chapter 19".
bool SaysNothing(const StoredIntroduction& introduction)
{
    const QString words = SearchWordsOfVerse(introduction.text).trimmed();
    const Reference first = DecodeVerseCode(introduction.firstVerse);
    const auto bare = [&](const QString& heading) {
        return words.compare(NormalizeSearchWords(heading).trimmed(), Qt::CaseInsensitive) == 0;
    };
    return words.isEmpty() || bare(QStringLiteral("Chapter %1").arg(first.chapter))
           || bare(CitedBookName(first.book));
}

} // namespace

QList<StoredIntroduction> ConvertIntroductions(const QList<SwordIntroduction>& introductions)
{
    QList<StoredIntroduction> kept;
    for (const SwordIntroduction& introduction : introductions) {
        const StoredIntroduction converted{introduction.firstVerse,
                                           ConvertCommentaryEntry(introduction.markup)};
        if (SaysNothing(converted))
            continue;
        // Compares with the last kept entry alone, so introductions to one verse must follow each
        // other in the input; a dropped one between them does not matter.
        if (!kept.isEmpty() && kept.last().firstVerse == converted.firstVerse)
            kept.last().text += QStringLiteral("\\par ") + converted.text;
        else
            kept.append(converted);
    }
    return kept;
}
