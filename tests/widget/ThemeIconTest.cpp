// The icon theme's files that the build draws: every size the theme gets, the same picture
// as the window icon, and an SVG that a desktop's own SVG renderer draws as the PNGs are.
#include "res/IconDrawing.h"
#include "res/IconPainter.h"
#include "res/MainIcon.h"
#include "res/win32/IcoFile.h"
#include "support/TempDir.h"
#include <QImage>
#include <QImageReader>
#include <cstdlib>
#include <gtest/gtest.h>
#include <set>

namespace {

const std::string kTheme = QUILLFOLD_ICON_DIR "/hicolor/";
const std::string kName = QUILLFOLD_ICON_NAME;

QImage ThemePng(int size)
{
    const std::string folder = std::to_string(size) + "x" + std::to_string(size);
    return QImage(QString::fromStdString(kTheme + folder + "/apps/" + kName + ".png")).convertToFormat(QImage::Format_ARGB32);
}

// The mean difference of the two pictures, per channel and pixel, from 0 to 255. Colours
// are weighed by their cover, as a desktop shows them: a nearly transparent edge pixel
// counts for little whatever its colour.
double MeanDifference(QImage a, QImage b)
{
    a = a.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    b = b.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    double total = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            total += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) + std::abs(qBlue(p) - qBlue(q))
                     + std::abs(qAlpha(p) - qAlpha(q));
        }
    }
    return total / (4.0 * a.width() * a.height());
}

TEST(ThemeIcons, EverySizeIsADrawingOfThatSize)
{
    for (int size : kThemeIconSizes) {
        const QImage png = ThemePng(size);
        ASSERT_FALSE(png.isNull()) << size;
        EXPECT_EQ(png.size(), QSize(size, size));
        EXPECT_EQ(qAlpha(png.pixel(0, size - 1)), 0) << "the background is transparent at " << size;
        EXPECT_EQ(qAlpha(png.pixel(size / 3, size / 2)), 255) << "the sheet is opaque at " << size;
    }
}

TEST(ThemeIcons, WindowIconIsTheSamePicture)
{
    const QIcon icon = MainIcon();
    for (int size : {16, 32, 48}) {
        const QImage window = icon.pixmap(size).toImage().convertToFormat(QImage::Format_ARGB32);
        EXPECT_EQ(window, ThemePng(size)) << size;
    }
}

// rsvg-convert is the renderer that GNOME's icon loading uses for SVG icons. From the
// grid's own size up, the two renderings differ by less than 0.3 (of 255) on average,
// measured at 0.06 to 0.23, while one line drawn in another shade of orange, or corners
// mitred instead of bevelled, raises that past 0.3 at most of those sizes. Below it the
// strokes are thinner than a pixel and the two antialiasings differ by more than such a
// fault would, so those sizes are left to the PNGs.
TEST(ThemeIcons, SvgDrawsThePicture)
{
    if (std::system("command -v rsvg-convert >/dev/null") != 0)
        GTEST_SKIP() << "rsvg-convert is not installed (make test installs librsvg2-bin)";
    TempDir dir;
    for (int size : kThemeIconSizes) {
        if (size < kIconGrid)
            continue;
        const std::string out = dir / (std::to_string(size) + ".png");
        const std::string command = "rsvg-convert -w " + std::to_string(size) + " -h " + std::to_string(size) + " -o '"
                                    + out + "' '" + kTheme + "scalable/apps/" + kName + ".svg'";
        ASSERT_EQ(std::system(command.c_str()), 0) << command;
        const QImage svg(QString::fromStdString(out));
        ASSERT_EQ(svg.size(), QSize(size, size));
        EXPECT_LT(MeanDifference(svg, ThemePng(size)), 0.3) << "at " << size << " pixels";
    }
}

// The Windows build has no Qt, so its .ico is drawn by a rasteriser of its own (res/win32)
// from the same description. Read back through Qt, the .ico holds every size Windows asks
// for, each a drawing of that size with a transparent background and an opaque sheet. From
// the grid's own size up it is the window icon's picture: measured at 0.3 to 0.95 (of 255)
// on average apart (smoothing by samples, and round joins where Qt's are bevelled), while
// the renamed line drawn one grid unit lower comes to 1.4 or more at each of those sizes.
// Below it the two smoothings of strokes thinner than a pixel differ by more than that.
TEST(ThemeIcons, WindowsIcoIsThePicture)
{
    TempDir dir;
    const std::string path = dir / "quillfold.ico";
    ASSERT_TRUE(WriteFile(path, IcoFile()));
    QImageReader reader(QString::fromStdString(path), "ico");
    ASSERT_TRUE(reader.canRead()) << reader.errorString().toStdString();
    std::set<int> sizes;
    for (int i = 0; i < reader.imageCount(); ++i) {
        ASSERT_TRUE(reader.jumpToImage(i));
        const QImage image = reader.read().convertToFormat(QImage::Format_ARGB32);
        ASSERT_FALSE(image.isNull()) << i;
        const int size = image.width();
        ASSERT_EQ(image.height(), size);
        sizes.insert(size);
        EXPECT_EQ(qAlpha(image.pixel(0, size - 1)), 0) << "the background is transparent at " << size;
        EXPECT_EQ(qAlpha(image.pixel(size / 3, size / 2)), 255) << "the sheet is opaque at " << size;
        if (size >= kIconGrid) {
            EXPECT_LT(MeanDifference(image, PaintIcon(size)), 1.2) << "at " << size << " pixels";
        }
    }
    EXPECT_EQ(sizes, (std::set<int>{16, 20, 24, 32, 40, 48, 64, 256}));
}

} // namespace
