// Reading one draw of the guest back from the render library's GL state: its indices, the
// vertex attributes of its triangles, and the search for a triangle that covers a point.
//
// Every read is bounded by the buffer sizes the render library reports: client-side arrays,
// whose size nobody knows, are never read, and a read past a buffer ends the search.
#pragma once

#include <cstdint>
#include <map>
#include <memory>

struct ImgdContext;

struct ImgdVec4 {
    float x = 0, y = 0, z = 0, w = 1;
};

// A shader emulation: an object-space position to clip coordinates of the current draw.
using ImgdShaderEmulation = ImgdVec4 (*)(const ImgdContext& context, const ImgdVec4& position);

// Bytes the render library holds for a buffer, with their size.
struct ImgdBytes {
    const uint8_t* data = nullptr;
    int64_t size = 0;
};

// The library's data of a buffer; empty when it keeps none or reports no size.
ImgdBytes imgdBufferBytes(void* eglContext, unsigned buffer);

// The vertex indices of a draw.
class ImgdIndexReader
{
public:
    ImgdIndexReader(void* eglContext, bool isArrays, unsigned indexType, const void* indices);
    // The vertex index at draw position p; false when it lies outside the index data.
    bool at(int64_t p, uint32_t& index) const;

private:
    ImgdBytes data_; // empty: positions are the indices
    int size_ = 0; // bytes per index
    bool outside_ = false; // the draw's offset lies outside the element buffer
};

class ImgdAttribReader
{
public:
    ImgdAttribReader(void* eglContext, unsigned attribute, const ImgdIndexReader& indices, bool isArrays,
        int first, int count);
    // Texture-coordinate mode: the next triangle from the cursor whose (u, v) range lies in
    // [0, 1], is not degenerate and covers point (edges included). On a hit the three draw
    // positions go to out, end minus the starting cursor is added to *hits (when given) and
    // the cursor moves 3 past the hit.
    bool findTriangle(unsigned mode, const float point[2], int64_t out[3], int64_t* hits);
    // Position mode: each vertex goes through emulate first; only the inside test is made.
    bool findTriangleOnScreen(const ImgdContext& context, ImgdShaderEmulation emulate, unsigned mode,
        const float point[2], int64_t out[3], int64_t* hits);
    // The mean of the attribute at three draw positions: (x, y, 0, 1); false when unreadable.
    bool average(const int64_t positions[3], ImgdVec4& result) const;
    // The attribute's first two components at a draw position.
    bool read(int64_t position, float& x, float& y) const;
    bool usable() const { return usable_; }

private:
    template <typename Accept>
    bool search(unsigned mode, const float point[2], int64_t out[3], int64_t* hits, Accept accept);

    const ImgdIndexReader& indices_;
    ImgdBytes data_;
    int64_t stride_ = 0;
    unsigned type_ = 0;
    bool normalized_ = false;
    bool usable_ = false;
    int64_t cursor_ = 0;
    int64_t end_ = 0;
};

// A reader of one draw with the points its attributes must cover.
class ImgdDrawCall
{
public:
    ImgdDrawCall(
        void* eglContext, bool isArrays, unsigned indexType, const void* indices, int first, int count);
    void addTarget(unsigned attribute, const float* point);
    ImgdAttribReader& reader(unsigned attribute);
    // Every target's attribute has a next triangle covering its point; out gets the last
    // target's triangle. Modes other than triangles and strips find nothing.
    bool findTriangle(unsigned mode, int64_t out[3]);
    int count() const { return count_; }

private:
    void* eglContext_;
    ImgdIndexReader indices_;
    std::map<unsigned, std::unique_ptr<ImgdAttribReader>> readers_;
    std::map<unsigned, const float*> targets_;
    bool isArrays_;
    int first_;
    int count_;
};

// left < x < right and top < y < bottom.
bool imgdPointInRect(float left, float top, float right, float bottom, float x, float y);
