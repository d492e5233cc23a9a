#pragma once

#include "core/chapter/printedchapters.h"

#include <QString>

class QPagedPaintDevice;

// Lays the printed chapters out on the device's pages, each under the line
// PageHeader gives it, and paints them; the device must be fresh. Paper is
// white whatever the screen's background. Gives the number of pages.
qint32 PaintChapterPages(const PrintedChapters& chapters, QPagedPaintDevice& device);

// What an export wrote: its pages, or why nothing was written.
struct PdfExport {
    qint32 pages = 0;
    QString failure; // the system's reason ("No space left on device"); empty on success
};

// PaintChapterPages into a PDF file at `path` (A4). The file is written
// beside `path` and moved into place only when it is whole, so a failed
// export leaves the file that was there as it was, and no other file.
[[nodiscard]] PdfExport ExportChaptersAsPdf(const PrintedChapters& chapters, const QString& path);
