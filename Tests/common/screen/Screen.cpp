// Root-window grabs, where a window shows, and the "drawn" check.
#include "common/screen/Screen.h"

#include <QSysInfo>

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <map>

#include "common/screen/XIgnoreErrors.h"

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
// A window drawn over the screen changes most of its area...
constexpr double kDrawnOverShare = 0.5;
// ...and is black in little of it.
constexpr double kBlackShare = 0.2;

// Each channel must be below 24: (23, 23, 23) counts as black, (0, 0, 24) does not.
bool nearBlack(QRgb pixel)
{
    return qRed(pixel) < 24 && qGreen(pixel) < 24 && qBlue(pixel) < 24;
}

// Channels are compared one by one and alpha is ignored: red 100 matches 108 but not 109, however
// close green and blue are.
bool same(QRgb a, QRgb b)
{
    return std::abs(qRed(a) - qRed(b)) <= kTolerance && std::abs(qGreen(a) - qGreen(b)) <= kTolerance
        && std::abs(qBlue(a) - qBlue(b)) <= kTolerance;
}

} // namespace

QRect windowOnScreen(unsigned long window)
{
    Display* display = XOpenDisplay(nullptr);
    if (!display)
        return {};
    // The window may be gone by now, and Xlib's default handler would end the test program on the
    // refused request. The handler is global to the process, so the previous one is put back
    // below.
    const auto previous = XSetErrorHandler(ignoreXError);
    QRect rect;
    XWindowAttributes attributes;
    int x = 0, y = 0;
    Window child = 0;
    // The window's own origin is translated to the root because the position in its attributes is
    // relative to its parent, which may be a window manager's frame. If either request fails, rect
    // stays null.
    if (XGetWindowAttributes(display, window, &attributes) != 0
        && XTranslateCoordinates(display, window, DefaultRootWindow(display), 0, 0, &x, &y, &child) != 0)
        rect = QRect(x, y, attributes.width, attributes.height);
    // Brings in errors of requests already sent while they are still ignored; after the restore
    // they would reach the previous handler.
    XSync(display, False);
    XSetErrorHandler(previous);
    XCloseDisplay(display);
    return rect;
}

int stackingPlace(unsigned long window)
{
    Display* display = XOpenDisplay(nullptr);
    if (!display)
        return -1;
    const auto previous = XSetErrorHandler(ignoreXError);
    const Window root = DefaultRootWindow(display);
    // The window's ancestor right below the root, then its place among the root's children, which
    // the server lists bottom first.
    Window top = window, parent = 0, rootReturn = 0;
    Window* children = nullptr;
    unsigned int count = 0;
    bool found = true;
    // Climbs one parent a round until the parent is the root. For a client inside a frame, the
    // first round finds the frame and moves top to it, the second finds the root and stops with
    // top at the frame. A refused query clears found, which leads to -1.
    while (found) {
        found = XQueryTree(display, top, &rootReturn, &parent, &children, &count) != 0;
        if (children)
            XFree(children);
        // Every query allocates a new list; the reset keeps a later failed query from leaving a
        // freed pointer to be freed again.
        children = nullptr;
        if (!found || parent == root)
            break;
        top = parent;
    }
    int place = -1;
    if (found && XQueryTree(display, root, &rootReturn, &parent, &children, &count) != 0) {
        // The tree can change between the climb and this query; if top is no longer listed, place
        // stays -1.
        for (unsigned int i = 0; i < count; ++i)
            if (children[i] == top)
                place = int(i);
        if (children)
            XFree(children);
    }
    XSync(display, False);
    XSetErrorHandler(previous);
    XCloseDisplay(display);
    return place;
}

QImage grabScreen()
{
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
        // The usual true-colour layout of 32 bits is read straight from its lines: a look per
        // change of the screen must not miss the next one while it converts.
        const bool direct = shot->bits_per_pixel == 32
            && shot->byte_order == (QSysInfo::ByteOrder == QSysInfo::LittleEndian ? LSBFirst : MSBFirst)
            && shot->red_mask == 0xFF0000 && shot->green_mask == 0xFF00 && shot->blue_mask == 0xFF;
        for (int y = 0; y < attributes.height; ++y) {
            auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
            // Lines are found by bytes_per_line, not by width, since the server may pad them.
            const auto* pixels = reinterpret_cast<const uint32_t*>(shot->data + y * shot->bytes_per_line);
            for (int x = 0; x < attributes.width; ++x) {
                const unsigned long pixel = direct ? pixels[x] : XGetPixel(shot, x, y);
                // In the direct layout 0x336699 splits into 0x33, 0x66 and 0x99; qRgb sets the
                // alpha to opaque.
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
    // Clipped to both pictures, so that pixel() below is not asked for a point outside either,
    // even when their sizes differ.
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
            // The alpha byte is dropped, so colours are counted by RGB alone. They are counted
            // exactly, without the tolerance that same() allows.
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
    // Of 10000 pixels, 9951 in one colour are refused and 9949 pass. This test comes first, so a
    // one-colour area is reported as such even when it also did not change.
    if (dominant > kDominantShare * pixels) {
        *why = "the area is one colour all over: " + QColor(dominantColour).name().toStdString();
        return false;
    }
    // Of 10000 pixels, 499 changed ones are too few and 501 are enough.
    if (changed < kChangedShare * pixels) {
        *why = "the area still shows what was under it (" + std::to_string(changed) + " of "
            + std::to_string(long(pixels)) + " pixels changed)";
        return false;
    }
    return true;
}

double changedShare(const QImage& before, const QImage& after, const QRect& area)
{
    const QRect box = area.intersected(after.rect()).intersected(before.rect());
    // No overlap counts as no change, and the division below never meets a zero area.
    if (box.isEmpty())
        return 0;
    long changed = 0;
    for (int y = box.top(); y <= box.bottom(); ++y)
        for (int x = box.left(); x <= box.right(); ++x)
            changed += !same(after.pixel(x, y), before.pixel(x, y));
    return double(changed) / (double(box.width()) * box.height());
}

bool drawnOver(const QImage& before, const QImage& after, const QRect& area, std::string* why)
{
    const QRect box = area.intersected(after.rect()).intersected(before.rect());
    if (box.isEmpty()) {
        *why = "the area lies outside the screen";
        return false;
    }
    const double pixels = double(box.width()) * box.height();
    // Turns the share back into a whole count. Rounding matters because dividing and multiplying
    // again can land just under the integer, which a cast would cut to one less. The box is
    // already clipped, so both sides use the same number of pixels.
    const long changed = std::lround(changedShare(before, after, box) * pixels);
    if (changed < kDrawnOverShare * pixels) {
        *why = "most of the area still shows what was under it (" + std::to_string(changed) + " of "
            + std::to_string(long(pixels)) + " pixels changed)";
        return false;
    }
    // Checked after the change test because a black window over a bright picture passes that one:
    // it changes nearly every pixel.
    const double black = blackShare(after, box);
    if (black > kBlackShare) {
        *why = "the area is black in " + std::to_string(int(black * 100)) + " % of it";
        return false;
    }
    return true;
}

double blackShare(const QImage& image, const QRect& area)
{
    const QRect inside = area.intersected(image.rect());
    if (inside.isEmpty())
        return 0;
    long count = 0;
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x)
            count += nearBlack(image.pixel(x, y));
    return double(count) / (double(inside.width()) * inside.height());
}

double blackFrameShare(const QImage& image, const QRect& area, int width)
{
    // QRect's bottom() and right() are the last row and column inside, hence the + 1: for top 0,
    // height 100 and width 4, bottom() is 99 and the lower band covers rows 96 to 99. The corners
    // belong to two bands each.
    const QRect bands[] = { QRect(area.left(), area.top(), area.width(), width),
        QRect(area.left(), area.bottom() - width + 1, area.width(), width),
        QRect(area.left(), area.top(), width, area.height()),
        QRect(area.right() - width + 1, area.top(), width, area.height()) };
    double sum = 0;
    for (const QRect& band : bands)
        sum += blackShare(image, band);
    // Each side weighs the same whatever its length: three black bands and one without black give
    // 0.75. A band outside the picture adds 0 but is still divided for.
    return sum / 4;
}

int countColour(const QImage& image, const QRect& area, QColor colour)
{
    const QRect box = area.intersected(image.rect());
    int count = 0;
    // With no overlap the box is empty, its bottom lies above its top, and the count stays 0.
    for (int y = box.top(); y <= box.bottom(); ++y)
        for (int x = box.left(); x <= box.right(); ++x)
            count += same(image.pixel(x, y), colour.rgb());
    return count;
}

} // namespace zqtest
