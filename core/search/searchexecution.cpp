#include "core/search/searchexecution.h"

#include "core/modules/moduledatabase.h"

#include <QFileInfo>

namespace {

QString ModuleName(const QString& modulePath)
{
    return QFileInfo(modulePath).completeBaseName();
}

ModuleError NotSearchable(ErrorKind kind, const QString& modulePath, const QString& reason)
{
    return ModuleError(kind, QStringLiteral("The module '%1' cannot be searched: %2.")
                                 .arg(ModuleName(modulePath), reason));
}

} // namespace

std::shared_ptr<const BibleModule> OpenModuleToSearch(const QString& modulePath,
                                                      const ModuleKey& key)
{
    ModuleDatabase database = ModuleDatabase::Open(modulePath, key);
    // A dictionary, say: the user is better told that it has no verses than
    // that it is no module.
    if (!database.HasTable(BibleTableName.toString()))
        throw NotSearchable(ErrorKind::Failure, modulePath,
                            QStringLiteral("it holds no Bible text"));
    return BibleModule::FromDatabase(std::move(database));
}

void ReadSearchHits(const QString& query, const BibleModule& module, SearchHitList& hits)
{
    try {
        module.ReadSearchHits(query, hits.codes, hits.count);
    } catch (const ModuleError& error) {
        // SQLite names the table the statement lacks; a module without its
        // search words deserves a plainer word.
        if (error.Description() == u"no such table: SearchText")
            throw NotSearchable(error.Kind(), module.Path(),
                                QStringLiteral("it has no search index"));
        if (error.Description() == u"no such table: StrongsTag")
            throw NotSearchable(
                error.Kind(), module.Path(),
                QStringLiteral("it was made by an older version of Versora, without the index "
                               "of its Strong's numbers. Build it again with \"versora-tool "
                               "import\" or the run command to search for Strong's numbers"));
        throw;
    }
}
