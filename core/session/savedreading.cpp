#include "core/session/savedreading.h"

#include "core/settings/profile.h"
#include "core/scripture/canon.h"
#include "core/search/recentsearches.h"

const std::array<QStringView, 7> DefaultSearches = {
    u"Jesus Nazareth", u"Second Coming",         u"john the baptist", u"lord my shepherd",
    u"seven churches", u"Creation of the World", u"Pharaoh",
};

namespace {

constexpr quint32 GenesisOneOne = 1001001;

} // namespace

QStringList LoadRecentSearches()
{
    QStringList recent;
    for (qsizetype i = 0; i < RecentSearchCount; ++i)
        recent.append(GetProfileString(QStringLiteral("Search"), QString::number(i),
                                       DefaultSearches[i].toString()));
    return recent;
}

Reference LoadCurrentReference()
{
    const auto saved = quint32(GetProfileInt(QStringLiteral("Misc"), QStringLiteral("key"),
                                             qint32(GenesisOneOne)));
    const Reference reference = DecodeVerseCode(saved);
    return IsCanonVerse(reference) ? reference : DecodeVerseCode(GenesisOneOne);
}

SavedReading LoadSavedReading()
{
    // The searches first: the settings are read in the order they were
    // always read.
    QStringList recent = LoadRecentSearches();
    return {LoadCurrentReference(), std::move(recent)};
}
