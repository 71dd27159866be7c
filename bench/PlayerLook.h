// What a window shows on the screen, judged from its pixels: the player window's bars painted
// (buttons and texts, not only their ground), and whether a baseline's window is painted at all.
// Each judgement takes a picture of the screen (or of the window alone) and the window's place in
// it.
#pragma once

#include <X11/Xlib.h>

#include <cstdint>

#include "XScreen.h"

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

} // namespace zqbench
