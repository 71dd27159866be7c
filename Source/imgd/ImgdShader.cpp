// The per-package tables (sampler uniform, vertex shader) and the emulation of the known
// games' vertex shaders, read from the current program's uniforms.
#include <cmath>
#include <cstdio>
#include <cstring>

#include "gr/Gr.h"
#include "imgd/ImgdState.h"
#include "xpl/Xlog.h"
#include "xpl/Xstr.h"

// Recomputes on the CPU where a game's vertex shader would put a vertex, and finds the texture
// unit its sampler reads. The package name selects both an emulation function and a sampler
// uniform name. The emulations then fetch matrices or vectors from the program current at the time
// of the call, so they must run while the game's own program is still bound. A uniform that cannot
// be read gives a default ImgdVec4, and a sampler that cannot be resolved gives unit 0.
XLOG_MODULE(XLOG_MOD_IMGD);

namespace
{

struct EmulationRow {
    const char* package;
    ImgdShaderEmulation function;
};

const EmulationRow kEmulations[] = {
    { "com.dts.freefireth", imgdNormalizedScreenPositionGroupA },
    { "com.dts.freefiremax", imgdNormalizedScreenPositionGroupA },
    { "com.pixonic.wwr", imgdNormalizedScreenPositionGroupA },
    { "com.activision.callofduty.shooter", imgdNormalizedScreenPositionGroupA },
    { "com.tencent.tmgp.kr.codm", imgdNormalizedScreenPositionGroupA },
    { "com.garena.game.codm", imgdNormalizedScreenPositionGroupA },
    { "com.vng.codmvn", imgdNormalizedScreenPositionGroupA },
    { "com.tencent.ig", imgdNormalizedScreenPositionGroupB },
    { "com.pubg.imobile", imgdNormalizedScreenPositionGroupB },
    { "com.supercell.brawlstars", imgdNormalizedScreenPositionBrawlStars },
};

using Mat4 = ImgdVec4[4]; // columns

// Gives 0, which GL uses for no program, when the query function is absent.
unsigned currentProgram(const ImgdContext& context)
{
    int program = 0;
    if (GrApi* api = grGetApi(); api->getIntegerv)
        api->getIntegerv(context.eglContext, imgdgl::kCurrentProgram, &program);
    return static_cast<unsigned>(program);
}

// A vec4 uniform of the program; false when it is missing.
bool uniformVec4(unsigned program, const char* name, ImgdVec4& out)
{
    const ImgdGlFunctions& gl = imgdState().gl;
    if (!gl.getUniformLocation || !gl.getUniformfv)
        return false;
    int location = gl.getUniformLocation(program, name);
    if (location < 0)
        return false;
    // GL writes as many floats as the uniform has components, so a shorter vector leaves the rest
    // at 0.
    float values[4] = {};
    gl.getUniformfv(program, location, values);
    out = ImgdVec4 { values[0], values[1], values[2], values[3] };
    return true;
}

// Reads a matrix declared as an array of four column vectors, one element name at a time, such as
// "hlslcc_mtx4x4unity_MatrixVP[2]" for the third column. On false, out may be partly filled.
bool uniformMatrix(unsigned program, const char* name, Mat4& out)
{
    for (int column = 0; column < 4; ++column) {
        char element[96];
        std::snprintf(element, sizeof element, "%s[%d]", name, column);
        if (!uniformVec4(program, element, out[column]))
            return false;
    }
    return true;
}

// 16 floats at a float offset of the buffer bound to the uniform block's binding point.
bool blockMatrix(const ImgdContext& context, unsigned program, const char* block, int floatOffset, Mat4& out)
{
    const ImgdGlFunctions& gl = imgdState().gl;
    GrApi* api = grGetApi();
    if (!gl.getUniformBlockIndex || !api->getIntegeriv)
        return false;
    unsigned index = gl.getUniformBlockIndex(program, block);
    // This value is GL_INVALID_INDEX: the program has no active block of that name.
    if (index == 0xFFFFFFFFu)
        return false;
    int buffer = 0;
    api->getIntegeriv(context.eglContext, imgdgl::kUniformBufferBinding, index, &buffer);
    ImgdBytes bytes = imgdBufferBytes(context.eglContext, static_cast<unsigned>(buffer));
    // Four bytes per float: offset 76 starts at byte 304, so the buffer must hold at least 368
    // bytes for the 64-byte matrix.
    int64_t offset = static_cast<int64_t>(floatOffset) * 4;
    if (!bytes.data || offset + 64 > bytes.size)
        return false;
    std::memcpy(out, bytes.data + offset, 64);
    return true;
}

// Sums the columns of m weighted by the components of v, so the last column acts as a translation
// when v.w is 1: an identity matrix whose last column is (5, 0, 0, 1) moves x = 1 to 6.
ImgdVec4 multiply(const Mat4& m, const ImgdVec4& v)
{
    return ImgdVec4 { m[0].x * v.x + m[1].x * v.y + m[2].x * v.z + m[3].x * v.w,
        m[0].y * v.x + m[1].y * v.y + m[2].y * v.z + m[3].y * v.w,
        m[0].z * v.x + m[1].z * v.y + m[2].z * v.z + m[3].z * v.w,
        m[0].w * v.x + m[1].w * v.y + m[2].w * v.z + m[3].w * v.w };
}

} // namespace

// Must run before imgdGetSamplerTextureUnit can find a name. It assigns the whole table, so a
// repeated call leaves the same entries.
void imgdInitSamplerNameTable()
{
    imgdState().samplerNames = {
        { "com.dts.freefireth", "_AlphaTex" },
        { "com.dts.freefiremax", "_AlphaTex" },
        { "com.activision.callofduty.shooter", "_MainTex" },
        { "com.tencent.tmgp.kr.codm", "_MainTex" },
        { "com.garena.game.codm", "_MainTex" },
        { "com.vng.codmvn", "_MainTex" },
        { "com.pixonic.wwr", "_MainTex" },
        { "com.tencent.ig", "ps0" },
        { "com.pubg.imobile", "ps0" },
        { "com.supercell.brawlstars", "s_texture" },
    };
}

ImgdShaderEmulation imgdGetShaderEmulation(const std::string& package)
{
    for (const EmulationRow& row : kEmulations) {
        if (xstrEqualsNoCase(row.package, package))
            return row.function;
    }
    return nullptr;
}

int imgdGetSamplerTextureUnit(const ImgdContext& context)
{
    const ImgdState& state = imgdState();
    // This lookup is case-sensitive, unlike the one in imgdGetShaderEmulation.
    auto name = state.samplerNames.find(context.package);
    if (name == state.samplerNames.end() || !state.gl.getUniformLocation || !state.gl.getUniformiv)
        return 0;
    unsigned program = currentProgram(context);
    int location = state.gl.getUniformLocation(program, name->second.c_str());
    if (location < 0)
        return 0;
    int unit = 0;
    state.gl.getUniformiv(program, location, &unit);
    return unit;
}

// Applies object-to-world and then view-projection, with the input w replaced by 1. The result is
// not divided by w.
ImgdVec4 imgdNormalizedScreenPositionGroupA(const ImgdContext& context, const ImgdVec4& position)
{
    unsigned program = currentProgram(context);
    Mat4 objectToWorld, viewProjection;
    bool found = uniformMatrix(program, "hlslcc_mtx4x4unity_ObjectToWorld", objectToWorld)
        && uniformMatrix(program, "hlslcc_mtx4x4unity_MatrixVP", viewProjection);
    // Both matrices come from the same kind of source: if either is missing as a plain uniform,
    // both are read from the uniform blocks.
    if (!found) {
        found = blockMatrix(context, program, "UnityPerDraw", 0, objectToWorld)
            && blockMatrix(context, program, "UnityPerFrame", 76, viewProjection);
    }
    if (!found) {
        XLOGE("::::::::::uniform location not found");
        return ImgdVec4 {};
    }
    ImgdVec4 world = multiply(objectToWorld, ImgdVec4 { position.x, position.y, position.z, 1 });
    return multiply(viewProjection, world);
}

// Uses one combined matrix and takes the position's own w. The matrix is a single 16-float
// uniform, which the four-float buffer of uniformVec4 could not hold.
ImgdVec4 imgdNormalizedScreenPositionBrawlStars(const ImgdContext& context, const ImgdVec4& position)
{
    const ImgdGlFunctions& gl = imgdState().gl;
    unsigned program = currentProgram(context);
    int location = gl.getUniformLocation ? gl.getUniformLocation(program, "myPMVMatrix") : -1;
    if (location < 0 || !gl.getUniformfv)
        return ImgdVec4 {};
    Mat4 m;
    float values[16] = {};
    gl.getUniformfv(program, location, values);
    std::memcpy(m, values, sizeof values);
    for (const ImgdVec4& column : m)
        XLOGD("%f, %f, %f, %f\n", column.x, column.y, column.z, column.w);
    ImgdVec4 result = multiply(m, position);
    // Divides by w unless it is already about 1, and skips 0 to avoid dividing by it: (2, 1, 0, 4)
    // becomes (0.5, 0.25, 0, 1).
    if (std::fabs(1 - result.w) > 1e-5f && result.w != 0) {
        result.x /= result.w;
        result.y /= result.w;
        result.z /= result.w;
        result.w = 1;
    }
    return result;
}

// Builds the position from x and y alone; the input z and w are not used. The result keeps its w
// undivided.
ImgdVec4 imgdNormalizedScreenPositionGroupB(const ImgdContext& context, const ImgdVec4& position)
{
    unsigned program = currentProgram(context);
    ImgdVec4 h0, h1, h3, h4;
    if (!uniformVec4(program, "vu_h[0]", h0) || !uniformVec4(program, "vu_h[1]", h1)
        || !uniformVec4(program, "vu_h[3]", h3) || !uniformVec4(program, "vu_h[4]", h4))
        return ImgdVec4 {};
    ImgdVec4 q { h0.x * position.x + h1.x * position.y + h3.x, h0.y * position.x + h1.y * position.y + h3.y,
        h0.z * position.x + h1.z * position.y + h3.z, h0.w * position.x + h1.w * position.y + h3.w };
    // The third term turns a depth range of 0..w into -w..w: with w = 1, z = 0 gives -1 and z = 1
    // gives 1. y is scaled by h4.x with its sign reversed.
    return ImgdVec4 { q.x, -h4.x * q.y, 2 * q.z - q.w, q.w };
}
