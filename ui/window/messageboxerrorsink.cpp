#include "ui/window/messageboxerrorsink.h"

#include <QApplication>
#include <QMainWindow>
#include <QMessageBox>

namespace {

// The box belongs to the reader's window, even while the window is still
// being made and not yet shown (a module that fails to open at start).
QWidget* ReaderWindow()
{
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (qobject_cast<QMainWindow*>(window))
            return window;
    }
    return nullptr;
}

} // namespace

void MessageBoxErrorSink::Show(const QString& caption, const QString& text)
{
    QMessageBox::warning(ReaderWindow(), caption, text, QMessageBox::Ok);
}
