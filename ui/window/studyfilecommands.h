#pragma once

#include "core/study/studybackups.h"
#include "ui/window/bookmarkcommands.h"

#include <QObject>
#include <QString>

class QMenu;
class QWidget;
class ReadingSession;

// The forms Export... writes, chosen by the file dialog's filter.
enum class StudyFileForm {
    Json, // everything, to import again here or elsewhere
    Markdown,
    Html,
};

// Export..., Import... and Restore from Backup... in the Study menu: the
// study file out and in. The Markdown and HTML export quote the verses from
// the translation in front. An import or a restore says what it did, and
// then studyChanged() lets every view of the study read it again. Every
// failure is said in a message that names the file and the reason; none
// changes the study.
class StudyFileCommands : public QObject {
    Q_OBJECT

public:
    // The dialogs open over `dialogParent`, which also owns the commands.
    StudyFileCommands(ReadingSession& session, OpenedStudy study, QWidget& dialogParent);

    void AddToStudyMenu(QMenu* study);

    // The commands, each asking first for its file or backup.
    void Export();
    void Import();
    void RestoreFromBackup();
    // When a damaged study was replaced at start: the dialog of Restore from
    // Backup..., if there is a backup to restore.
    void OfferBackupsOfDamagedStudy();

    // What they do once the file or backup is chosen.
    void ExportTo(const QString& path, StudyFileForm form);
    // An export of ours, or BibleTime's bookmarks file.
    void ImportFrom(const QString& path);
    void RestoreFrom(const StudyBackup& backup);

Q_SIGNALS:
    void studyChanged();

private:
    // The study, or nothing after saying why there is none.
    [[nodiscard]] StudyStore* Store(const QString& refusal) const;
    [[nodiscard]] QString Document(StudyFileForm form) const;
    void ChooseBackupToRestore(const QList<StudyBackup>& backups);

    ReadingSession& m_session;
    OpenedStudy m_study;
    QWidget& m_dialogParent;
};
