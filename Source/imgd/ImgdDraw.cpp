// Reading a draw's indices and vertex attributes and searching its triangles.
#include "imgd/ImgdDraw.h"

#include <cmath>
#include <cstring>

#include "gr/Gr.h"
#include "imgd/ImgdGl.h"

namespace
{

// Turns the GL state of one draw into vertex values and looks for the triangle covering a given
// point. ImgdDrawCall keeps one ImgdAttribReader per attribute, made on first use, and these share
// its ImgdIndexReader, so draw positions found through the texture coordinates can be read again
// through the position attribute. A reader takes a position to an index, then to a bounded place
// in the buffer. Its cursor stays behind each hit, so a repeated search goes on with later
// triangles. State that cannot be read makes a search fail, not guess.
constexpr float kDegenerate = 1e-5f;

int indexSize(unsigned type)
{
    switch (type) {
    case imgdgl::kUnsignedByte:
        return 1;
    case imgdgl::kUnsignedShort:
        return 2;
    case imgdgl::kUnsignedInt:
        return 4;
    default:
        return 0;
    }
}

// The 0 returned when the library lacks the query also makes the enabled flag read as false, so
// the attribute then counts as unusable.
int attribInt(void* ctx, unsigned attribute, unsigned pname)
{
    int value = 0;
    GrApi* api = grGetApi();
    if (api->getVertexAttribiv)
        api->getVertexAttribiv(ctx, attribute, pname, &value);
    return value;
}

// Bytes from offset on, or empty when offset lies outside.
ImgdBytes from(const ImgdBytes& bytes, uint64_t offset)
{
    if (!bytes.data || offset > static_cast<uint64_t>(bytes.size))
        return {};
    // An offset equal to the size gives a non-null pointer with no bytes left, so it is the later
    // bounds checks that reject reads there.
    return { bytes.data + offset, bytes.size - static_cast<int64_t>(offset) };
}

// Each term tells on which side of one edge p lies, and equal signs mean inside for either
// winding. With a (0,0), b (1,0), c (0,1), the point (0.25,0.25) gives 0.25, 0.5 and 0.25, a hit;
// (1,1) gives 1 for ab but -1 for bc, a miss. A zero fits both signs, so edges count as inside.
bool inside(const float a[2], const float b[2], const float c[2], const float p[2])
{
    float ab = (b[1] - a[1]) * (b[0] - p[0]) - (b[1] - p[1]) * (b[0] - a[0]);
    float bc = (c[1] - b[1]) * (c[0] - p[0]) - (c[0] - b[0]) * (c[1] - p[1]);
    float ca = (a[1] - c[1]) * (a[0] - p[0]) - (a[1] - p[1]) * (a[0] - c[0]);
    return (ab >= 0 && bc >= 0 && ca >= 0) || (ab <= 0 && bc <= 0 && ca <= 0);
}

// Catches triangles with almost no extent in u or in v, comparing vertices 1 and 2 with vertex 0.
// A triangle collapsed onto a slanted line passes this test.
bool degenerate(const float v[3][2])
{
    bool sameU = std::fabs(v[1][0] - v[0][0]) < kDegenerate && std::fabs(v[2][0] - v[0][0]) < kDegenerate;
    bool sameV = std::fabs(v[1][1] - v[0][1]) < kDegenerate && std::fabs(v[2][1] - v[0][1]) < kDegenerate;
    return sameU || sameV;
}

bool inUnitRange(const float v[3][2])
{
    for (int i = 0; i < 3; ++i) {
        for (int k = 0; k < 2; ++k) {
            // Written as a negated range test so that NaN, which fails every comparison, is
            // rejected too.
            if (!(v[i][k] >= 0.0f && v[i][k] <= 1.0f))
                return false;
        }
    }
    return true;
}

// Needed beside the edge test: for vertices (0,0), (0.5,0.5), (0.2,0.2) and point (0.9,0.9) the
// three edge terms are 0 and would count as a hit, while the bounding box ends at 0.5 and rejects
// it.
bool inBounds(const float v[3][2], const float p[2])
{
    for (int k = 0; k < 2; ++k) {
        float lo = std::fmin(v[0][k], std::fmin(v[1][k], v[2][k]));
        float hi = std::fmax(v[0][k], std::fmax(v[1][k], v[2][k]));
        if (p[k] < lo || p[k] > hi)
            return false;
    }
    return true;
}

} // namespace

ImgdBytes imgdBufferBytes(void* eglContext, unsigned buffer)
{
    GrApi* api = grGetApi();
    // Buffer 0 means that no buffer object is bound, so the pointer that goes with it is a client
    // address and must not be followed.
    if (buffer == 0 || !api->getBufferData || !api->getBufferSize)
        return {};
    void* data = nullptr;
    int64_t size = 0;
    api->getBufferData(eglContext, buffer, &data);
    api->getBufferSize(eglContext, buffer, &size);
    if (!data || size <= 0)
        return {};
    return { static_cast<const uint8_t*>(data), size };
}

ImgdIndexReader::ImgdIndexReader(void* eglContext, bool isArrays, unsigned indexType, const void* indices)
{
    size_ = indexSize(indexType);
    // Leaves data_ empty, which makes at() return the position itself as the index.
    if (isArrays || size_ == 0)
        return;
    int buffer = 0;
    if (GrApi* api = grGetApi(); api->getIntegerv)
        api->getIntegerv(eglContext, imgdgl::kElementArrayBufferBinding, &buffer);
    // Client-side index arrays are not read: the positions then stand for the indices.
    ImgdBytes bytes = imgdBufferBytes(eglContext, static_cast<unsigned>(buffer));
    // With an element buffer bound, indices is a byte offset into that buffer and not an address.
    data_ = from(bytes, reinterpret_cast<uintptr_t>(indices));
    // An empty data_ alone would look like a draw without indices; this flag makes at() fail
    // instead of handing out positions.
    outside_ = bytes.data && !data_.data;
}

bool ImgdIndexReader::at(int64_t p, uint32_t& index) const
{
    if (outside_)
        return false;
    if (!data_.data) {
        if (p < 0 || p > UINT32_MAX)
            return false;
        index = static_cast<uint32_t>(p);
        return true;
    }
    // The whole index must fit: 12 bytes of shorts allow p = 5, which ends at byte 12, but not p =
    // 6.
    if (p < 0 || (p + 1) * size_ > data_.size)
        return false;
    const uint8_t* at = data_.data + p * size_;
    if (size_ == 1) {
        index = *at;
    } else if (size_ == 2) {
        uint16_t value;
        // Copied because the draw's byte offset need not be aligned for the index type.
        std::memcpy(&value, at, 2);
        index = value;
    } else {
        std::memcpy(&index, at, 4);
    }
    return true;
}

ImgdAttribReader::ImgdAttribReader(
    void* eglContext, unsigned attribute, const ImgdIndexReader& indices, bool isArrays, int first, int count)
    : indices_(indices)
    , cursor_(first)
    , end_(static_cast<int64_t>(first) + count)
{
    type_ = static_cast<unsigned>(attribInt(eglContext, attribute, imgdgl::kAttribType));
    int size = attribInt(eglContext, attribute, imgdgl::kAttribSize);
    int stride = attribInt(eglContext, attribute, imgdgl::kAttribStride);
    normalized_ = attribInt(eglContext, attribute, imgdgl::kAttribNormalized) != 0;
    bool enabled = attribInt(eglContext, attribute, imgdgl::kAttribEnabled) != 0;
    // Float attributes are searched in indexed draws only; array draws need unsigned shorts. A
    // reader that returns early stays unusable, and its reads and searches return false.
    bool typeSearched = type_ == imgdgl::kUnsignedShort || (type_ == imgdgl::kFloat && !isArrays);
    if (!enabled || !typeSearched || size < 2 || stride < 0)
        return;
    // A stride of 0 means tightly packed in GL: two shorts give 4 bytes, three floats give 12.
    stride_ = stride ? stride : static_cast<int64_t>(imgdSizeof(type_)) * size;
    void* pointer = nullptr;
    if (GrApi* api = grGetApi(); api->getVertexAttribPointerv)
        api->getVertexAttribPointerv(eglContext, attribute, imgdgl::kAttribPointer, &pointer);
    unsigned buffer = static_cast<unsigned>(attribInt(eglContext, attribute, imgdgl::kAttribBufferBinding));
    data_ = from(imgdBufferBytes(eglContext, buffer), reinterpret_cast<uintptr_t>(pointer));
    usable_ = data_.data != nullptr;
}

bool ImgdAttribReader::read(int64_t position, float& x, float& y) const
{
    uint32_t index = 0;
    if (!usable_ || !indices_.at(position, index))
        return false;
    int component = type_ == imgdgl::kFloat ? 4 : 2;
    int64_t offset = stride_ * static_cast<int64_t>(index);
    // Both components must fit: floats with stride 8 at index 3 start at byte 24 and need 32
    // bytes.
    if (offset + 2 * component > data_.size)
        return false;
    const uint8_t* at = data_.data + offset;
    if (type_ == imgdgl::kFloat) {
        std::memcpy(&x, at, 4);
        std::memcpy(&y, at + 4, 4);
        return true;
    }
    uint16_t u, v;
    std::memcpy(&u, at, 2);
    std::memcpy(&v, at + 2, 2);
    // A normalized 32768 becomes 0.5; without the flag the integer value is used unchanged.
    float scale = normalized_ ? 1.0f / 65536.0f : 1.0f;
    x = u * scale;
    y = v * scale;
    return true;
}

// The walk shared by both search modes; accept supplies how a vertex is read and which triangles
// count. A miss or a failed read leaves the cursor where it was.
template <typename Accept>
bool ImgdAttribReader::search(
    unsigned mode, const float point[2], int64_t out[3], int64_t* hits, Accept accept)
{
    if (!usable_)
        return false;
    // For six vertices a list is tried at 0 and 3, a strip at 0, 1, 2 and 3.
    int64_t step = mode == imgdgl::kTriangleStrip ? 1 : 3;
    for (int64_t w = cursor_; w + 2 < end_; w += step) {
        float v[3][2];
        for (int i = 0; i < 3; ++i) {
            if (!accept.read(*this, w + i, v[i][0], v[i][1]))
                return false;
        }
        if (!accept.test(v, point))
            continue;
        for (int i = 0; i < 3; ++i)
            out[i] = w + i;
        // Must come before the cursor moves. In a six-vertex draw a hit at 0 adds 6, and a
        // following hit at 3 adds 3.
        if (hits)
            *hits += end_ - cursor_;
        cursor_ = w + 3;
        return true;
    }
    return false;
}

bool ImgdAttribReader::findTriangle(unsigned mode, const float point[2], int64_t out[3], int64_t* hits)
{
    struct {
        bool read(const ImgdAttribReader& reader, int64_t p, float& x, float& y)
        {
            return reader.read(p, x, y);
        }
        bool test(const float v[3][2], const float p[2])
        {
            return !degenerate(v) && inUnitRange(v) && inBounds(v, p) && inside(v[0], v[1], v[2], p);
        }
    } texture;
    return search(mode, point, out, hits, texture);
}

bool ImgdAttribReader::findTriangleOnScreen(const ImgdContext& context, ImgdShaderEmulation emulate,
    unsigned mode, const float point[2], int64_t out[3], int64_t* hits)
{
    struct Screen {
        const ImgdContext& context;
        ImgdShaderEmulation emulate;
        bool read(const ImgdAttribReader& reader, int64_t p, float& x, float& y)
        {
            ImgdVec4 in;
            if (!reader.read(p, in.x, in.y))
                return false;
            ImgdVec4 clip = emulate(context, ImgdVec4 { in.x, in.y, 0, 1 });
            x = clip.x;
            y = clip.y;
            return true;
        }
        // The range and degeneracy tests are left out, as clip coordinates may be negative or
        // beyond 1.
        bool test(const float v[3][2], const float p[2]) { return inside(v[0], v[1], v[2], p); }
    } screen { context, emulate };
    return search(mode, point, out, hits, screen);
}

bool ImgdAttribReader::average(const int64_t positions[3], ImgdVec4& result) const
{
    float sumX = 0, sumY = 0;
    for (int i = 0; i < 3; ++i) {
        float x, y;
        if (!read(positions[i], x, y))
            return false;
        sumX += x;
        sumY += y;
    }
    result = ImgdVec4 { sumX / 3, sumY / 3, 0, 1 };
    return true;
}

ImgdDrawCall::ImgdDrawCall(
    void* eglContext, bool isArrays, unsigned indexType, const void* indices, int first, int count)
    : eglContext_(eglContext)
    , indices_(eglContext, isArrays, indexType, indices)
    , isArrays_(isArrays)
    , first_(first)
    , count_(count)
{
}

void ImgdDrawCall::addTarget(unsigned attribute, const float* point)
{
    // Only the pointer is kept, so the point must outlive the searches; a second target for the
    // same attribute replaces the first.
    targets_[attribute] = point;
}

// The reader is kept for the life of the draw call, which preserves its cursor between searches.
// It refers to indices_, so it must not outlive this object.
ImgdAttribReader& ImgdDrawCall::reader(unsigned attribute)
{
    auto& reader = readers_[attribute];
    if (!reader)
        reader
            = std::make_unique<ImgdAttribReader>(eglContext_, attribute, indices_, isArrays_, first_, count_);
    return *reader;
}

bool ImgdDrawCall::findTriangle(unsigned mode, int64_t out[3])
{
    if (mode != imgdgl::kTriangles && mode != imgdgl::kTriangleStrip)
        return false;
    // Targets are visited in attribute order, each with its own cursor, so their triangles need
    // not be the same one. When a later target fails, the earlier cursors have already moved.
    for (const auto& [attribute, point] : targets_) {
        if (!reader(attribute).findTriangle(mode, point, out, nullptr))
            return false;
    }
    return true;
}

bool imgdPointInRect(float left, float top, float right, float bottom, float x, float y)
{
    return left < x && x < right && top < y && y < bottom;
}
