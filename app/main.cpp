#include "app/CExApp.h"
#include "core/HeapTuning.h"
#include <QApplication>

int main(int argc, char* argv[])
{
    TuneHeapForLargeLists();
    QApplication app(argc, argv);
    CExApp theApp;
    theApp.InitInstance();
    return 0;
}
