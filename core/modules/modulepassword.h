#pragma once

#include <QString>
#include <QStringView>

// The module password: one setting shared by every module, the reader and
// versora-tool. It is never compiled in, logged or shown; modules keep only a
// slow salted hash of it (passwordverifier.h).

// Set for a whole machine or a session; wins over the settings file.
inline constexpr char ModulePasswordVariable[] = "VERSORA_MODULE_PASSWORD";
// Where the settings file keeps it otherwise.
inline constexpr QStringView ModulePasswordSection = u"Modules";
inline constexpr QStringView ModulePasswordKey = u"Password";
inline constexpr qsizetype GeneratedPasswordLength = 10;

// VERSORA_MODULE_PASSWORD when it is set and not empty, else "Password" in
// section "Modules" of the settings file, else empty.
[[nodiscard]] QString ModulePassword();

// Why ModulePassword() is empty and where a password is given, for a module
// refused for want of one: no password is set, or the settings file that
// may hold it cannot be read.
[[nodiscard]] QString WhyNoModulePassword();

// GeneratedPasswordLength letters and digits from the system's secure
// random source.
[[nodiscard]] QString GenerateModulePassword();

// The password modules are to be made with: ModulePassword() when one is
// configured; otherwise a generated one, stored in the settings file, which
// is then made readable by its owner alone. Throws ModuleError when there is no
// settings file or it cannot be written, since a module made with a password
// nobody keeps could never be opened.
[[nodiscard]] QString EnsureModulePassword();
