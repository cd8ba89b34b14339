// Build-time tool, built for the machine that builds: writes the program icon as a Windows
// .ico file, drawn from the same description as the Linux icons.
//   quillfold-ico FILE
#include "res/win32/IcoFile.h"
#include <fstream>
#include <iostream>

int main(int argc, char* argv[])
{
    if (argc != 2) {
        std::cerr << "usage: quillfold-ico FILE\n";
        return 2;
    }
    std::ofstream out(argv[1], std::ios::binary);
    out << IcoFile();
    out.close();
    if (!out) {
        std::cerr << "quillfold-ico: cannot write " << argv[1] << "\n";
        return 1;
    }
    return 0;
}
