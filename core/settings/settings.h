#pragma once

#include "core/settings/inifile.h"
#include "core/settings/settingkeys.h"

#include <QString>

// The program's settings: one file read and written key by key, each key
// named in settingkeys.h. A process makes one at its start and hands it to
// whatever reads or writes a key. A missing file or key reads as the key's
// fallback. A file that cannot be read, or a save that fails, never stops
// the program: the user is told once through the error box (errorreport.h),
// with the file's path and the reason. The file is read once and again only
// when another process has changed it (inifile.h).
class Settings {
public:
    // The file at `path`. With an empty path there is no file: every key
    // reads as its fallback and writes go nowhere.
    explicit Settings(QString path);

    // The user's file, the configuration folder (XDG_CONFIG_HOME on Linux) +
    // "Versora/Versora.ini", whose folder is made when missing; no file
    // when no configuration folder is known.
    [[nodiscard]] static Settings InConfigFolder();

    // One store per file and process, so that each problem is told once.
    Settings(const Settings&) = delete;
    Settings& operator=(const Settings&) = delete;

    [[nodiscard]] QString ReadText(const SettingKey& key) const;
    // Signed decimal, read as the platform's profile functions read it.
    [[nodiscard]] qint32 ReadNumber(const SettingKey& key) const;
    void WriteText(const SettingKey& key, const QString& value);
    void WriteNumber(const SettingKey& key, qint32 value);

    // Empty when there is no file.
    [[nodiscard]] const QString& Path() const { return m_file.Path(); }
    // Why the file could not be read; empty when it could, or when there is
    // none yet.
    [[nodiscard]] const QString& ReadError() const { return m_file.ReadError(); }

private:
    friend class SettingsWriteBatch;

    IniFile m_file;
};

// The writes made while it lives reach the file in one save when it ends,
// in the order they were made: a save of many keys then costs one write of
// the file, not one per key. Batches nest; the outermost one saves.
class SettingsWriteBatch {
public:
    explicit SettingsWriteBatch(Settings& settings);
    ~SettingsWriteBatch();
    SettingsWriteBatch(const SettingsWriteBatch&) = delete;
    SettingsWriteBatch& operator=(const SettingsWriteBatch&) = delete;

private:
    Settings& m_settings;
};
