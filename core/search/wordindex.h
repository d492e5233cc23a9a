#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QStringView>

#include <map>
#include <string_view>
#include <vector>

// The word index of a Bible module: what a word search needs to answer
// without reading the words of every verse.
//
// The word list is every distinct word of the verses' search words
// (searchwords.h), in UTF-8 with ASCII letters in lower case (LIKE ignores
// their case, so words that differ only in it are one word of the index), in
// byte order, each followed by a blank and the whole preceded by one:
// " aaron abba abel ". A LIKE pattern's literal is found in it as it would be
// found in the words of a verse: "lord" in every word that holds it,
// " lord " in the word that is it, " lord" in the words that begin with it.
// Some tens of thousands of words make a list of a few hundred kilobytes,
// which one scan reads in well under a millisecond.
//
// Each word's verses are keyed by the byte offset of the word in the list:
// their codes in ascending order, each written as its difference from the
// one before (the first from 0) in unsigned LEB128, a few bytes a verse.
// Its positions say where in each of those verses the word stands, so that a
// phrase is found from the index alone: for each verse in the same order,
// the count of the word's places and then the places (the first word of a
// verse is 0), each as its difference from the one before, in LEB128. Places
// are counted in words, as SearchText.Words holds them: between single
// blanks, with a blank at either end (searchwords.h), which the importer
// writes and versora-tool verify checks.

struct WordIndexEntry {
    qint64 offset = 0;    // of the word's first byte in the word list
    QByteArray verses;    // the codes, written as above
    QByteArray positions; // the places in those verses, written as above

    friend bool operator==(const WordIndexEntry&, const WordIndexEntry&) = default;
};

struct WordIndexContent {
    QByteArray wordList;
    QList<WordIndexEntry> entries; // in the order of their words in the list

    friend bool operator==(const WordIndexContent&, const WordIndexContent&) = default;
};

// Gathers the index from the verses' search words, in any order of verses.
class WordIndexBuilder {
public:
    // `words` as SearchText.Words holds them: words between single blanks.
    void AddVerse(quint32 code, QStringView words);
    [[nodiscard]] WordIndexContent Content() const;

private:
    struct Occurrences {
        quint32 code = 0;
        std::vector<quint32> places; // ascending
    };

    std::map<QByteArray, std::vector<Occurrences>> m_words;
};

// A word as the index keeps it, and a typed literal as the list is searched
// for it: UTF-8 with ASCII letters in lower case.
[[nodiscard]] QByteArray IndexForm(QStringView text);

// The offsets of the words of `wordList` in which `needle` stands, each
// once, in list order. A needle that begins or ends with a blank stands in a
// word only at its start or end.
[[nodiscard]] std::vector<qint64> WordsHolding(std::string_view wordList, std::string_view needle);

// The codes of an entry's verses, strictly ascending. Bytes that end in the
// middle of a number end the list there, and so does a code that does not
// come after the one before.
[[nodiscard]] std::vector<quint32> DecodeVerseCodes(QByteArrayView verses);

// Where a word stands: the verse and the place in it.
struct WordPlace {
    quint32 code = 0;
    quint32 place = 0;

    friend auto operator<=>(const WordPlace&, const WordPlace&) = default;
};

// The places of an entry's word in the verses `within` (ascending codes), in
// order of verse and place; as far as both of the entry's lists go, and, in a
// damaged entry, as far as they ascend.
[[nodiscard]] std::vector<WordPlace> DecodeWordPlaces(QByteArrayView verses,
                                                      QByteArrayView positions,
                                                      const std::vector<quint32>& within);
