// BGRx to YUYV in one fixed-point pass, straight into the guest's slot.
#include "cam/Cam.h"

namespace {

// BT.601 studio range, 16-bit fixed point; U and V come from the first pixel of each pair.
inline uint8_t luma(int r, int g, int b)
{
    const int y = ((16829 * r + 33039 * g + 6416 * b + 0x8000) >> 16) + 16;
    return uint8_t(y > 255 ? 255 : y);
}

inline uint8_t chromaU(int r, int g, int b)
{
    const int u = ((28784 * b - 9714 * r - 19070 * g + 0x8000) >> 16) + 128;
    return uint8_t(u > 255 ? 255 : u);
}

inline uint8_t chromaV(int r, int g, int b)
{
    const int v = ((28784 * r - 24103 * g - 4681 * b + 0x8000) >> 16) + 128;
    return uint8_t(v > 255 ? 255 : v);
}

} // namespace

void camConvertRowToYuyv(const uint8_t* row, int width, uint8_t* out)
{
    for (int x = 0; x + 1 < width; x += 2, row += 8, out += 4) {
        const int b0 = row[0], g0 = row[1], r0 = row[2];
        const int b1 = row[4], g1 = row[5], r1 = row[6];
        out[0] = luma(r0, g0, b0);
        out[1] = chromaU(r0, g0, b0);
        out[2] = luma(r1, g1, b1);
        out[3] = chromaV(r0, g0, b0);
    }
}

void camConvertToYuyv(const uint8_t* pixels, int width, int height, uint8_t* out, bool bottomUp, int inStride)
{
    if (width < 2 || height < 1)
        return;
    const int evenWidth = width & ~1;
    const long stride = inStride > 0 ? inStride : 4L * width;
    const long outStride = 2L * evenWidth;
    for (int y = 0; y < height; ++y) {
        const int target = bottomUp ? height - 1 - y : y;
        camConvertRowToYuyv(pixels + stride * y, evenWidth, out + outStride * target);
    }
}
