#pragma once
#include <QApplication>
#include <memory>

// Creates the application object. When Qt can open no window, most often because there
// is no display to connect to, it says so in one line on stderr and ends the program with
// status 1, where Qt would print several lines and abort with a core dump.
// Qt sees only the program's name, never the arguments: they are ours, paths included,
// and Qt would take some of them for its own options.
std::unique_ptr<QApplication> StartApplication(char* programName);
