#include "res/win32/IcoFile.h"
#include "res/win32/IconRaster.h"
#include <vector>

namespace {

constexpr int kIcoSizes[] = {16, 20, 24, 32, 40, 48, 64, 256};

void Put16(std::string& out, unsigned v)
{
    out += static_cast<char>(v & 0xff);
    out += static_cast<char>((v >> 8) & 0xff);
}

void Put32(std::string& out, std::uint32_t v)
{
    Put16(out, v & 0xffff);
    Put16(out, v >> 16);
}

// A BITMAPINFOHEADER of twice the height (the colours, then the mask), the BGRA rows from
// the bottom up, and an empty mask: the alpha channel says what shows.
std::string IconImage(int size)
{
    const std::vector<std::uint32_t> pixels = RasterIcon(size);
    const int maskStride = ((size + 31) / 32) * 4;
    std::string out;
    Put32(out, 40);
    Put32(out, static_cast<std::uint32_t>(size));
    Put32(out, static_cast<std::uint32_t>(size * 2));
    Put16(out, 1);
    Put16(out, 32);
    Put32(out, 0); // BI_RGB
    Put32(out, static_cast<std::uint32_t>(size * size * 4 + maskStride * size));
    for (int i = 0; i < 4; ++i)
        Put32(out, 0);
    for (int y = size - 1; y >= 0; --y)
        for (int x = 0; x < size; ++x)
            Put32(out, pixels[static_cast<std::size_t>(y * size + x)]);
    out.append(static_cast<std::size_t>(maskStride * size), '\0');
    return out;
}

} // namespace

std::string IcoFile()
{
    constexpr unsigned count = std::size(kIcoSizes);
    std::string header;
    std::string images;
    Put16(header, 0);
    Put16(header, 1); // an icon
    Put16(header, count);
    std::uint32_t offset = 6 + 16 * count;
    for (int size : kIcoSizes) {
        const std::string image = IconImage(size);
        header += static_cast<char>(size >= 256 ? 0 : size); // 0 means 256
        header += static_cast<char>(size >= 256 ? 0 : size);
        header += '\0'; // no palette
        header += '\0';
        Put16(header, 1);  // planes
        Put16(header, 32); // bits per pixel
        Put32(header, static_cast<std::uint32_t>(image.size()));
        Put32(header, offset);
        offset += static_cast<std::uint32_t>(image.size());
        images += image;
    }
    return header + images;
}
