#pragma once

#include <QString>

// The program's settings, read and written by section and key on the one
// settings file that SetUpSettingsFile chose. Reads of a missing file or key
// give the caller's default; writes report nothing to the user, since a lost
// setting must never stop the reader.

void SetProfileFileName(const QString& path);
[[nodiscard]] QString ProfileFileName();

[[nodiscard]] qint32 GetProfileInt(const QString& section, const QString& key, qint32 defaultValue);
[[nodiscard]] QString GetProfileString(const QString& section, const QString& key,
                                       const QString& defaultValue);
void WriteProfileInt(const QString& section, const QString& key, qint32 value);
void WriteProfileString(const QString& section, const QString& key, const QString& value);

// Chooses the settings file, the user's configuration folder (XDG_CONFIG_HOME
// on Linux) + "Versora/Versora.ini", creates its folder and makes it the
// file of the functions above. Returns the path, or an empty string when no
// configuration folder is known; settings then keep their defaults.
QString SetUpSettingsFile();
