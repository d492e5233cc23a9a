#include "ui/window/versoraapp.h"

int main(int argc, char* argv[])
{
    Q_INIT_RESOURCE(versora);
    CVersoraApp application(argc, argv);
    if (!application.InitInstance())
        return 1;
    return CVersoraApp::exec();
}
