#include "core/library/furthermodules.h"

#include "core/modules/moduledatabase.h"

#include <QDir>
#include <QSet>

#include <algorithm>
#include <functional>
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

// A further module and the kind its ModuleInfo gives.
struct FoundModule {
    ModuleKind kind;
    FurtherModule module;
};

std::optional<FoundModule> FoundModuleOf(const QString& path, const QString& code)
{
    try {
        const ModuleIdentity identity = ModuleDatabase::Identify(path);
        // Offered, it would show an error box at every visit.
        if (!identity.holdsItsTable)
            return std::nullopt;
        return FoundModule{identity.kind,
                           {code, identity.longName.isEmpty() ? code : identity.longName}};
    } catch (const ModuleError&) {
        // Damaged or foreign: the catalogue simply does not offer it.
        return std::nullopt;
    }
}

bool ComesBefore(const FurtherModule& left, const FurtherModule& right)
{
    const int ignoringCase = left.code.compare(right.code, Qt::CaseInsensitive);
    return ignoringCase != 0 ? ignoringCase < 0 : left.code < right.code;
}

using CodeFilter = std::function<bool(const QString& code)>;

// Every further module of the folders whose code passes `wanted`, of any
// kind, each file opened once.
QList<FoundModule> FindFurtherModulesOfEveryKind(const QStringList& folders,
                                                 const CodeFilter& wanted = {})
{
    QList<FoundModule> found;
    QSet<QString> decided;
    for (const QString& folder : folders) {
        // Files alone: no folder, device, pipe or dangling link is opened.
        const QDir directory(folder, {}, QDir::Name, QDir::Files);
        for (const QString& fileName : directory.entryList()) {
            const std::optional<QString> code = CodeOfFileName(fileName);
            if (!code || IsBuiltInModuleCode(*code) || decided.contains(*code)
                || (wanted && !wanted(*code)))
                continue;
            decided.insert(*code);
            if (auto module = FoundModuleOf(directory.filePath(fileName), *code))
                found.append(std::move(*module));
        }
    }
    return found;
}

QList<FurtherModule> OfKind(const QList<FoundModule>& found, ModuleKind kind)
{
    QList<FurtherModule> modules;
    for (const FoundModule& each : found) {
        if (each.kind == kind)
            modules.append(each.module);
    }
    std::ranges::sort(modules, ComesBefore);
    return modules;
}

} // namespace

QList<FurtherModule> FindFurtherModules(const QStringList& folders, ModuleKind kind)
{
    return OfKind(FindFurtherModulesOfEveryKind(folders), kind);
}

QList<FurtherModule> FindFurtherModulesCoded(const QStringList& folders, ModuleKind kind,
                                             const QString& code)
{
    const auto named = [&code](const QString& fileCode) {
        return fileCode.compare(code, Qt::CaseInsensitive) == 0;
    };
    return OfKind(FindFurtherModulesOfEveryKind(folders, named), kind);
}

void BuildCatalogueWithFurtherModules(std::span<const ModuleListEntry> list, ModuleKind kind,
                                      ModuleCatalogue& catalogue)
{
    BuildModuleCatalogue(list, kind, catalogue, FindFurtherModules(ModuleFolders(), kind));
}

InstalledModules FindInstalledModules()
{
    // One pass over the folders: each further module's file is opened once.
    const QList<FoundModule> further = FindFurtherModulesOfEveryKind(ModuleFolders());
    InstalledModules installed;
    BuildModuleCatalogue(TranslationList, ModuleKind::Bible, installed.translations,
                         OfKind(further, ModuleKind::Bible));
    BuildModuleCatalogue(DictionaryList, ModuleKind::Dictionary, installed.dictionaries,
                         OfKind(further, ModuleKind::Dictionary));
    BuildModuleCatalogue(CommentaryList, ModuleKind::Commentary, installed.commentaries,
                         OfKind(further, ModuleKind::Commentary));
    return installed;
}
