/*
 * Builds printed chapters from a generated KJV module and checks their text, headings, book starts
 * and highlights, then how the print options are saved. A fixture Bible is written first, opened
 * under the same name and handed to BuildPrintedChapters with a span and the style from
 * PaperStyle(). The expected verse text is put together from the same label and word generators
 * that the fixture uses, so no Bible text is spelled out here.
 */
#include "core/chapter/printedchapters.h"

#include "core/chapter/printoptions.h"
#include "core/scripture/canon.h"
#include "support/fixturemodules.h"
#include "support/temporarysettings.h"

#include <gtest/gtest.h>

namespace {

StyleSheet PaperStyle()
{
    StyleSheet style;
    style.fontface = QStringLiteral("Verdana");
    style.size = 24;
    style.normal = QStringLiteral("\\red0\\green0\\blue0");
    style.documentHeader =
        QStringLiteral("{\\rtf1{\\colortbl;\\red0\\green0\\blue128;\\red0\\green0\\blue0;}"
                       "{\\fonttbl {\\f1 Verdana;}}\\f1\\fs24 ");
    return style;
}

TEST(PrintedChapters, HoldEveryVerseOfEveryChapterInOrderUnderItsHeading)
{
    FixtureModules modules;
    modules.WriteBible("KJV");
    const auto kjv = modules.OpenBible("KJV");
    const PrintedChapters printed =
        BuildPrintedChapters(*kjv, "KJV", {{1, 50, 1}, {2, 2, 1}}, PaperStyle());
    EXPECT_EQ(printed.title, QString::fromUtf8("Genesis 50–Exodus 2 (KJV)"));

    const QString text = PlainText(printed.document);
    // The end of the text matched so far. Headings and verses are looked for from here on, which
    // is what proves their order.
    qsizetype at = 0;
    for (const Reference chapter : {Reference{1, 50, 1}, {2, 1, 1}, {2, 2, 1}}) {
        const QString heading =
            (chapter.book == 1 ? QStringLiteral("Genesis ") : QStringLiteral("Exodus "))
            + QString::number(chapter.chapter) + u'\n';
        // A heading may follow after a gap, but a missing one gives -1, which is below "at" and
        // stops the test.
        const qsizetype headingAt = text.indexOf(heading, at);
        ASSERT_GE(headingAt, at) << heading.toStdString();
        at = headingAt + heading.size();
        for (qint32 verse = 1; verse <= ChapterVerseCount(chapter.book, chapter.chapter);
             ++verse) {
            const quint32 code = EncodeVerseCode({chapter.book, chapter.chapter, verse});
            // Fixture verses put no blank between label and words.
            const QString line = ReferenceLabel(DecodeVerseCode(code))
                                 + FixtureModules::GeneratedWords(code) + u'\n';
            // The line must begin exactly at "at", so an extra, missing or repeated verse fails
            // here and not only a wrong one.
            ASSERT_EQ(text.indexOf(line, at), at) << line.toStdString();
            at += line.size();
        }
    }
    EXPECT_EQ(text.indexOf(QStringLiteral("Exodus 3")), -1);
    // The book starts are paragraph indexes, one for the first printed chapter of each book:
    // Exodus 2 continues its book and is not among them.
    const QStringList headings{"Genesis 50", "Exodus 1"};
    ASSERT_EQ(printed.bookStarts.size(), headings.size());
    for (qsizetype index = 0; index < headings.size(); ++index) {
        const RichParagraph& heading =
            printed.document.paragraphs.at(printed.bookStarts.at(index));
        ASSERT_EQ(heading.runs.size(), 1);
        EXPECT_EQ(heading.runs.first().text, headings.at(index));
    }
    const RichParagraph& firstHeading = printed.document.paragraphs.first();
    ASSERT_EQ(firstHeading.runs.size(), 1);
    EXPECT_TRUE(firstHeading.runs.first().format.bold);
    // 32 half-points are 16 points, against the 24 half-points of the style's body text.
    EXPECT_EQ(firstHeading.runs.first().format.halfPoints, 32);
}

// Highlights, when given, colour their verses in the style's scheme; the
// text stays as it was.
TEST(PrintedChapters, CarryTheHighlightsGiven)
{
    FixtureModules modules;
    modules.WriteBible("KJV");
    const auto kjv = modules.OpenBible("KJV");
    const ChapterSpan genesis1{{1, 1, 1}, {1, 1, 1}};
    const quint32 verse2 = EncodeVerseCode({1, 1, 2});
    const HighlightsOfChapter highlights = [verse2](qint32 book, qint32 chapter) {
        // Colours in a mark count from 1: the 3 here is looked up below as highlights[2].
        return book == 1 && chapter == 1 ? QList<HighlightMark>{{verse2, 3, 0, 0}}
                                         : QList<HighlightMark>{};
    };
    const PrintedChapters plain = BuildPrintedChapters(*kjv, "KJV", genesis1, PaperStyle());
    const PrintedChapters marked =
        BuildPrintedChapters(*kjv, "KJV", genesis1, PaperStyle(), highlights);
    EXPECT_EQ(PlainText(marked.document), PlainText(plain.document));
    // Gathers the text of every run with the highlight's background, so the comparison fails if
    // the colour misses the verse's label or spills into a neighbouring verse.
    QString coloured;
    for (const RichParagraph& paragraph : marked.document.paragraphs) {
        for (const TextRun& run : paragraph.runs) {
            if (run.format.background == ColoursOf(ColourScheme::Light).highlights[2])
                coloured += run.text;
        }
    }
    EXPECT_EQ(coloured, ReferenceLabel(DecodeVerseCode(verse2))
                            + FixtureModules::GeneratedWords(verse2));
}

TEST(PrintOptionsSettings, AreOffUntilChosenAndKept)
{
    TemporarySettings settings;
    EXPECT_EQ(LoadPrintOptions(settings), PrintOptions{});
    SavePrintOptions({true}, settings);
    EXPECT_EQ(LoadPrintOptions(settings), PrintOptions{true});
    // Reads the raw entry as well, since a renamed key or another spelling of "on" would still
    // pass the round trip above but lose what users have already saved.
    EXPECT_EQ(settings.ReadText({u"Print", u"Highlights", u""}), QStringLiteral("1"));
}

} // namespace
