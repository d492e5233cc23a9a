#include "search/searchexecution.h"

#include "data/connectionstring.h"
#include "data/errorreport.h"
#include "data/recordset.h"

#include <QFileInfo>

namespace {

QString ModuleName(const QString& connectionString)
{
    const std::optional<ModuleConnection> connection =
        ParseModuleConnectionString(connectionString);
    return connection ? QFileInfo(connection->path).completeBaseName() : QString();
}

// SQLite names the first table the statement lacks; a module without its
// search words, or without Bible text at all, deserves a plainer word.
ComError Explained(const ComError& error, const QString& connectionString)
{
    const QString& description = error.Description();
    QString reason;
    if (description == u"no such table: SearchText")
        reason = QStringLiteral("it has no search index");
    else if (description == u"no such table: BibleTable")
        reason = QStringLiteral("it holds no Bible text");
    else
        return error;
    return ComError(error.Result(), QStringLiteral("The module '%1' cannot be searched: %2.")
                                        .arg(ModuleName(connectionString), reason));
}

void OpenSearch(Recordset& recordset, const QString& query, const QString& connectionString)
{
    try {
        recordset.Open(query, connectionString, adOpenForwardOnly, adLockReadOnly,
                       adCmdTableDirect);
    } catch (const ComError& error) {
        throw Explained(error, connectionString);
    }
}

} // namespace

void ReadSearchHits(const QString& query, const QString& connectionString, SearchHitList& hits)
{
    Recordset recordset;
    OpenSearch(recordset, query, connectionString);
    hits.count = 0;
    // A fresh recordset already stands on its first row; MoveFirst would run
    // the whole statement a second time up to that row.
    while (!recordset.IsEOF() && hits.count < SearchHitList::Capacity) {
        hits.codes[hits.count] = recordset.Field(0).toUInt();
        // Counted before the move, so that a failing move keeps the code that
        // was read.
        ++hits.count;
        recordset.MoveNext();
    }
    if (recordset.State() == adStateOpen)
        recordset.Close();
}
