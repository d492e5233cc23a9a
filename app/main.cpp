/*
 * Starts the program: the settings file is chosen first, then the document reads it, then a window
 * shows the program directory and the installed translation codes, and the event loop runs.
 */
#include "app/broadcast.h"
#include "app/messageboxerrorsink.h"
#include "app/profile.h"
#include "app/versoradoc.h"
#include "scripture/modulecatalogue.h"

#include <QApplication>
#include <QLabel>
#include <QMainWindow>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Versora"));
    MessageBoxErrorSink errorBox;
    // Set before the settings and the document load, so the sink is in place during their work.
    SetErrorSink(&errorBox);

    SetUpSettingsFile();
    CVersoraDoc document;

    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Versora"));
    window.setMinimumSize(640, 480);
    QString directory;
    GetProgramDirectory(directory);
    auto* placeholder = new QLabel(
        QStringLiteral("Installed translations in %1: %2")
            .arg(directory, TranslationCatalogue().codes.join(QStringLiteral(", "))));
    placeholder->setAlignment(Qt::AlignCenter);
    placeholder->setWordWrap(true);
    window.setCentralWidget(placeholder);
    SetMainWindow(&window);
    window.show();
    return QApplication::exec();
}
