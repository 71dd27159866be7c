// Image detection's state: the watched GL contexts with their textures and image trackers,
// the tracked images of the input mapping engine, and the picker.
//
// Locks: the context table has a lock of its own (contexts come and go on render threads
// while others look theirs up; it is never held while calling out). The image-detection lock
// (recursive) guards the tracked images, every tracker's results and the picker; the input
// mapping engine takes its own lock before it, and the found-images callback runs without it.
#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "imgd/Imgd.h"
#include "imgd/ImgdDraw.h"
#include "imgd/ImgdGl.h"

constexpr int kImgdTrackerCapacity = 200;
constexpr int64_t kImgdArmIntervalUs = 200000;

struct ImgdTrackedTexture {
    uint32_t crc = 0; // 0: unknown
    uint32_t format = 0;
    uint32_t type = 0;
};

struct ImgdImageTracker {
    // Ids of the images found in the armed frame, in finding order (copies: the engine may
    // free its records between a find and the report).
    std::vector<std::string> foundIds;
    uint8_t matched[kImgdTrackerCapacity] = {};
    bool armed = false;
    int64_t lastArmUs = 0;
    bool reportedOnce = false;
    ImgdShaderEmulation shaderEmulation = nullptr;
};

struct ImgdContext {
    std::map<unsigned, ImgdTrackedTexture> textures;
    char package[256] = {};
    void* eglContext = nullptr;
    bool detectOnDrawArrays = false;
    bool detectOnDrawElements = true;
    std::unique_ptr<ImgdImageTracker> tracker;
};

struct ImgdState {
    std::mutex contextsLock;
    std::map<void*, std::shared_ptr<ImgdContext>> contexts;
    // Counts the table's changes (under contextsLock): a thread's kept lookup is current while
    // the count it was made at is.
    std::atomic<uint64_t> contextsGeneration { 1 };

    std::recursive_mutex lock; // the image-detection lock
    ImgdFoundImagesFn foundImages = nullptr;
    ImgdGlFunctions gl;
    std::string pickedImageDir;
    std::map<std::string, std::string> samplerNames;
    ImgdImage* const* images = nullptr;
    int imageCount = 0;
    char package[101] = {};

    // Picker.
    float* pickX = nullptr;
    float* pickY = nullptr;
    bool pickRequested = false;
    bool pickArmed = false;
    bool pickAnswered = false;
    float pickedU = 0, pickedV = 0;
    std::condition_variable_any pickDone;

    // The wall clock in microseconds; tests hand in their own.
    int64_t (*nowUs)() = nullptr;
};

ImgdState& imgdState();
// The context's record, or null when the context is not watched.
std::shared_ptr<ImgdContext> imgdFindContext(void* eglContext);

// ---- Per-package tables and shader emulation ------------------------------------------------

// Fills the package -> sampler uniform table.
void imgdInitSamplerNameTable();
// The package's emulation (case-insensitive, first match), or null.
ImgdShaderEmulation imgdGetShaderEmulation(const std::string& package);
// The texture unit the package's sampler uniform names in the current program; 0 without one.
int imgdGetSamplerTextureUnit(const ImgdContext& context);
ImgdVec4 imgdNormalizedScreenPositionGroupA(const ImgdContext& context, const ImgdVec4& position);
ImgdVec4 imgdNormalizedScreenPositionGroupB(const ImgdContext& context, const ImgdVec4& position);
ImgdVec4 imgdNormalizedScreenPositionBrawlStars(const ImgdContext& context, const ImgdVec4& position);

// ---- Picker ----------------------------------------------------------------------------------

// With the image-detection lock held, in an armed frame: after detection in a draw, and at
// the frame's end.
void imgdPickerOnDraw(const ImgdContext& context, bool isArrays, unsigned mode, int count, unsigned indexType,
    const void* indices, int first);
void imgdPickerOnFrameEnd();
// The bound texture of the package's sampler unit and its record (null without a checksum).
const ImgdTrackedTexture* imgdSamplerTexture(const ImgdContext& context, unsigned& name);

// ---- Textures --------------------------------------------------------------------------------

// CRC-32 (zlib) of width x height pixels of the format and type; 0 for no pixels.
uint32_t imgdTextureCrc(int width, int height, unsigned format, unsigned type, const void* pixels);
// Writes the texture bound on the active unit as "CRC_0x<crc>_<w>X<h>.png" in the picked-image folder.
void imgdDumpTexture(const ImgdContext& context, unsigned texture);
