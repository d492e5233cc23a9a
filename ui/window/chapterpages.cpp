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
#include <functional>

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

// One book's chapters laid out on pages of their own: only one book's pages
// are laid out at a time however long the range.
class BookLayout {
public:
    BookLayout(const RichDocument& book, QPaintDevice& device, QSizeF body)
    {
        m_document.documentLayout()->setPaintDevice(&device);
        FillTextDocument(m_document, book);
        m_document.setDocumentMargin(0);
        m_document.setPageSize(body);
    }

    // Painting it is not const.
    [[nodiscard]] QTextDocument& Document() { return m_document; }

private:
    QTextDocument m_document;
};

// Shows `visit` each book of the range laid out in turn; stops when `visit`
// says false.
bool ForEachBookLaidOut(const PrintedChapters& chapters, QPaintDevice& device, QSizeF body,
                        const std::function<bool(BookLayout&)>& visit)
{
    const QList<RichParagraph>& paragraphs = chapters.document.paragraphs;
    const QList<qsizetype>& starts = chapters.bookStarts;
    for (qsizetype index = 0; index < starts.size(); ++index) {
        const qsizetype start = starts.at(index);
        const qsizetype end = index + 1 < starts.size() ? starts.at(index + 1) : paragraphs.size();
        BookLayout book(RichDocument{paragraphs.mid(start, end - start)}, device, body);
        if (!visit(book))
            return false;
    }
    return true;
}

} // namespace

std::optional<qint32> PaintChapterPages(const PrintedChapters& chapters,
                                        QPagedPaintDevice& device, const PagesProgress& progress)
{
    QPainter painter(&device);
    if (!painter.isActive())
        return 0;
    const QFont headerFont = HeaderFont(chapters);
    const QFontMetricsF header(headerFont, &device);
    const qreal headerHeight = header.height() * 2;
    const QRectF page = painter.viewport();
    const QSizeF body(page.width(), page.height() - headerHeight);
    const qint32 steps = qint32(chapters.bookStarts.size()) * 2;
    qint32 done = 0;
    const auto stepDone = [&] { return !progress || progress(++done, steps); };

    // "of M" on the first page needs every book's pages: a pass that lays
    // each out and keeps only its count.
    qint32 pageCount = 0;
    const bool counted = ForEachBookLaidOut(chapters, device, body, [&](BookLayout& book) {
        pageCount += book.Document().pageCount();
        return stepDone();
    });
    if (!counted)
        return std::nullopt;

    qint32 pageNumber = 0;
    const bool painted = ForEachBookLaidOut(chapters, device, body, [&](BookLayout& book) {
        QTextDocument& document = book.Document();
        for (qint32 index = 0; index < document.pageCount(); ++index) {
            if (pageNumber > 0)
                device.newPage();
            painter.setFont(headerFont);
            painter.setPen(Qt::black);
            painter.drawText(QPointF(0, header.ascent()),
                             PageHeader(chapters.title, ++pageNumber, pageCount));
            painter.save();
            painter.translate(0, headerHeight - index * body.height());
            document.drawContents(&painter, QRectF(QPointF(0, index * body.height()), body));
            painter.restore();
        }
        return stepDone();
    });
    if (!painted)
        return std::nullopt;
    return pageCount;
}

PdfExport ExportChaptersAsPdf(const PrintedChapters& chapters, const QString& path,
                              const PagesProgress& progress)
{
    ReasonKeepingSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return {0, file.errorString()};
    std::optional<qint32> pages;
    {
        QPdfWriter writer(&file);
        writer.setResolution(PdfResolution);
        writer.setPageSize(QPageSize(QPageSize::A4));
        writer.setPageMargins(QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter);
        writer.setTitle(chapters.title);
        writer.setCreator(QStringLiteral("Versora"));
        // The writer has finished the file when its painter has ended, here.
        pages = PaintChapterPages(chapters, writer, progress);
    }
    if (!pages) {
        file.cancelWriting();
        return {0, {}, true};
    }
    // The writer does not look whether its writes arrived, and commit would
    // move the file into place even when writing out its buffer failed:
    // look at both first.
    QString failure = file.FirstFailure();
    if (failure.isEmpty() && !file.flush())
        failure = qt_error_string(errno);
    if (failure.isEmpty() && *pages == 0)
        failure = QStringLiteral("no page could be laid out");
    if (!failure.isEmpty()) {
        file.cancelWriting();
        return {0, failure};
    }
    if (!file.commit())
        return {0, file.errorString()};
    return {*pages, {}};
}
