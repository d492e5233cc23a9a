/*
 * Formats failures and messages and passes them to one process-wide sink, looked up anew at each
 * report, so a change through SetErrorSink takes effect from the next one.
 */
#include "core/errors/errorreport.h"

#include <cstdio>

namespace {

class StandardErrorSink final : public ErrorSink {
public:
    void Show(const QString& caption, const QString& text) override
    {
        std::fprintf(stderr, "%s: %s\n", qUtf8Printable(caption), qUtf8Printable(text));
    }
};

ErrorSink*& InstalledSink()
{
    static ErrorSink* sink = nullptr;
    return sink;
}

ErrorSink& CurrentSink()
{
    static StandardErrorSink fallback;
    ErrorSink* installed = InstalledSink();
    return installed ? *installed : fallback;
}

} // namespace

void SetErrorSink(ErrorSink* sink)
{
    // Only the pointer is kept, so a sink must be uninstalled before it is destroyed.
    InstalledSink() = sink;
}

QString FormatErrorText(const ModuleError& error)
{
    const qint32 result = ResultCode(error.Kind());
    // The description goes in last, so a "%1" inside it is shown as it stands.
    return QStringLiteral("Run-time error `%1 (%2)'\n\n%3")
        .arg(result)
        .arg(quint32(result), 0, 16)
        .arg(error.Description());
}

void ReportError(const ModuleError& error)
{
    CurrentSink().Show(ApplicationTitle.toString(), FormatErrorText(error));
}

void ReportMessage(const QString& text)
{
    CurrentSink().Show(ApplicationTitle.toString(), text);
}
