/*
 * Rasterises the icon with plain arithmetic, without a graphics library. RasterIcon() flattens
 * each shape's path to points in pixel units, paints the fill and then the stroke over it, and
 * packs the colours into integers. Paint() tests sample points in each pixel of a bounding box,
 * and the share of them inside the shape becomes the opacity with which Over() blends the colour.
 */
#include "res/win32/IconRaster.h"
#include "res/IconDrawing.h"
#include <algorithm>
#include <array>
#include <cmath>
#include <sstream>

namespace {

struct Point {
    double x;
    double y;
};

// `closed` matters to the stroke only: it adds the segment from the last point back to the first
// and leaves no ends to cap.
struct Subpath {
    std::vector<Point> points;
    bool closed = false;
};

constexpr int kCurveSegments = 24;
constexpr int kSamples = 4; // a side, per pixel

std::vector<Subpath> Flatten(const char* data, double scale)
{
    std::vector<Subpath> paths;
    std::istringstream in(data);
    auto point = [&in, scale] {
        double x = 0;
        double y = 0;
        in >> x >> y;
        return Point{x * scale, y * scale};
    };
    for (char command = 0; in >> command;) {
        if (command == 'M') {
            paths.push_back({{point()}, false});
        } else if (command == 'L') {
            // L, C and Z work on the latest subpath, so the path data must begin with M.
            paths.back().points.push_back(point());
        } else if (command == 'C') {
            const Point p0 = paths.back().points.back();
            const Point p1 = point();
            const Point p2 = point();
            const Point p3 = point();
            // Starts at 1 because p0 is already in the list; the last step has t = 1 and lands on
            // p3.
            for (int i = 1; i <= kCurveSegments; ++i) {
                const double t = double(i) / kCurveSegments;
                const double u = 1 - t;
                // The weights of a cubic Bezier curve, which add up to 1: at t = 0.5 they are
                // 0.125, 0.375, 0.375 and 0.125.
                const double a = u * u * u, b = 3 * u * u * t, c = 3 * u * t * t, d = t * t * t;
                paths.back().points.push_back(
                    {a * p0.x + b * p1.x + c * p2.x + d * p3.x, a * p0.y + b * p1.y + c * p2.y + d * p3.y});
            }
        } else if (command == 'Z') {
            paths.back().closed = true;
        }
    }
    return paths;
}

// Inside by the non-zero rule, every subpath closed as a fill closes it.
bool InsideFill(const std::vector<Subpath>& paths, Point p)
{
    int winding = 0;
    for (const Subpath& path : paths) {
        const std::size_t n = path.points.size();
        for (std::size_t i = 0; i < n; ++i) {
            const Point a = path.points[i];
            const Point b = path.points[(i + 1) % n];
            const double side = (b.x - a.x) * (p.y - a.y) - (p.x - a.x) * (b.y - a.y);
            // Counts the edges that cross p's height at a greater x, by direction. In the square
            // (0,0) (4,0) (4,4) (0,4), point (1,1) counts the edge at x = 4 and gets 1, while
            // (5,1) gets 0. Taking <= at one end and > at the other keeps a corner shared by two
            // edges from counting twice.
            if (a.y <= p.y && b.y > p.y && side > 0)
                ++winding;
            else if (a.y > p.y && b.y <= p.y && side < 0)
                --winding;
        }
    }
    return winding != 0;
}

// Within the segment's rectangle, lengthened by extA and extB at its ends.
bool NearSegment(Point a, Point b, Point p, double half, double extA, double extB)
{
    const double dx = b.x - a.x;
    const double dy = b.y - a.y;
    const double length = std::hypot(dx, dy);
    // Two equal points give no direction, and the divisions below would be by zero.
    if (length == 0)
        return false;
    // Distances in pixels along the segment and away from it: for a = (0,0), b = (10,0) and p =
    // (12,1), along is 12 and across is 1, so p is inside only if extB is at least 2 and half at
    // least 1.
    const double along = ((p.x - a.x) * dx + (p.y - a.y) * dy) / length;
    const double across = std::abs((p.x - a.x) * dy - (p.y - a.y) * dx) / length;
    return across <= half && along >= -extA && along <= length + extB;
}

bool InsideStroke(const std::vector<Subpath>& paths, Point p, double half, bool roundCap)
{
    auto inDisc = [&](Point c) { return std::hypot(p.x - c.x, p.y - c.y) <= half; };
    for (const Subpath& path : paths) {
        const std::vector<Point>& pts = path.points;
        const std::size_t n = pts.size();
        // Flatten() starts each subpath with its M point, so n is at least 1 and n - 1 cannot wrap
        // around.
        const std::size_t segments = path.closed ? n : n - 1;
        for (std::size_t i = 0; i < segments; ++i) {
            const bool first = !path.closed && i == 0;
            const bool last = !path.closed && i + 1 == segments;
            // Square caps lengthen the two open ends by half the stroke width; round caps come
            // from the discs below.
            const double square = roundCap ? 0 : half;
            if (NearSegment(pts[i], pts[(i + 1) % n], p, half, first ? square : 0, last ? square : 0))
                return true;
        }
        // A disc at each inner point fills the gap on the outer side of a bend.
        for (std::size_t i = 0; i < n; ++i) {
            const bool end = !path.closed && (i == 0 || i + 1 == n);
            if ((!end || roundCap) && inDisc(pts[i]))
                return true;
        }
    }
    return false;
}

struct Rgba {
    double r = 0, g = 0, b = 0, a = 0;
};

void Over(Rgba& dst, std::uint32_t rgb, double alpha)
{
    const double r = ((rgb >> 16) & 0xff) / 255.0, g = ((rgb >> 8) & 0xff) / 255.0, b = (rgb & 0xff) / 255.0;
    // Colours are kept unmultiplied by alpha, hence the divisions by a. Red at alpha 0.5 over
    // opaque white gives a = 1, r = 1, g = b = 0.5.
    const double a = alpha + dst.a * (1 - alpha);
    if (a <= 0)
        return;
    dst.r = (r * alpha + dst.r * dst.a * (1 - alpha)) / a;
    dst.g = (g * alpha + dst.g * dst.a * (1 - alpha)) / a;
    dst.b = (b * alpha + dst.b * dst.a * (1 - alpha)) / a;
    dst.a = a;
}

// The pixels that the subpaths, widened by margin, may touch.
struct PixelBox {
    int x0, y0, x1, y1;
};

PixelBox BoxOf(const std::vector<Subpath>& paths, double margin, int size)
{
    double x0 = size, y0 = size, x1 = 0, y1 = 0;
    for (const Subpath& path : paths) {
        for (const Point& p : path.points) {
            x0 = std::min(x0, p.x);
            y0 = std::min(y0, p.y);
            x1 = std::max(x1, p.x);
            y1 = std::max(y1, p.y);
        }
    }
    auto pixel = [size](double v) { return std::clamp(static_cast<int>(std::floor(v)), 0, size); };
    // x1 and y1 are exclusive, hence the + 1: x from 2.3 to 5.6 without margin gives 2 and 6, so
    // pixels 2 to 5 are tested.
    return {pixel(x0 - margin), pixel(y0 - margin), pixel(x1 + margin + 1), pixel(y1 + margin + 1)};
}

template <class Inside>
void Paint(std::vector<Rgba>& image, int size, PixelBox box, std::uint32_t rgb, Inside inside)
{
    for (int y = box.y0; y < box.y1; ++y) {
        for (int x = box.x0; x < box.x1; ++x) {
            int hits = 0;
            // Samples lie at 0.125, 0.375, 0.625 and 0.875 of the pixel each way; 8 hits out of 16
            // blend at alpha 0.5.
            for (int sy = 0; sy < kSamples; ++sy)
                for (int sx = 0; sx < kSamples; ++sx)
                    hits += inside(Point{x + (sx + 0.5) / kSamples, y + (sy + 0.5) / kSamples});
            if (hits > 0)
                Over(image[static_cast<std::size_t>(y * size + x)], rgb, double(hits) / (kSamples * kSamples));
        }
    }
}

std::uint32_t Channel(double v)
{
    return static_cast<std::uint32_t>(std::lround(std::clamp(v, 0.0, 1.0) * 255));
}

} // namespace

std::vector<std::uint32_t> RasterIcon(int size)
{
    std::vector<Rgba> image(static_cast<std::size_t>(size) * static_cast<std::size_t>(size));
    const double scale = double(size) / kIconGrid;
    for (const IconShape& shape : IconShapes()) {
        const std::vector<Subpath> paths = Flatten(shape.path, scale);
        if (shape.fill != kNoFill)
            Paint(image, size, BoxOf(paths, 0, size), shape.fill, [&](Point p) { return InsideFill(paths, p); });
        const double half = shape.strokeWidth * scale / 2;
        // The corner of a square cap can lie about 1.41 times half away from the end point, so a
        // margin of just half would cut it off.
        Paint(image, size, BoxOf(paths, half * 1.5, size), shape.stroke, [&](Point p) { return InsideStroke(paths, p, half, shape.roundCap); });
    }
    std::vector<std::uint32_t> pixels;
    pixels.reserve(image.size());
    for (const Rgba& c : image)
        pixels.push_back(Channel(c.a) << 24 | Channel(c.r) << 16 | Channel(c.g) << 8 | Channel(c.b));
    return pixels;
}
