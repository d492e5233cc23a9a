#pragma once

#include <QByteArray>
#include <QString>

#include <exception>

// Every failure of module access arrives as one ModuleError: what kind of
// failure it is and a description for the user. The operation that started
// the work catches it and reports it with ReportError (errorreport.h), which
// shows the kind's result code.

enum class ErrorKind {
    Failure,         // the description says what failed
    NoModule,        // asked for a chapter before any module was opened
    InvalidPassword, // the module password does not open the module
    Unexpected,      // a failure nobody planned for (handlerguard.h)
};

// The signed 32-bit result code in the HRESULT convention that the error box
// shows for each kind.
[[nodiscard]] constexpr qint32 ResultCode(ErrorKind kind)
{
    switch (kind) {
    case ErrorKind::Failure:
        return qint32(0x80004005u); // E_FAIL
    case ErrorKind::NoModule:
        return qint32(0x80004003u); // E_POINTER
    case ErrorKind::InvalidPassword:
        return qint32(0x80040E4Du);
    case ErrorKind::Unexpected:
        return qint32(0x8000FFFFu); // E_UNEXPECTED
    }
    return qint32(0x80004005u);
}

class ModuleError : public std::exception {
public:
    ModuleError(ErrorKind kind, QString description)
        : m_kind(kind), m_description(std::move(description)), m_what(m_description.toUtf8())
    {
    }

    [[nodiscard]] ErrorKind Kind() const { return m_kind; }
    [[nodiscard]] const QString& Description() const { return m_description; }
    [[nodiscard]] const char* what() const noexcept override { return m_what.constData(); }

private:
    ErrorKind m_kind;
    QString m_description;
    QByteArray m_what;
};
