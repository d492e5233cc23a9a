/*
 * Checks the message a ComError is shown with, caught by a sink instead of a window.
 */
#include "data/errorreport.h"
#include "support/capturingsink.h"

#include <gtest/gtest.h>

namespace {

TEST(ReportComError, FormatsTheCodeInDecimalAndHexadecimal)
{
    CapturingSink sink;
    ReportComError(E_POINTER_RESULT, QString());
    ReportComError(ComError(E_INVALID_PASSWORD_RESULT, QStringLiteral("Not a valid password.")));
    // Both forms are the same 32 bits: 80004003 read as a signed number is -2147467261. Without a
    // description the text ends after the blank line.
    EXPECT_EQ(sink.shown, (QStringList{
                              "Versora|Run-time error `-2147467261 (80004003)'\n\n",
                              "Versora|Run-time error `-2147217843 (80040e4d)'\n\nNot a valid "
                              "password.",
                          }));
}

} // namespace
