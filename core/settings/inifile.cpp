#include "core/settings/inifile.h"

#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QSaveFile>

#include <sys/stat.h>

#include <cerrno>

namespace {

std::optional<qint32> ParseLeadingInteger(QStringView text)
{
    text = text.trimmed();
    qint64 value = 0;
    qsizetype position = 0;
    const bool negative = text.startsWith(u'-');
    if (negative || text.startsWith(u'+'))
        position = 1;
    const qsizetype firstDigit = position;
    while (position < text.size() && text[position].isDigit() && text[position].unicode() < 128) {
        value = qMin<qint64>(value * 10 + (text[position].unicode() - u'0'), qint64(1) << 40);
        ++position;
    }
    if (position == firstDigit)
        return std::nullopt;
    return qint32(negative ? -value : value); // wraps like the platform's own reader
}

qint64 Nanoseconds(const timespec& time)
{
    return qint64(time.tv_sec) * 1000000000 + time.tv_nsec;
}

// Empty when the text was written whole, else why not.
QString WriteWhole(const QString& path, const QByteArray& text)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return file.errorString();
    // A short text stays in the device's buffer until commit, and commit
    // would rename the file into place even when writing that buffer out
    // failed, say on a full disk: flush first, and look.
    if (file.write(text) != text.size() || !file.flush()) {
        // The device's own text is "Unknown error" here, the system's says why.
        const QString why = qt_error_string(errno);
        file.cancelWriting();
        return why;
    }
    return file.commit() ? QString() : file.errorString();
}

QString WhyNotLocked(const QLockFile& lock, const QString& lockPath)
{
    switch (lock.error()) {
    case QLockFile::PermissionError:
        return QStringLiteral("its lock file '%1' cannot be made here: permission denied").arg(lockPath);
    case QLockFile::UnknownError:
        return QStringLiteral("its lock file '%1' cannot be made").arg(lockPath);
    default:
        return QStringLiteral("another Versora process kept its lock file '%1' for %2 seconds")
            .arg(lockPath)
            .arg(IniFile::LockWaitMilliseconds / 1000);
    }
}

} // namespace

IniFile::IniFile(QString path, ProblemHandler onProblem)
    : m_path(std::move(path)), m_onProblem(std::move(onProblem))
{
}

QString IniFile::ReadString(const QString& section, const QString& key,
                            const QString& defaultValue) const
{
    Refresh();
    const std::optional<QString> value = m_document.Value(section, key);
    return value ? value->left(MaxValueLength) : defaultValue;
}

qint32 IniFile::ReadInt(const QString& section, const QString& key, qint32 defaultValue) const
{
    Refresh();
    const std::optional<QString> value = m_document.Value(section, key);
    return value ? ParseLeadingInteger(*value).value_or(0) : defaultValue;
}

bool IniFile::WriteString(const QString& section, const QString& key, const QString& value)
{
    Refresh();
    m_document.SetValue(section, key, value);
    m_unsaved.append({section, key, value});
    return m_holds > 0 || Save();
}

bool IniFile::WriteInt(const QString& section, const QString& key, qint32 value)
{
    return WriteString(section, key, QString::number(value));
}

void IniFile::HoldWrites()
{
    ++m_holds;
}

bool IniFile::SaveHeldWrites()
{
    if (m_holds > 0)
        --m_holds;
    return m_holds > 0 || m_unsaved.isEmpty() || Save();
}

const QString& IniFile::ReadError() const
{
    Refresh();
    return m_readError;
}

IniFile::Stamp IniFile::StampOnDisk() const
{
    struct stat status {};
    if (::stat(QFile::encodeName(m_path).constData(), &status) != 0)
        return {};
    return {true,
            qint64(status.st_dev),
            qint64(status.st_ino),
            qint64(status.st_size),
            Nanoseconds(status.st_mtim),
            Nanoseconds(status.st_ctim)};
}

void IniFile::Refresh() const
{
    if (m_path.isEmpty())
        return;
    const Stamp onDisk = StampOnDisk();
    if (m_loaded == onDisk)
        return;
    m_loaded = onDisk;
    Load();
}

void IniFile::Load() const
{
    QFile file(m_path);
    QString why;
    QByteArray bytes;
    if (file.open(QIODevice::ReadOnly))
        bytes = file.readAll();
    else if (QFileInfo(m_path).isDir())
        why = QStringLiteral("it is a folder");
    else if (file.exists())
        why = file.errorString();
    // An unreadable file still holds the user's settings: its defaults are
    // used, and it is never replaced.
    m_document = IniDocument(std::move(bytes));
    for (const Change& change : m_unsaved)
        m_document.SetValue(change.section, change.key, change.value);
    const bool newlyUnreadable = !why.isEmpty() && m_readError.isEmpty();
    m_readError = why;
    if (newlyUnreadable)
        Tell(QStringLiteral("The settings cannot be read from '%1': %2. Versora goes on with "
                            "its default settings and leaves that file as it is.")
                 .arg(m_path, why));
}

bool IniFile::Save()
{
    if (m_path.isEmpty())
        return false;
    // The reader, versora-tool and a second reader may save at the same
    // time; without the lock one's rewrite of the file could drop the
    // other's key. A lock left by a process that died is taken over.
    const QString lockPath = m_path + QStringLiteral(".lock");
    QLockFile lock(lockPath);
    if (!lock.tryLock(LockWaitMilliseconds))
        return SaveFailed(WhyNotLocked(lock, lockPath));
    // What another process saved since the last reading stays; this one's
    // changes go over it.
    Refresh();
    if (!m_readError.isEmpty()) {
        DropUnsaved();
        return false; // the user has been told that it cannot be read
    }
    const QString why = WriteWhole(m_path, m_document.Bytes());
    if (!why.isEmpty())
        return SaveFailed(why);
    m_loaded = StampOnDisk();
    m_unsaved.clear();
    m_saveFailed = false;
    return true;
}

void IniFile::DropUnsaved()
{
    m_unsaved.clear();
    m_loaded.reset(); // read what the file holds again
}

bool IniFile::SaveFailed(const QString& why)
{
    DropUnsaved();
    if (!m_saveFailed)
        Tell(QStringLiteral("The settings cannot be saved to '%1': %2. The file keeps the "
                            "settings it had before.")
                 .arg(m_path, why));
    m_saveFailed = true;
    return false;
}

void IniFile::Tell(const QString& message) const
{
    if (m_onProblem)
        m_onProblem(message);
}
