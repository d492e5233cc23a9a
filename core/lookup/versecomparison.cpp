/*
 * Reads one verse from several translations and lays the results out as an RTF body or as plain
 * text to copy. CompareVerse does all the reading and keeps the given order; the other functions
 * work on its list alone.
 */
#include "core/lookup/versecomparison.h"

#include "core/chapter/passagecopy.h"
#include "core/chapter/passagereference.h"
#include "core/errors/moduleerror.h"
#include "core/lookup/lookupdocuments.h"

QList<VerseInTranslation> CompareVerse(const QList<ComparedTranslation>& translations, quint32 code)
{
    QList<VerseInTranslation> verses;
    verses.reserve(translations.size());
    for (const ComparedTranslation& translation : translations) {
        VerseInTranslation& verse = verses.emplace_back();
        verse.code = translation.code;
        verse.name = translation.name;
        // Caught inside the loop, so a translation that cannot be read costs only its own row. Its
        // `words` stay empty.
        try {
            verse.words = VerseWordsAsCopied(translation.module(), code);
        } catch (const ModuleError& error) {
            verse.failure = error.Description();
        }
    }
    return verses;
}

QString WordsOrWhyNot(const VerseInTranslation& verse)
{
    if (verse.words)
        return *verse.words;
    // No words and no failure means that the module was read but lacks the verse.
    if (!verse.failure.isEmpty())
        return QStringLiteral("Cannot be read: ") + verse.failure;
    return QStringLiteral("Not in this translation");
}

QString ComparisonBody(quint32 code, const QList<VerseInTranslation>& verses)
{
    QString body = QStringLiteral("\\cf1\\b ") + EscapeRtf(PassageReference({code, code}))
                   + QStringLiteral("\\b0\\par ");
    // The words are plain text and HeadedSection does not escape its second argument, so they are
    // escaped here.
    for (const VerseInTranslation& verse : verses) {
        body += QStringLiteral("\\par ")
                + HeadedSection(verse.name, EscapeRtf(WordsOrWhyNot(verse)))
                + QStringLiteral("\\par ");
    }
    return body + u'}';
}

QString ComparisonAsCopied(quint32 code, const QList<VerseInTranslation>& verses)
{
    const QString reference = PassageReference({code, code});
    QString copied;
    for (const VerseInTranslation& verse : verses) {
        // Rows without words are left out, so the result is empty when no translation has the
        // verse. The three-argument arg fills all places in one pass, so a "%1" within the words
        // stays as it is.
        if (verse.words)
            copied += QStringLiteral("%1 (%2) %3\n").arg(reference, verse.code, *verse.words);
    }
    return copied;
}
