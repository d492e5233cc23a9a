#pragma once

#include <QString>

// The program's settings, read and written by section and key on the one
// settings file that SetUpSettingsFile chose. Reads of a missing file or key
// give the caller's default. A settings file that cannot be read, or a save
// that fails, never stops the reader: the user is told once through the
// error box (errorreport.h), with the file's path and the reason.

void SetProfileFileName(const QString& path);
[[nodiscard]] QString ProfileFileName();

[[nodiscard]] qint32 GetProfileInt(const QString& section, const QString& key, qint32 defaultValue);
[[nodiscard]] QString GetProfileString(const QString& section, const QString& key,
                                       const QString& defaultValue);
void WriteProfileInt(const QString& section, const QString& key, qint32 value);
void WriteProfileString(const QString& section, const QString& key, const QString& value);

// Why the settings file could not be read; empty when it could, or when
// there is none yet.
[[nodiscard]] QString ProfileReadError();

// The profile writes made while it lives are saved to the file at once when
// it ends, as one save in the order they were made: a save of many keys then
// costs one write of the file, not one per key.
class ProfileWriteBatch {
public:
    ProfileWriteBatch();
    ~ProfileWriteBatch();
    ProfileWriteBatch(const ProfileWriteBatch&) = delete;
    ProfileWriteBatch& operator=(const ProfileWriteBatch&) = delete;
};

// Chooses the settings file, the user's configuration folder (XDG_CONFIG_HOME
// on Linux) + "Versora/Versora.ini", creates its folder and makes it the
// file of the functions above. Returns the path, or an empty string when no
// configuration folder is known; settings then keep their defaults.
QString SetUpSettingsFile();
