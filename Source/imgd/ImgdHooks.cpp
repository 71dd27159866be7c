// The render library's hooks: contexts, texture uploads and binds, draws and frame ends.
#include <QDir>

#include <algorithm>

#include "gr/Gr.h"
#include "imgd/ImgdImage.h"
#include "imgd/ImgdState.h"
#include "utl/Utl.h"
#include "xpl/Xlog.h"
#include "xpl/Xstr.h"
#include "xpl/time/Xtime.h"

// Follows the guest's textures and, in armed frames, searches draws for tracked images. Uploads
// store a checksum per texture; a draw whose sampled texture has an image's checksum is then
// searched for a triangle covering that image's texture coordinate. Frame end reports the ids
// found, clears the results and decides whether the next frame is armed. The context table has its
// own lock and a change count for quick lookups by draws, while the image list, texture records
// and picker share the state lock. Hooks do nothing for a context that onEglCreateContext has not
// recorded.
XLOG_MODULE(XLOG_MOD_IMGD);

namespace
{

int64_t nowUs()
{
    ImgdState& state = imgdState();
    return state.nowUs ? state.nowUs() : xtimeSteadyUs();
}

int intState(void* ctx, unsigned pname)
{
    int value = 0;
    if (GrApi* api = grGetApi(); api->getIntegerv)
        api->getIntegerv(ctx, pname, &value);
    return value;
}

unsigned boundTexture(void* ctx, int unit)
{
    int texture = 0;
    if (GrApi* api = grGetApi(); api->getTextureBinding)
        api->getTextureBinding(ctx, imgdgl::kTextureBinding2D, &texture, static_cast<unsigned>(unit));
    return static_cast<unsigned>(texture);
}

unsigned activeUnitTexture(void* ctx)
{
    // GL reports the active unit as an enum counted from kTexture0, so 0x84C2 becomes unit 2.
    return boundTexture(ctx, intState(ctx, imgdgl::kActiveTexture) - static_cast<int>(imgdgl::kTexture0));
}

// The context's record when it is watched and has a tracker.
std::shared_ptr<ImgdContext> tracked(void* ctx)
{
    // The returned shared pointer keeps the record alive for the rest of the hook, even when
    // another thread destroys the context meanwhile.
    std::shared_ptr<ImgdContext> context = imgdFindContext(ctx);
    return context && context->tracker ? context : nullptr;
}

// The same for a draw, for the draw's duration, without the table's lock: the thread's last
// lookup is kept with the table's change count, so a render thread's every draw after the
// first finds its context at the cost of one atomic read; a context made or ended anywhere
// sends the next lookup back to the table. The kept reference keeps the record alive until
// the thread's next lookup.
ImgdContext* trackedForDraw(void* ctx)
{
    struct Last {
        void* ctx = nullptr;
        uint64_t generation = 0;
        std::shared_ptr<ImgdContext> context;
    };
    thread_local Last last;
    ImgdState& state = imgdState();
    // A lookup that found nothing is kept as well, so draws in unwatched contexts also avoid the
    // lock until the table changes.
    if (last.ctx != ctx || last.generation != state.contextsGeneration.load(std::memory_order_acquire)) {
        std::lock_guard lock(state.contextsLock);
        auto it = state.contexts.find(ctx);
        last.context = it == state.contexts.end() ? nullptr : it->second;
        last.ctx = ctx;
        // Relaxed order is enough here, because the count is raised only under contextsLock, which
        // is held.
        last.generation = state.contextsGeneration.load(std::memory_order_relaxed);
    }
    return last.context && last.context->tracker ? last.context.get() : nullptr;
}

void onRendererInit(void* const* entryPoints)
{
    ImgdState& state = imgdState();
    std::lock_guard lock(state.lock);
    // Tracking starts empty with a new renderer: the image list and a pending pick are dropped,
    // and detection waits for the next imgdUpdateTrackedImageInfo call.
    state.images = nullptr;
    state.imageCount = 0;
    state.pickX = state.pickY = nullptr;
    state.pickRequested = state.pickArmed = false;
    std::string dir = utlGetLogsDir() + "image";
    if (QDir().mkpath(QString::fromStdString(dir)))
        state.pickedImageDir = dir;
    else
        XLOGW("%s: cannot create %s; textures are not dumped", __func__, dir.c_str());
    imgdInitSamplerNameTable();
    // Reset first, so that a null table leaves null function pointers and not those of an earlier
    // renderer.
    state.gl = ImgdGlFunctions {};
    if (entryPoints) {
        // The table is positional and untyped: slots 0 to 6 must hold these seven functions in
        // exactly this order, since the casts cannot detect a mismatch.
        state.gl.getTexImage = reinterpret_cast<decltype(state.gl.getTexImage)>(entryPoints[0]);
        state.gl.activeTexture = reinterpret_cast<decltype(state.gl.activeTexture)>(entryPoints[1]);
        state.gl.getTexLevelParameteriv
            = reinterpret_cast<decltype(state.gl.getTexLevelParameteriv)>(entryPoints[2]);
        state.gl.getUniformLocation = reinterpret_cast<decltype(state.gl.getUniformLocation)>(entryPoints[3]);
        state.gl.getUniformfv = reinterpret_cast<decltype(state.gl.getUniformfv)>(entryPoints[4]);
        state.gl.getUniformiv = reinterpret_cast<decltype(state.gl.getUniformiv)>(entryPoints[5]);
        state.gl.getUniformBlockIndex
            = reinterpret_cast<decltype(state.gl.getUniformBlockIndex)>(entryPoints[6]);
    }
}

void onEglCreateContext(void* ctx, int flag)
{
    ImgdState& state = imgdState();
    // A context already in the table keeps its record, with its textures and tracker state; the
    // repeated creation is only logged.
    if (imgdFindContext(ctx)) {
        XLOGE(":::::::::: Creating same GL context again %p", ctx);
        return;
    }
    // Contexts made with another flag get no record, so the other hooks ignore them.
    if (flag != 1)
        return;
    auto context = std::make_shared<ImgdContext>();
    context->eglContext = ctx;
    GrApi* api = grGetApi();
    const char* package = api->contextPackageName ? api->contextPackageName(ctx) : nullptr;
    xstrPrintf(context->package, sizeof context->package, "%.255s", package ? package : "");
    // Array draws are searched for this one package only, compared without regard to case; indexed
    // draws are searched for every watched context.
    context->detectOnDrawArrays = xstrEqualsNoCase(context->package, "com.supercell.brawlstars");
    context->detectOnDrawElements = true;
    context->tracker = std::make_unique<ImgdImageTracker>();
    // Counting from creation keeps frames unarmed until the first interval has passed.
    context->tracker->lastArmUs = nowUs();
    context->tracker->shaderEmulation = imgdGetShaderEmulation(context->package);
    XLOGI(":::::::::: Enabling Image Detection for pkg = %s", context->package);
    std::lock_guard lock(state.contextsLock);
    // The record is complete before it enters the table, and the count rises after the insertion
    // under the same lock, so a draw that sees the new count also finds the record.
    state.contexts.emplace(ctx, std::move(context));
    state.contextsGeneration.fetch_add(1, std::memory_order_release);
}

// Raising the count makes the draw threads look the context up again. A thread that still keeps
// the old record holds it by shared pointer, so a draw in progress does not lose it.
void onEglDestroyContext(void* ctx)
{
    ImgdState& state = imgdState();
    std::lock_guard lock(state.contextsLock);
    state.contexts.erase(ctx);
    state.contextsGeneration.fetch_add(1, std::memory_order_release);
}

void onTexImage2D(void* ctx, unsigned target, int level, int internalFormat, int width, int height,
    int border, unsigned format, unsigned type, const void* pixels)
{
    auto context = tracked(ctx);
    if (!context || target != imgdgl::kTexture2D)
        return;
    // Computed before the lock is taken, so a large upload does not hold up draws or list updates
    // on other threads.
    uint32_t crc = imgdTextureCrc(width, height, format, type, pixels);
    std::lock_guard lock(imgdState().lock);
    // Replaces the record or makes a new one; the upload goes to the texture bound to the active
    // unit, so that name is the key.
    context->textures[activeUnitTexture(ctx)] = ImgdTrackedTexture { crc, format, type };
}

void onTexSubImage2D(void* ctx, unsigned target, int level, int xOffset, int yOffset, int width, int height,
    unsigned format, unsigned type, const void* pixels)
{
    auto context = tracked(ctx);
    if (!context || target != imgdgl::kTexture2D)
        return;
    unsigned texture = activeUnitTexture(ctx);
    std::lock_guard lock(imgdState().lock);
    auto record = context->textures.find(texture);
    // A partial upload only updates a texture already known from a bind or a full upload.
    if (record == context->textures.end())
        return;
    // The checksum covers just the pixels of this call, so after several partial uploads the
    // record holds that of the last piece.
    record->second = ImgdTrackedTexture { imgdTextureCrc(width, height, format, type, pixels), format, type };
}

void onBindTexture(void* ctx, unsigned target, unsigned)
{
    auto context = tracked(ctx);
    if (!context || target != imgdgl::kTexture2D)
        return;
    // The name is read back from the library's state instead of being taken from the hook's
    // argument.
    unsigned texture = activeUnitTexture(ctx);
    std::lock_guard lock(imgdState().lock);
    // An existing record keeps its checksum when the texture is bound again; a new one gives later
    // partial uploads something to update.
    context->textures.try_emplace(texture);
}

// Where the image's triangle is drawn, in percent of the screen.
bool position(const ImgdContext& context, ImgdDrawCall& draw, const ImgdImage& image,
    const int64_t triangle[3], double& x, double& y)
{
    ImgdVec4 mean;
    // The triangle was found through the texture coordinates, but its draw positions hold for the
    // vertex attribute too, since both readers use the same indices.
    if (image.vertexIndex < 0
        || !draw.reader(static_cast<unsigned>(image.vertexIndex)).average(triangle, mean))
        return false;
    ImgdVec4 clip = context.tracker->shaderEmulation(context, mean);
    XLOGD("shader return value control's percentage position (%.4f, %.4f)", clip.x, clip.y);
    // Clip coordinates run from -1 to 1 with y upwards, percentages from 0 to 100 with y
    // downwards: (0.5, 0.5) becomes (75, 25).
    x = (clip.x * 0.5 + 0.5) * 100;
    y = (0.5 - clip.y * 0.5) * 100;
    return true;
}

// Searches the draw for image i; true when found (and its position stored when wanted).
bool detectImage(
    const ImgdContext& context, ImgdImage& image, int i, unsigned texture, unsigned mode, ImgdDrawCall& draw)
{
    if (image.textureCoordCount != 2 || !image.textureCoord) {
        XLOGE("Error: Bad cfg. TextureCoordLen = %d. Image '%s' won't be detected\n", image.textureCoordCount,
            image.imageId ? image.imageId : "");
        return false;
    }
    if (image.textureIndex < 0)
        return false;
    draw.addTarget(static_cast<unsigned>(image.textureIndex), image.textureCoord);
    bool hasRect = image.vertexRectCount == 4 && image.vertexRect;
    // Without a shader emulation no screen position can be worked out, so the rectangle is ignored
    // and the texture match alone decides.
    bool wanted = (hasRect || image.positionWanted) && context.tracker->shaderEmulation;
    // Clears the position of an earlier frame, so a failed search does not leave it behind.
    if (wanted)
        image.foundX = image.foundY = 0;
    int64_t triangle[3];
    // Each pass goes on behind the last hit, because the readers in draw keep their cursors. This
    // lets a later copy of the same picture match when the first lies outside the rectangle.
    while (draw.findTriangle(mode, triangle)) {
        XLOGD("Found Image %d (%s) in texId %d\n", i, image.imageId, texture);
        if (!wanted)
            return true;
        double x = 0, y = 0;
        // Gives up on the whole draw, not just on this triangle.
        if (!position(context, draw, image, triangle, x, y))
            return false;
        // The rectangle is left, top, right, bottom in percent, and a point exactly on its border
        // does not match.
        if (hasRect
            && !imgdPointInRect(image.vertexRect[0], image.vertexRect[1], image.vertexRect[2],
                image.vertexRect[3], static_cast<float>(x), static_cast<float>(y)))
            continue;
        XLOGD("matched imageId = %s percentage position (%.4f%%, %.4f%%) ", image.imageId, x, y);
        image.foundX = x;
        image.foundY = y;
        return true;
    }
    return false;
}

void imageDetect(ImgdContext& context, bool isArrays, unsigned mode, int count, unsigned indexType,
    const void* indices, int first)
{
    ImgdState& state = imgdState();
    ImgdImageTracker& tracker = *context.tracker;
    // Once the frame has as many found ids as there are images, its remaining draws skip the
    // texture lookup and the search.
    if (!state.images || state.imageCount <= 0
        || static_cast<int>(tracker.foundIds.size()) >= state.imageCount)
        return;
    unsigned texture = 0;
    const ImgdTrackedTexture* bound = imgdSamplerTexture(context, texture);
    if (!bound)
        return;
    // Images beyond the tracker's capacity are not searched, which keeps i within matched.
    int limit = std::min(state.imageCount, kImgdTrackerCapacity);
    for (int i = 0; i < limit; ++i) {
        ImgdImage* image = state.images[i];
        // An image counts once per frame, and the checksum comparison spares the reading of
        // vertices for textures that cannot match.
        if (tracker.matched[i] || !image || image->textureCrc != bound->crc)
            continue;
        XLOGD("matched texCRC = %x\n", bound->crc);
        // Made anew for each image, so its search starts at the draw's first vertex and carries no
        // targets from the image before.
        ImgdDrawCall draw(context.eglContext, isArrays, indexType, indices, first, count);
        if (!detectImage(context, *image, i, texture, mode, draw))
            continue;
        tracker.matched[i] = 1;
        tracker.foundIds.emplace_back(image->imageId ? image->imageId : "");
        XLOGD("Matched Image %d (%s) in texId %d\n", i, image->imageId, texture);
    }
}

void onDraw(ImgdContext& context, bool isArrays, unsigned mode, int count, unsigned indexType,
    const void* indices, int first)
{
    // Tested before the lock, so draws in unarmed frames cost no locking.
    if (!context.tracker->armed || count < 0)
        return;
    ImgdState& state = imgdState();
    // Held through the search and the picker, since the image list is borrowed and
    // imgdUpdateTrackedImageInfo may replace it from another thread.
    std::lock_guard lock(state.lock);
    imageDetect(context, isArrays, mode, count, indexType, indices, first);
    imgdPickerOnDraw(context, isArrays, mode, count, indexType, indices, first);
}

void onDrawElements(void* ctx, unsigned mode, int count, unsigned indexType, const void* indices)
{
    ImgdContext* context = trackedForDraw(ctx);
    // Positions in an indexed draw count from the start of its index data, hence a first of 0.
    if (context && context->detectOnDrawElements)
        onDraw(*context, false, mode, count, indexType, indices, 0);
}

void onDrawArrays(void* ctx, unsigned mode, int first, int count)
{
    ImgdContext* context = trackedForDraw(ctx);
    // Index type 0 has no size, so the index reader treats positions, which begin at first, as
    // vertex indices.
    if (context && context->detectOnDrawArrays)
        onDraw(*context, true, mode, count, 0, nullptr, first);
}

void onFrameEnd(void* ctx)
{
    auto context = tracked(ctx);
    if (!context)
        return;
    ImgdState& state = imgdState();
    ImgdImageTracker& tracker = *context->tracker;
    std::vector<std::string> report;
    bool send = false;
    ImgdFoundImagesFn callback = nullptr;
    {
        std::lock_guard lock(state.lock);
        if (tracker.armed) {
            // Nothing is sent until an image has been found once; from then on every armed frame
            // reports, even with no ids, so the receiver learns that images have gone.
            if (tracker.reportedOnce || !tracker.foundIds.empty()) {
                tracker.reportedOnce = true;
                send = true;
                report = std::move(tracker.foundIds);
                XLOGD("Imap set tags. ntags = %d\n", static_cast<int>(report.size()));
            }
            // Both are cleared after every armed frame, reported or not, as a leftover match would
            // keep that image from being searched again.
            tracker.foundIds.clear();
            std::fill(std::begin(tracker.matched), std::end(tracker.matched), 0);
            imgdPickerOnFrameEnd();
            tracker.armed = false;
        }
        int64_t now = nowUs();
        // Arming happens only here, between frames, so a search covers a frame from its first
        // draw. It follows the disarming above, so one armed frame may directly follow another if
        // the interval has passed.
        if (now - tracker.lastArmUs > kImgdArmIntervalUs) {
            tracker.lastArmUs = now;
            tracker.armed = true;
        }
        callback = state.foundImages;
    }
    // Called after the lock is released, so the receiver may take the engine's lock or update the
    // image list without a deadlock.
    if (send && callback) {
        std::vector<const char*> ids;
        ids.reserve(report.size());
        for (const std::string& id : report)
            ids.push_back(id.c_str());
        // The pointers refer to strings in report, which live until this hook returns.
        callback(const_cast<char*>(""), ids.data(), static_cast<int>(ids.size()));
    }
}

} // namespace

// The bound texture's name is written to name even when null is returned. A checksum of 0 counts
// as unknown content, so a texture that was bound but never uploaded matches no image.
const ImgdTrackedTexture* imgdSamplerTexture(const ImgdContext& context, unsigned& name)
{
    name = boundTexture(context.eglContext, imgdGetSamplerTextureUnit(context));
    auto record = context.textures.find(name);
    return record == context.textures.end() || record->second.crc == 0 ? nullptr : &record->second;
}

ImgdState& imgdState()
{
    static ImgdState state;
    return state;
}

std::shared_ptr<ImgdContext> imgdFindContext(void* eglContext)
{
    ImgdState& state = imgdState();
    std::lock_guard lock(state.contextsLock);
    auto it = state.contexts.find(eglContext);
    return it == state.contexts.end() ? nullptr : it->second;
}

// The callback is stored even when hooks is null, so a call without a table can replace it alone.
void imgdRegisterRendererHooks(ImgdFoundImagesFn foundImages, GrHooks* hooks)
{
    {
        ImgdState& state = imgdState();
        std::lock_guard lock(state.lock);
        state.foundImages = foundImages;
    }
    if (!hooks)
        return;
    hooks->reserved0 = nullptr;
    hooks->onRendererInit = onRendererInit;
    hooks->onEglCreateContext = onEglCreateContext;
    hooks->onTexImage2D = onTexImage2D;
    hooks->onBindTexture = onBindTexture;
    hooks->onTexSubImage2D = onTexSubImage2D;
    hooks->onDrawElements = onDrawElements;
    hooks->onDrawArrays = onDrawArrays;
    hooks->onFrameEnd = onFrameEnd;
    hooks->onEglDestroyContext = onEglDestroyContext;
}

void imgdUpdateTrackedImageInfo(ImgdImage* const* images, int count, const char* package)
{
    XLOGI("xxxxxxxxxxxxxx number of images to track from IMAP = %d for pkgName = %s", count,
        package ? package : "");
    ImgdState& state = imgdState();
    std::lock_guard lock(state.lock);
    // The pointer and the count are kept consistent: a null list or a count of 0 or less leaves
    // null and 0. The array is borrowed, so it must stay valid until another call or a renderer
    // start replaces it.
    state.images = count > 0 ? images : nullptr;
    state.imageCount = images ? std::max(count, 0) : 0;
    xstrPrintf(state.package, sizeof state.package, "%.100s", package ? package : "");
}

// A null clock brings back the steady system clock.
void imgdSetClockForTest(int64_t (*clock)())
{
    imgdState().nowUs = clock;
}
