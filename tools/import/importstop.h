#pragma once

// An import asked to stop (SIGTERM from the reader's Cancel, SIGINT from
// Ctrl-C) stops at its next progress step by an exception, so that the
// module writer removes the file it had begun. A signal handler can only set
// a flag; this is it.

void StopImportOnSignals();
[[nodiscard]] bool ImportStopRequested();
