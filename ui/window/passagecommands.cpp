#include "ui/window/passagecommands.h"

#include "ui/window/chapterpages.h"
#include "ui/window/chapterrangedialog.h"
#include "ui/window/copyoptionsdialog.h"
#include "ui/window/mainwindow.h"
#include "ui/window/pagesheet.h"
#include "ui/window/readerpane.h"
#include "core/errors/errorreport.h"
#include "core/errors/handlerguard.h"
#include "core/settings/settings.h"
#include "ui/pages/biblepage.h"
#include "core/session/readingsession.h"

#include <QFileDialog>
#include <QMenu>
#include <QPrintDialog>
#include <QPrinter>

#include <optional>

PassageCommands::PassageCommands(MainWindow& window, Settings& settings)
    : QObject(&window), m_window(window), m_settings(settings)
{
}

void PassageCommands::AddToFileMenu(QMenu* file)
{
    file->addSeparator();
    file->addAction(QStringLiteral("&Print..."), this, [this] {
        GuardHandler(u"print the chapters", [this] { Print(); });
    });
    file->addAction(QStringLiteral("Export as P&DF..."), this, [this] {
        GuardHandler(u"export the chapters", [this] { ExportAsPdf(); });
    });
}

void PassageCommands::AddToEditMenu(QMenu* edit)
{
    edit->addSeparator();
    edit->addAction(QStringLiteral("Copy &Verse"), this, [this] {
        GuardHandler(u"copy the verse", [this] { CopyVerse(); });
    });
    edit->addAction(QStringLiteral("Copy &Chapter"), this, [this] {
        GuardHandler(u"copy the chapter", [this] { CopyChapter(); });
    });
    edit->addAction(QStringLiteral("Copy &Options..."), this, [this] {
        GuardHandler(u"choose the copy format", [this] { ChooseCopyOptions(); });
    });
}

BiblePage* PassageCommands::PageInFront() const
{
    const PageSheet* sheet = m_window.UpperView() ? m_window.UpperView()->Sheet() : nullptr;
    return sheet ? sheet->BibleAt(int(m_window.Session().Texts().FrontIndex())) : nullptr;
}

void PassageCommands::CopyVerse()
{
    if (BiblePage* page = PageInFront()) {
        const quint32 code = EncodeVerseCode(m_window.Session().CurrentReference());
        page->CopyVerses({code, code});
    }
}

void PassageCommands::CopyChapter()
{
    if (BiblePage* page = PageInFront()) {
        Reference current = m_window.Session().CurrentReference();
        current.verse = 1;
        const quint32 first = EncodeVerseCode(current);
        current.verse = ChapterVerseCount(current.book, current.chapter);
        page->CopyVerses({first, EncodeVerseCode(current)});
    }
}

void PassageCommands::ChooseCopyOptions()
{
    CopyOptionsDialog dialog(LoadCopyOptions(m_settings), &m_window);
    if (dialog.exec() != QDialog::Accepted)
        return;
    const SettingsWriteBatch oneSave(m_settings);
    SaveCopyOptions(dialog.Chosen(), m_settings);
}

std::optional<PrintedChapters> PassageCommands::ChaptersToPrint(const QString& title)
{
    const OpenTranslation* translation = m_window.Session().Texts().TranslationInFront();
    if (!translation)
        return std::nullopt;
    ChapterRangeDialog dialog(title, m_window.Session().CurrentReference(), &m_window);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    try {
        return BuildPrintedChapters(translation->reader.OpenedModule(), translation->code,
                                    dialog.Chosen(), m_window.Session().Look().Paper());
    } catch (const ModuleError& error) {
        ReportError(error);
        return std::nullopt;
    }
}

void PassageCommands::Print()
{
    const std::optional<PrintedChapters> chapters = ChaptersToPrint(QStringLiteral("Print"));
    if (!chapters)
        return;
    QPrinter printer;
    printer.setDocName(chapters->title);
    QPrintDialog dialog(&printer, &m_window);
    if (dialog.exec() == QDialog::Accepted)
        (void)PaintChapterPages(*chapters, printer);
}

void PassageCommands::ExportAsPdf()
{
    const std::optional<PrintedChapters> chapters =
        ChaptersToPrint(QStringLiteral("Export as PDF"));
    if (!chapters)
        return;
    const QString path = QFileDialog::getSaveFileName(
        &m_window, QStringLiteral("Export as PDF"), chapters->title + QStringLiteral(".pdf"),
        QStringLiteral("PDF files (*.pdf)"));
    if (path.isEmpty())
        return;
    const PdfExport exported = ExportChaptersAsPdf(*chapters, path);
    if (!exported.failure.isEmpty())
        ReportError(ModuleError(
            ErrorKind::Failure,
            QStringLiteral("Could not write the file %1: %2.").arg(path, exported.failure)));
}
