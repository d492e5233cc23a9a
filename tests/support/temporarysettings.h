#pragma once

#include "core/settings/profile.h"

#include <QTemporaryDir>

// Points the program's settings at a fresh, empty folder for one test.
class TemporarySettings {
public:
    TemporarySettings() { SetProfileFileName(Path()); }
    ~TemporarySettings() { SetProfileFileName({}); }

    [[nodiscard]] QString Folder() const { return m_folder.path(); }
    [[nodiscard]] QString Path() const { return m_folder.filePath(QStringLiteral("Versora.ini")); }

private:
    QTemporaryDir m_folder;
};
