#pragma once

#include "core/settings/settings.h"

#include <QTemporaryDir>

// The folder is made before the settings that live in it.
struct TemporarySettingsFolder {
    QTemporaryDir folder;
};

// Settings of their own for one test, in a fresh, empty folder.
class TemporarySettings : private TemporarySettingsFolder, public Settings {
public:
    TemporarySettings() : Settings(folder.filePath(QStringLiteral("Versora.ini"))) {}

    [[nodiscard]] QString Folder() const { return folder.path(); }
};
