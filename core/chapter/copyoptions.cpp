/*
 * Maps each copy choice to a number setting and back; loading and saving must use the same key for
 * a choice, or it would not survive a restart.
 */
#include "core/chapter/copyoptions.h"

#include "core/settings/settings.h"

namespace {

namespace Keys = SettingKeys;

bool ReadSwitch(const Settings& settings, const SettingKey& key)
{
    return settings.ReadNumber(key) != 0;
}

} // namespace

CopyOptions LoadCopyOptions(const Settings& settings)
{
    // Filled by position, so the order here must follow the fields of CopyOptions.
    return {ReadSwitch(settings, Keys::CopyReferenceAfter),
            ReadSwitch(settings, Keys::CopyVerseNumbers),
            ReadSwitch(settings, Keys::CopyStrongsNumbers),
            ReadSwitch(settings, Keys::CopyHighlights)};
}

void SaveCopyOptions(const CopyOptions& options, Settings& settings)
{
    settings.WriteNumber(Keys::CopyReferenceAfter, options.referenceAfter ? 1 : 0);
    settings.WriteNumber(Keys::CopyVerseNumbers, options.verseNumbers ? 1 : 0);
    settings.WriteNumber(Keys::CopyStrongsNumbers, options.strongsNumbers ? 1 : 0);
    settings.WriteNumber(Keys::CopyHighlights, options.highlights ? 1 : 0);
}
