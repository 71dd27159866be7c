// Tracked images: reading one image object, and releasing the scheme's images.
#include <cstring>
#include <memory>

#include "imap/ImapCfgRead.h"
#include "imap/ImapContext.h"
#include "imap/load/ImapLoad.h"
#include "imgd/Imgd.h"
#include "xpl/Xerr.h"
#include "xpl/Xlog.h"

XLOG_MODULE(XLOG_MOD_IMAP);

namespace
{

constexpr const char* kLoadImage = "ImapLoadImage";

struct ImageDeleter {
    void operator()(ImgdImage* image) const
    {
        delete[] image->imageId;
        delete[] image->imageType;
        delete[] image->textureCoord;
        delete[] image->vertexRect;
        delete image;
    }
};
using ImagePtr = std::unique_ptr<ImgdImage, ImageDeleter>;

// A NUL-terminated copy the record owns.
char* copyText(const std::string& text, int32_t* length)
{
    char* copy = new char[text.size() + 1];
    std::memcpy(copy, text.c_str(), text.size() + 1);
    *length = int32_t(text.size());
    return copy;
}

// "0x" followed by one to eight hexadecimal digits; anything else leaves the no-match value.
uint32_t parseCrc(const char* text)
{
    if (std::strncmp(text, "0x", 2) != 0)
        return 0xFFFFFFFF;
    const char* digits = text + 2;
    const size_t count = std::strlen(digits);
    if (count == 0 || count > 8 || std::strspn(digits, "0123456789abcdefABCDEF") != count)
        return 0xFFFFFFFF;
    return uint32_t(std::strtoul(digits, nullptr, 16));
}

// A JSON array of numbers into a float array the record owns; a value that is not an array
// gives no values.
int readFloats(const ImapCfgRead& reader, const char* key, float** values, int32_t* count)
{
    json_t* array = reader.member(key);
    if (!json_is_array(array))
        return 0;
    const size_t size = json_array_size(array);
    std::unique_ptr<float[]> out(new float[size]);
    for (size_t i = 0; i < size; ++i) {
        json_t* value = json_array_get(array, i);
        if (!json_is_number(value)) {
            IMAP_LOG_AS(XLOG_LEVEL_E, kLoadImage, "Unexpected json type %d in real array for index %d\n",
                int(json_typeof(value)), int(i));
            return XERR_INVAL;
        }
        out[i] = float(json_number_value(value));
    }
    *values = out.release();
    *count = int32_t(size);
    return 0;
}

void freeImage(ImgdImage* image)
{
    ImageDeleter()(image);
}

} // namespace

int ImapLoadImage(json_t* object, int64_t index)
{
    ImapContext& ctx = imapCtx();
    const ImapCfgRead reader(object, index, nullptr, kLoadImage);
    ImagePtr image(new ImgdImage());
    // An image without an id is kept under the empty id: it can never be reported as seen.
    std::string text;
    if (reader.text("ImageId", text) != 0)
        return XERR_INVAL;
    image->imageId = copyText(text, &image->imageIdLength);
    if (reader.number("OffsetX", image->offsetX) != 0 || reader.number("OffsetY", image->offsetY) != 0)
        return XERR_INVAL;
    text.clear();
    if (reader.text("ImageType", text) != 0)
        return XERR_INVAL;
    image->imageType = copyText(text, &image->imageTypeLength);
    if (json_t* crc = reader.member("TextureCRC")) {
        if (!json_is_string(crc))
            return XERR_INVAL;
        image->textureCrc = parseCrc(json_string_value(crc));
    }
    reader.integer("TextureIndex", image->textureIndex);
    if (readFloats(reader, "TextureCoord", &image->textureCoord, &image->textureCoordCount) != 0)
        return XERR_INVAL;
    reader.integer("VertexIndex", image->vertexIndex);
    if (readFloats(reader, "VertexRect", &image->vertexRect, &image->vertexRectCount) != 0)
        return XERR_INVAL;
    image->positionWanted = ctx.exprImageNames.count(image->imageId) > 0;
    ctx.images.push_back(image.get());
    ctx.imagesById.emplace(image->imageId, image.get());
    (void)image.release(); // the lists own it now
    return 0;
}

int ImapClearImages()
{
    ImapContext& ctx = imapCtx();
    if (!ctx.initialized)
        return XERR_NOENT;
    ImapLockGuard lock(ctx.lock);
    // Image detection lets go of the records before they are freed.
    imgdUpdateTrackedImageInfo(nullptr, 0, nullptr);
    for (auto it = ctx.images.rbegin(); it != ctx.images.rend(); ++it)
        freeImage(*it);
    ctx.images.clear();
    ctx.imagesById.clear();
    ctx.exprImageNames.clear();
    XLOGD("Deleted all the images");
    return 0;
}

ImgdImage* ImapGetImageObj(const std::string& id)
{
    for (ImgdImage* image : imapCtx().images) {
        if (id == image->imageId)
            return image;
    }
    XLOGE("Could not find image with id %s!", id.c_str());
    return nullptr;
}
