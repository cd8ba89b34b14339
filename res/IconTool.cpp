// Build-time tool: writes the icon theme's files for the program icon, every PNG size and
// the SVG, from the same description the window icon is drawn from.
//   quillfold-icons FOLDER NAME  writes FOLDER/hicolor/SIZExSIZE/apps/NAME.png and
//                                FOLDER/hicolor/scalable/apps/NAME.svg
#include "res/IconDrawing.h"
#include "res/IconPainter.h"
#include "res/IconSvg.h"
#include <filesystem>
#include <fstream>
#include <iostream>

int main(int argc, char* argv[])
{
    if (argc != 3) {
        std::cerr << "usage: quillfold-icons FOLDER NAME\n";
        return 2;
    }
    const std::filesystem::path theme = std::filesystem::path(argv[1]) / "hicolor";
    const std::string name = argv[2];
    for (int size : kThemeIconSizes) {
        const std::string folder = std::to_string(size) + "x" + std::to_string(size);
        const std::filesystem::path apps = theme / folder / "apps";
        std::filesystem::create_directories(apps);
        if (!PaintIcon(size).save(QString::fromStdString((apps / (name + ".png")).string()), "PNG")) {
            std::cerr << "quillfold-icons: cannot write " << (apps / (name + ".png")) << "\n";
            return 1;
        }
    }
    const std::filesystem::path scalable = theme / "scalable" / "apps";
    std::filesystem::create_directories(scalable);
    std::ofstream svg(scalable / (name + ".svg"));
    svg << IconSvg();
    svg.close();
    if (!svg) {
        std::cerr << "quillfold-icons: cannot write " << (scalable / (name + ".svg")) << "\n";
        return 1;
    }
    return 0;
}
