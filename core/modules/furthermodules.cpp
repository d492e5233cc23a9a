/*
 * Searches the module folders for files the program has no built-in entry for and offers them next
 * to its own lists. Each file name is first reduced to a code; only a plain code that is neither
 * built in nor already met gets its file identified, and only a file of the wanted kind is kept.
 * The finds are sorted and passed to BuildModuleCatalogue, once for translations and once for
 * dictionaries, so each call goes through the folders afresh.
 */
#include "core/modules/furthermodules.h"

#include "core/modules/moduledatabase.h"

#include <QDir>
#include <QSet>

#include <algorithm>
#include <optional>

namespace {

// The code a module file name stands for; nothing for a name that is not a
// plain code plus the module extension.
std::optional<QString> CodeOfFileName(const QString& fileName)
{
    const QString extension = ModuleExtension.toString();
    if (!fileName.endsWith(extension))
        return std::nullopt;
    const QString code = fileName.chopped(extension.size());
    if (!IsPlainModuleCode(code))
        return std::nullopt;
    return code;
}

std::optional<FurtherModule> FurtherModuleOf(const QString& path, const QString& code,
                                             ModuleKind kind)
{
    try {
        const ModuleIdentity identity = ModuleDatabase::Identify(path);
        if (identity.kind != kind)
            return std::nullopt;
        return FurtherModule{code, identity.longName.isEmpty() ? code : identity.longName};
    } catch (const ModuleError&) {
        // Damaged or foreign: the catalogue simply does not offer it.
        return std::nullopt;
    }
}

bool ComesBefore(const FurtherModule& left, const FurtherModule& right)
{
    // Codes that differ only in case tie here, so the exact comparison decides: "ABC" comes before
    // "abc". Without it their order after the sort would be left open.
    const int ignoringCase = left.code.compare(right.code, Qt::CaseInsensitive);
    return ignoringCase != 0 ? ignoringCase < 0 : left.code < right.code;
}

} // namespace

QList<FurtherModule> FindFurtherModules(const QStringList& folders, ModuleKind kind)
{
    QList<FurtherModule> found;
    QSet<QString> decided;
    for (const QString& folder : folders) {
        // Files alone: no folder, device, pipe or dangling link is opened.
        const QDir directory(folder, {}, QDir::Name, QDir::Files);
        for (const QString& fileName : directory.entryList()) {
            const std::optional<QString> code = CodeOfFileName(fileName);
            if (!code || IsBuiltInModuleCode(*code) || decided.contains(*code))
                continue;
            // Marked before the file is identified, so the first folder holding a code settles it:
            // a file of that code in a later folder is passed over even if this one is damaged or
            // of another kind.
            decided.insert(*code);
            if (auto module = FurtherModuleOf(directory.filePath(fileName), *code, kind))
                found.append(std::move(*module));
        }
    }
    std::ranges::sort(found, ComesBefore);
    return found;
}

void BuildCatalogueWithFurtherModules(std::span<const ModuleListEntry> list, ModuleKind kind,
                                      ModuleCatalogue& catalogue)
{
    BuildModuleCatalogue(list, catalogue, FindFurtherModules(ModuleFolders(), kind));
}

InstalledModules FindInstalledModules()
{
    InstalledModules installed;
    BuildCatalogueWithFurtherModules(TranslationList, ModuleKind::Bible, installed.translations);
    BuildCatalogueWithFurtherModules(DictionaryList, ModuleKind::Dictionary,
                                     installed.dictionaries);
    return installed;
}
