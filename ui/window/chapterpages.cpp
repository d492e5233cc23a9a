#include "ui/window/chapterpages.h"

#include "ui/controls/textdocumentfill.h"

#include <QAbstractTextDocumentLayout>
#include <QFontMetricsF>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QTextDocument>

namespace {

constexpr int PdfResolution = 300;

// The header line's font: the document's face, a little smaller than its text.
QFont HeaderFont(const PrintedChapters& chapters)
{
    QFont font;
    for (const RichParagraph& paragraph : chapters.document.paragraphs) {
        for (const TextRun& run : paragraph.runs) {
            if (!run.format.fontFace.isEmpty()) {
                font.setFamilies({run.format.fontFace});
                font.setPointSizeF(run.format.halfPoints / 2.0 * 0.8);
                return font;
            }
        }
    }
    return font;
}

} // namespace

qint32 PaintChapterPages(const PrintedChapters& chapters, QPagedPaintDevice& device)
{
    QTextDocument document;
    document.documentLayout()->setPaintDevice(&device);
    FillTextDocument(document, chapters.document);

    QPainter painter(&device);
    if (!painter.isActive())
        return 0;
    const QFont headerFont = HeaderFont(chapters);
    const QFontMetricsF header(headerFont, &device);
    const qreal headerHeight = header.height() * 2;
    const QRectF page = painter.viewport();
    const QSizeF body(page.width(), page.height() - headerHeight);
    document.setDocumentMargin(0);
    document.setPageSize(body);
    const qint32 pageCount = document.pageCount();
    for (qint32 index = 0; index < pageCount; ++index) {
        if (index > 0)
            device.newPage();
        painter.setFont(headerFont);
        painter.setPen(Qt::black);
        painter.drawText(QPointF(0, header.ascent()),
                         PageHeader(chapters.title, index + 1, pageCount));
        painter.save();
        painter.translate(0, headerHeight - index * body.height());
        document.drawContents(&painter, QRectF(QPointF(0, index * body.height()), body));
        painter.restore();
    }
    return pageCount;
}

qint32 ExportChaptersAsPdf(const PrintedChapters& chapters, const QString& path)
{
    QPdfWriter writer(path);
    writer.setResolution(PdfResolution);
    writer.setPageSize(QPageSize(QPageSize::A4));
    writer.setPageMargins(QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter);
    writer.setTitle(chapters.title);
    writer.setCreator(QStringLiteral("Versora"));
    return PaintChapterPages(chapters, writer);
}
