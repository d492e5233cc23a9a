/*
 * Turns errors and plain messages into text and shows them through one process-wide sink, which is
 * standard error until SetErrorSink installs another.
 */
#include "data/errorreport.h"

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
    // The pointer is kept but not owned, so the sink must outlive its use here; null brings back
    // the standard error output.
    InstalledSink() = sink;
}

QString FormatComError(HResult result, const QString& description)
{
    // E_FAIL_RESULT gives "-2147467259 (80004005)": signed in decimal, unsigned in hex. The
    // description goes in last, so a "%1" inside it is not replaced.
    return QStringLiteral("Run-time error `%1 (%2)'\n\n%3")
        .arg(result)
        .arg(quint32(result), 0, 16)
        .arg(description);
}

void ReportComError(HResult result, const QString& description)
{
    CurrentSink().Show(ApplicationTitle.toString(), FormatComError(result, description));
}

void ReportMessage(const QString& text)
{
    CurrentSink().Show(ApplicationTitle.toString(), text);
}

void ReportComError(const ComError& error)
{
    ReportComError(error.Result(), error.Description());
}
