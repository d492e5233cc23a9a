#pragma once

#include "readerwindow.h"

#include "core/modules/sqlitehandles.h"

#include <QFile>

// What the window tests of the study commands share.

// The study file of windows started on that settings folder.
[[nodiscard]] inline QString StudyFileIn(const QTemporaryDir& config)
{
    return config.filePath(QStringLiteral("data/Versora/study.db"));
}

// A study folder made beforehand, in the settings folder the window uses.
inline void MakeStudyFolder(const QTemporaryDir& config)
{
    QDir().mkpath(config.filePath(QStringLiteral("data/Versora")));
}

// As a later version of the reader leaves the file.
inline bool MarkNewerVersion(const QString& path)
{
    sqlite3* raw = nullptr;
    sqlite3_open(QFile::encodeName(path).constData(), &raw);
    const SqliteConnection connection(raw);
    return sqlite3_exec(raw, "PRAGMA user_version = 2", nullptr, nullptr, nullptr) == SQLITE_OK;
}

// Ctrl with the key on the window; false when the window could not be made
// active, as keys reach only that.
inline bool PressCtrl(const ReaderWindow& window, Qt::Key key)
{
    window.Frame().show();
    window.Frame().activateWindow();
    if (!QTest::qWaitForWindowActive(&window.Frame()))
        return false;
    QTest::keyClick(&window.Frame(), key, Qt::ControlModifier);
    return true;
}
