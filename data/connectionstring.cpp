/*
 * Writes a module's path and password into a connection string and reads them back from one with a
 * single pattern.
 */
#include "data/connectionstring.h"

#include <QRegularExpression>

QString ModuleConnectionString(const QString& modulePath, const QString& password)
{
    // Both values go in with one arg call, so a path that contains "%2" is kept as it is instead
    // of taking in the password.
    return QStringLiteral(
               "Provider='Microsoft.JET.OLEDB.4.0';Data source = %1;Jet OLEDB:Database Password=%2")
        .arg(modulePath, password);
}

std::optional<ModuleConnection> ParseModuleConnectionString(const QString& text)
{
    // The path runs up to the first password key, so a path may hold ";".
    static const QRegularExpression pattern(
        QStringLiteral(R"(^\s*Provider\s*=\s*'?Microsoft\.JET\.OLEDB\.4\.0'?\s*;)"
                       R"(\s*Data source\s*=\s*(.*?)\s*;\s*Jet OLEDB:Database Password\s*=(.*)$)"),
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::DotMatchesEverythingOption);
    const QRegularExpressionMatch match = pattern.match(text);
    // An empty path counts as no match, while an empty password is accepted.
    if (!match.hasMatch() || match.capturedView(1).isEmpty())
        return std::nullopt;
    return ModuleConnection{match.captured(1), match.captured(2)};
}
