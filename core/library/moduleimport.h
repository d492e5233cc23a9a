#pragma once

#include "core/library/importablemodule.h"

#include <QList>
#include <QObject>
#include <QProcess>
#include <QString>

// The reader's way to versora-import, which it runs as a child process, as
// versora-tool does, so that the reader never links libsword: it asks which
// installed SWORD modules can be built, then builds the chosen ones one after
// another into a module folder. The importer keeps the module password as
// for `versora-tool import` and writes each module beside its target,
// renaming it only when complete; a cancel asks it to stop, and it removes
// what it had begun.
class ModuleImport : public QObject {
    Q_OBJECT

public:
    ModuleImport(QString importerPath, QString targetFolder, QObject* parent = nullptr);
    // Stops a running importer as Cancel does and waits for it, so that
    // closing the window mid-import leaves no half-made file either.
    ~ModuleImport() override;
    ModuleImport(const ModuleImport&) = delete;
    ModuleImport& operator=(const ModuleImport&) = delete;

    // Ends in modulesListed or failed.
    void ListModules();
    // Ends in finished, failed (the modules before the failed one are built)
    // or cancelled.
    void Build(const QList<ImportableModule>& modules);
    void Cancel();
    [[nodiscard]] bool Running() const;

Q_SIGNALS:
    void modulesListed(const QList<ImportableModule>& modules);
    void progressed(qsizetype index, int percent);
    void moduleBuilt(qsizetype index);
    void finished();
    void failed(const QString& message);
    void cancelled();

private:
    enum class Task { None, Listing, Building };

    void Start(const QStringList& arguments);
    void BuildNext();
    void OnOutput();
    void OnFinished(int exitCode, QProcess::ExitStatus status);
    void OnStartFailure(QProcess::ProcessError error);
    [[nodiscard]] QString FailureMessage();

    QString m_importerPath;
    QString m_targetFolder;
    QProcess m_process;
    Task m_task = Task::None;
    QList<ImportableModule> m_queue;
    qsizetype m_current = 0;
    QList<ImportableModule> m_listed;
    bool m_cancelRequested = false;
};
