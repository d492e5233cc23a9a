#include "ui/window/readerapplication.h"

int main(int argc, char* argv[])
{
    Q_INIT_RESOURCE(versora);
    ReaderApplication application(argc, argv);
    if (!application.InitInstance())
        return 1;
    return ReaderApplication::exec();
}
