/*
 * Registers the built-in resources, starts the reader and runs its event loop.
 */
#include "ui/window/readerapplication.h"

int main(int argc, char* argv[])
{
    Q_INIT_RESOURCE(versora);
    ReaderApplication application(argc, argv);
    application.Start();
    return ReaderApplication::exec();
}
