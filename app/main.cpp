#include "app/CExApp.h"
#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    CExApp theApp;
    theApp.InitInstance();
    return 0;
}
