#pragma once

#include "core/chapter/printedchapters.h"

#include <QString>

class QPagedPaintDevice;

// Lays the printed chapters out on the device's pages, each under the line
// PageHeader gives it, and paints them; the device must be fresh. Paper is
// white whatever the screen's background. Gives the number of pages.
qint32 PaintChapterPages(const PrintedChapters& chapters, QPagedPaintDevice& device);

// PaintChapterPages into a PDF file at `path` (A4). Gives the number of
// pages, or 0 when the file cannot be written.
qint32 ExportChaptersAsPdf(const PrintedChapters& chapters, const QString& path);
