#pragma once

#include "core/modules/sqlitehandles.h"

#include <QFile>
#include <QString>
#include <QTemporaryDir>

// The study file of windows started on that settings folder (ReaderWindow).
[[nodiscard]] inline QString StudyFileIn(const QTemporaryDir& config)
{
    return config.filePath(QStringLiteral("data/Versora/study.db"));
}

// As a later version of the reader leaves the file.
[[nodiscard]] inline bool MarkNewerVersion(const QString& path)
{
    sqlite3* raw = nullptr;
    sqlite3_open(QFile::encodeName(path).constData(), &raw);
    const SqliteConnection connection(raw);
    return sqlite3_exec(raw, "PRAGMA user_version = 2", nullptr, nullptr, nullptr) == SQLITE_OK;
}
