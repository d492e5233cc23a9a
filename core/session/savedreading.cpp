#include "core/session/savedreading.h"

#include "core/settings/settings.h"
#include "core/scripture/canon.h"
#include "core/search/recentsearches.h"

namespace {

namespace Keys = SettingKeys;

static_assert(Keys::RecentSearches.size() == RecentSearchCount);

// Read as text, so that a number beyond 32 bits is clamped rather than cut
// to whatever its low bits make.
int LoadZoom(const Settings& settings)
{
    return ZoomFromText(settings.ReadText(Keys::Zoom));
}

} // namespace

QStringList LoadRecentSearches(const Settings& settings)
{
    QStringList recent;
    for (const SettingKey& key : Keys::RecentSearches)
        recent.append(settings.ReadText(key));
    return recent;
}

Reference LoadCurrentReference(const Settings& settings)
{
    const Reference reference = DecodeVerseCode(quint32(settings.ReadNumber(Keys::CurrentVerse)));
    return IsCanonVerse(reference) ? reference
                                   : DecodeVerseCode(quint32(Keys::CurrentVerse.fallback.toInt()));
}

SavedReading LoadSavedReading(const Settings& settings)
{
    // The searches first: the settings are read in the order they were
    // always read.
    QStringList recent = LoadRecentSearches(settings);
    return {LoadCurrentReference(settings), std::move(recent), LoadZoom(settings)};
}

void SaveReading(const ReadingSession& session, Settings& settings)
{
    const QStringList& recent = session.RecentSearches();
    for (size_t i = 0; i < Keys::RecentSearches.size() && qsizetype(i) < recent.size(); ++i)
        settings.WriteText(Keys::RecentSearches[i], recent.at(qsizetype(i)));
    settings.WriteNumber(Keys::CurrentVerse, qint32(EncodeVerseCode(session.CurrentReference())));
    settings.WriteNumber(Keys::Zoom, session.Look().Zoom());
}
