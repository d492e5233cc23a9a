/*
 * Runs the importer as a child process, one at a time, and turns its output and exit into signals.
 * ListModules and Build set m_task, by which OnOutput and OnFinished know how to read what
 * arrives. Build starts one process per module, each from the finish of the one before. The work
 * is driven by QProcess signals, and only the destructor waits. Both tasks share m_process and
 * m_task, so one must have ended before the next begins.
 */
#include "core/library/moduleimport.h"

#include "core/library/importerlines.h"
#include "core/library/modulefolders.h"

#include <QProcessEnvironment>

namespace {

// The importer stops at its next step when asked to; this long only so that
// a hung importer cannot hold the window forever.
constexpr int StopWaitMilliseconds = 30000;

} // namespace

ModuleImport::ModuleImport(QString importerPath, QString targetFolder, QObject* parent)
    : QObject(parent), m_importerPath(std::move(importerPath)),
      m_targetFolder(std::move(targetFolder))
{
    // The importer writes into the folder the reader chose, as versora-tool
    // hands it the folder it chose.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Replaces a value inherited from this process, and does so for the child alone.
    environment.insert(QLatin1String(ModuleDirectoryVariable), m_targetFolder);
    m_process.setProcessEnvironment(environment);
    connect(&m_process, &QProcess::readyReadStandardOutput, this, &ModuleImport::OnOutput);
    connect(&m_process, &QProcess::finished, this, &ModuleImport::OnFinished);
    connect(&m_process, &QProcess::errorOccurred, this, &ModuleImport::OnStartFailure);
}

ModuleImport::~ModuleImport()
{
    if (!Running())
        return;
    // Without this, waiting below could deliver the finish to OnFinished, which would emit signals
    // and perhaps start the next module while this object is being destroyed.
    m_process.disconnect(this);
    m_process.terminate();
    if (!m_process.waitForFinished(StopWaitMilliseconds))
        m_process.kill();
}

void ModuleImport::ListModules()
{
    m_task = Task::Listing;
    m_listed.clear();
    Start({QLatin1String(ImporterListOption)});
}

// An empty list emits finished before this returns, so the signals must be connected first.
void ModuleImport::Build(const QList<ImportableModule>& modules)
{
    m_task = Task::Building;
    m_queue = modules;
    m_current = 0;
    m_cancelRequested = false;
    BuildNext();
}

void ModuleImport::Cancel()
{
    if (!Running())
        return;
    // OnFinished needs this flag to tell a cancel from a failure, since a stopped process also
    // ends without success.
    m_cancelRequested = true;
    m_process.terminate();
}

bool ModuleImport::Running() const
{
    return m_process.state() != QProcess::NotRunning;
}

void ModuleImport::Start(const QStringList& arguments)
{
    m_process.start(m_importerPath, arguments);
}

void ModuleImport::BuildNext()
{
    if (m_current >= m_queue.size()) {
        m_task = Task::None;
        Q_EMIT finished();
        return;
    }
    const ImportableModule& module = m_queue.at(m_current);
    Start({QLatin1String(ImporterReportOption), module.swordName, module.code});
}

void ModuleImport::OnOutput()
{
    // A line that has arrived only in part stays buffered until its end comes.
    while (m_process.canReadLine()) {
        const QString line = QString::fromUtf8(m_process.readLine());
        if (m_task == Task::Listing) {
            if (std::optional<ImportableModule> module = ParseImportableLine(line))
                m_listed.append(*module);
        } else if (std::optional<int> percent = ImportPercentOf(line)) {
            Q_EMIT progressed(m_current, *percent);
        }
    }
}

void ModuleImport::OnFinished(int exitCode, QProcess::ExitStatus status)
{
    // Takes the lines still buffered while m_task still says how to read them, before the list
    // goes out.
    OnOutput();
    const Task task = m_task;
    const bool succeeded = status == QProcess::NormalExit && exitCode == 0;
    if (task == Task::Listing) {
        // Reset before the signal, so that a slot which starts a build at once does not have its
        // new task overwritten.
        m_task = Task::None;
        if (succeeded)
            Q_EMIT modulesListed(m_listed);
        else
            Q_EMIT failed(FailureMessage());
        return;
    }
    if (task != Task::Building)
        return;
    // An import that completed before the cancel reached it is kept: it is
    // a whole module.
    if (succeeded) {
        // If a cancel comes too late to stop the second of three modules, moduleBuilt(1) goes out,
        // then cancelled, and the third is not started.
        Q_EMIT moduleBuilt(m_current);
        ++m_current;
        if (!m_cancelRequested) {
            BuildNext();
            return;
        }
    }
    m_task = Task::None;
    if (m_cancelRequested)
        Q_EMIT cancelled();
    else
        Q_EMIT failed(FailureMessage());
}

void ModuleImport::OnStartFailure(QProcess::ProcessError error)
{
    // A crash is also followed by QProcess::finished, so reporting it here would report it twice.
    // A process that failed to start sends no finished.
    if (error != QProcess::FailedToStart)
        return;
    m_task = Task::None;
    Q_EMIT failed(QStringLiteral("The importer %1 cannot be run: %2")
                      .arg(m_importerPath, m_process.errorString()));
}

QString ModuleImport::FailureMessage()
{
    // Reading empties the buffer, so a second call for the same failure would give only the
    // general text.
    const QString errors = QString::fromUtf8(m_process.readAllStandardError()).trimmed();
    return errors.isEmpty() ? QStringLiteral("The importer %1 failed.").arg(m_importerPath)
                            : errors;
}
