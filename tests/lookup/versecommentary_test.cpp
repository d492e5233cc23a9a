/*
 * Checks what a commentary page shows for a verse, from the choice of commentary to the plain text
 * of the body. The fixtures write small modules and list them in a catalogue, and VerseCommentary
 * answers BodyFor with a body, or with nothing when the page already shows the right one. It
 * remembers the passage on show, so the outcome of a call depends on the calls before it. Tests
 * that want a full body therefore start with a new object or move to another passage.
 */
#include "core/lookup/versecommentary.h"

#include "core/scripture/canon.h"
#include "core/style/readinglook.h"
#include "core/text/rtfreader.h"
#include "support/fixturemodules.h"
#include "support/versecodes.h"
#include "support/temporarysettings.h"

#include <gtest/gtest.h>

namespace {

const QString MhccName = QStringLiteral("Matthew Henry's Concise Commentary");
const QString ScofieldName = QStringLiteral("Scofield Reference Notes");

// What the page shows of a body, line by line.
QString Shown(const QString& body)
{
    // A body is not a document by itself, so the header has to stand before it for the reader to
    // parse it.
    return PlainText(ReadRtf(ReadingLook().Shown().documentHeader + body));
}

// Matthew Henry's shape: one comment on John 3:1-8, none on 3:9-21.
class VerseCommentaryTest : public ::testing::Test {
protected:
    VerseCommentaryTest()
    {
        // A comment is stored with the list of verses it covers. The braces in the text are
        // escaped, because module text is RTF and they are meant to be seen.
        m_modules.WriteCommentary(QStringLiteral("MHCC"),
                                  {{{VerseCode(1, 1, 1)}, QStringLiteral("In the beginning")},
                                   {VerseCodes(43, 3, 1, 8), QStringLiteral("Nicodemus \\{John-1-1\\}")}});
        m_modules.WriteCommentary(QStringLiteral("Scofield"),
                                  {{{VerseCode(43, 3, 16)}, QStringLiteral("The gospel in a verse")}});
        // The order of these two calls sets the indexes that the tests of the choice rely on: 0
        // for MHCC and 1 for Scofield.
        m_catalogue.Append(QStringLiteral("MHCC"), MhccName);
        m_catalogue.Append(QStringLiteral("Scofield"), ScofieldName);
    }

    FixtureModules m_modules;
    TemporarySettings m_settings;
    ModuleCatalogue m_catalogue;
};

TEST_F(VerseCommentaryTest, ShowsTheCommentOnAVerseUnderTheVersesItCovers)
{
    // Both ends of the passage, John 3:1 and 3:8, give the same caption with the range, while 3:9
    // lies just past it and is captioned alone.
    const struct {
        Reference verse;
        const char* shown;
    } cases[] = {
        {{1, 1, 1}, "Genesis 1:1\nIn the beginning"},
        {{43, 3, 1}, "John 3:1–8\nNicodemus {John-1-1}"},
        {{43, 3, 8}, "John 3:1–8\nNicodemus {John-1-1}"},
        {{43, 3, 9}, "John 3:9\nNo comment on this verse in Matthew Henry's Concise Commentary"},
        {{66, 22, 21}, "Revelation of John 22:21\nNo comment on this verse in Matthew Henry's Concise Commentary"},
    };
    for (const auto& testCase : cases) {
        // A commentary of its own each time, so that no verse before it is shown.
        VerseCommentary commentary(m_catalogue, m_settings);
        const std::optional<QString> body = commentary.BodyFor(EncodeVerseCode(testCase.verse));
        // An assertion and not an expectation, since the next line dereferences the optional.
        ASSERT_TRUE(body.has_value());
        EXPECT_EQ(Shown(*body).toStdString(), testCase.shown);
    }
}

// Every verse of a passage shows the one comment, which is read once.
TEST_F(VerseCommentaryTest, AVerseOfThePassageShownIsNotReadAgain)
{
    VerseCommentary commentary(m_catalogue, m_settings);
    ASSERT_TRUE(commentary.BodyFor(VerseCode(43, 3, 1)).has_value());
    // With the table emptied, a second read could find no comment and would answer with the
    // message. Getting nothing for verses 5 and 8 therefore shows that no read took place.
    ASSERT_EQ(m_modules.Execute(QStringLiteral("MHCC"), QStringLiteral("DELETE FROM CommentaryVerse")),
              QString());
    EXPECT_EQ(commentary.BodyFor(VerseCode(43, 3, 5)), std::nullopt);
    EXPECT_EQ(commentary.BodyFor(VerseCode(43, 3, 8)), std::nullopt);
    const std::optional<QString> outside = commentary.BodyFor(VerseCode(43, 3, 9));
    ASSERT_TRUE(outside.has_value());
    EXPECT_TRUE(Shown(*outside).contains(u"No comment on this verse")) << outside->toStdString();
    // Coming back to the passage reads it again: the message was shown in between.
    ASSERT_TRUE(commentary.BodyFor(VerseCode(43, 3, 1)).has_value());
}

// The introduction to a book or a chapter stands under its caption above
// the comment on its first verse, whether or not that verse has a comment.
TEST(VerseCommentaryIntroductions, StandAboveTheCommentOnTheFirstVerse)
{
    FixtureModules modules;
    // The last argument holds the introductions. Jude 1:1 has both a comment and an introduction;
    // Psalm 23:1 has an introduction alone.
    modules.WriteCommentary(QStringLiteral("MHCC"), {{VerseCodes(65, 1, 1, 4), QStringLiteral("Jude's greeting")}},
                            {{VerseCode(65, 1, 1), QStringLiteral("To all believers")},
                             {VerseCode(19, 23, 1), QStringLiteral("The shepherd psalm")}});
    ModuleCatalogue catalogue;
    catalogue.Append(QStringLiteral("MHCC"), MhccName);
    TemporarySettings settings;
    const struct {
        Reference verse;
        const char* shown;
    } cases[] = {
        {{65, 1, 1}, "Introduction to Jude\nTo all believers\nJude 1:1–4\nJude's greeting"},
        {{65, 1, 2}, "Jude 1:1–4\nJude's greeting"},
        {{19, 23, 1},
         "Introduction to Psalm 23\nThe shepherd psalm\nPsalms 23:1\nNo comment on this verse in "
         "Matthew Henry's Concise Commentary"},
    };
    for (const auto& testCase : cases) {
        VerseCommentary commentary(catalogue, settings);
        const std::optional<QString> body = commentary.BodyFor(EncodeVerseCode(testCase.verse));
        ASSERT_TRUE(body.has_value());
        EXPECT_EQ(Shown(*body).toStdString(), testCase.shown);
    }
    // Within one passage, its first verse shows the introduction and the
    // others do not, whichever way the reader steps.
    VerseCommentary commentary(catalogue, settings);
    // A missing body becomes an empty string, which fails the check below instead of being
    // dereferenced.
    const QString first = commentary.BodyFor(VerseCode(65, 1, 1)).value_or(QString());
    EXPECT_TRUE(Shown(first).startsWith(u"Introduction to Jude")) << first.toStdString();
    // Verse 2 belongs to the passage on show, yet a body comes back, because the introduction has
    // to leave the page. Verse 3 then looks the same as verse 2 and gives nothing, and going back
    // to verse 1 brings the introduction again.
    const QString second = commentary.BodyFor(VerseCode(65, 1, 2)).value_or(QString());
    EXPECT_TRUE(Shown(second).startsWith(u"Jude 1:1–4")) << second.toStdString();
    EXPECT_EQ(commentary.BodyFor(VerseCode(65, 1, 3)), std::nullopt);
    EXPECT_EQ(commentary.BodyFor(VerseCode(65, 1, 1)), first);
}

TEST(VerseCommentaryIntroductions, CaptionsNameTheBookOrChapter)
{
    // Verse 1 of chapter 1 stands for the whole book, so its caption has no number. Psalms becomes
    // "Psalm" once a chapter follows.
    const struct {
        Reference firstVerse;
        const char* caption;
    } cases[] = {
        {{7, 1, 1}, "Introduction to Judges"},
        {{7, 5, 1}, "Introduction to Judges 5"},
        {{19, 1, 1}, "Introduction to Psalms"},
        {{19, 23, 1}, "Introduction to Psalm 23"},
        {{64, 1, 1}, "Introduction to 3 John"},
    };
    for (const auto& testCase : cases)
        EXPECT_EQ(IntroductionCaption(EncodeVerseCode(testCase.firstVerse)).toStdString(),
                  testCase.caption);
}

TEST_F(VerseCommentaryTest, TheChoiceIsKeptInTheSettings)
{
    {
        // The inner block ends this object before the choice is read again, so the second one can
        // know it from the settings alone.
        VerseCommentary commentary(m_catalogue, m_settings);
        EXPECT_EQ(commentary.Chosen(), 0);
        EXPECT_EQ(commentary.Names(), (QStringList{MhccName, ScofieldName}));
        commentary.Choose(1);
        EXPECT_EQ(commentary.Chosen(), 1);
        const std::optional<QString> body = commentary.BodyFor(VerseCode(43, 3, 16));
        ASSERT_TRUE(body.has_value());
        EXPECT_EQ(Shown(*body), QStringLiteral("John 3:16\nThe gospel in a verse"));
        // With two commentaries the valid indexes are 0 and 1. Both of these calls lie outside and
        // leave the choice at 1.
        commentary.Choose(2);
        commentary.Choose(-1);
        EXPECT_EQ(commentary.Chosen(), 1);
    }
    // A second Settings on the same path shows that the choice reached the file and not just the
    // first object.
    Settings again(m_settings.Path());
    EXPECT_EQ(VerseCommentary(m_catalogue, again).Chosen(), 1);
}

// A saved choice that is no longer installed falls back to the first.
TEST_F(VerseCommentaryTest, AChoiceNoLongerInstalledIsTheFirst)
{
    // This code is not in the catalogue of the fixture, so the saved text matches nothing and
    // index 0 is used.
    m_settings.WriteText(SettingKeys::ChosenCommentary, QStringLiteral("TDavid"));
    EXPECT_EQ(VerseCommentary(m_catalogue, m_settings).Chosen(), 0);
}

TEST_F(VerseCommentaryTest, WithoutACommentaryItSaysHowToImportOne)
{
    const ModuleCatalogue none;
    VerseCommentary commentary(none, m_settings);
    // With an empty catalogue there is no first entry to fall back to, and -1 says so. BodyFor
    // still returns a body, so the page is not left blank.
    EXPECT_EQ(commentary.Chosen(), -1);
    const std::optional<QString> body = commentary.BodyFor(VerseCode(43, 3, 16));
    ASSERT_TRUE(body.has_value());
    const QString shown = Shown(*body);
    EXPECT_TRUE(shown.startsWith(u"No commentary is installed\n")) << shown.toStdString();
    EXPECT_TRUE(shown.contains(u"versora-tool import MHCC MHCC")) << shown.toStdString();
}

// A damaged file is said in the body with the module error's description,
// and is not opened again at every verse.
TEST_F(VerseCommentaryTest, ADamagedCommentaryIsSaidInTheBody)
{
    // This overwrites the sound file written by the fixture, before any commentary has opened it.
    m_modules.WriteBytes(QStringLiteral("MHCC"), QByteArray(4096, 'x'));
    VerseCommentary commentary(m_catalogue, m_settings);
    const std::optional<QString> body = commentary.BodyFor(VerseCode(43, 3, 1));
    ASSERT_TRUE(body.has_value());
    const QString shown = Shown(*body);
    EXPECT_TRUE(shown.startsWith(MhccName + QStringLiteral(" cannot be read\n")))
        << shown.toStdString();
    EXPECT_TRUE(shown.contains(u"is not a Versora module")) << shown.toStdString();
    m_modules.WriteCommentary(QStringLiteral("MHCC"), {{{VerseCode(43, 3, 2)}, QStringLiteral("sound")}});
    // The file is sound by now, but the same message comes back: the failure is remembered until a
    // commentary is chosen, even if it is the one already chosen.
    EXPECT_EQ(commentary.BodyFor(VerseCode(43, 3, 2)), body);
    // Choosing it again tries it again.
    commentary.Choose(0);
    const std::optional<QString> repaired = commentary.BodyFor(VerseCode(43, 3, 2));
    ASSERT_TRUE(repaired.has_value());
    EXPECT_EQ(Shown(*repaired), QStringLiteral("John 3:2\nsound"));
}

} // namespace
