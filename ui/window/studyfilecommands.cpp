/*
 * Writes the study to a file, merges a file into it, or puts a backup in its place. Each command
 * has two halves: one asks for the file or backup, the other does the work and can be called
 * without a dialog, which is why both look for the store. A StudyError from the work ends as a
 * message. After an import or a restore that went through, studyChanged() is emitted first and the
 * report follows.
 */
#include "ui/window/studyfilecommands.h"

#include "core/chapter/passagecopy.h"
#include "core/errors/errorreport.h"
#include "core/errors/handlerguard.h"
#include "core/session/readingsession.h"
#include "core/study/bibletimebookmarks.h"
#include "core/study/studydocument.h"
#include "core/study/studyerror.h"
#include "core/study/studyjson.h"
#include "core/study/studystore.h"
#include "ui/window/restorebackupdialog.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QMenu>
#include <QSaveFile>

#include <algorithm>
#include <array>

namespace {

// One choice in the export dialog: the form, its text in the list of filters, and the suffix for a
// path typed without one.
struct FormFilter {
    StudyFileForm form;
    const char* filter;
    const char* suffix;
};

// The order is that of the dialog's list. The first entry is also the fallback of FormOfFilter(),
// so Json has to stay in front if an unknown filter is to give a file that can be imported again.
constexpr auto FormFilters = std::to_array<FormFilter>({
    {StudyFileForm::Json, "Versora study, to import again (*.json)", "json"},
    {StudyFileForm::Markdown, "Markdown, to read (*.md)", "md"},
    {StudyFileForm::Html, "Web page, to read and print (*.html)", "html"},
});

QString FilterList()
{
    QStringList filters;
    for (const FormFilter& form : FormFilters)
        filters.append(QLatin1String(form.filter));
    return filters.join(QStringLiteral(";;"));
}

// Compares the whole filter text with the table. A text that matches no entry, such as an empty
// one, gives the first form.
const FormFilter& FormOfFilter(const QString& filter)
{
    const auto found = std::find_if(FormFilters.begin(), FormFilters.end(),
                                    [&](const FormFilter& form) { return filter == form.filter; });
    return found == FormFilters.end() ? FormFilters.front() : *found;
}

// BibleTime's file is XML, ours JSON: the first character tells them apart,
// after a byte order mark and blanks.
bool IsXml(const QByteArray& document)
{
    QByteArrayView rest(document);
    // The mark has to go before the trimming, as its bytes are not blanks and would stay in front.
    // A mark, a line break and "<?xml" then start with '<'; a document starting with "{" does not,
    // nor does an empty one, so both go to the JSON import.
    if (rest.startsWith("\xEF\xBB\xBF"))
        rest = rest.sliced(3);
    return rest.trimmed().startsWith('<');
}

QString JsonImportSummary(const StudyCounts& counts, const QString& path)
{
    // The path goes in last, since arg() also replaces markers inside values already put in, and a
    // file name may hold a "%1".
    return QStringLiteral("Merged %1 bookmarks, %2 notes and %3 highlights from %4 into your "
                          "study. Your study as it was is kept as a backup.")
        .arg(counts.bookmarks)
        .arg(counts.notes)
        .arg(counts.highlights)
        .arg(path);
}

QString BibleTimeImportSummary(const BibleTimeImport& counts, const QString& path)
{
    return QStringLiteral("Merged %1 BibleTime bookmarks, %2 of them with a note, from %3 into "
                          "your study; %4 not on a verse of the Bible were left out. Your study as "
                          "it was is kept as a backup.")
        .arg(counts.bookmarks)
        .arg(counts.notes)
        .arg(path)
        .arg(counts.skipped);
}

} // namespace

StudyFileCommands::StudyFileCommands(ReadingSession& session, OpenedStudy study,
                                     QWidget& dialogParent)
    : QObject(&dialogParent), m_session(session), m_study(std::move(study)),
      m_dialogParent(dialogParent)
{
}

void StudyFileCommands::AddToStudyMenu(QMenu* study)
{
    study->addSeparator();
    study->addAction(QStringLiteral("&Export..."), this,
                     [this] { GuardHandler(u"export the study", [this] { Export(); }); });
    study->addAction(QStringLiteral("&Import..."), this,
                     [this] { GuardHandler(u"import into the study", [this] { Import(); }); });
    study->addAction(QStringLiteral("&Restore from Backup..."), this, [this] {
        GuardHandler(u"restore the study", [this] { RestoreFromBackup(); });
    });
}

// `refusal` is the start of a sentence without its full stop, as the reason follows it: "Nothing
// can be imported: " and then the failure kept in m_study. Both go in with one arg() call, so a
// percent sign in the reason is left alone.
StudyStore* StudyFileCommands::Store(const QString& refusal) const
{
    if (!m_study.store)
        ReportMessage(QStringLiteral("%1: %2").arg(refusal, m_study.failure));
    return m_study.store;
}

void StudyFileCommands::Export()
{
    // Asked before the dialog opens, so that no path is chosen for an export that cannot happen.
    if (!Store(QStringLiteral("The study cannot be exported")))
        return;
    QString filter;
    QString path = QFileDialog::getSaveFileName(&m_dialogParent, QStringLiteral("Export Study"),
                                                QDir::home().filePath(QStringLiteral("study.json")),
                                                FilterList(), &filter);
    if (path.isEmpty())
        return;
    const FormFilter& chosen = FormOfFilter(filter);
    // Only a name without a suffix gets one: "study" with the Markdown filter becomes "study.md".
    // "notes.txt" keeps its name and still gets Markdown, because the form comes from the filter.
    if (QFileInfo(path).suffix().isEmpty())
        path += u'.' + QLatin1String(chosen.suffix);
    ExportTo(path, chosen.form);
}

// Needs a store, and a form other than Json: whatever is not Markdown is written as HTML here, so
// ExportTo() has to deal with Json itself.
QString StudyFileCommands::Document(StudyFileForm form) const
{
    const OpenTranslation* front = m_session.Texts().TranslationInFront();
    // Stays null with no translation in front; the function below then gives no words for any
    // verse. It holds its own share of the module, so it does not lean on `front`.
    const std::shared_ptr<const BibleModule> module = front ? front->reader.Module() : nullptr;
    return WriteStudyDocument(
        *m_study.store,
        form == StudyFileForm::Markdown ? StudyDocumentForm::Markdown : StudyDocumentForm::Html,
        front ? front->code : QStringLiteral("the reader"),
        [module](quint32 code) -> std::optional<QString> {
            return module ? VerseWordsAsCopied(*module, code) : std::nullopt;
        });
}

void StudyFileCommands::ExportTo(const QString& path, StudyFileForm form)
{
    if (!Store(QStringLiteral("The study cannot be exported")))
        return;
    // The contents are made whole before the file is opened, so a StudyError leaves whatever is at
    // the path untouched.
    QByteArray contents;
    try {
        contents = form == StudyFileForm::Json ? ExportStudy(*m_study.store)
                                               : Document(form).toUtf8();
    } catch (const StudyError& error) {
        ReportMessage(error.Message());
        return;
    }
    // QSaveFile writes to a temporary file and puts it in place only on commit(). If opening or
    // writing fails, commit() is not reached and an older export at the path stays as it was.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(contents) != contents.size()
        || !file.commit())
        ReportMessage(QStringLiteral("The study could not be exported to %1: %2")
                          .arg(path, file.errorString()));
}

void StudyFileCommands::Import()
{
    if (!Store(QStringLiteral("Nothing can be imported")))
        return;
    // The filter only narrows what the dialog lists. ImportFrom() goes by the content, so either
    // kind of file may have any suffix.
    const QString path = QFileDialog::getOpenFileName(
        &m_dialogParent, QStringLiteral("Import into Study"), QDir::homePath(),
        QStringLiteral("Versora study or BibleTime bookmarks (*.json *.xml);;All files (*)"));
    if (!path.isEmpty())
        ImportFrom(path);
}

void StudyFileCommands::ImportFrom(const QString& path)
{
    StudyStore* store = Store(QStringLiteral("Nothing can be imported"));
    if (!store)
        return;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        ReportMessage(QStringLiteral("'%1' could not be read: %2").arg(path, file.errorString()));
        return;
    }
    const QByteArray document = file.readAll();
    QString summary;
    // The import runs as the argument of the summary, which is worded from the counts it returns.
    // If it throws, the summary stays empty and the signal below is not sent.
    try {
        if (IsXml(document))
            summary =
                BibleTimeImportSummary(ImportBibleTimeBookmarks(*store, document, path), path);
        else
            summary = JsonImportSummary(ImportStudy(*store, document, path), path);
    } catch (const StudyError& error) {
        ReportMessage(error.Message());
        return;
    }
    // Sent before the report, so views connected directly have already been told when the message
    // comes.
    Q_EMIT studyChanged();
    ReportMessage(summary);
}

void StudyFileCommands::RestoreFromBackup()
{
    StudyStore* store = Store(QStringLiteral("The study cannot be restored"));
    if (!store)
        return;
    const QList<StudyBackup> backups = store->Backups();
    if (backups.isEmpty()) {
        ReportMessage(QStringLiteral("There is no backup of your study yet. One is made on each "
                                     "day you change it, and before every import."));
        return;
    }
    ChooseBackupToRestore(backups);
}

void StudyFileCommands::OfferBackupsOfDamagedStudy()
{
    // The store is tested here and not through Store(), which would report a refusal; nobody asked
    // for this command, so it ends without a word.
    if (!m_study.replacedDamaged || !m_study.store)
        return;
    // The damage was said already; without a backup there is nothing more.
    const QList<StudyBackup> backups = m_study.store->Backups();
    if (!backups.isEmpty())
        ChooseBackupToRestore(backups);
}

void StudyFileCommands::ChooseBackupToRestore(const QList<StudyBackup>& backups)
{
    RestoreBackupDialog dialog(backups, &m_dialogParent);
    if (dialog.exec() != QDialog::Accepted)
        return;
    // Even an accepted dialog may have no backup chosen; then nothing is restored.
    if (const std::optional<StudyBackup> chosen = dialog.Chosen())
        RestoreFrom(*chosen);
}

void StudyFileCommands::RestoreFrom(const StudyBackup& backup)
{
    if (!Store(QStringLiteral("The study cannot be restored")))
        return;
    try {
        m_study.store->Restore(backup);
    } catch (const StudyError& error) {
        ReportMessage(error.Message());
        return;
    }
    Q_EMIT studyChanged();
    // Shown in local time: a backup made at 16:30:05 UTC reads 18:30:05 in a zone two hours ahead.
    const QString made = backup.made.toLocalTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    ReportMessage(QStringLiteral("Your study is as it was on %1. The study it replaced is kept as "
                                 "the newest backup.")
                      .arg(made));
}
