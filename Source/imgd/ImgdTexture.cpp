// Texture checksums and texture dumps.
#include <zlib.h>

#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STB_IMAGE_WRITE_STATIC
#include <stb/stb_image_write.h>

#include <vector>

#include "imgd/ImgdState.h"
#include "xpl/Xlog.h"
#include "xpl/Xstr.h"

// Identifies textures by a checksum of their pixels and writes a picked texture to disk as a PNG
// named after that checksum. The checksum works on pixels handed in by the caller, while the dump
// reads them back from GL using the format and type kept in the context's texture record. Both
// refuse sides outside 1 to kMaxTextureSide.
XLOG_MODULE(XLOG_MOD_IMGD);

namespace
{

// Larger uploads are not textures of a game's controls; their pixels are not read.
constexpr int kMaxTextureSide = 16384;

// pixelSize serves as the PNG's channel count, one byte each, so more than 4 cannot be written.
void saveTextureAsPng(const std::vector<uint8_t>& pixels, int width, int height, int pixelSize, uint32_t crc)
{
    const ImgdState& state = imgdState();
    if (state.pickedImageDir.empty()) {
        XLOGE("::::::::: pickedImagePath is empty");
        return;
    }
    // Only textures with both sides under 64 are skipped: 32 x 32 is dropped, 32 x 64 is kept.
    if ((width < 64 && height < 64) || pixelSize > 4)
        return;
    char path[256];
    if (xstrPrintf(
            path, sizeof path, "%s/CRC_0x%x_%dX%d.png", state.pickedImageDir.c_str(), crc, width, height)
        < 0)
        return;
    stbi_write_png(path, width, height, pixelSize, pixels.data(), width * pixelSize);
}

} // namespace

uint32_t imgdTextureCrc(int width, int height, unsigned format, unsigned type, const void* pixels)
{
    if (!pixels || width < 1 || height < 1 || width > kMaxTextureSide || height > kMaxTextureSide)
        return 0;
    // The product is formed in size_t because 16384 x 16384 pixels of 16 bytes already make 4 GiB,
    // too much for 32 bits.
    size_t bytes = static_cast<size_t>(width) * static_cast<size_t>(height)
        * static_cast<size_t>(imgdComputePixelSize(format, type));
    uint32_t crc = static_cast<uint32_t>(crc32_z(0L, static_cast<const Bytef*>(pixels), bytes));
    XLOGD("PKK %d X %d crc = 0x%x\n", width, height, crc);
    return crc;
}

// The texture name only selects the record; the size and pixels come from whatever is bound on the
// active unit, so the caller must have that same texture bound.
void imgdDumpTexture(const ImgdContext& context, unsigned texture)
{
    const ImgdState& state = imgdState();
    auto record = context.textures.find(texture);
    if (record == context.textures.end()) {
        XLOGE("::::::::: imgdTex is NULL %s", "imgdDumpTexture");
        return;
    }
    int width = 0, height = 0;
    if (!state.gl.getTexLevelParameteriv || !state.gl.getTexImage)
        return;
    state.gl.getTexLevelParameteriv(imgdgl::kTexture2D, 0, imgdgl::kTextureWidth, &width);
    state.gl.getTexLevelParameteriv(imgdgl::kTexture2D, 0, imgdgl::kTextureHeight, &height);
    int pixelSize = imgdComputePixelSize(record->second.format, record->second.type);
    if (width < 1 || height < 1 || width > kMaxTextureSide || height > kMaxTextureSide || pixelSize < 1)
        return;
    std::vector<uint8_t> pixels(static_cast<size_t>(width) * height * pixelSize);
    state.gl.getTexImage(imgdgl::kTexture2D, 0, record->second.format, record->second.type, pixels.data());
    saveTextureAsPng(pixels, width, height, pixelSize, record->second.crc);
}
