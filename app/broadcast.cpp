/*
 * Delivers an event to a whole widget tree in two steps: the widgets below a root are first
 * gathered into a list of guarded pointers, then the list is walked with a synchronous send to
 * each one still alive.
 */
#include "app/broadcast.h"

#include <QCoreApplication>
#include <QList>
#include <QPointer>
#include <QWidget>

namespace {

void CollectDescendants(QWidget* parent, QList<QPointer<QWidget>>& found)
{
    const QList<QWidget*> children =
        parent->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    for (QWidget* child : children) {
        found.append(child);
        CollectDescendants(child, found);
    }
}

QPointer<QWidget>& MainWindowPointer()
{
    // Turns null by itself when the window is destroyed, and a broadcast then does nothing.
    static QPointer<QWidget> window;
    return window;
}

} // namespace

void BroadcastToDescendants(QWidget* root, QEvent::Type message)
{
    if (!root)
        return;
    QList<QPointer<QWidget>> receivers;
    CollectDescendants(root, receivers);
    for (const QPointer<QWidget>& receiver : receivers) {
        if (receiver) {
            // A new event for each receiver, so an accepted flag left by one does not reach the
            // next.
            QEvent event(message);
            QCoreApplication::sendEvent(receiver, &event);
        }
    }
}

void SetMainWindow(QWidget* window)
{
    MainWindowPointer() = window;
}

QWidget* MainWindow()
{
    return MainWindowPointer();
}

void BroadcastFromMainWindow(QEvent::Type message)
{
    BroadcastToDescendants(MainWindow(), message);
}
