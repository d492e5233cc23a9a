#pragma once

#include <QString>

// The folders the study file lives in, and what the system says of them.

// "$XDG_DATA_HOME/Versora/study.db".
[[nodiscard]] QString DefaultStudyPath();

// Makes `folder` and any missing folder above it, readable by the user
// alone. Throws StudyError with the system's reason when one cannot be made.
void MakeFolderForUser(const QString& folder);

// Empty when the process may write `path` (a file or a folder); otherwise
// the system's reason ("Permission denied").
[[nodiscard]] QString WriteProblem(const QString& path);
