#include "core/settings/settings.h"
#include "core/modules/moduleformat.h"
#include "core/modules/sqlitehandles.h"
#include "core/modules/modulepassword.h"
#include "core/modules/rememberedpasswords.h"
#include "support/toolrun.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

// versora-tool import leaves the new module's acceptance of the settings
// password behind, so that the reader's first start skips the slow hash.

namespace {

QByteArray Info(const QString& modulePath, QStringView key)
{
    sqlite3* raw = nullptr;
    sqlite3_open_v2(modulePath.toUtf8().constData(), &raw, SQLITE_OPEN_READONLY, nullptr);
    const SqliteConnection connection(raw);
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(raw, "select Value from ModuleInfo where Key = ?", -1, &statement, nullptr);
    const SqliteStatement prepared(statement);
    const QByteArray keyText = key.toUtf8();
    sqlite3_bind_text(statement, 1, keyText.constData(), int(keyText.size()), SQLITE_TRANSIENT);
    if (sqlite3_step(statement) != SQLITE_ROW)
        return {};
    return QByteArray(reinterpret_cast<const char*>(sqlite3_column_text(statement, 0)));
}

TEST(ImportTool, TheNewModuleOpensWithoutTheSlowHashAfterwards)
{
    QTemporaryDir configuration;
    QTemporaryDir modules;
    const QString settings = configuration.filePath(QStringLiteral("Versora/Versora.ini"));
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QString::fromLatin1(ModulePasswordVariable));
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), configuration.path());

    const ToolRun run = RunTool({QStringLiteral("import"), QStringLiteral("StrongsGreek"),
                                 QStringLiteral("Greek"), QStringLiteral("--modules"),
                                 modules.path()},
                                environment);
    if (run.exitCode == 2 || run.errors.contains(u"no SWORD module named"))
        GTEST_SKIP() << "no importer or no StrongsGreek here: " << run.errors.toStdString();
    ASSERT_EQ(run.exitCode, 0) << run.errors.toStdString();

    // Read with plain SQLite: opening the module here would itself leave
    // the tag this test looks for.
    const QString path = modules.filePath(QStringLiteral("Greek.vrd"));
    const PasswordVerifier verifier{QByteArray::fromHex(Info(path, InfoPasswordSalt)),
                                    Info(path, InfoPasswordIterations).toInt(),
                                    QByteArray::fromHex(Info(path, InfoPasswordKey))};
    // The password the import stored in the settings, not one the caller's
    // environment may give.
    qunsetenv(ModulePasswordVariable);
    Settings stored(settings);
    EXPECT_TRUE(PasswordAcceptedBefore(verifier, ConfiguredModuleKey(stored)));
}

} // namespace
