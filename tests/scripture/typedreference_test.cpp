/*
 * Checks the reader of references typed by a person, which gives either a reference or a problem
 * to show that person. A table pairs each text with its exact result, and a second test tries
 * several names of every book at its last verse. Problems are compared word for word, so a change
 * to a message in the reader needs the same change here. They quote an unknown book as it was
 * typed, but name a known one in full, so Ps 1190 is answered with Psalms.
 */
#include "core/scripture/typedreference.h"

#include <gtest/gtest.h>

namespace {

// A row with a reference leaves problem at its empty default, which the test also compares, so a
// readable text must not produce a message as well.
struct Case {
    const char16_t* text;
    std::optional<Reference> expected;
    const char16_t* problem = u""; // the whole problem, when there is no reference
};

const Case Cases[] = {
    // Abbreviations, any case, with or without the blank.
    {u"John 3", Reference{43, 3, 1}},
    {u"Ps 119", Reference{19, 119, 1}},
    {u"1Sam 3", Reference{9, 3, 1}},
    {u"1sam3", Reference{9, 3, 1}},
    {u"REV 22", Reference{66, 22, 1}},
    {u"rev22", Reference{66, 22, 1}},
    {u"3John 1", Reference{64, 1, 1}},
    // Abbreviations people type that the canon table lacks, dots allowed.
    {u"jn 3 16", Reference{43, 3, 16}},
    {u"Jn. 3:16", Reference{43, 3, 16}},
    {u"1 Cor 13", Reference{46, 13, 1}},
    {u"1 co 13:4", Reference{46, 13, 4}},
    {u"Mt 5.3", Reference{40, 5, 3}},
    {u"gn 1", Reference{1, 1, 1}},
    {u"Song 2", Reference{22, 2, 1}},
    {u"Song of Songs 2", Reference{22, 2, 1}},
    {u"Ps 119:105", Reference{19, 119, 105}},
    {u"psa 23", Reference{19, 23, 1}},
    {u"Phm 1", Reference{57, 1, 1}},
    {u"1 Jn 4:8", Reference{62, 4, 8}},
    {u"Is 53", Reference{23, 53, 1}},
    {u"Isa 53", Reference{23, 53, 1}},
    // Full names, with Roman or Arabic numerals.
    {u"1 Samuel 3", Reference{9, 3, 1}},
    {u"I Samuel 3", Reference{9, 3, 1}},
    {u"ii kings 2", Reference{12, 2, 1}},
    {u"II Ki 2", Reference{12, 2, 1}},
    {u"I. Sam 3:4", Reference{9, 3, 4}},
    {u"3 John 1", Reference{64, 1, 1}},
    {u"Psalms 23", Reference{19, 23, 1}},
    {u"Psalm 23", Reference{19, 23, 1}},
    {u"Revelation of John 22", Reference{66, 22, 1}},
    {u"Revelation 22", Reference{66, 22, 1}},
    {u"Song of Solomon 2", Reference{22, 2, 1}},
    {u"song of  solomon 2", Reference{22, 2, 1}},
    // A verse, and blanks around the whole.
    {u"John 3:16", Reference{43, 3, 16}},
    {u"  Ps 119:176  ", Reference{19, 119, 176}},
    {u"Gen 1:1", Reference{1, 1, 1}},
    {u"John 3 : 16", Reference{43, 3, 16}},
    {u"John 3,16", Reference{43, 3, 16}},
    {u"John 3, 16", Reference{43, 3, 16}},
    // Ordinal words for the book's number, and the Latin name of the Song.
    {u"First Corinthians 13", Reference{46, 13, 1}},
    {u"second kings 2:11", Reference{12, 2, 11}},
    {u"Third John 4", Reference{64, 1, 4}},
    {u"1st John 4:8", Reference{62, 4, 8}},
    {u"2nd Tim 3:16", Reference{55, 3, 16}},
    {u"Cant 1", Reference{22, 1, 1}},
    {u"Cant. 2:1", Reference{22, 2, 1}},
    {u"Fourth Kings 1", std::nullopt, u"No book is called \"Fourth Kings\""},
    {u"Firstly John 1", std::nullopt, u"No book is called \"Firstly John\""},
    // A range names its first verse; its end must be in the canon and not
    // before its start.
    {u"John 3:16-18", Reference{43, 3, 16}},
    {u"John 3:16 - 18", Reference{43, 3, 16}},
    {u"John 3:16\u201318", Reference{43, 3, 16}},
    {u"John 3:16-4:2", Reference{43, 3, 16}},
    {u"John 3-4", Reference{43, 3, 1}},
    {u"John 3,16-18", Reference{43, 3, 16}},
    {u"Jude 3-5", Reference{65, 1, 3}},
    {u"Gen 1:31-2:3", Reference{1, 1, 31}},
    {u"John 3:16-37", std::nullopt, u"John 3 has 36 verses"},
    {u"John 20-22", std::nullopt, u"John has 21 chapters"},
    {u"John 3:18-16", std::nullopt, u"The range John 3:18-16 ends before it begins"},
    {u"John 4-3:1", std::nullopt, u"The range John 4-3:1 ends before it begins"},
    {u"John 3:16-", std::nullopt,
     u"Type where the range from John 3:16 ends, such as John 3:16-17"},
    {u"John 3-x", std::nullopt, u"Type where the range from John 3 ends, such as John 3-4"},
    // What follows a readable reference is named, not taken for the book.
    {u"Gen 1:1a", std::nullopt,
     u"\"a\" after Genesis 1:1 is not part of a reference; type only the book, the chapter "
     u"and the verse"},
    {u"Gen 1:1 a", std::nullopt,
     u"\"a\" after Genesis 1:1 is not part of a reference; type only the book, the chapter "
     u"and the verse"},
    {u"John 3a", std::nullopt,
     u"\"a\" after John 3 is not part of a reference; type only the book, the chapter "
     u"and the verse"},
    {u"John 3:", std::nullopt,
     u"\":\" after John 3 is not part of a reference; type only the book, the chapter "
     u"and the verse"},
    {u"John 3:16:1", std::nullopt,
     u"\":1\" after John 3:16 is not part of a reference; type only the book, the chapter "
     u"and the verse"},
    {u"John 3:16-18b", std::nullopt,
     u"\"b\" after John 3:16-18 is not part of a reference; type only the book, the chapter "
     u"and the verse"},
    {u"John 3:16-18-20", std::nullopt,
     u"\"-20\" after John 3:16-18 is not part of a reference; type only the book, the chapter "
     u"and the verse"},
    {u"Ps 23 (KJV)", std::nullopt,
     u"\"(KJV)\" after Psalms 23 is not part of a reference; type only the book, the chapter "
     u"and the verse"},
    // A book of one chapter: one number is its verse, none its first verse.
    {u"Jude 3", Reference{65, 1, 3}},
    {u"Jude 1:25", Reference{65, 1, 25}},
    {u"Obadiah", Reference{31, 1, 1}},
    {u"Jude 26", std::nullopt, u"Jude 1 has 25 verses"},
    // Outside the canon.
    {u"Gen 51", std::nullopt, u"Genesis has 50 chapters"},
    {u"Gen 0", std::nullopt, u"Genesis has 50 chapters"},
    {u"Obad 2:1", std::nullopt, u"Obadiah has 1 chapter"},
    {u"John 3:37", std::nullopt, u"John 3 has 36 verses"},
    {u"John 3:0", std::nullopt, u"John 3 has 36 verses"},
    {u"Ps 119:177", std::nullopt, u"Psalms 119 has 176 verses"},
    {u"Ps 1190", std::nullopt, u"Psalms has 150 chapters"},
    {u"1 Cor 17", std::nullopt, u"1 Corinthians has 16 chapters"},
    {u"Gen 99999999999999999999", std::nullopt, u"Genesis has 50 chapters"},
    {u"John 3:99999999999999999999", std::nullopt, u"John 3 has 36 verses"},
    // Misspelt or unknown books, and names that could be several books.
    {u"Jhn 3:16", std::nullopt, u"No book is called \"Jhn\""},
    {u"Genisis 1", std::nullopt, u"No book is called \"Genisis\""},
    {u"Xyz 1", std::nullopt, u"No book is called \"Xyz\""},
    {u"Jo 1", std::nullopt, u"No book is called \"Jo\""},
    {u"IV Kings 1", std::nullopt, u"No book is called \"IV Kings\""},
    {u"4 John 1", std::nullopt, u"No book is called \"4 John\""},
    // Not a reference.
    {u"", std::nullopt, u"Type a reference, such as John 3:16"},
    {u"   ", std::nullopt, u"Type a reference, such as John 3:16"},
    {u"3", std::nullopt, u"Type the book before the chapter, such as John 3:16"},
    {u"1 3", std::nullopt, u"Type the book before the chapter, such as John 3:16"},
    {u"John", std::nullopt, u"Which chapter of John? Type its number after the name"},
    {u"John :16", std::nullopt, u"\":16\" is not a chapter and verse, such as 3:16"},
    {u"John -3", std::nullopt, u"\"-3\" is not a chapter and verse, such as 3:16"},
    {u"John \u0663", std::nullopt, u"\"\u0663\" is not a chapter and verse, such as 3:16"},
};

TEST(ReadTypedReference, TableOfTypedReferences)
{
    for (const Case& c : Cases) {
        const QString text = QString::fromUtf16(c.text);
        // One call gives both results, and both are compared in each row: a right reference with a
        // stray message fails, and so does a refusal with the wrong explanation.
        const TypedReference read = ReadTypedReference(text);
        EXPECT_EQ(read.reference, c.expected) << text.toStdString();
        EXPECT_EQ(read.problem, QString::fromUtf16(c.problem)) << text.toStdString();
    }
}

// Every name of every book, as the canon table and the completer give it,
// names that book and no other, at its last chapter and its last verse.
TEST(ReadTypedReference, EveryBookByEachOfItsNamesNamesItself)
{
    const QStringList completions = BookNamesToComplete();
    // The loop takes the completion at book - 1, so the list must hold one name per book in canon
    // order. A wrong size ends the test here, before a short list could be read past its end.
    ASSERT_EQ(completions.size(), BookCount);
    for (qint32 book = 1; book <= BookCount; ++book) {
        const BookEntry& entry = CanonTable[book - 1];
        const qint32 verses = ChapterVerseCount(book, entry.chapterCount);
        // The last verse of the last chapter has the highest numbers the book allows, so a name
        // taken for a different book will usually fail on the range or on the book number.
        const Reference last{book, entry.chapterCount, verses};
        // The verse is always written out. With the chapter alone, Jude 1 would be read as verse 1
        // of Jude's only chapter and would not reach verse 25.
        const QString place = QStringLiteral(" %1:%2").arg(entry.chapterCount).arg(verses);
        // For Genesis the place is 50:26, and the names tried before it are Gen, Genesis, GENESIS,
        // gen and the completer's own name, so both changes of case are covered.
        for (const QString& name :
             {entry.abbreviation.toString(), entry.fullName.toString(),
              entry.fullName.toString().toUpper(), entry.abbreviation.toString().toLower(),
              completions.at(book - 1)}) {
            EXPECT_EQ(ReadTypedReference(name + place).reference, last) << name.toStdString();
        }
        // Labels the program writes must be readable when typed back: Revelation 22:21 is written
        // as Rev 22:21 and has to give the same reference.
        EXPECT_EQ(ReadTypedReference(ReferenceLabel(last)).reference, last);
    }
}

} // namespace
