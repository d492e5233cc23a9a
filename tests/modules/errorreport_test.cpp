/*
 * Raises one error of each of four kinds through ReportError while a CapturingSink is alive, then
 * compares all captured texts, in order, with the exact title, code and description expected.
 */
#include "core/errors/errorreport.h"
#include "support/capturingsink.h"

#include <gtest/gtest.h>

namespace {

// The codes the error box has always shown, kind by kind.
TEST(ReportError, ShowsTheResultCodeOfTheKindInDecimalAndHexadecimal)
{
    CapturingSink sink;
    ReportError(ModuleError(ErrorKind::Failure, QStringLiteral("disk I/O error")));
    ReportError(ModuleError(ErrorKind::NoModule, QString()));
    ReportError(ModuleError(ErrorKind::InvalidPassword, QStringLiteral("Not a valid password.")));
    ReportError(ModuleError(ErrorKind::Unexpected, QStringLiteral("Could not act.")));
    // Both spellings name the same 32 bits: -2147467259 + 4294967296 = 2147500037, which is
    // 80004005 in hexadecimal. An empty description still leaves the two line breaks.
    EXPECT_EQ(sink.shown, (QStringList{
                              "Versora|Run-time error `-2147467259 (80004005)'\n\ndisk I/O error",
                              "Versora|Run-time error `-2147467261 (80004003)'\n\n",
                              "Versora|Run-time error `-2147217843 (80040e4d)'\n\nNot a valid "
                              "password.",
                              "Versora|Run-time error `-2147418113 (8000ffff)'\n\nCould not act.",
                          }));
}

} // namespace
