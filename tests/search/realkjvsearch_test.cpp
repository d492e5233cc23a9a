// Searches of the real KJV that versora-tool imports from Debian's
// sword-text-kjv (the RealModules fixture), through the same code as the
// reader: the Search command's steps and the run on the open module.

#include "core/chapter/versemarks.h"
#include "core/settings/settings.h"
#include "core/modules/modulepassword.h"
#include "core/scripture/canonsequence.h"
#include "support/typedsearch.h"
#include "support/capturingsink.h"

#include <QFile>

#include <gtest/gtest.h>

namespace {

const QString Kjv = QStringLiteral(VERSORA_TEST_MODULE_DIR "/KJV.vrd");

constexpr quint32 Genesis4v6 = 1004006;  // "And the LORD said unto Cain"
constexpr quint32 Genesis18v3 = 1018003; // "My Lord, if now I have found favour"
constexpr quint32 Genesis19v2 = 1019002; // "Behold now, my lords", and no Lord
constexpr quint32 Exodus4v11 = 2004011;  // "And the LORD said ... have not I the LORD?"
constexpr quint32 Psalm23v1 = 19023001;  // "The LORD is my shepherd"
constexpr quint32 Psalm39v4 = 19039004;  // "LORD, make me to know mine end"

class RealKjvSearch : public ::testing::Test {
protected:
    // The module password the RealModules fixture stored with the modules.
    static ModuleKey RealModulesKey()
    {
        static Settings settings(QStringLiteral(VERSORA_TEST_MODULE_DIR "-config/Versora/Versora.ini"));
        return ConfiguredModuleKey(settings);
    }

    QList<quint32> Search(const QString& text, const SearchChoices& choices)
    {
        return Search(Module(), text, choices);
    }

    QList<quint32> Search(const BibleModule& module, const QString& text,
                          const SearchChoices& choices)
    {
        return FindTypedText(module, text, choices);
    }

    static const BibleModule& Module()
    {
        static const std::shared_ptr<const BibleModule> kjv = BibleModule::Open(Kjv, RealModulesKey());
        return *kjv;
    }

    static QString StoredText(quint32 code) { return Module().VerseText(code).value_or(QString()); }

    CapturingSink m_sink;
};

TEST_F(RealKjvSearch, ThePhraseIsFoundAcrossTheStrongsNumbersBetweenItsWords)
{
    const QList<quint32> hits =
        Search(QStringLiteral("the lord said"), {SearchMode::Phrase, true, 0, 65});
    // diatheke -s phrase -k "the lord said" on the same SWORD module lists
    // the same 219 verses.
    EXPECT_EQ(hits.size(), 219);
    for (const quint32 code : {Genesis4v6, Exodus4v11}) {
        EXPECT_TRUE(hits.contains(code)) << code;
        EXPECT_TRUE(StoredText(code).contains(u"LORD \\cf3 <3068>\\cf2  said")) << code;
    }
}

TEST_F(RealKjvSearch, LordAsAWholeWordIsFoundNextToPunctuationAndAtTheEndsOfVerses)
{
    const QList<quint32> hits = Search(QStringLiteral("Lord"), {SearchMode::EveryWord, false, 0, 65});
    for (const quint32 code : {Genesis4v6, Genesis18v3, Exodus4v11, Psalm23v1, Psalm39v4})
        EXPECT_TRUE(hits.contains(code)) << code;
    EXPECT_FALSE(hits.contains(Genesis19v2));
    EXPECT_TRUE(std::is_sorted(hits.begin(), hits.end()));
    const QList<quint32> partial = Search(QStringLiteral("Lord"), {});
    EXPECT_TRUE(partial.contains(Genesis19v2));
    EXPECT_GT(partial.size(), hits.size());
}

// The verses whose stored text shows the number, read from the text itself
// rather than through the table of tagged numbers.
QList<quint32> VersesShowing(const BibleModule& module, quint32 number, quint32 lower,
                             quint32 upper)
{
    const QString shown = QStringLiteral("<%1>").arg(number);
    QList<quint32> codes;
    for (const quint32 code : CanonVerseCodes()) {
        if (code >= lower && code <= upper && module.VerseText(code).value_or(QString()).contains(shown))
            codes.append(code);
    }
    return codes;
}

TEST_F(RealKjvSearch, AStrongsNumberFindsEveryVerseWhoseTextShowsIt)
{
    constexpr quint32 Genesis = 1001001;
    constexpr quint32 Malachi = 39004006;
    constexpr quint32 Matthew = 40001001;
    constexpr quint32 Revelation = 66022021;
    struct Case {
        const char* text;
        SearchChoices choices;
        quint32 number;
        quint32 lower;
        quint32 upper;
    };
    const Case cases[] = {
        {"<430>", {}, 430, Genesis, Revelation}, // Elohim, and Greek 430 in the New
        {"H0430", {}, 430, Genesis, Malachi},
        {"G2316", {}, 2316, Matthew, Revelation}, // theos
        {"G2316", {SearchMode::EveryWord, true, 42, 42}, 2316, 43001001, 43021025}, // John
        {"<G26>", {}, 26, Matthew, Revelation},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const QList<quint32> hits = Search(QString::fromUtf8(c.text), c.choices);
        EXPECT_EQ(hits, VersesShowing(Module(), c.number, c.lower, c.upper));
        EXPECT_FALSE(hits.isEmpty());
    }
    // Both Testaments for the number of the book.
    const QList<quint32> both = Search(QStringLiteral("<2316>"), {});
    EXPECT_EQ(both, VersesShowing(Module(), 2316, Genesis, Revelation));
}

TEST_F(RealKjvSearch, TheWordsThatCarryTheNumberAreMarkedInTheActiveVerse)
{
    const QString header =
        QStringLiteral("{\\rtf1{\\colortbl;\\red0\\green0\\blue255;\\red0\\green0\\blue0;}\\fs24 ");
    ChapterText chapter(header, Module().ChapterVerses(1, 1));
    StyleSheet style;
    style.searchHighlight = 0x00FF00;
    ChapterMarks marks;
    marks.activeVerse = 1001001;
    marks.strongsNumbers = {*ParseStrongsNumber(u"<430>")};
    (void)MarkChapter(chapter, marks, style);
    const ChapterVerse verse = *chapter.FindVerse(1001001);
    QStringList marked;
    for (const RichParagraph& paragraph : chapter.Document().paragraphs) {
        for (const TextRun& run : paragraph.runs) {
            if (run.format.bold && run.format.colour == style.searchHighlight)
                marked.append(run.text);
        }
    }
    EXPECT_TRUE(chapter.Text().mid(verse.start, verse.end - verse.start).contains(u"God <430>"));
    EXPECT_EQ(marked, QStringList{QStringLiteral("God")});
}

// The Spanish Reina-Valera, when its SWORD module was there to import: the
// words are found whether the accents are typed or not, and the verse keeps
// them as it shows them.
TEST_F(RealKjvSearch, SpanishWordsAreFoundWithAndWithoutTheirAccents)
{
    const QString path = QStringLiteral(VERSORA_TEST_MODULE_DIR "/SpaRV.vrd");
    if (!QFile::exists(path))
        GTEST_SKIP() << "the SWORD module of SpaRV is not installed";
    const std::shared_ptr<const BibleModule> spanish = BibleModule::Open(path, RealModulesKey());
    const struct {
        const char* accented;
        const char* bare;
        SearchMode mode;
        quint32 verse;
    } cases[] = {
        {"unigénito", "UNIGENITO", SearchMode::EveryWord, 43003016},
        {"vacía", "vacia", SearchMode::EveryWord, 1001002},
        {"Jehová pastor", "jehova pastor", SearchMode::EveryWord, 19023001},
        {"águila", "Aguila", SearchMode::EveryWord, 18039030},
        {"tal manera amó", "tal manera amo", SearchMode::Phrase, 43003016},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.accented);
        const SearchChoices wholeWords{c.mode, false, 0, 65};
        const QList<quint32> accented = Search(*spanish, QString::fromUtf8(c.accented), wholeWords);
        EXPECT_TRUE(accented.contains(c.verse));
        EXPECT_EQ(Search(*spanish, QString::fromUtf8(c.bare), wholeWords), accented);
        const QString firstWord = QString::fromUtf8(c.accented).section(u' ', 0, 0);
        const QString shown = spanish->VerseText(c.verse).value_or(QString());
        EXPECT_TRUE(shown.contains(firstWord, Qt::CaseInsensitive)) << shown.toStdString();
    }
}

} // namespace
