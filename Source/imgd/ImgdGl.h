// The OpenGL ES names image detection reads through the render library.
#pragma once

#include <cstdint>

namespace imgdgl
{
constexpr unsigned kTexture2D = 0x0DE1;
constexpr unsigned kTexture0 = 0x84C0;
constexpr unsigned kActiveTexture = 0x84E0;
constexpr unsigned kTextureBinding2D = 0x8069;
constexpr unsigned kTextureWidth = 0x1000;
constexpr unsigned kTextureHeight = 0x1001;
constexpr unsigned kTriangles = 4;
constexpr unsigned kTriangleStrip = 5;
constexpr unsigned kByte = 0x1400;
constexpr unsigned kUnsignedByte = 0x1401;
constexpr unsigned kShort = 0x1402;
constexpr unsigned kUnsignedShort = 0x1403;
constexpr unsigned kInt = 0x1404;
constexpr unsigned kUnsignedInt = 0x1405;
constexpr unsigned kFloat = 0x1406;
constexpr unsigned kFixed = 0x140C;
constexpr unsigned kHalfFloat = 0x140B;
constexpr unsigned kHalfFloatOes = 0x8D61;
constexpr unsigned kElementArrayBufferBinding = 0x8895;
constexpr unsigned kCurrentProgram = 0x8B8D;
constexpr unsigned kUniformBufferBinding = 0x8A28;
constexpr unsigned kAttribEnabled = 0x8622;
constexpr unsigned kAttribSize = 0x8623;
constexpr unsigned kAttribStride = 0x8624;
constexpr unsigned kAttribType = 0x8625;
constexpr unsigned kAttribNormalized = 0x886A;
constexpr unsigned kAttribPointer = 0x8645;
constexpr unsigned kAttribBufferBinding = 0x889F;
} // namespace imgdgl

// The render library's GL entry points handed to image detection at renderer start.
struct ImgdGlFunctions {
    void (*getTexImage)(unsigned target, int level, unsigned format, unsigned type, void* pixels) = nullptr;
    void (*activeTexture)(unsigned texture) = nullptr;
    void (*getTexLevelParameteriv)(unsigned target, int level, unsigned pname, int* params) = nullptr;
    int (*getUniformLocation)(unsigned program, const char* name) = nullptr;
    void (*getUniformfv)(unsigned program, int location, float* params) = nullptr;
    void (*getUniformiv)(unsigned program, int location, int* params) = nullptr;
    unsigned (*getUniformBlockIndex)(unsigned program, const char* name) = nullptr;
};

// Bytes per pixel of an upload's format and type; 0 (logged) for an unknown pair.
int imgdComputePixelSize(unsigned format, unsigned type);
// Bytes of one value of a GL type; 0 (logged) for an unknown type.
int imgdSizeof(unsigned type);
