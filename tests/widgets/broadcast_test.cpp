/*
 * Checks the order in which a broadcast reaches nested widgets, and that widgets may broadcast
 * again or be deleted while one is under way. The receivers write to one shared log, which is
 * compared as a whole.
 */
#include "app/broadcast.h"
#include "scripture/panemessages.h"

#include <QtTest>
#include <QWidget>

namespace {

// Records what reaches it in a shared log; a receiver may broadcast again.
class Receiver : public QWidget {
public:
    Receiver(QString name, QStringList& log, QWidget* parent)
        : QWidget(parent), m_name(std::move(name)), m_log(log)
    {
    }

    std::function<void()> onMessage;

protected:
    bool event(QEvent* event) override
    {
        if (event->type() == WM_READER_COMMAND || event->type() == WM_NAVIGATION_MODE) {
            m_log.append(m_name
                         + QLatin1String(event->type() == WM_READER_COMMAND ? ":reader" : ":nav"));
            // Called after the entry is logged, so what it sets off appears behind it. Limiting it
            // to the reader command keeps the nested broadcast from starting another.
            if (onMessage && event->type() == WM_READER_COMMAND)
                onMessage();
            return true;
        }
        return QWidget::event(event);
    }

private:
    QString m_name;
    QStringList& m_log;
};

} // namespace

class BroadcastTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void reachesEveryDescendantDepthFirstAndNests()
    {
        QStringList log;
        QWidget main;
        auto* a = new Receiver(QStringLiteral("a"), log, &main);
        auto* a1 = new Receiver(QStringLiteral("a1"), log, a);
        new Receiver(QStringLiteral("a1x"), log, a1);
        new Receiver(QStringLiteral("b"), log, &main);
        SetMainWindow(&main);
        a1->onMessage = [] { BroadcastFromMainWindow(WM_NAVIGATION_MODE); };

        BroadcastFromMainWindow(WM_READER_COMMAND);

        // The nested broadcast runs to its end inside a1, and then the outer one goes on with a1x
        // and b.
        QCOMPARE(log, (QStringList{"a:reader", "a1:reader", "a:nav", "a1:nav", "a1x:nav", "b:nav",
                                   "a1x:reader", "b:reader"}));
        // The main widget is a local, so the pointer to it is cleared before it goes.
        SetMainWindow(nullptr);
    }

    void aReceiverDestroyedDuringTheBroadcastIsSkipped()
    {
        QStringList log;
        QWidget main;
        auto* first = new Receiver(QStringLiteral("first"), log, &main);
        auto* doomed = new Receiver(QStringLiteral("doomed"), log, &main);
        // Runs while the broadcast has yet to reach this widget.
        first->onMessage = [doomed] { delete doomed; };
        BroadcastToDescendants(&main, WM_READER_COMMAND);
        QCOMPARE(log, QStringList{"first:reader"});
    }
};

QTEST_MAIN(BroadcastTest)
#include "broadcast_test.moc"
