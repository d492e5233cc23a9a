#pragma once

#include "core/chapter/printedchapters.h"

#include <QString>

#include <functional>
#include <optional>

class QPagedPaintDevice;

// Told `done` of `total` steps (two a book: counting its pages, then
// painting them) as they finish; answers false to stop there.
using PagesProgress = std::function<bool(qint32 done, qint32 total)>;

// Lays the printed chapters out on the device's pages, each under the line
// PageHeader gives it, and paints them; the device must be fresh. Each book
// starts on a page of its own, as only one book is laid out at a time. Paper is
// white whatever the screen's background. Gives the number of pages, or
// nothing when `progress` stopped it.
std::optional<qint32> PaintChapterPages(const PrintedChapters& chapters,
                                        QPagedPaintDevice& device,
                                        const PagesProgress& progress = {});

// What an export wrote: its pages, or why nothing was written.
struct PdfExport {
    qint32 pages = 0;
    QString failure; // the system's reason ("No space left on device"); empty on success
    bool stopped = false; // progress stopped it: nothing was written, and that is no failure
};

// PaintChapterPages into a PDF file at `path` (A4). The file is written
// beside `path` and moved into place only when it is whole, so a failed or
// stopped export leaves the file that was there as it was, and no other file.
[[nodiscard]] PdfExport ExportChaptersAsPdf(const PrintedChapters& chapters, const QString& path,
                                            const PagesProgress& progress = {});
