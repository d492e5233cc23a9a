#pragma once

#include <QByteArray>
#include <QString>

#include <exception>

// Every failure of the study file arrives as one StudyError: the file (or
// folder) it concerns and a sentence for the user that names it and gives
// the reason. Whatever was saved before stays as it was.
class StudyError : public std::exception {
public:
    StudyError(QString path, QString message)
        : m_path(std::move(path)), m_message(std::move(message)), m_what(m_message.toUtf8())
    {
    }

    [[nodiscard]] const QString& Path() const { return m_path; }
    [[nodiscard]] const QString& Message() const { return m_message; }
    [[nodiscard]] const char* what() const noexcept override { return m_what.constData(); }

private:
    QString m_path;
    QString m_message;
    QByteArray m_what;
};

// An import that refused the file `source` before changing anything.
[[nodiscard]] inline StudyError ImportRefusal(const QString& source, const QString& why)
{
    return StudyError(source, QStringLiteral("'%1' cannot be imported: %2. Nothing was changed.")
                                  .arg(source, why));
}
