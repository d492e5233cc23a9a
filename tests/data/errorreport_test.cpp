#include "data/errorreport.h"

#include <QStringList>

#include <gtest/gtest.h>

namespace {

class CapturingSink final : public ErrorSink {
public:
    void Show(const QString& caption, const QString& text) override
    {
        shown.append(caption + u'|' + text);
    }
    QStringList shown;
};

TEST(ReportComError, FormatsTheCodeInDecimalAndHexadecimal)
{
    CapturingSink sink;
    SetErrorSink(&sink);
    ReportComError(E_POINTER_RESULT, QString());
    ReportComError(ComError(E_INVALID_PASSWORD_RESULT, QStringLiteral("Not a valid password.")));
    SetErrorSink(nullptr);
    EXPECT_EQ(sink.shown, (QStringList{
                              "Versora|Run-time error `-2147467261 (80004003)'\n\n",
                              "Versora|Run-time error `-2147217843 (80040e4d)'\n\nNot a valid "
                              "password.",
                          }));
}

} // namespace
