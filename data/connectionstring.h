#pragma once

#include <QString>

#include <optional>

// The connection string callers pass to Recordset::Open: names the module
// file and carries the module password, so it must never be shown or logged.

// "Provider='Microsoft.JET.OLEDB.4.0';Data source = PATH;Jet OLEDB:Database
// Password=PASSWORD". The password is the module password setting
// (modulepassword.h).
[[nodiscard]] QString ModuleConnectionString(const QString& modulePath, const QString& password);

struct ModuleConnection {
    QString path;
    QString password;
};

// The path and password of a string of the form above. Keys match without
// regard to case and blanks around "=" and ";" are ignored, as a connection
// string allows; the password is taken verbatim up to the end, so it may hold
// any character. Empty when the string names no data source.
[[nodiscard]] std::optional<ModuleConnection> ParseModuleConnectionString(const QString& text);
