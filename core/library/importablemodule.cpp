/*
 * Maps a SWORD module to the code of the module it can become: lexicons by their kind alone, the
 * others by a search of the catalogue list for their kind.
 */
#include "core/library/importablemodule.h"

#include "core/library/modulecatalogue.h"

#include <span>

namespace {

std::optional<QString> CodeInList(std::span<const ModuleListEntry> list, QStringView name,
                                  QStringView abbreviation)
{
    // The name is tried against the whole list before the abbreviation: "engKJV2006eb" matches
    // nothing, then "kjv" matches and returns the list's own spelling, "KJV".
    for (QStringView candidate : {name, abbreviation}) {
        for (const ModuleListEntry& entry : list) {
            if (!candidate.isEmpty() && entry.code.compare(candidate, Qt::CaseInsensitive) == 0)
                return entry.code.toString();
        }
    }
    return std::nullopt;
}

} // namespace

std::optional<QString> ImportCodeOf(SwordSourceKind kind, QStringView name,
                                    QStringView abbreviation)
{
    switch (kind) {
    case SwordSourceKind::Bible:
        return CodeInList(TranslationList, name, abbreviation);
    case SwordSourceKind::Dictionary:
        return CodeInList(DictionaryList, name, abbreviation);
    case SwordSourceKind::Commentary:
        return CodeInList(CommentaryList, name, abbreviation);
    case SwordSourceKind::GreekLexicon:
        return QStringLiteral("Greek");
    case SwordSourceKind::HebrewLexicon:
        return QStringLiteral("Hebrew");
    }
    return std::nullopt;
}
