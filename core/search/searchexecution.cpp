#include "core/search/searchexecution.h"

#include "core/errors/errorreport.h"
#include "core/modules/modulepassword.h"

#include <QFileInfo>

namespace {

QString ModuleName(const QString& modulePath)
{
    return QFileInfo(modulePath).completeBaseName();
}

ModuleError NotSearchable(const ModuleError& error, const QString& modulePath, const QString& reason)
{
    return ModuleError(error.Kind(), QStringLiteral("The module '%1' cannot be searched: %2.")
                                        .arg(ModuleName(modulePath), reason));
}

} // namespace

std::shared_ptr<const BibleModule> OpenModuleToSearch(const QString& modulePath)
{
    try {
        return BibleModule::Open(modulePath, ModulePassword());
    } catch (const ModuleError& error) {
        // A dictionary, say: the user is better told that it has no verses
        // than that it is no module.
        if (error.Description()
            == NotAModuleError(modulePath, QStringLiteral("it has no table BibleTable")).Description())
            throw NotSearchable(error, modulePath, QStringLiteral("it holds no Bible text"));
        throw;
    }
}

void ReadSearchHits(const QString& query, const BibleModule& module, SearchHitList& hits)
{
    try {
        module.ReadSearchHits(query, hits.codes, hits.count);
    } catch (const ModuleError& error) {
        // SQLite names the table the statement lacks; a module without its
        // search words deserves a plainer word.
        if (error.Description() == u"no such table: SearchText")
            throw NotSearchable(error, module.Path(), QStringLiteral("it has no search index"));
        throw;
    }
}
