// Root-window grabs and the "drawn" check.
#include "common/Screen.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <cstdlib>
#include <map>

namespace zqtest
{

namespace
{

// Differences up to this per channel are the same colour (dithering, text smoothing).
constexpr int kTolerance = 8;
// A drawn window differs from the picture under it in at least this share of its pixels...
constexpr double kChangedShare = 0.05;
// ...and its most frequent colour covers at most this share of it.
constexpr double kDominantShare = 0.995;

// Compares channel by channel and ignores alpha: red 100 matches 108 but not 109, however close
// the other two channels are.
bool same(QRgb a, QRgb b)
{
    return std::abs(qRed(a) - qRed(b)) <= kTolerance && std::abs(qGreen(a) - qGreen(b)) <= kTolerance
        && std::abs(qBlue(a) - qBlue(b)) <= kTolerance;
}

} // namespace

QImage grabScreen()
{
    // Opens a connection of its own to the display named by DISPLAY; without one the caller gets a
    // null image, which drawn() then reports as an area outside the screen.
    Display* display = XOpenDisplay(nullptr);
    if (!display)
        return {};
    const Window root = DefaultRootWindow(display);
    XWindowAttributes attributes;
    XGetWindowAttributes(display, root, &attributes);
    XImage* shot = XGetImage(display, root, 0, 0, attributes.width, attributes.height, AllPlanes, ZPixmap);
    QImage image;
    if (shot) {
        image = QImage(attributes.width, attributes.height, QImage::Format_RGB32);
        for (int y = 0; y < attributes.height; ++y) {
            auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
            for (int x = 0; x < attributes.width; ++x) {
                const unsigned long pixel = XGetPixel(shot, x, y);
                // The shifts expect red in bits 16 to 23, green in 8 to 15 and blue in 0 to 7, the
                // usual layout of a 24-bit screen.
                line[x] = qRgb(
                    (pixel & shot->red_mask) >> 16, (pixel & shot->green_mask) >> 8, pixel & shot->blue_mask);
            }
        }
        XDestroyImage(shot);
    }
    XCloseDisplay(display);
    return image;
}

bool drawn(const QImage& before, const QImage& after, const QRect& area, std::string* why)
{
    // Clipping to both pictures keeps each pixel() call below in range, also when their sizes
    // differ or one is null.
    const QRect box = area.intersected(after.rect()).intersected(before.rect());
    if (box.isEmpty()) {
        *why = "the area lies outside the screen";
        return false;
    }
    std::map<QRgb, long> colours;
    long changed = 0;
    for (int y = box.top(); y <= box.bottom(); ++y)
        for (int x = box.left(); x <= box.right(); ++x) {
            const QRgb now = after.pixel(x, y);
            // Drops the alpha byte so that it cannot split one colour into several entries.
            // Colours are counted exactly here, without the tolerance of same().
            ++colours[now & 0xFFFFFFu];
            changed += !same(now, before.pixel(x, y));
        }
    const double pixels = double(box.width()) * box.height();
    long dominant = 0;
    QRgb dominantColour = 0;
    for (const auto& [colour, count] : colours)
        if (count > dominant) {
            dominant = count;
            dominantColour = colour;
        }
    // For a 100 by 100 area, 9951 pixels of one colour fail and 9900 pass. This test comes first,
    // so a blank window is reported as one colour even if it differs from what it covers.
    if (dominant > kDominantShare * pixels) {
        *why = "the area is one colour all over: " + QColor(dominantColour).name().toStdString();
        return false;
    }
    // In the same 10000 pixels, 499 changed ones are too few and 600 are enough.
    if (changed < kChangedShare * pixels) {
        *why = "the area still shows what was under it (" + std::to_string(changed) + " of "
            + std::to_string(long(pixels)) + " pixels changed)";
        return false;
    }
    return true;
}

int countColour(const QImage& image, const QRect& area, QColor colour)
{
    // An area wholly outside the image leaves an empty box, so the loops do not run and the count
    // is 0.
    const QRect box = area.intersected(image.rect());
    int count = 0;
    for (int y = box.top(); y <= box.bottom(); ++y)
        for (int x = box.left(); x <= box.right(); ++x)
            count += same(image.pixel(x, y), colour.rgb());
    return count;
}

} // namespace zqtest
