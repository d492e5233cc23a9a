// Searches of the real KJV that versora-tool imports from Debian's
// sword-text-kjv (the RealModules fixture), through the same code as the
// reader: the Search command's steps and the run on the open module.

#include "core/settings/profile.h"
#include "core/modules/modulepassword.h"
#include "core/search/searchexecution.h"
#include "core/session/readingsession.h"
#include "support/capturingsink.h"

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
    static void SetUpTestSuite()
    {
        // The module password the RealModules fixture stored with the modules.
        qputenv("XDG_CONFIG_HOME", VERSORA_TEST_MODULE_DIR "-config");
        SetUpSettingsFile();
    }

    QList<quint32> Search(const QString& text, const SearchChoices& choices)
    {
        EXPECT_TRUE(m_session.Search(text, choices));
        EXPECT_TRUE(m_session.RunSearch(Module())) << qPrintable(m_sink.shown.join(u'\n'));
        const SearchHitList& hits = m_session.SearchHits();
        return QList<quint32>(hits.codes.begin(), hits.codes.begin() + hits.count);
    }

    static const BibleModule& Module()
    {
        static const std::shared_ptr<const BibleModule> kjv = BibleModule::Open(Kjv, ModulePassword());
        return *kjv;
    }

    static QString StoredText(quint32 code) { return Module().VerseText(code).value_or(QString()); }

    CapturingSink m_sink;
    ReadingSession m_session;
};

TEST_F(RealKjvSearch, ThePhraseIsFoundAcrossTheStrongsNumbersBetweenItsWords)
{
    const QList<quint32> hits =
        Search(QStringLiteral("the lord said"), {SearchModePhrase, true, 0, 65});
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
    const QList<quint32> hits = Search(QStringLiteral("Lord"), {SearchModeEveryWord, false, 0, 65});
    for (const quint32 code : {Genesis4v6, Genesis18v3, Exodus4v11, Psalm23v1, Psalm39v4})
        EXPECT_TRUE(hits.contains(code)) << code;
    EXPECT_FALSE(hits.contains(Genesis19v2));
    EXPECT_TRUE(std::is_sorted(hits.begin(), hits.end()));
    const QList<quint32> partial = Search(QStringLiteral("Lord"), {});
    EXPECT_TRUE(partial.contains(Genesis19v2));
    EXPECT_GT(partial.size(), hits.size());
}

} // namespace
