#pragma once

#include "core/errors/moduleerror.h"

#include <QString>

// The one error box for database failures, and for the settings file that
// cannot be read or saved. The core only formats the text and
// hands it to the installed sink: the reader installs a message box, the tool
// and the tests keep the default (standard error) or install their own.

inline constexpr QStringView ApplicationTitle = u"Versora";

class ErrorSink {
public:
    virtual ~ErrorSink() = default;
    virtual void Show(const QString& caption, const QString& text) = 0;
};

// Installs the sink that ReportError uses; nullptr restores the default.
// The caller keeps ownership.
void SetErrorSink(ErrorSink* sink);

// "Run-time error `-2147467261 (80004003)'" for the error's kind (its result
// code in decimal and in hexadecimal), two line breaks, the description.
[[nodiscard]] QString FormatErrorText(const ModuleError& error);

void ReportError(const ModuleError& error);
// A message of the program's own that is no database error, in the same box
// as it stands.
void ReportMessage(const QString& text);
