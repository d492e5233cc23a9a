#pragma once

#include <QList>
#include <QString>
#include <QStringView>

// The SearchText.Words of a verse, made from its stored text: what stands in
// the colours of words (normal text, the words of Jesus) as
// NormalizeSearchWords() reduces it. The label, Strong's numbers, notes and
// cross references are left out, each parting the words either side like a
// blank, so that a phrase is found across them. The importer makes every
// verse's words with this and versora-tool verify checks them with it, so
// the two cannot disagree.
//
// Since format version 2 the words are folded (searchfolding.h), so that a
// search ignores accents and case.
[[nodiscard]] QString SearchWordsOfVerse(QStringView storedText);

// The Strong's numbers the verse shows ("<430>" in the colour of Strong's
// numbers), each once, in the order they first stand: the verse's rows of
// StrongsTag.
[[nodiscard]] QList<quint32> StrongsNumbersOfVerse(QStringView storedText);

// Both of the above from one reading of the stored text, as the importer
// wants them.
struct VerseSearchData {
    QString words;
    QList<quint32> strongsNumbers;
};

[[nodiscard]] VerseSearchData SearchDataOfVerse(QStringView storedText);
