#include "core/errors/handlerguard.h"

#include "core/errors/errorreport.h"

#include <QString>

namespace {

void ReportUnexpected(QStringView action, const char* reason)
{
    ReportError(ModuleError(ErrorKind::Unexpected,
                            QStringLiteral("Could not %1: %2.").arg(action, QString::fromUtf8(reason))));
}

} // namespace

void ReportHandlerFailure(QStringView action, const std::exception_ptr& failure) noexcept
{
    try {
        try {
            std::rethrow_exception(failure);
        } catch (const ModuleError& error) {
            ReportError(error);
        } catch (const std::exception& error) {
            ReportUnexpected(action, error.what());
        } catch (...) {
            ReportUnexpected(action, "an unknown failure");
        }
    } catch (...) {
        // Showing the box failed too, most likely for want of memory: there
        // is no way left to tell the person, and the program must go on.
    }
}
