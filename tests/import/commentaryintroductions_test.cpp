/*
 * Checks which introductions of a commentary are kept and how those of one verse are joined. Each
 * case goes through ConvertIntroductions, and the result is compared with the markups that should
 * survive. Their expected text is made with ConvertCommentaryEntry, so the test covers the
 * choosing and joining and leaves the conversion of markup to that function's own tests.
 */
#include "tools/import/commentaryintroductions.h"

#include "core/scripture/canon.h"
#include "tools/import/osisverse.h"

#include <QStringList>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Books and chapters count from 1, so FirstVerse(65, 1) is Jude 1:1. Introductions to a book and
// to its first chapter share this code, which is why they meet in one stored text.
quint32 FirstVerse(qint32 book, qint32 chapter)
{
    return EncodeVerseCode({book, chapter, 1});
}

// What is kept of an introduction: the verse it comes before and the
// markup of each introduction joined there.
struct Kept {
    // The key that joins introductions: in the last case two of them carry Psalm 1:1 and become
    // one entry, while that of Psalm 2 stays apart.
    quint32 firstVerse = 0;
    QStringList markups;
};

// What libsword gives for the keys of books and chapters, as the three
// Debian commentaries hold them, and what is kept of it.
TEST(ConvertIntroductions, KeepsOnlyWhatSaysMoreThanWhereItStands)
{
    // A heading is dropped only where it stands alone: "Chapter 19" by itself gives nothing, but
    // with text behind it the whole markup stays, heading included.
    const struct {
        const char* name;
        QList<SwordIntroduction> read;
        QList<Kept> kept;
    } cases[] = {
        {"markup that opens a chapter",
         {{FirstVerse(1, 2), uR"(<div sID="gen45" type="x-p"/> <chapter n="2" osisID="Gen.2" sID="Gen.2"/>)"_s}},
         {}},
        {"blanks", {{FirstVerse(1, 3), u"  \n "_s}}, {}},
        {"a bare chapter heading", {{FirstVerse(3, 19), u"<title>Chapter 19</title>"_s}}, {}},
        {"a chapter heading that leads a text",
         {{FirstVerse(3, 19), u"<title>Chapter 19</title> laws. --There are some"_s}},
         {{FirstVerse(3, 19), {u"<title>Chapter 19</title> laws. --There are some"_s}}}},
        {"the book's name above its first chapter's introduction",
         {{FirstVerse(65, 1), uR"(<div type="book"/><title>Jude</title>)"_s},
          {FirstVerse(65, 1), u"This epistle is addressed to all believers."_s}},
         {{FirstVerse(65, 1), {u"This epistle is addressed to all believers."_s}}}},
        {"a book's name with a digit", {{FirstVerse(63, 1), u"<title>2 John</title>"_s}}, {}},
        {"a book's introduction and its first chapter's",
         {{FirstVerse(19, 1), u"<title>Preface</title> My Preface"_s},
          {FirstVerse(19, 1), u"The first psalm"_s},
          {FirstVerse(19, 2), u"The second psalm"_s}},
         {{FirstVerse(19, 1), {u"<title>Preface</title> My Preface"_s, u"The first psalm"_s}},
          {FirstVerse(19, 2), {u"The second psalm"_s}}}},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        const QList<StoredIntroduction> kept = ConvertIntroductions(test.read);
        // Must stop the test on a mismatch, as the loop below uses one index for both lists.
        ASSERT_EQ(kept.size(), test.kept.size());
        for (qsizetype i = 0; i < kept.size(); ++i) {
            EXPECT_EQ(kept[i].firstVerse, test.kept[i].firstVerse);
            QStringList converted;
            for (const QString& markup : test.kept[i].markups)
                converted << ConvertCommentaryEntry(markup);
            // Joined introductions are separate paragraphs in their order of reading, so the
            // preface to the Psalms comes before "The first psalm".
            const QString expected = converted.join(u"\\par "_s);
            EXPECT_EQ(kept[i].text.toStdString(), expected.toStdString());
        }
    }
}

} // namespace
