// Sizes of GL pixel formats and value types.
#include "imgd/ImgdGl.h"

#include "xpl/Xlog.h"

XLOG_MODULE(XLOG_MOD_IMGD);

namespace
{

// Components of an upload format (sized formats name their components too); 0 when unknown.
int components(unsigned format)
{
    switch (format) {
    case 0x1906: // GL_ALPHA
    case 0x1909: // GL_LUMINANCE
    case 0x1903: // GL_RED
    case 0x8D94: // GL_RED_INTEGER
    case 0x1902: // GL_DEPTH_COMPONENT
    case 0x8229: // GL_R8
    case 0x822D: // GL_R16F
    case 0x822E: // GL_R32F
    case 0x803C: // GL_ALPHA8
    case 0x8040: // GL_LUMINANCE8
        return 1;
    case 0x190A: // GL_LUMINANCE_ALPHA
    case 0x8227: // GL_RG
    case 0x8228: // GL_RG_INTEGER
    case 0x84F9: // GL_DEPTH_STENCIL
    case 0x822B: // GL_RG8
    case 0x822F: // GL_RG16F
    case 0x8230: // GL_RG32F
    case 0x8045: // GL_LUMINANCE8_ALPHA8
        return 2;
    case 0x1907: // GL_RGB
    case 0x8D98: // GL_RGB_INTEGER
    case 0x8051: // GL_RGB8
    case 0x881B: // GL_RGB16F
    case 0x8815: // GL_RGB32F
    case 0x8C41: // GL_SRGB8
        return 3;
    case 0x1908: // GL_RGBA
    case 0x8D99: // GL_RGBA_INTEGER
    case 0x80E1: // GL_BGRA_EXT
    case 0x8058: // GL_RGBA8
    case 0x881A: // GL_RGBA16F
    case 0x8814: // GL_RGBA32F
    case 0x8C43: // GL_SRGB8_ALPHA8
        return 4;
    default:
        return 0;
    }
}

int componentSize(unsigned type)
{
    using namespace imgdgl;
    switch (type) {
    case kByte:
    case kUnsignedByte:
        return 1;
    case kShort:
    case kUnsignedShort:
    case kHalfFloat:
    case kHalfFloatOes:
        return 2;
    case kInt:
    case kUnsignedInt:
    case kFloat:
        return 4;
    default:
        return 0;
    }
}

int packedSize(unsigned type)
{
    switch (type) {
    case 0x8033: // GL_UNSIGNED_SHORT_4_4_4_4
    case 0x8034: // GL_UNSIGNED_SHORT_5_5_5_1
    case 0x8363: // GL_UNSIGNED_SHORT_5_6_5
    case 0x8365: // GL_UNSIGNED_SHORT_4_4_4_4_REV
    case 0x8366: // GL_UNSIGNED_SHORT_1_5_5_5_REV
        return 2;
    case 0x8368: // GL_UNSIGNED_INT_2_10_10_10_REV
    case 0x84FA: // GL_UNSIGNED_INT_24_8
    case 0x8C3B: // GL_UNSIGNED_INT_10F_11F_11F_REV
    case 0x8C3E: // GL_UNSIGNED_INT_5_9_9_9_REV
        return 4;
    case 0x8DAD: // GL_FLOAT_32_UNSIGNED_INT_24_8_REV
        return 8;
    default:
        return 0;
    }
}

} // namespace

int imgdComputePixelSize(unsigned format, unsigned type)
{
    if (int packed = packedSize(type))
        return packed;
    int size = components(format) * componentSize(type);
    if (size == 0)
        XLOGE("%s:%d unknown format/type 0x%x 0x%x", __func__, __LINE__, format, type);
    return size;
}

int imgdSizeof(unsigned type)
{
    if (int size = componentSize(type))
        return size;
    switch (type) {
    case imgdgl::kFixed:
    case 0x8368: // GL_UNSIGNED_INT_2_10_10_10_REV
    case 0x8D9F: // GL_INT_2_10_10_10_REV
    case 0x8B56: // GL_BOOL
    case 0x8B5E: // GL_SAMPLER_2D
    case 0x8B60: // GL_SAMPLER_CUBE
        return 4;
    case 0x8B50: // GL_FLOAT_VEC2
    case 0x8B53: // GL_INT_VEC2
    case 0x8B57: // GL_BOOL_VEC2
        return 8;
    case 0x8B51: // GL_FLOAT_VEC3
    case 0x8B54: // GL_INT_VEC3
    case 0x8B58: // GL_BOOL_VEC3
        return 12;
    case 0x8B52: // GL_FLOAT_VEC4
    case 0x8B55: // GL_INT_VEC4
    case 0x8B59: // GL_BOOL_VEC4
    case 0x8B5A: // GL_FLOAT_MAT2
        return 16;
    case 0x8B5B: // GL_FLOAT_MAT3
        return 36;
    case 0x8B5C: // GL_FLOAT_MAT4
        return 64;
    default:
        XLOGE("%s: Unknown type %#x\n", __func__, type);
        return 0;
    }
}
