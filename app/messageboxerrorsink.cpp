/*
 * Shows an error as a modal warning box over the main window.
 */
#include "app/messageboxerrorsink.h"

#include "app/broadcast.h"

#include <QMessageBox>

void MessageBoxErrorSink::Show(const QString& caption, const QString& text)
{
    QMessageBox::warning(MainWindow(), caption, text, QMessageBox::Ok);
}
