#pragma once

#include "core/modules/modulekey.h"

#include <QString>

class Settings;

// The module password: one setting shared by every module, the reader and
// versora-tool. It is never compiled in, logged or shown; modules keep only a
// slow salted hash of it (passwordverifier.h).

// Set for a whole machine or a session; wins over the settings file.
inline constexpr char ModulePasswordVariable[] = "VERSORA_MODULE_PASSWORD";
inline constexpr qsizetype GeneratedPasswordLength = 10;

// VERSORA_MODULE_PASSWORD when it is set and not empty, else the settings'
// SettingKeys::ModulePassword, else empty.
[[nodiscard]] QString ModulePassword(const Settings& settings);

// The key the program opens modules with: ModulePassword, and the settings
// that remember which modules accepted it.
[[nodiscard]] ModuleKey ConfiguredModuleKey(Settings& settings);

// Why the key's password is empty and where a password is given, for a
// module refused for want of one: no password is set, or the settings file
// that may hold it cannot be read.
[[nodiscard]] QString WhyNoModulePassword(const ModuleKey& key);

// GeneratedPasswordLength letters and digits from the system's secure
// random source.
[[nodiscard]] QString GenerateModulePassword();

// The password modules are to be made with: ModulePassword() when one is
// configured; otherwise a generated one, stored in the settings file, which
// is then made readable by its owner alone. Throws ModuleError when there is no
// settings file or it cannot be written, since a module made with a password
// nobody keeps could never be opened.
[[nodiscard]] QString EnsureModulePassword(Settings& settings);
