// The scripted frame source of the render library stand-in.
#include "RenderScene.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <zlib.h>

#include <atomic>
#include <cstring>
#include <map>
#include <mutex>
#include <vector>

#include "gr/Gr.h"

namespace
{

// Parses a JSON scene into one global record, then replays it through a set of hooks, answering
// the state queries and GL calls made from those hooks out of the same record. Loading fills
// g_scene; playing uploads the textures, then walks the draws frame by frame. Before each upload
// or draw hook the player sets the active unit, the bound texture or the current draw, so that a
// query made inside the hook sees matching state. A scene must be loaded before it is played, and
// must not be replaced while it plays, because the player and the queries hold pointers into it.
constexpr unsigned kTexture0 = 0x84C0;
constexpr unsigned kActiveTexture = 0x84E0;
constexpr unsigned kElementArrayBufferBinding = 0x8895;
constexpr unsigned kCurrentProgram = 0x8B8D;
constexpr unsigned kUniformBufferBinding = 0x8A28;
constexpr unsigned kTexture2D = 0x0DE1;

struct Attribute {
    int buffer = 0, size = 2, stride = 0, normalized = 0, enabled = 1;
    unsigned type = 0x1406;
    uintptr_t offset = 0;
};

// The pixels are raw bytes in the layout given by format and type. The unit stays within 0 to 7
// because it indexes Scene::boundTexture.
struct Texture {
    int width = 0, height = 0, unit = 0;
    unsigned format = 0x1908, type = 0x1401;
    std::vector<uint8_t> pixels;
};

// Attributes are keyed by their index; an index with no entry is reported as disabled.
struct Draw {
    bool arrays = false;
    unsigned mode = 4, indexType = 0x1403;
    int count = 0, first = 0, elementBuffer = 0, texture = 0;
    uintptr_t indices = 0;
    std::map<unsigned, Attribute> attributes;
};

// Everything above current comes from the JSON; the members from there on change during play and
// start afresh with each load.
struct Scene {
    std::string package;
    int program = 1;
    std::map<std::string, std::vector<float>> uniforms;
    std::map<std::string, int> intUniforms;
    std::map<std::string, std::pair<unsigned, int>> blocks; // name -> (index, buffer)
    std::map<unsigned, Texture> textures;
    std::map<unsigned, std::vector<uint8_t>> buffers;
    std::vector<Draw> draws;
    int frames = 1;

    // The state of the draw being issued.
    const Draw* current = nullptr;
    // Texture name by unit. The eight slots are the reason for the & 7 masks and the unit < 8 test
    // elsewhere.
    unsigned boundTexture[8] = {};
    int activeUnit = 0;
    // Uniform names by location (locations are indexes into this list).
    std::vector<std::string> locations;
};

std::mutex g_mutex;
// Atomic, so that another thread or a hook can raise it while the play loop polls it.
std::atomic<bool> g_stop { false };
Scene g_scene;
char g_context = 0; // its address is the scene's context handle

// The first key present wins, in the order floats, u16, u8. With none of them the array is empty,
// and so is the buffer.
std::vector<uint8_t> bytesOf(const QJsonObject& buffer)
{
    std::vector<uint8_t> bytes;
    if (buffer.contains("floats")) {
        for (const QJsonValue v : buffer["floats"].toArray()) {
            float f = static_cast<float>(v.toDouble());
            uint8_t b[4];
            // Copies the bit pattern in the host's byte order: 1.0 becomes 00 00 80 3F on a
            // little-endian machine.
            std::memcpy(b, &f, 4);
            bytes.insert(bytes.end(), b, b + 4);
        }
    } else if (buffer.contains("u16")) {
        for (const QJsonValue v : buffer["u16"].toArray()) {
            uint16_t s = static_cast<uint16_t>(v.toInt());
            uint8_t b[2];
            std::memcpy(b, &s, 2);
            bytes.insert(bytes.end(), b, b + 2);
        }
    } else {
        for (const QJsonValue v : buffer["u8"].toArray())
            bytes.push_back(static_cast<uint8_t>(v.toInt()));
    }
    return bytes;
}

// Bytes per pixel: 0x1908 with 0x1401 gives 4 * 1 = 4, and 0x1907 with 0x1406 gives 3 * 4 = 12. A
// format not listed counts as one component, a type not listed as one byte.
int pixelSize(unsigned format, unsigned type)
{
    int components = format == 0x1908 ? 4 : format == 0x1907 ? 3 : format == 0x190A ? 2 : 1;
    return components * (type == 0x1406 ? 4 : type == 0x1403 ? 2 : 1);
}

// Null between draws and for an index the current draw does not list; the callers then answer with
// defaults. The pointer leads into g_scene and ends with the next load.
const Attribute* attribute(unsigned index)
{
    if (!g_scene.current)
        return nullptr;
    auto it = g_scene.current->attributes.find(index);
    return it == g_scene.current->attributes.end() ? nullptr : &it->second;
}

// ---- The library's state queries ----

const char* contextPackageName(void*)
{
    return g_scene.package.c_str();
}

// Hands out the scene's own storage, not a copy, so the pointer is good only until the next load.
void getBufferData(void*, unsigned buffer, void** out)
{
    auto it = g_scene.buffers.find(buffer);
    *out = it == g_scene.buffers.end() ? nullptr : it->second.data();
}

void getBufferSize(void*, unsigned buffer, int64_t* out)
{
    auto it = g_scene.buffers.find(buffer);
    *out = it == g_scene.buffers.end() ? 0 : static_cast<int64_t>(it->second.size());
}

void getIntegerv(void*, unsigned pname, int* out)
{
    switch (pname) {
    // Answered as an enum, not an index: unit 3 gives 0x84C0 + 3 = 0x84C3, the form
    // glActiveTexture takes.
    case kActiveTexture:
        *out = static_cast<int>(kTexture0) + g_scene.activeUnit;
        break;
    // The element buffer belongs to a draw, hence 0 outside one.
    case kElementArrayBufferBinding:
        *out = g_scene.current ? g_scene.current->elementBuffer : 0;
        break;
    case kCurrentProgram:
        *out = g_scene.program;
        break;
    default:
        *out = 0;
    }
}

void getTextureBinding(void*, unsigned, int* out, unsigned unit)
{
    *out = unit < 8 ? static_cast<int>(g_scene.boundTexture[unit]) : 0;
}

void getVertexAttribiv(void*, unsigned index, unsigned pname, int* out)
{
    // An attribute the draw does not list reports size 4, whereas a listed one whose size was left
    // out reports 2, the loader's default.
    const Attribute* a = attribute(index);
    switch (pname) {
    case 0x8622:
        *out = a ? a->enabled : 0;
        break;
    case 0x8623:
        *out = a ? a->size : 4;
        break;
    case 0x8624:
        *out = a ? a->stride : 0;
        break;
    case 0x8625:
        *out = a ? static_cast<int>(a->type) : 0x1406;
        break;
    case 0x886A:
        *out = a ? a->normalized : 0;
        break;
    case 0x889F:
        *out = a ? a->buffer : 0;
        break;
    default:
        *out = 0;
    }
}

void getVertexAttribPointerv(void*, unsigned index, unsigned, void** out)
{
    const Attribute* a = attribute(index);
    *out = reinterpret_cast<void*>(a ? a->offset : 0);
}

void getIntegeriv(void*, unsigned pname, unsigned index, int* out)
{
    *out = 0;
    if (pname != kUniformBufferBinding)
        return;
    // Blocks are keyed by name, so the index has to be searched for. The loop runs to the end: if
    // two blocks share an index, the one whose name sorts last wins.
    for (const auto& [name, block] : g_scene.blocks) {
        if (block.first == index)
            *out = block.second;
    }
}

// ---- The GL entry points ----

const Texture* boundTexture()
{
    auto it = g_scene.textures.find(g_scene.boundTexture[g_scene.activeUnit & 7]);
    return it == g_scene.textures.end() ? nullptr : &it->second;
}

// Copies every stored byte whatever level, format or type is asked for, so pixels must have room
// for the whole texture. With no texture bound nothing is written.
void glGetTexImage(unsigned, int, unsigned, unsigned, void* pixels)
{
    if (const Texture* t = boundTexture())
        std::memcpy(pixels, t->pixels.data(), t->pixels.size());
}

void glActiveTexture(unsigned texture)
{
    // Turns the enum into an index and wraps it into the eight slots: 0x84C2 gives 2, 0x84C8 gives
    // 0.
    g_scene.activeUnit = static_cast<int>(texture - kTexture0) & 7;
}

void glGetTexLevelParameteriv(unsigned, int, unsigned pname, int* out)
{
    const Texture* t = boundTexture();
    *out = !t ? 0 : pname == 0x1000 ? t->width : t->height;
}

// Hands out locations in the order names are first asked for, starting at 0, and repeats the same
// number for the same name. A name in neither uniform map gets -1 and takes no slot.
int glGetUniformLocation(unsigned, const char* name)
{
    if (!g_scene.uniforms.count(name) && !g_scene.intUniforms.count(name))
        return -1;
    for (size_t i = 0; i < g_scene.locations.size(); ++i) {
        if (g_scene.locations[i] == name)
            return static_cast<int>(i);
    }
    g_scene.locations.push_back(name);
    return static_cast<int>(g_scene.locations.size() - 1);
}

void glGetUniformfv(unsigned, int location, float* out)
{
    if (location < 0 || static_cast<size_t>(location) >= g_scene.locations.size())
        return;
    auto it = g_scene.uniforms.find(g_scene.locations[location]);
    // The loader sizes each value list to 4 or 16 floats, so out needs room for that many. A name
    // that is only an integer uniform leaves out untouched.
    if (it != g_scene.uniforms.end())
        std::memcpy(out, it->second.data(), it->second.size() * sizeof(float));
}

void glGetUniformiv(unsigned, int location, int* out)
{
    if (location < 0 || static_cast<size_t>(location) >= g_scene.locations.size())
        return;
    auto it = g_scene.intUniforms.find(g_scene.locations[location]);
    *out = it == g_scene.intUniforms.end() ? 0 : it->second;
}

unsigned glGetUniformBlockIndex(unsigned, const char* name)
{
    auto it = g_scene.blocks.find(name);
    return it == g_scene.blocks.end() ? 0xFFFFFFFFu : it->second.first;
}

} // namespace

// Fails only when the text is not a JSON object, and then the previous scene stays as it was.
// Missing keys take defaults; error may be null.
bool renderSceneLoad(const std::string& json, std::string* error)
{
    QJsonParseError parseError;
    QJsonDocument document = QJsonDocument::fromJson(QByteArray::fromStdString(json), &parseError);
    if (!document.isObject()) {
        if (error)
            *error = "not a scene object: " + parseError.errorString().toStdString();
        return false;
    }
    QJsonObject root = document.object();
    std::lock_guard lock(g_mutex);
    // Starting from an empty scene also drops old uniform locations and texture bindings, so
    // numbers handed out for the last scene do not carry over.
    g_scene = Scene {};
    g_scene.package = root["package"].toString().toStdString();
    g_scene.program = root["program"].toInt(1);
    g_scene.frames = root["frames"].toInt(1);
    QJsonObject uniforms = root["uniforms"].toObject();
    for (auto it = uniforms.begin(); it != uniforms.end(); ++it) {
        std::vector<float> values;
        for (const QJsonValue v : it.value().toArray())
            values.push_back(static_cast<float>(v.toDouble()));
        // Pads with zeros or cuts, so that glGetUniformfv copies a vector or a matrix: 1 value
        // becomes 4, 9 become 16, 20 are cut to 16.
        values.resize(values.size() > 4 ? 16 : 4);
        g_scene.uniforms[it.key().toStdString()] = values;
    }
    QJsonObject ints = root["intUniforms"].toObject();
    for (auto it = ints.begin(); it != ints.end(); ++it)
        g_scene.intUniforms[it.key().toStdString()] = it.value().toInt();
    QJsonObject blocks = root["uniformBlocks"].toObject();
    for (auto it = blocks.begin(); it != blocks.end(); ++it)
        g_scene.blocks[it.key().toStdString()]
            = { static_cast<unsigned>(it.value().toObject()["index"].toInt()),
                  it.value().toObject()["buffer"].toInt() };
    for (const QJsonValue value : root["textures"].toArray()) {
        Texture t;
        t.width = value["width"].toInt();
        t.height = value["height"].toInt();
        t.format = static_cast<unsigned>(value["format"].toInt(0x1908));
        t.type = static_cast<unsigned>(value["type"].toInt(0x1401));
        t.unit = value["unit"].toInt(0) & 7;
        if (value.toObject().contains("pixels")) {
            for (const QJsonValue b : value["pixels"].toArray())
                t.pixels.push_back(static_cast<uint8_t>(b.toInt()));
        } else {
            int seed = value["seed"].toInt();
            // Negative sides count as 0, and the leading size_t keeps the product out of int
            // arithmetic. A 4 by 2 texture at 4 bytes a pixel takes 32 bytes.
            size_t bytes = static_cast<size_t>(std::max(t.width, 0)) * std::max(t.height, 0)
                * pixelSize(t.format, t.type);
            t.pixels.resize(bytes);
            // Seed 1 starts 131, 138, 145 and wraps at byte 18, where 131 + 126 = 257 becomes 1.
            // As 131 is odd, seeds that differ modulo 256 begin with different bytes.
            for (size_t i = 0; i < bytes; ++i)
                t.pixels[i] = static_cast<uint8_t>((seed * 131 + i * 7) & 0xff);
        }
        // A repeated name replaces the earlier texture.
        g_scene.textures[static_cast<unsigned>(value["name"].toInt())] = std::move(t);
    }
    for (const QJsonValue value : root["buffers"].toArray())
        g_scene.buffers[static_cast<unsigned>(value["name"].toInt())] = bytesOf(value.toObject());
    for (const QJsonValue value : root["draws"].toArray()) {
        Draw d;
        // Any other value, or none, makes it an elements draw.
        d.arrays = value["call"].toString() == "arrays";
        d.mode = static_cast<unsigned>(value["mode"].toInt(4));
        d.count = value["count"].toInt();
        d.first = value["first"].toInt();
        d.indexType = static_cast<unsigned>(value["indexType"].toInt(0x1403));
        d.indices = static_cast<uintptr_t>(value["indices"].toInt());
        d.elementBuffer = value["elementBuffer"].toInt();
        d.texture = value["texture"].toInt();
        for (const QJsonValue a : value["attributes"].toArray()) {
            Attribute attr;
            attr.buffer = a["buffer"].toInt();
            attr.size = a["size"].toInt(2);
            attr.type = static_cast<unsigned>(a["type"].toInt(0x1406));
            attr.stride = a["stride"].toInt();
            attr.offset = static_cast<uintptr_t>(a["offset"].toInt());
            attr.normalized = a["normalized"].toBool() ? 1 : 0;
            // Unlike normalized, this counts as true when the key is absent.
            attr.enabled = a["enabled"].toBool(true) ? 1 : 0;
            d.attributes[static_cast<unsigned>(a["index"].toInt())] = attr;
        }
        g_scene.draws.push_back(std::move(d));
    }
    return true;
}

// Sets these eight entries and leaves the rest of api alone.
void renderSceneInstallQueries(GrApi* api)
{
    api->contextPackageName = contextPackageName;
    api->getBufferData = getBufferData;
    api->getBufferSize = getBufferSize;
    api->getIntegerv = getIntegerv;
    api->getTextureBinding = getTextureBinding;
    api->getVertexAttribiv = getVertexAttribiv;
    api->getVertexAttribPointerv = getVertexAttribPointerv;
    api->getIntegeriv = getIntegeriv;
}

// Only the address matters, as a non-null handle; the queries here ignore the context they are
// given.
void* renderSceneContext()
{
    return &g_context;
}

// Runs the whole scene on the calling thread and returns when it is over. Each hook may be null
// and is then skipped, but hooks itself may not.
void renderScenePlay(GrHooks* hooks, const std::function<void(int frame)>& betweenFrames)
{
    // clang-format off
    static void* const entryPoints[7] = {
        reinterpret_cast<void*>(glGetTexImage),          reinterpret_cast<void*>(glActiveTexture),
        reinterpret_cast<void*>(glGetTexLevelParameteriv), reinterpret_cast<void*>(glGetUniformLocation),
        reinterpret_cast<void*>(glGetUniformfv),         reinterpret_cast<void*>(glGetUniformiv),
        reinterpret_cast<void*>(glGetUniformBlockIndex),
    };
    // clang-format on
    void* ctx = renderSceneContext();
    // The hook tells the functions apart by position, so the table's order must not change. The
    // table is static, so a pointer to it stays good after the call.
    if (hooks->onRendererInit)
        hooks->onRendererInit(entryPoints);
    if (hooks->onEglCreateContext)
        hooks->onEglCreateContext(ctx, 1);
    // Textures go up in ascending name order. Unit and binding are set before the hooks, so
    // glGetTexImage called from one reads this very texture.
    for (auto& [name, texture] : g_scene.textures) {
        g_scene.activeUnit = texture.unit;
        g_scene.boundTexture[texture.unit] = name;
        if (hooks->onBindTexture)
            hooks->onBindTexture(ctx, kTexture2D, name);
        if (hooks->onTexImage2D)
            hooks->onTexImage2D(ctx, kTexture2D, 0, static_cast<int>(texture.format), texture.width,
                texture.height, 0, texture.format, texture.type, texture.pixels.data());
    }
    // Back to unit 0, where the draws bind their texture.
    g_scene.activeUnit = 0;
    if (betweenFrames)
        betweenFrames(-1);
    // Cleared so that the stop which ended an earlier play does not end this one at once.
    g_stop = false;
    // The flag is tested only between frames, so a frame that has begun is finished, its
    // betweenFrames call included. A count of 0 plays none.
    for (int frame = 0; (g_scene.frames < 0 || frame < g_scene.frames) && !g_stop; ++frame) {
        for (const Draw& draw : g_scene.draws) {
            g_scene.current = &draw;
            g_scene.boundTexture[0] = static_cast<unsigned>(draw.texture);
            if (draw.arrays && hooks->onDrawArrays)
                hooks->onDrawArrays(ctx, draw.mode, draw.first, draw.count);
            else if (!draw.arrays && hooks->onDrawElements)
                hooks->onDrawElements(
                    ctx, draw.mode, draw.count, draw.indexType, reinterpret_cast<const void*>(draw.indices));
            // From here to the next draw, attribute and element buffer queries fall back to their
            // defaults.
            g_scene.current = nullptr;
        }
        if (hooks->onFrameEnd)
            hooks->onFrameEnd(ctx);
        if (betweenFrames)
            betweenFrames(frame);
    }
    if (hooks->onEglDestroyContext)
        hooks->onEglDestroyContext(ctx);
}

void renderSceneStop()
{
    // Only raises the flag; it does not wait for the player to return.
    g_stop = true;
}

uint32_t renderSceneTextureCrc(unsigned texture)
{
    auto it = g_scene.textures.find(texture);
    // A texture without pixels gives 0, just like an unknown name.
    if (it == g_scene.textures.end() || it->second.pixels.empty())
        return 0;
    // 0 is zlib's starting value for a CRC-32, and crc32_z takes the length as size_t.
    return static_cast<uint32_t>(crc32_z(0L, it->second.pixels.data(), it->second.pixels.size()));
}
