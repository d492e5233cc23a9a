#pragma once

#include <QEvent>

class QWidget;

// Sends the pane message synchronously to every widget below `root`, parents
// before their children, in the order the widgets were created. Returns after
// every receiver (and everything the receivers broadcast in turn) has
// finished. Widgets created or destroyed by a receiver while the broadcast
// runs are neither reached nor touched.
void BroadcastToDescendants(QWidget* root, QEvent::Type message);

// The window every broadcast of the program starts from.
void SetMainWindow(QWidget* window);
[[nodiscard]] QWidget* MainWindow();

// BroadcastToDescendants(MainWindow(), message); nothing when there is no
// main window yet.
void BroadcastFromMainWindow(QEvent::Type message);
