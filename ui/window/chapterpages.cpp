#include "ui/window/chapterpages.h"

#include "ui/controls/textdocumentfill.h"

#include <QAbstractTextDocumentLayout>
#include <QFontMetricsF>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>
#include <QTextDocument>

#include <cerrno>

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

// A save file that keeps the system's reason for its first failed write:
// the device itself only says "Unknown error" then, and the writer goes on
// writing over it.
class ReasonKeepingSaveFile final : public QSaveFile {
public:
    using QSaveFile::QSaveFile;

    [[nodiscard]] const QString& FirstFailure() const { return m_failure; }

protected:
    qint64 writeData(const char* data, qint64 length) override
    {
        const qint64 written = QSaveFile::writeData(data, length);
        if (written != length && m_failure.isEmpty())
            m_failure = qt_error_string(errno);
        return written;
    }

private:
    QString m_failure;
};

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

PdfExport ExportChaptersAsPdf(const PrintedChapters& chapters, const QString& path)
{
    ReasonKeepingSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return {0, file.errorString()};
    qint32 pages = 0;
    {
        QPdfWriter writer(&file);
        writer.setResolution(PdfResolution);
        writer.setPageSize(QPageSize(QPageSize::A4));
        writer.setPageMargins(QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter);
        writer.setTitle(chapters.title);
        writer.setCreator(QStringLiteral("Versora"));
        // The writer has finished the file when its painter has ended, here.
        pages = PaintChapterPages(chapters, writer);
    }
    // The writer does not look whether its writes arrived, and commit would
    // move the file into place even when writing out its buffer failed:
    // look at both first.
    QString failure = file.FirstFailure();
    if (failure.isEmpty() && !file.flush())
        failure = qt_error_string(errno);
    if (failure.isEmpty() && pages == 0)
        failure = QStringLiteral("no page could be laid out");
    if (!failure.isEmpty()) {
        file.cancelWriting();
        return {0, failure};
    }
    if (!file.commit())
        return {0, file.errorString()};
    return {pages, {}};
}
