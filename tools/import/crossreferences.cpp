/*
 * Reads Bible references in OSIS form or plain text and writes them as the reader's tags.
 * ParseOsisReference and ParsePlainReferences both pass their numbers through CanonVerse, so a
 * Reference they return meets the precondition of CrossReferenceTag, which uses the book number as
 * a table index unchecked. Book numbers here count from 1, with 0 for an unknown book, while
 * CanonTable counts from 0.
 */
#include "tools/import/crossreferences.h"

#include <QRegularExpression>

#include <array>
#include <utility>

namespace {

struct BookAlias {
    QStringView name;
    qint32 book;
};

// Tried after the canon's own names have failed. Two aliases may share a book number.
constexpr std::array<BookAlias, 4> BookAliases = {{
    {u"Psalm", 19},
    {u"Song of Songs", 22},
    {u"Revelation", 66},
    {u"Apocalypse", 66},
}};


std::optional<Reference> CanonVerse(qint32 book, qint32 chapter, qint32 verse)
{
    const Reference reference{book, chapter, verse};
    // Book 0 is what the lookups give for an unknown name; it is turned away before the canon is
    // asked.
    if (book == 0 || !IsCanonVerse(reference))
        return std::nullopt;
    return reference;
}

// The verse numbers of an entry's tail after its first verse: ",23",
// ",18-19", "-23" (a range: nothing new), " LXX" (ignored).
QList<qint32> FurtherVerses(QStringView tail)
{
    // Both patterns are anchored, so each match eats the front of the tail and the loop moves on:
    // ",18-19,23" yields 18, skips "-19", then yields 23. Text that fits neither pattern ends the
    // scan.
    static const QRegularExpression further(QStringLiteral("^,\\s*(\\d+)"));
    static const QRegularExpression range(QStringLiteral("^[-\u2013]\\s*(\\d+:)?\\d+"));
    QList<qint32> verses;
    while (!tail.isEmpty()) {
        if (const QRegularExpressionMatch match = further.match(tail); match.hasMatch()) {
            verses.append(match.capturedView(1).toInt());
            tail = tail.mid(match.capturedLength());
        } else if (const QRegularExpressionMatch skipped = range.match(tail);
                   skipped.hasMatch()) {
            tail = tail.mid(skipped.capturedLength());
        } else {
            break;
        }
    }
    return verses;
}

} // namespace

QString CrossReferenceTag(Reference reference)
{
    return QStringLiteral("{%1-%2-%3}")
        .arg(CanonTable[reference.book - 1].abbreviation)
        .arg(reference.chapter)
        .arg(reference.verse);
}

qint32 FindBookByName(QStringView name)
{
    const QStringView wanted = name.trimmed();
    for (qint32 book = 1; book <= BookCount; ++book) {
        const BookEntry& entry = CanonTable[book - 1];
        if (wanted.compare(entry.fullName, Qt::CaseInsensitive) == 0
            || wanted.compare(entry.abbreviation, Qt::CaseInsensitive) == 0
            || wanted.compare(FullNameWithDigit(entry.fullName), Qt::CaseInsensitive) == 0)
            return book;
    }
    for (const BookAlias& alias : BookAliases) {
        if (wanted.compare(alias.name, Qt::CaseInsensitive) == 0)
            return alias.book;
    }
    return 0;
}

QString WithJudgesSpelledOut(const QString& written)
{
    // The lookahead demands a number without consuming it, so "jud 17:6" becomes "Judg 17:6" with
    // its spacing kept, and "jude 3" is untouched because a letter follows "jud".
    static const QRegularExpression judges(QStringLiteral("\\bjud(?=\\s*\\d)"),
                                           QRegularExpression::CaseInsensitiveOption);
    QString spelled = written;
    return spelled.replace(judges, QStringLiteral("Judg"));
}

std::optional<Reference> ParseOsisReference(QStringView osisReference)
{
    QStringView first = osisReference.trimmed();
    // The range end is cut off before the prefix is looked for: "Bible:Gen.3.16-Gen.3.20" becomes
    // "Bible:Gen.3.16", then "Gen.3.16". Without a hyphen indexOf gives -1, for which left keeps
    // the whole view; without a colon, -1 + 1 starts at 0.
    first = first.left(first.indexOf(u'-'));
    first = first.mid(first.indexOf(u':') + 1);
    const QList<QStringView> parts = first.split(u'.');
    if (parts.size() < 2 || parts.size() > 3)
        return std::nullopt;
    qint32 book = 0;
    for (qint32 candidate = 1; candidate <= BookCount && book == 0; ++candidate) {
        // OSIS names must match the abbreviation exactly, case included, unlike the names given to
        // FindBookByName.
        if (parts[0] == CanonTable[candidate - 1].abbreviation)
            book = candidate;
    }
    bool chapterOk = false;
    // Starts as true because a reference without a verse, such as "Ps.23", skips the conversion
    // that would set it.
    bool verseOk = true;
    const qint32 chapter = parts[1].toInt(&chapterOk);
    const qint32 verse = parts.size() == 3 ? parts[2].toInt(&verseOk) : 1;
    if (!chapterOk || !verseOk)
        return std::nullopt;
    return CanonVerse(book, chapter, verse);
}

QList<ReferencePiece> ParsePlainReferences(QStringView text)
{
    // [See] [book] chapter[:verse] tail
    static const QRegularExpression entryPattern(
        QStringLiteral("^(?:see\\s+)?(?:(\\S.*?)\\s+)?(\\d+)(?::(\\d+))?(.*)$"),
        QRegularExpression::CaseInsensitiveOption);
    QList<ReferencePiece> pieces;
    qint32 book = 0;
    for (QStringView entry : text.split(u';', Qt::SkipEmptyParts)) {
        entry = entry.trimmed();
        if (entry.isEmpty())
            continue;
        const QRegularExpressionMatch match = entryPattern.match(entry);
        // An entry without a name leaves book as it was: in "Isaiah 57:15; 66:2" the second entry
        // is read as Isaiah 66:2. An unknown name sets 0, which turns the bare numbers after it
        // into text as well.
        if (match.hasMatch() && match.hasCaptured(1))
            book = FindBookByName(match.capturedView(1));
        qint32 chapter = match.capturedView(2).toInt();
        qint32 verse = match.hasCaptured(3) ? match.capturedView(3).toInt() : 1;
        // "Jude 3": a book of one chapter is cited by verse alone.
        if (!match.hasCaptured(3) && book > 0 && CanonTable[book - 1].chapterCount == 1)
            std::swap(chapter, verse);
        // "Jude 3" was read as chapter 3, verse 1 and is now chapter 1, verse 3. An entry that did
        // not match the pattern has no usable numbers, so they are discarded here.
        const std::optional<Reference> first =
            match.hasMatch() ? CanonVerse(book, chapter, verse) : std::nullopt;
        if (!first) {
            pieces.append({std::nullopt, entry.toString()});
            continue;
        }
        pieces.append({first, {}});
        // Uses the chapter after the swap, so "Jude 3,5" gives verses 3 and 5 of chapter 1.
        // Further verses outside the canon are left out without a text piece.
        for (qint32 verse : FurtherVerses(match.capturedView(4).trimmed())) {
            if (const std::optional<Reference> further = CanonVerse(book, chapter, verse))
                pieces.append({further, {}});
        }
    }
    return pieces;
}
