/*
 * Gives the default place of the study file, makes the folders that lead to a path and asks the
 * system whether a path may be written. Reasons come from errno, which has to be read before
 * another system call can replace it.
 */
#include "core/study/studyfolder.h"

#include "core/study/studyerror.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <cerrno>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

namespace {

QString SystemReason(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

} // namespace

QString DefaultStudyPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
           QStringLiteral("/Versora/study.db");
}

// Folder by folder from the top, so that the reason names the one that
// failed; one that exists already keeps its permissions.
void MakeFolderForUser(const QString& folder)
{
    // Cleaning resolves ".." first: "/a/b/../c" gives the parts "a" and "c", and no folder "b" is
    // made.
    const QString absolute = QDir::cleanPath(QDir(folder).absolutePath());
    QString made;
    for (const QString& part : absolute.split(u'/', Qt::SkipEmptyParts)) {
        made += u'/' + part;
        // EEXIST also comes back when a plain file has the name, hence the isDir check and the
        // reason ENOTDIR.
        if (::mkdir(QFile::encodeName(made).constData(), S_IRWXU) == 0 || errno == EEXIST) {
            if (QFileInfo(made).isDir())
                continue;
            errno = ENOTDIR;
        }
        throw StudyError(made,
                         QStringLiteral("The folder '%1' for your study file cannot be made: %2.")
                             .arg(made, SystemReason(errno)));
    }
}

QString WriteProblem(const QString& path)
{
    if (::access(QFile::encodeName(path).constData(), W_OK) == 0)
        return {};
    return SystemReason(errno);
}
