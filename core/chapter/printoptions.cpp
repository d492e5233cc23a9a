/*
 * Carries the highlights choice to and from the settings under one key, written as 1 or 0.
 */
#include "core/chapter/printoptions.h"

#include "core/settings/settings.h"

PrintOptions LoadPrintOptions(const Settings& settings)
{
    return {settings.ReadNumber(SettingKeys::PrintHighlights) != 0};
}

void SavePrintOptions(const PrintOptions& options, Settings& settings)
{
    settings.WriteNumber(SettingKeys::PrintHighlights, options.highlights ? 1 : 0);
}
