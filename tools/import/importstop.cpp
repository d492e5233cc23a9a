/*
 * Turns SIGTERM and SIGINT into one flag, which stays set once raised and is read by polling.
 */
#include "tools/import/importstop.h"

#include <csignal>

namespace {

// The type that C++ lets a signal handler write.
volatile std::sig_atomic_t stopRequested = 0;

extern "C" void RequestStop(int)
{
    stopRequested = 1;
}

} // namespace

void StopImportOnSignals()
{
    std::signal(SIGTERM, RequestStop);
    std::signal(SIGINT, RequestStop);
}

bool ImportStopRequested()
{
    return stopRequested != 0;
}
