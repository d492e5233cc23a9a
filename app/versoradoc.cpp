/*
 * Fills the shared reading state from the settings: the recent searches, each with a built-in one
 * to fall back on, and the current verse, which is checked against the canon before it is stored.
 * The constructor then builds both module catalogues.
 */
#include "app/versoradoc.h"

#include "app/profile.h"
#include "scripture/canon.h"
#include "scripture/modulecatalogue.h"
#include "scripture/readingstate.h"

const std::array<QStringView, 7> DefaultSearches = {
    u"Jesus Nazareth", u"Second Coming",         u"john the baptist", u"lord my shepherd",
    u"seven churches", u"Creation of the World", u"Pharaoh",
};

namespace {

constexpr quint32 GenesisOneOne = 1001001;

} // namespace

void LoadRecentSearches()
{
    QStringList& recent = SharedState().recentSearches;
    // Emptied first, so a second load replaces the list instead of lengthening it.
    recent.clear();
    // The index also runs through DefaultSearches, so RecentSearchCount must not exceed its seven
    // entries.
    for (qsizetype i = 0; i < RecentSearchCount; ++i)
        recent.append(GetProfileString(QStringLiteral("Search"), QString::number(i),
                                       DefaultSearches[i].toString()));
}

void LoadCurrentReference()
{
    const auto saved = quint32(GetProfileInt(QStringLiteral("Misc"), QStringLiteral("key"),
                                             qint32(GenesisOneOne)));
    const Reference reference = DecodeVerseCode(saved);
    SharedState().currentReference =
        IsCanonVerse(reference) ? reference : DecodeVerseCode(GenesisOneOne);
}

CVersoraDoc::CVersoraDoc()
{
    LoadRecentSearches();
    LoadCurrentReference();
    BuildModuleCatalogue(TranslationList, TranslationCatalogue());
    BuildModuleCatalogue(DictionaryList, DictionaryCatalogue());
}
