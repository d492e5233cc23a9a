// Start-up of the reader, the way the program itself starts (app/main.cpp),
// up to the moment the window stands on screen with the first page showing
// its chapter; then it ends instead of waiting for the user. Prints one line:
//   to_first_chapter_ms  wall clock from main() to the first chapter shown
//   cpu_ms               the process's CPU time (user + system) by then
//   max_rss_kib          the process's peak resident memory by then
// bench/startup.sh runs it many times and adds the whole-process time.

#include "ui/window/pagesheet.h"
#include "ui/window/mainwindow.h"
#include "ui/window/readerapplication.h"
#include "ui/window/readerpane.h"
#include "ui/pages/biblepage.h"

#include <QElapsedTimer>

#include <cstdio>
#include <sys/resource.h>

namespace {

double Milliseconds(const timeval& time)
{
    return double(time.tv_sec) * 1000.0 + double(time.tv_usec) / 1000.0;
}

} // namespace

int main(int argc, char* argv[])
{
    QElapsedTimer clock;
    clock.start();
    Q_INIT_RESOURCE(versora);
    ReaderApplication application(argc, argv);
    application.Start();
    // The chapter is in the page once Start returns; this delivers the
    // window's exposure and first paint.
    ReaderApplication::processEvents();
    const qint64 elapsed = clock.elapsed();
    const PageSheet* sheet = application.Window()->UpperView()->Sheet();
    const BiblePage* first = sheet != nullptr ? sheet->BibleAt(0) : nullptr;
    if (first == nullptr || first->TextView()->Text().isEmpty()) {
        std::fprintf(stderr, "no chapter shown: are the modules installed?\n");
        return 1;
    }

    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    std::printf("to_first_chapter_ms=%lld cpu_ms=%.0f max_rss_kib=%ld\n", static_cast<long long>(elapsed),
                Milliseconds(usage.ru_utime) + Milliseconds(usage.ru_stime), usage.ru_maxrss);
    return 0;
}
