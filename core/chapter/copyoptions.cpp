#include "core/chapter/copyoptions.h"

#include "core/settings/profile.h"

#include <QString>

namespace {

const QString CopySection = QStringLiteral("Copy");
const QString ReferenceAfterKey = QStringLiteral("ReferenceAfter");
const QString VerseNumbersKey = QStringLiteral("VerseNumbers");
const QString StrongsNumbersKey = QStringLiteral("StrongsNumbers");

bool ReadSwitch(const QString& key, bool fallback)
{
    return GetProfileInt(CopySection, key, fallback ? 1 : 0) != 0;
}

} // namespace

CopyOptions LoadCopyOptions()
{
    const CopyOptions defaults;
    return {ReadSwitch(ReferenceAfterKey, defaults.referenceAfter),
            ReadSwitch(VerseNumbersKey, defaults.verseNumbers),
            ReadSwitch(StrongsNumbersKey, defaults.strongsNumbers)};
}

void SaveCopyOptions(const CopyOptions& options)
{
    WriteProfileInt(CopySection, ReferenceAfterKey, options.referenceAfter ? 1 : 0);
    WriteProfileInt(CopySection, VerseNumbersKey, options.verseNumbers ? 1 : 0);
    WriteProfileInt(CopySection, StrongsNumbersKey, options.strongsNumbers ? 1 : 0);
}
