// BGRx to YUYV in one fixed-point pass, straight into the guest's slot.
#include "cam/Cam.h"

namespace
{

// BT.601 studio range, 16-bit fixed point; U and V come from the first pixel of each pair.
inline uint8_t atMost255(int v)
{
    return uint8_t(v < 255 ? v : 255);
}

inline uint8_t luma(int r, int g, int b)
{
    return atMost255(((16829 * r + 33039 * g + 6416 * b + 0x8000) >> 16) + 16);
}

inline uint8_t chromaU(int r, int g, int b)
{
    return atMost255(((28784 * b - 9714 * r - 19070 * g + 0x8000) >> 16) + 128);
}

inline uint8_t chromaV(int r, int g, int b)
{
    return atMost255(((28784 * r - 24103 * g - 4681 * b + 0x8000) >> 16) + 128);
}

} // namespace

void camConvertRowToYuyv(const uint8_t* row, int width, uint8_t* out)
{
    // The rows never overlap: saying so lets the compiler work on many pairs at once.
    const uint8_t* __restrict in = row;
    uint8_t* __restrict to = out;
    const int pairs = width / 2;
    for (int i = 0; i < pairs; ++i) {
        const int b0 = in[8 * i], g0 = in[8 * i + 1], r0 = in[8 * i + 2];
        const int b1 = in[8 * i + 4], g1 = in[8 * i + 5], r1 = in[8 * i + 6];
        to[4 * i] = luma(r0, g0, b0);
        to[4 * i + 1] = chromaU(r0, g0, b0);
        to[4 * i + 2] = luma(r1, g1, b1);
        to[4 * i + 3] = chromaV(r0, g0, b0);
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
