#pragma once

#include <QByteArray>
#include <QString>

#include <exception>

// Every failure of module access arrives as one ComError: a signed 32-bit
// result code in the HRESULT convention and a description for the user. The
// operation that started the database work catches it and reports it with
// ReportComError (errorreport.h).

using HResult = qint32;

inline constexpr HResult E_FAIL_RESULT = HResult(0x80004005u);
inline constexpr HResult E_POINTER_RESULT = HResult(0x80004003u);
// A failure nobody planned for (handlerguard.h).
inline constexpr HResult E_UNEXPECTED_RESULT = HResult(0x8000FFFFu);
inline constexpr HResult E_INVALID_PASSWORD_RESULT = HResult(0x80040E4Du);

class ComError : public std::exception {
public:
    ComError(HResult result, QString description)
        : m_result(result), m_description(std::move(description)),
          m_what(m_description.toUtf8())
    {
    }

    [[nodiscard]] HResult Result() const { return m_result; }
    [[nodiscard]] const QString& Description() const { return m_description; }
    [[nodiscard]] const char* what() const noexcept override { return m_what.constData(); }

private:
    HResult m_result;
    QString m_description;
    QByteArray m_what;
};
