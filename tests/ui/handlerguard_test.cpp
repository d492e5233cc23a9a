/*
 * Throws a ModuleError, a standard exception and a plain int inside GuardHandler and compares the
 * message that comes out. A data row pairs a callable with its expected text; the test runs the
 * callable between two flags, then reads the sink. The CapturingSink has to exist before the
 * guarded work runs, since it collects what is shown.
 */
#include "core/errors/handlerguard.h"
#include "core/errors/moduleerror.h"
#include "support/capturingsink.h"

#include <QtTest>

#include <functional>
#include <stdexcept>

using Failure = std::function<void()>;
Q_DECLARE_METATYPE(Failure)

class HandlerGuardTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void whateverTheWorkThrowsIsShownOnceAndStopsThere_data()
    {
        QTest::addColumn<Failure>("failure");
        QTest::addColumn<QString>("shown");
        QTest::newRow("database failure keeps its own code and text")
            << Failure([] { throw ModuleError(ErrorKind::Failure, QStringLiteral("disk I/O error")); })
            << QStringLiteral("Versora|Run-time error `-2147467259 (80004005)'\n\ndisk I/O error");
        // The number is the signed reading of the 32-bit code in brackets: 0x8000ffff is
        // 2147549183, and less 4294967296 that gives -2147418113.
        QTest::newRow("standard exception names the action and the reason")
            << Failure([] { throw std::out_of_range("no such book"); })
            << QStringLiteral("Versora|Run-time error `-2147418113 (8000ffff)'\n\n"
                              "Could not show the chapter: no such book.");
        QTest::newRow("anything else still names the action")
            << Failure([] { throw 42; })
            << QStringLiteral("Versora|Run-time error `-2147418113 (8000ffff)'\n\n"
                              "Could not show the chapter: an unknown failure.");
    }

    void whateverTheWorkThrowsIsShownOnceAndStopsThere()
    {
        QFETCH(Failure, failure);
        QFETCH(QString, shown);
        CapturingSink errors;
        bool before = false;
        bool after = false;
        GuardHandler(u"show the chapter", [&] {
            before = true;
            failure();
            after = true;
        });
        QVERIFY(before);
        QVERIFY(!after);
        // Comparing the whole list, not its first entry, also fails on a message shown twice.
        QCOMPARE(errors.shown, QStringList{shown});
    }
};

QTEST_MAIN(HandlerGuardTest)
#include "handlerguard_test.moc"
