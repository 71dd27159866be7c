// What a window shows on the screen, judged from its pixels: the player window's skeleton (its
// first frame: the border, the bars' ground and the black display area), its bars painted
// (buttons and texts), the boot screen in its display area, the boot screen's picture and the
// simulated guest's picture there; and whether a baseline's window is painted at all. Each
// judgement takes a picture of the screen (or of the window alone) and the window's place in it.
#pragma once

#include <X11/Xlib.h>

#include <cstdint>
#include <cstdlib>

#include "player/XScreen.h"

namespace zqbench
{

// The player window's parts (plr.qml, PlrWindowContent.qml): a 1-pixel border, inside it a
// 1-pixel margin, the top bar's 32 rows over the display area and the side bar's 32 columns at
// the right.
constexpr int kPlayerBorder = 1, kPlayerBar = 32;

// A picture's pixels in memory: rows of 32-bit pixels, red, green and blue in the low 24 bits
// (an XImage of a 24-bit screen, a QImage in RGB32).
struct Pixels {
    const uint8_t* data = nullptr;
    int bytesPerLine = 0, width = 0, height = 0;

    // The image's pixels; none (every judgement false) when it is not 32 bits a pixel.
    static Pixels of(const XImage& image)
    {
        if (image.bits_per_pixel != 32)
            return {};
        return { reinterpret_cast<const uint8_t*>(image.data), image.bytes_per_line, image.width,
            image.height };
    }
    uint32_t at(int x, int y) const
    {
        return *reinterpret_cast<const uint32_t*>(data + y * bytesPerLine + x * 4) & 0xffffff;
    }
    bool holds(const Area& a) const
    {
        return data && !a.empty() && a.x >= 0 && a.y >= 0 && a.x + a.width <= width
            && a.y + a.height <= height;
    }
};

// The black root of the benchmarks' X servers, and what is near it.
inline bool nearBlack(uint32_t pixel)
{
    return (pixel & 0xff) < 24 && ((pixel >> 8) & 0xff) < 24 && ((pixel >> 16) & 0xff) < 24;
}

// True when the rectangle (x0, y0 inclusive, x1, y1 exclusive) holds drawing: at least a few
// pixels unlike its first one (a bar's ground alone is one colour; its buttons and texts are not).
inline bool drawnIn(const Pixels& p, int x0, int y0, int x1, int y1)
{
    const uint32_t ground = p.at(x0, y0);
    int unlike = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x)
            unlike += p.at(x, y) != ground;
    return unlike >= 8;
}

// The player's usable window: its top bar and its side bar drawn (inside their borders).
inline bool barsPainted(const Pixels& p, const Area& w)
{
    if (!p.holds(w) || w.width < 3 * kPlayerBar || w.height < 3 * kPlayerBar)
        return false;
    const int inset = kPlayerBorder + 1;
    const int right = w.x + w.width, bottom = w.y + w.height;
    return drawnIn(p, w.x + inset, w.y + inset, right - kPlayerBorder - kPlayerBar - 1,
               w.y + kPlayerBorder + kPlayerBar - 1)
        && drawnIn(p, right - kPlayerBorder - kPlayerBar + 1, w.y + kPlayerBorder + kPlayerBar + 1,
            right - inset, bottom - inset);
}

// A baseline's window: painted once its middle is no longer the black root.
inline bool windowPainted(const Pixels& p, const Area& w)
{
    return p.holds(w) && !nearBlack(p.at(w.x + w.width / 2, w.y + w.height / 2));
}

// The player window's skeleton or more: its left border, its top bar's ground (left of its
// first button) and its side bar's ground (right of its buttons) are no longer the black root;
// the display area is black in the skeleton, so it tells nothing.
inline bool playerFrameShown(const Pixels& p, const Area& w)
{
    if (!p.holds(w) || w.width < 3 * kPlayerBar || w.height < 3 * kPlayerBar)
        return false;
    const int middle = w.y + w.height / 2;
    return !nearBlack(p.at(w.x, middle)) && !nearBlack(p.at(w.x + 2 * kPlayerBorder, w.y + kPlayerBar / 2))
        && !nearBlack(p.at(w.x + w.width - 3 * kPlayerBorder - 1, middle));
}

// The player window's display area: below the top bar, left of the side bar, inside the border
// and its margin.
inline Area playerDisplay(const Area& w)
{
    const int inset = 2 * kPlayerBorder;
    return { w.x + inset, w.y + inset + kPlayerBar, w.width - 2 * inset - kPlayerBar,
        w.height - 2 * inset - kPlayerBar };
}

// The simulated guest's picture in the display area: the render library stand-in's colour bars
// across its top fifth (white, yellow, cyan, green, magenta, red, blue, black), each looked at in
// its middle.
inline bool guestPictureShown(const Pixels& p, const Area& w)
{
    const Area d = playerDisplay(w);
    if (!p.holds(w) || d.empty())
        return false;
    static const uint32_t kBars[] = { 0xffffff, 0xffff00, 0x00ffff, 0x00ff00, 0xff00ff, 0xff0000, 0x0000ff };
    const int y = d.y + d.height / 10;
    for (int i = 0; i < 7; ++i) {
        const uint32_t pixel = p.at(d.x + d.width * (2 * i + 1) / 16, y);
        for (int shift : { 0, 8, 16 })
            if (std::abs(int((pixel >> shift) & 0xff) - int((kBars[i] >> shift) & 0xff)) > 40)
                return false;
    }
    return true;
}

// How many of the area's pixels are not black, every other one of every other row looked at, and
// how many were looked at.
inline int litPixels(const Pixels& p, const Area& a, int* looked = nullptr)
{
    int lit = 0, all = 0;
    for (int y = a.y; y < a.y + a.height; y += 2)
        for (int x = a.x; x < a.x + a.width; x += 2, ++all)
            lit += !nearBlack(p.at(x, y));
    if (looked)
        *looked = all;
    return lit;
}

// The boot screen in the display area: something is drawn there ("Loading...", the progress
// band), and it is not the guest's picture.
inline bool bootScreenShown(const Pixels& p, const Area& w)
{
    return p.holds(w) && !playerDisplay(w).empty() && litPixels(p, playerDisplay(w)) >= 32
        && !guestPictureShown(p, w);
}

// The boot screen's picture: most of the display area above the progress band (its upper three
// fifths) is drawn, not the black ground the boot screen has before its picture is loaded; and
// it is not the guest's picture.
inline bool bootPictureShown(const Pixels& p, const Area& w)
{
    Area upper = playerDisplay(w);
    upper.height = upper.height * 3 / 5;
    if (!p.holds(w) || upper.empty())
        return false;
    int looked = 0;
    const int lit = litPixels(p, upper, &looked);
    return 2 * lit >= looked && !guestPictureShown(p, w);
}

} // namespace zqbench
