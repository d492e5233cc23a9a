#pragma once

#include <QString>

// What the build decides about the installed program: its name towards the
// desktop, its version, and where its parts lie relative to the folder of
// its executables. The relative paths let a tree installed under any prefix
// (a package, /usr/local, a test's temporary folder) find itself.

// The reverse-DNS id: the desktop entry's and metainfo's file names, and
// the window's class and application id.
[[nodiscard]] QString ApplicationId();

// "1.0": the newest entry of debian/changelog, read by the build.
[[nodiscard]] QString ApplicationVersion();

// The data folder of an install as seen from its bin folder ("../share").
[[nodiscard]] QString DataDirectoryFromBinDirectory();

// The folder of versora-import as seen from the bin folder of an install
// ("../libexec/versora").
[[nodiscard]] QString ImporterDirectoryFromBinDirectory();

// versora-import as seen from the folder of a program: beside it
// (versora-tool in a build tree), in its tools folder (the reader in a build
// tree), else in the libexec folder of an install.
[[nodiscard]] QString ImporterPath(const QString& programDirectory);
