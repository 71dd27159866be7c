// Fuzzes the draw-call readers of image detection with hostile GL state: element and vertex
// buffers of any bytes and size, attribute types, strides and offsets, index offsets, modes,
// first and count as the guest could set them. Every read must stay inside the buffers.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

#include "FuzzSupport.h"
#include "gr/Gr.h"
#include "imgd/ImgdDraw.h"
#include "imgd/ImgdGl.h"

namespace
{

// Stands in for the GL context: each input overwrites these fields, and the callbacks below answer
// the draw-call readers from them, so they must be filled before a draw is examined.
struct DrawState {
    std::vector<uint8_t> elements;
    std::vector<uint8_t> vertices;
    // Slot 0 is the component count, 1 the stride, 2 the type choice and 3 the normalized flag.
    int attrib[8] = {};
    uintptr_t attribOffset = 0;
};

DrawState g_state;

// Takes the next value off the front of the input, moving both data and size. When too few bytes
// remain, the missing ones stay zero, so a short input still gives a full set of parameters.
template <typename T> T take(const uint8_t*& data, size_t& size)
{
    T value {};
    size_t n = std::min(sizeof(T), size);
    std::memcpy(&value, data, n);
    data += n;
    size -= n;
    return value;
}

void getBufferData(void*, unsigned buffer, void** out)
{
    std::vector<uint8_t>& bytes = buffer == 1 ? g_state.elements : g_state.vertices;
    // A separate allocation of exactly the reported size, so any overread is caught.
    *out = bytes.empty() ? nullptr : bytes.data();
}

void getBufferSize(void*, unsigned buffer, int64_t* out)
{
    *out = static_cast<int64_t>(buffer == 1 ? g_state.elements.size() : g_state.vertices.size());
}

// Buffer 1 holds the elements, as the two buffer callbacks expect; other queries get 0.
void getIntegerv(void*, unsigned pname, int* out)
{
    *out = pname == imgdgl::kElementArrayBufferBinding ? 1 : 0;
}

// The attribute index is ignored, so each attribute has the same format and reads from buffer 2,
// the vertices.
void getVertexAttribiv(void*, unsigned, unsigned pname, int* out)
{
    switch (pname) {
    case imgdgl::kAttribEnabled:
        *out = 1;
        break;
    case imgdgl::kAttribSize:
        *out = g_state.attrib[0];
        break;
    case imgdgl::kAttribStride:
        *out = g_state.attrib[1];
        break;
    case imgdgl::kAttribType:
        *out = g_state.attrib[2] & 1 ? imgdgl::kFloat : imgdgl::kUnsignedShort;
        break;
    case imgdgl::kAttribNormalized:
        *out = g_state.attrib[3] & 1;
        break;
    case imgdgl::kAttribBufferBinding:
        *out = 2;
        break;
    default:
        *out = 0;
    }
}

void getVertexAttribPointerv(void*, unsigned, unsigned, void** out)
{
    *out = reinterpret_cast<void*>(g_state.attribOffset);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    GrApi* api = grGetApi();
    api->getBufferData = getBufferData;
    api->getBufferSize = getBufferSize;
    api->getIntegerv = getIntegerv;
    api->getVertexAttribiv = getVertexAttribiv;
    api->getVertexAttribPointerv = getVertexAttribPointerv;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    bool arrays = take<uint8_t>(data, size) & 1;
    unsigned mode = take<uint8_t>(data, size) % 7;
    unsigned indexType = 0x1401 + 2 * (take<uint8_t>(data, size) % 3); // u8, u16, u32
    int first = take<uint16_t>(data, size);
    int count = take<uint16_t>(data, size);
    uintptr_t indexOffset = take<uint16_t>(data, size);
    g_state.attrib[0] = take<uint8_t>(data, size) % 5;
    // Signed, so negative strides are tried too.
    g_state.attrib[1] = take<int16_t>(data, size);
    g_state.attrib[2] = take<uint8_t>(data, size);
    g_state.attrib[3] = take<uint8_t>(data, size);
    g_state.attribOffset = take<uint16_t>(data, size);
    // The size parameter binds by reference, so the limit is what remains after the length itself
    // is taken. A 118-byte input has 100 bytes left after the 18-byte header: a length of 30 gives
    // 30 element and 70 vertex bytes, while 500 is cut to 100 and leaves no vertices.
    size_t elementBytes = std::min<size_t>(take<uint16_t>(data, size), size);
    g_state.elements.assign(data, data + elementBytes);
    g_state.vertices.assign(data + elementBytes, data + size);
    float point[2] = { 0.25f, 0.25f };

    ImgdDrawCall draw(nullptr, arrays, indexType, reinterpret_cast<const void*>(indexOffset), first, count);
    draw.addTarget(2, point);
    int64_t triangle[3];
    // Four triangles at most, so a large count can't make an input slow.
    for (int i = 0; i < 4 && draw.findTriangle(mode, triangle); ++i) {
        ImgdVec4 mean;
        draw.reader(0).average(triangle, mean);
    }
    return 0;
}
