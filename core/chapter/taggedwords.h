#pragma once

#include <QList>
#include <QStringView>

// The words a Strong's number belongs to, as the reader shows a tagged
// verse: the number follows its words, "In the beginning <7225> God <430>
// created <1254>", and several numbers of the same words follow one another
// ("<853> <8064>"). The words of a number are those between it and the
// previous number, a punctuation mark, a note or the start of the range
// (the verse behind its label).

struct TaggedWords {
    qint32 start = 0;
    qint32 end = 0;

    friend bool operator==(const TaggedWords&, const TaggedWords&) = default;
};

// Every run of words in text[from, to) that carries "<number>", in order;
// none where the number stands without words before it.
[[nodiscard]] QList<TaggedWords> FindTaggedWords(QStringView text, qint32 from, qint32 to,
                                                 quint32 number);
