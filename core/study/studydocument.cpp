/*
 * Gathers what the store holds into a map by verse code, then walks it once and hands each verse
 * to a StudyWriter: heading, text or remark, facts, note. The writer is chosen by the requested
 * form and receives plain pieces; its Finish gives the whole document, so nothing is returned if
 * the store or the text source throws on the way.
 */
#include "core/study/studydocument.h"

#include "core/chapter/passagereference.h"
#include "core/study/studystore.h"
#include "core/study/studywriters.h"

#include <QDateTime>
#include <QLocale>
#include <QMap>

namespace {

// What the study holds of one verse.
struct StudiedVerse {
    std::optional<Bookmark> bookmark;
    QString note;
    std::optional<HighlightColour> highlight;
    QList<WordHighlight> words;
};

// Verse codes run in canon order, so a map by code walks the canon.
QMap<quint32, StudiedVerse> StudiedVerses(const StudyStore& store)
{
    // The map's operator[] makes an empty entry at the first touch, so a verse with a note and a
    // highlight but no bookmark ends up as one entry whose bookmark is unset.
    QMap<quint32, StudiedVerse> verses;
    for (const Bookmark& bookmark : store.Bookmarks(BookmarkOrder::Canon))
        verses[bookmark.verseCode].bookmark = bookmark;
    for (const Note& note : store.Notes())
        verses[note.verseCode].note = note.text;
    for (const VerseHighlight& highlight : store.VerseHighlights())
        verses[highlight.verseCode].highlight = highlight.colour;
    // A verse can have several word highlights, so these are appended where the other kinds are
    // assigned.
    for (const WordHighlight& words : store.WordHighlights())
        verses[words.verseCode].words.append(words);
    return verses;
}

void WriteFacts(StudyWriter& writer, const StudiedVerse& verse)
{
    if (verse.bookmark)
        writer.Fact(verse.bookmark->labels.isEmpty()
                        ? QStringLiteral("Bookmark")
                        : QStringLiteral("Bookmark: %1")
                              .arg(verse.bookmark->labels.join(QStringLiteral(", "))));
    if (verse.highlight)
        writer.Fact(QStringLiteral("Highlight: %1").arg(HighlightColourName(*verse.highlight)));
    // Both strings go in through one arg call, which replaces in a single pass, so a translation
    // code that held "%4" would stay as it is.
    for (const WordHighlight& words : verse.words)
        writer.Fact(QStringLiteral("Words %1–%2 in %3 highlighted: %4")
                        .arg(words.firstWord)
                        .arg(words.lastWord)
                        .arg(words.translation, HighlightColourName(words.colour)));
}

} // namespace

QString WriteStudyDocument(const StudyStore& store, StudyDocumentForm form,
                           const QString& translation, const VerseTextSource& verseText)
{
    const std::unique_ptr<StudyWriter> writer = MakeStudyWriter(form);
    // The C locale keeps the month's name in English, like the sentence around it.
    const QString today =
        QLocale::c().toString(QDate::currentDate(), QStringLiteral("d MMMM yyyy"));
    writer->Title(
        QStringLiteral("Versora study"),
        QStringLiteral("Exported on %1; the verses' text from %2.").arg(today, translation));
    const QMap<quint32, StudiedVerse> verses = StudiedVerses(store);
    for (auto verse = verses.cbegin(); verse != verses.cend(); ++verse) {
        writer->Heading(PassageReference({verse.key(), verse.key()}));
        if (const std::optional<QString> text = verseText(verse.key()))
            writer->VerseText(*text);
        else
            writer->Remark(QStringLiteral("%1 has no such verse.").arg(translation));
        WriteFacts(*writer, verse.value());
        // The store keeps no empty note, so empty text here means that the verse has none.
        if (!verse->note.isEmpty())
            writer->NoteText(verse->note);
    }
    return writer->Finish();
}
