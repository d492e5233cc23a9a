/*
 * Writes and reads dotted references through the canon table's abbreviations.
 */
#include "core/scripture/osisreference.h"

#include <QList>

// The book indexes the table unchecked, so it must lie in 1..66.
QString OsisReference(Reference reference)
{
    return QStringLiteral("%1.%2.%3")
        .arg(CanonTable[size_t(reference.book - 1)].abbreviation)
        .arg(reference.chapter)
        .arg(reference.verse);
}

std::optional<Reference> ReadOsisReference(QStringView text)
{
    const QList<QStringView> parts = text.split(u'.');
    if (parts.size() != 3)
        return std::nullopt;
    Reference reference;
    bool chapterRead = false;
    bool verseRead = false;
    reference.chapter = parts[1].toInt(&chapterRead);
    reference.verse = parts[2].toInt(&verseRead);
    if (!chapterRead || !verseRead)
        return std::nullopt;
    // An exact, case-sensitive comparison: "John" finds index 42 and so book 43.
    for (int index = 0; index < BookCount; ++index) {
        if (CanonTable[size_t(index)].abbreviation == parts[0]) {
            reference.book = index + 1;
            // Checked only now, since the verse limit depends on the book.
            return IsCanonVerse(reference) ? std::optional(reference) : std::nullopt;
        }
    }
    return std::nullopt;
}
