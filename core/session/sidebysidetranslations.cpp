/*
 * Matches the chosen codes against the open ones, and keeps the choice in the settings as one text
 * of codes parted by blanks.
 */
#include "core/session/sidebysidetranslations.h"

#include "core/settings/settings.h"

#include <algorithm>

QList<qsizetype> SideBySideColumns(const QStringList& chosen, const QStringList& openCodes)
{
    QList<qsizetype> columns;
    for (qsizetype i = 0; i < openCodes.size(); ++i) {
        if (chosen.contains(openCodes.at(i), Qt::CaseInsensitive))
            columns.append(i);
    }
    // One match is too few: if only the translation at index 2 of three is chosen, the result is 0
    // and 1, without it.
    if (columns.size() >= FewestSideBySide)
        return columns;
    QList<qsizetype> firstOpen;
    for (qsizetype i = 0; i < std::min(FewestSideBySide, openCodes.size()); ++i)
        firstOpen.append(i);
    return firstOpen;
}

QStringList LoadSideBySideChoice(const Settings& settings)
{
    return settings.ReadText(SettingKeys::SideBySideTranslations).split(u' ', Qt::SkipEmptyParts);
}

void SaveSideBySideChoice(const QStringList& codes, Settings& settings)
{
    settings.WriteText(SettingKeys::SideBySideTranslations, codes.join(u' '));
}
