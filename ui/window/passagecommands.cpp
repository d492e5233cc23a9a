/*
 * Carries out the copy, print and PDF commands. Both copies turn the session's reference into a
 * first and last verse code and pass these on with the translations shown. Print and export share
 * ChaptersToPrint, which asks for the range and builds the chapters; the caller then picks the
 * printer or file and paints under a PaintProgress. Cancelling a dialog ends the command quietly.
 */
#include "ui/window/passagecommands.h"

#include "ui/window/chapterpages.h"
#include "ui/window/chapterrangedialog.h"
#include "ui/window/copyoptionsdialog.h"
#include "core/errors/errorreport.h"
#include "core/errors/handlerguard.h"
#include "core/chapter/printoptions.h"
#include "core/settings/settings.h"
#include "ui/pages/passageclipboard.h"
#include "core/session/readingsession.h"

#include <QFileDialog>
#include <QMenu>
#include <QPrintDialog>
#include <QPrinter>
#include <QProgressDialog>

#include <optional>

PassageCommands::PassageCommands(ReadingSession& session, Settings& settings,
                                 TranslationsShown shown, QWidget& dialogParent)
    : QObject(&dialogParent),
      m_session(session),
      m_settings(settings),
      m_shown(std::move(shown)),
      m_dialogParent(dialogParent)
{
}

void PassageCommands::AddToFileMenu(QMenu* file)
{
    file->addSeparator();
    // The menu owns the action, while `this` is the connection's context: when the commands object
    // goes, the action no longer calls into it.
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

void PassageCommands::CopyVerse()
{
    // A single verse is a range whose two ends are the same code.
    const quint32 code = EncodeVerseCode(m_session.CurrentReference());
    CopyToClipboard(m_session, m_settings, m_shown(), {code, code});
}

void PassageCommands::CopyChapter()
{
    // Works on a copy of the reference, so the reader's place does not move. In a chapter of 31
    // verses the copy is encoded once with verse 1 and once with verse 31, whichever verse was
    // current.
    Reference current = m_session.CurrentReference();
    current.verse = 1;
    const quint32 first = EncodeVerseCode(current);
    current.verse = ChapterVerseCount(current.book, current.chapter);
    CopyToClipboard(m_session, m_settings, m_shown(), {first, EncodeVerseCode(current)});
}

void PassageCommands::ChooseCopyOptions()
{
    CopyOptionsDialog dialog(LoadCopyOptions(m_settings), &m_dialogParent);
    if (dialog.exec() != QDialog::Accepted)
        return;
    // Lives to the end of the method, so that what SaveCopyOptions writes is one save. A cancelled
    // dialog has returned above and writes nothing.
    const SettingsWriteBatch oneSave(m_settings);
    SaveCopyOptions(dialog.Chosen(), m_settings);
}

namespace {

// A long range takes seconds to lay out and paint: the window keeps
// answering (the dialog's steps let events through) and the user may stop;
// a short one is done before the dialog would show.
class PaintProgress {
public:
    PaintProgress(const QString& label, QWidget& parent)
        : m_dialog(label, QStringLiteral("Cancel"), 0, 1, &parent)
    {
        m_dialog.setWindowModality(Qt::WindowModal);
        // In milliseconds: the dialog stays away from work expected to take less than half a
        // second.
        m_dialog.setMinimumDuration(500);
    }

    // The returned function holds a pointer to this object, so the PaintProgress must live until
    // the painting is over. Its result is false once the user has pressed Cancel.
    [[nodiscard]] PagesProgress Steps()
    {
        return [this](qint32 done, qint32 total) {
            // The dialog starts with the range 0 to 1, so the real total has to be set first: at
            // step 3 of 10 the value 3 would otherwise lie outside the range. For a modal dialog
            // setValue also processes events, which is how a click on Cancel arrives before
            // wasCanceled is read.
            m_dialog.setMaximum(total);
            m_dialog.setValue(done);
            return !m_dialog.wasCanceled();
        };
    }

private:
    QProgressDialog m_dialog;
};

} // namespace

std::optional<PrintedChapters> PassageCommands::ChaptersToPrint(const QString& title)
{
    // With several columns shown, the first index decides which translation is printed. An empty
    // list ends the command before a dialog opens.
    const QList<qsizetype> shown = m_shown();
    if (shown.isEmpty())
        return std::nullopt;
    const OpenTranslation* translation = &m_session.Texts().Translations().at(shown.first());
    ChapterRangeDialog dialog(title, m_session.CurrentReference(), LoadPrintOptions(m_settings),
                              &m_dialogParent);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    const PrintOptions options = dialog.ChosenOptions();
    // Written only when they differ from the stored ones, and before the chapters are built, so
    // the choice is kept even if the module then fails or the printer or file dialog is cancelled.
    if (options != LoadPrintOptions(m_settings)) {
        const SettingsWriteBatch oneSave(m_settings);
        SavePrintOptions(options, m_settings);
    }
    try {
        return BuildPrintedChapters(
            translation->reader.OpenedModule(), translation->code, dialog.Chosen(),
            m_session.Look().Paper(),
            options.highlights ? m_session.HighlightsOf(translation->code) : HighlightsOfChapter());
    } catch (const ModuleError& error) {
        // Reported here, so that callers can treat a failure like a cancelled dialog and return
        // without another message.
        ReportError(error);
        return std::nullopt;
    }
}

void PassageCommands::Print()
{
    const std::optional<PrintedChapters> chapters = ChaptersToPrint(QStringLiteral("Print"));
    if (!chapters)
        return;
    // The chapters are built before the printer is asked for, since their title names the print
    // job.
    QPrinter printer;
    printer.setDocName(chapters->title);
    QPrintDialog dialog(&printer, &m_dialogParent);
    if (dialog.exec() != QDialog::Accepted)
        return;
    PaintProgress progress(QStringLiteral("Printing %1...").arg(chapters->title), m_dialogParent);
    // `steps` refers to `progress`, so both stay in this scope until the last page is painted.
    const PagesProgress steps = progress.Steps();
    // Stopped, the pages painted so far must not go to the printer.
    (void)PaintChapterPages(*chapters, printer, [&](qint32 done, qint32 total) {
        if (steps(done, total))
            return true;
        printer.abort();
        return false;
    });
}

void PassageCommands::ExportAsPdf()
{
    const std::optional<PrintedChapters> chapters =
        ChaptersToPrint(QStringLiteral("Export as PDF"));
    if (!chapters)
        return;
    const QString path = QFileDialog::getSaveFileName(
        &m_dialogParent, QStringLiteral("Export as PDF"), chapters->title + QStringLiteral(".pdf"),
        QStringLiteral("PDF files (*.pdf)"));
    // An empty path means that the file dialog was cancelled.
    if (path.isEmpty())
        return;
    PaintProgress progress(QStringLiteral("Exporting %1...").arg(chapters->title),
                           m_dialogParent);
    const PdfExport exported = ExportChaptersAsPdf(*chapters, path, progress.Steps());
    // The path and the reason go into one arg call, which fills both places in a single pass: a
    // path that itself contains "%2" is left as it is.
    if (!exported.failure.isEmpty())
        ReportError(ModuleError(
            ErrorKind::Failure,
            QStringLiteral("Could not write the file %1: %2.").arg(path, exported.failure)));
}
