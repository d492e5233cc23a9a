// One search in the real KJV, WEB and SpaRV at once: each translation's hits
// are those of its own search, each with a limit of its own, and a
// translation without the words gives an empty group.

#include "core/modules/biblesearch.h"
#include "core/modules/modulepassword.h"
#include "core/modules/translationsearch.h"
#include "core/settings/settings.h"
#include "support/typedsearch.h"

#include <QFile>

#include <gtest/gtest.h>

namespace {

ModuleKey RealModulesKey()
{
    static Settings settings(QStringLiteral(VERSORA_TEST_MODULE_DIR "-config/Versora/Versora.ini"));
    return ConfiguredModuleKey(settings);
}

QString RealModulePath(const QString& code)
{
    return QStringLiteral(VERSORA_TEST_MODULE_DIR "/%1.vrd").arg(code);
}

// Those of the three the fixture made (SpaRV needs its SWORD module).
QStringList RealTranslations()
{
    QStringList codes;
    for (const char* code : {"KJV", "WEB", "SpaRV"}) {
        if (QFile::exists(RealModulePath(QString::fromUtf8(code))))
            codes.append(QString::fromUtf8(code));
    }
    return codes;
}

QList<TranslationHits> SearchAll(const QStringList& codes, const QString& text,
                                 const SearchChoices& choices)
{
    QList<TranslationToSearch> translations;
    for (const QString& code : codes)
        translations.append({code, [code] {
                                 return OpenModuleToSearch(RealModulePath(code), RealModulesKey());
                             }});
    return SearchTranslations(translations, *ReadSearchText(text, choices).request);
}

struct RealCase {
    const char* text;
    SearchChoices choices;
};

const RealCase Cases[] = {
    {"lord shepherd", {SearchMode::EveryWord, true, 0, 65}},
    {"lord shepherd", {SearchMode::AnyWords, false, 0, 65}},
    {"the lord said", {SearchMode::Phrase, true, 0, 65}},
    {"yahweh", {SearchMode::EveryWord, false, 0, 65}},
    {"senor", {SearchMode::EveryWord, true, 0, 65}},
    {"corazón", {SearchMode::EveryWord, false, 39, 65}},
    {"and", {SearchMode::EveryWord, true, 0, 65}},
    {"<430>", {SearchMode::EveryWord, true, 0, 65}},
};

TEST(RealTranslationSearch, EachTranslationsHitsAreThoseOfItsOwnSearch)
{
    const QStringList codes = RealTranslations();
    ASSERT_GE(codes.size(), 2) << "the fixture makes the KJV and the WEB";
    for (const RealCase& c : Cases) {
        const QString text = QString::fromUtf8(c.text);
        const QList<TranslationHits> found = SearchAll(codes, text, c.choices);
        ASSERT_EQ(found.size(), codes.size()) << c.text;
        for (qsizetype i = 0; i < codes.size(); ++i) {
            ASSERT_FALSE(found[i].failure) << c.text << " in " << qPrintable(codes[i]);
            const auto own = BibleModule::Open(RealModulePath(codes[i]), RealModulesKey());
            EXPECT_EQ(found[i].hits, FindTypedText(*own, text, c.choices))
                << c.text << " in " << qPrintable(codes[i]);
        }
    }
}

// "and" reaches the limit in each English translation on its own; a
// Spanish word is in none of them.
TEST(RealTranslationSearch, EachHasItsOwnLimitAndOneWithoutTheWordsAnEmptyGroup)
{
    const QList<TranslationHits> english = SearchAll({"KJV", "WEB"}, QStringLiteral("and"), {});
    for (const TranslationHits& part : english)
        EXPECT_EQ(part.hits.size(), SearchHitLimit) << qPrintable(part.code);
    const QStringList codes = RealTranslations();
    const QList<TranslationHits> found = SearchAll(codes, QStringLiteral("corazón"), {});
    EXPECT_TRUE(found.at(0).hits.isEmpty());
    EXPECT_TRUE(found.at(1).hits.isEmpty());
    if (codes.contains(u"SpaRV")) {
        EXPECT_FALSE(found.at(2).hits.isEmpty());
    }
}

} // namespace
