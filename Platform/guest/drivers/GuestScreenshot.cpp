// The guest's screenshot: its display drawn into RGB rows and encoded as PNG with zlib.
#include "drivers/GuestScreenshot.h"

#include <zlib.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "xpl/Xerr.h"
#include "xpl/time/Xtime.h"

namespace
{

// Draws the guest's display from a snapshot of its input, colour bars with a disc for each touch
// held down, and stores it as a PNG file. The picture is one RGB buffer that put() writes into;
// encodePng() then adds a filter byte per row, compresses the rows and wraps them in chunks.
// guestScreenshotPng() works in memory only, and guestSaveScreenshot() adds the file and its name.
// An empty vector means that compression failed, which the save reports as XERR_NOMEM.
constexpr int32_t kTouchMax = 0x7FFF;
constexpr int kTouchRadius = 24;
// White, yellow, cyan, green, magenta, red, blue, black: the bars the guest's display shows.
constexpr uint8_t kBars[8][3] = { { 255, 255, 255 }, { 255, 255, 0 }, { 0, 255, 255 }, { 0, 255, 0 },
    { 255, 0, 255 }, { 255, 0, 0 }, { 0, 0, 255 }, { 0, 0, 0 } };
constexpr uint8_t kTouchColour[3] = { 255, 200, 0 };

using Pixels = std::vector<uint8_t>; // RGB rows, top first

void put(Pixels& pixels, int x, int y, const uint8_t colour[3])
{
    // Discs near an edge reach past the screen; those pixels are dropped here, so drawTouches()
    // needs no clipping.
    if (x < 0 || y < 0 || x >= int(kGuestScreenWidth) || y >= int(kGuestScreenHeight))
        return;
    uint8_t* at = pixels.data() + (size_t(y) * kGuestScreenWidth + size_t(x)) * 3;
    at[0] = colour[0];
    at[1] = colour[1];
    at[2] = colour[2];
}

void drawTouches(Pixels& pixels, const GuestSim::InputShown& input)
{
    for (int slot = 0; slot < 16; ++slot) {
        const int32_t x = input.touch[2 * slot];
        const int32_t y = input.touch[2 * slot + 1];
        if (x < 0 || x > kTouchMax || y < 0 || y > kTouchMax)
            continue; // lifted
        // Scaling to width - 1 puts 0 on the first column and 0x7FFF on the last, not one past it.
        const int cx = int(int64_t(x) * (kGuestScreenWidth - 1) / kTouchMax);
        const int cy = int(int64_t(y) * (kGuestScreenHeight - 1) / kTouchMax);
        // The disc includes its rim: offset (24, 0) gives 576, equal to 24 squared, and is drawn,
        // while (17, 17) gives 578 and is not.
        for (int dy = -kTouchRadius; dy <= kTouchRadius; ++dy)
            for (int dx = -kTouchRadius; dx <= kTouchRadius; ++dx)
                if (dx * dx + dy * dy <= kTouchRadius * kTouchRadius)
                    put(pixels, cx + dx, cy + dy, kTouchColour);
    }
}

void putU32(std::vector<uint8_t>& out, uint32_t value)
{
    // PNG stores numbers with the high byte first: 0x01020304 goes out as 1, 2, 3, 4.
    for (int shift = 24; shift >= 0; shift -= 8)
        out.push_back(uint8_t(value >> shift));
}

void chunk(std::vector<uint8_t>& out, const char type[5], const std::vector<uint8_t>& data)
{
    putU32(out, uint32_t(data.size()));
    // Kept as an index, since the inserts below may move the vector's storage. The checksum runs
    // from the type through the data and leaves out the length.
    const size_t typeAt = out.size();
    out.insert(out.end(), type, type + 4);
    out.insert(out.end(), data.begin(), data.end());
    const uLong crc = crc32(crc32(0, nullptr, 0), out.data() + typeAt, uInt(out.size() - typeAt));
    putU32(out, uint32_t(crc));
}

std::vector<uint8_t> encodePng(const Pixels& pixels)
{
    // Every row starts with its filter byte: 0, none.
    const size_t row = size_t(kGuestScreenWidth) * 3;
    std::vector<uint8_t> raw;
    raw.reserve((row + 1) * kGuestScreenHeight);
    for (uint32_t y = 0; y < kGuestScreenHeight; ++y) {
        raw.push_back(0);
        raw.insert(raw.end(), pixels.begin() + y * row, pixels.begin() + (y + 1) * row);
    }
    // compressBound() gives the worst case for the buffer; compress() then sets packedSize to the
    // real size, and the resize cuts off the rest.
    uLongf packedSize = compressBound(uLong(raw.size()));
    std::vector<uint8_t> packed(packedSize);
    if (compress(packed.data(), &packedSize, raw.data(), uLong(raw.size())) != Z_OK)
        return {};
    packed.resize(packedSize);

    std::vector<uint8_t> header;
    putU32(header, kGuestScreenWidth);
    putU32(header, kGuestScreenHeight);
    header.insert(header.end(), { 8, 2, 0, 0, 0 }); // 8 bits, RGB, deflate, no filter set, no interlace
    std::vector<uint8_t> png { 0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n' };
    chunk(png, "IHDR", header);
    chunk(png, "IDAT", packed);
    chunk(png, "IEND", {});
    return png;
}

// "Screenshot_20260102-030405-678.png", from the local wall clock: what is stored is named by it.
std::string screenshotName()
{
    // Read once, so the seconds and the milliseconds in the name belong to the same moment.
    const int64_t now = xtimeNowUs();
    char stamp[32];
    if (xtimeFormat(stamp, sizeof stamp, "%Y%m%d-%H%M%S", now) == 0)
        stamp[0] = 0;
    char name[64];
    std::snprintf(name, sizeof name, "Screenshot_%s-%03d.png", stamp, int(xtimeUsToMs(now) % 1000));
    return name;
}

} // namespace

std::vector<uint8_t> guestScreenshotPng(const GuestSim::InputShown& input)
{
    Pixels pixels(size_t(kGuestScreenWidth) * kGuestScreenHeight * 3);
    const int bars = int(std::size(kBars));
    // Integer division picks the bar: column 0 gives bar 0, and with an even width the column at
    // half the width gives 4, magenta.
    for (uint32_t y = 0; y < kGuestScreenHeight; ++y)
        for (uint32_t x = 0; x < kGuestScreenWidth; ++x)
            put(pixels, int(x), int(y), kBars[x * bars / kGuestScreenWidth]);
    // Drawn after the bars so that the discs lie on top.
    drawTouches(pixels, input);
    return encodePng(pixels);
}

int guestSaveScreenshot(const std::string& folder, const GuestSim::InputShown& input, std::string* name)
{
    if (folder.empty())
        return XERR_NOENT;
    const std::vector<uint8_t> png = guestScreenshotPng(input);
    if (png.empty())
        return XERR_NOMEM;
    *name = screenshotName();
    std::error_code ec;
    // With ec this call reports instead of throwing; a folder that cannot be used shows up as a
    // failed stream below.
    std::filesystem::create_directories(folder, ec);
    std::ofstream out(std::filesystem::path(folder) / *name, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(png.data()), std::streamsize(png.size()));
    // Closing flushes what is still buffered, so the test below also catches a write that fails
    // only at that point.
    out.close();
    return out ? 0 : XERR_IO;
}
