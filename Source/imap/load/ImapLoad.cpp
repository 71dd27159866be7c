// Loading and unloading a package's configuration: files, schemes, controls and images.
#include "imap/load/ImapLoad.h"

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "imap/Imap.h"
#include "imap/ImapContext.h"
#include "imap/ImapInbuilt.h"
#include "imap/ImapLoadPrim.h"
#include "imap/ImapSeams.h"
#include "imap/ImapSelect.h"
#include "imap/ImapShared.h"
#include "imap/ImapTouch.h"
#include "imap/key/ImapKeyOps.h"
#include "imap/lang/ImapScript.h"
#include "imgd/Imgd.h"
#include "utl/Utl.h"
#include "xpl/Xerr.h"
#include "xpl/Xlog.h"
#include "xpl/file/XfileRegular.h"

XLOG_MODULE(XLOG_MOD_IMAP);

namespace
{

// Package names with behaviour of their own.
constexpr const char* kBrawlPackage = "com.supercell.brawlstars";
constexpr const char* kFreeFirePrefix = "com.dts.freefire";
constexpr const char* kFoxNextPackage = "com.foxnextgames.m3";
constexpr size_t kMaxPackageName = 255;

using JsonDeleter = ImapJsonDeleter;

// Compares plain ASCII ranges instead of asking the locale, so bytes of accented or other
// non-ASCII letters are no letters in a package name.
bool isLetter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

// The parsed file, or null (logged) when it is missing, no regular file, too large or not JSON.
json_t* loadFile(const std::string& path)
{
    std::string bytes;
    if (int err = xfileReadRegular(path, bytes, kImapMaxCfgBytes); err != 0) {
        // Only the size refusal is logged for a failed read. Other errors stay quiet, as a package
        // without a user file is an ordinary case that goes on to the default file.
        if (err == XERR_FBIG)
            XLOGE("cfg %s is too large, more than %ld: refused", path.c_str(), kImapMaxCfgBytes);
        return nullptr;
    }
    json_error_t error;
    json_t* root = imapParseCfgText(bytes.data(), bytes.size(), &error);
    if (!root)
        XLOGI("cfg %s is not usable JSON: line %d, column %d: %s", path.c_str(), error.line, error.column,
            error.text);
    return root;
}

// Sets all three flags on each load, so none survives from the package before. The second matches
// any name that begins with the prefix, the other two only the exact name.
void setPackageFlags(ImapContext& ctx, const std::string& package)
{
    ctx.brawlFlag = package == kBrawlPackage;
    ctx.freeFireFlag = package.rfind(kFreeFirePrefix, 0) == 0;
    ctx.foxNextFlag = package == kFoxNextPackage;
}

// The first scheme whose "Selected" is true: 0 with it (null when none), or 22.
int selectedScheme(json_t* schemes, json_t** scheme)
{
    *scheme = nullptr;
    // Stops at the first selected scheme, so a malformed entry before it refuses the file while
    // one after it goes unnoticed.
    for (size_t i = 0; i < json_array_size(schemes); ++i) {
        json_t* candidate = json_array_get(schemes, i);
        if (!json_is_object(candidate)) {
            XLOGE("Unexpected json type %d, index %d\n", int(json_typeof(candidate)), int(i));
            return XERR_INVAL;
        }
        json_t* selected = json_object_get(candidate, "Selected");
        if (!selected || json_is_false(selected))
            continue;
        // Only true and false are accepted: a null, a number or a string as "Selected" refuses the
        // file.
        if (!json_is_true(selected)) {
            XLOGE("Unexpected type %d of Selected at index %d\n", int(json_typeof(selected)), int(i));
            return XERR_INVAL;
        }
        *scheme = candidate;
        return 0;
    }
    // Nothing selected is no error; callers must check the scheme pointer as well as the result.
    return 0;
}

} // namespace

std::string imapCfgDir()
{
    return utlGetDataDir() + "Engine/UserData/InputMapper/";
}

std::string imapCfgTextProblem(const char* bytes, size_t size)
{
    const XjsonScan scan = xjsonScan(std::string_view(bytes, size), kImapCfgJsonLimits);
    if (scan.verdict == XjsonVerdict::Fits)
        return {};
    return "refused unparsed: it " + xjsonScanProblem(scan, kImapCfgJsonLimits);
}

json_t* imapParseCfgText(const char* bytes, size_t size, json_error_t* error)
{
    // Refused the way the parser refuses a text, so every reader reports it as it reports those.
    if (const std::string problem = imapCfgTextProblem(bytes, size); !problem.empty()) {
        *error = {};
        // The text was never parsed, so there is no position to give; -1 marks that in both
        // fields.
        error->line = error->column = -1;
        // Both fields are fixed-size arrays in the Jansson struct: snprintf cuts a longer text
        // short and still ends it with a NUL.
        std::snprintf(error->source, sizeof error->source, "%s", "<text>");
        std::snprintf(error->text, sizeof error->text, "%s", problem.c_str());
        return nullptr;
    }
    // Jansson without flags: no byte-order mark, no raw control character or NUL in a text, no
    // lone surrogate, no integer beyond 64 bits, valid UTF-8 only.
    return json_loadb(bytes, size, 0, error);
}

// Walks the name once, with segmentStart telling whether a letter must come next. "com.a_1"
// passes; "com..a" fails at the second dot, "com.1a" at the digit, and a slash fails anywhere, so
// the name cannot add a directory to the path.
bool imapIsValidPackageName(const std::string& package)
{
    if (package.empty() || package.size() > kMaxPackageName)
        return false;
    bool segmentStart = true;
    for (char c : package) {
        if (c == '.') {
            if (segmentStart)
                return false;
            segmentStart = true;
        } else if (segmentStart ? isLetter(c) : (isLetter(c) || isDigit(c) || c == '_')) {
            segmentStart = false;
        } else {
            return false;
        }
    }
    // Still true after a trailing dot, so "com." is refused here, after the loop has accepted each
    // character.
    return !segmentStart;
}

namespace
{

// The parsed user file, else the default file, else null.
json_t* readCfgJson(const std::string& package)
{
    const std::string name = package + ".cfg";
    const std::string dir = imapCfgDir();
    const std::string userPath = dir + "UserFiles/" + name;
    const std::string builtInPath = dir + name;
    // The user file comes first. One that exists but is too large or not usable JSON yields null
    // just like a missing one, so the default file is tried then too.
    for (const std::string& path : { userPath, builtInPath }) {
        if (json_t* root = loadFile(path)) {
            XLOGI("package %s: using cfg %s", package.c_str(), path.c_str());
            return root;
        }
    }
    return nullptr;
}

// ImapReadGameControls normally ends with ImapSelectControls; without a file it never runs, so the
// call is made here instead.
void noUsableCfg(const std::string& package)
{
    ImapSelectControls();
    XLOGI("package %s: No usable cfg", package.c_str());
}

} // namespace

// A failure here also runs ImapSelectControls, a step that imapReadCfgFile leaves to
// imapLoadCfgRead, where the lock is held.
json_t* imapLoadJsonFromFile(const std::string& package)
{
    json_t* root = readCfgJson(package);
    if (!root)
        noUsableCfg(package);
    return root;
}

ImapCfgFile imapReadCfgFile(const std::string& package)
{
    ImapCfgFile file;
    file.package = package;
    // The name becomes a file name: only the package grammar may reach the file system.
    file.validName = imapIsValidPackageName(package);
    // For a refused name the root stays null, as it does when no file was usable; validName is
    // what lets imapLoadCfgRead tell the two apart.
    if (file.validName)
        file.root.reset(readCfgJson(package));
    return file;
}

int imapLoadCfgRead(const ImapCfgFile& file)
{
    ImapContext& ctx = imapCtx();
    if (!ctx.initialized)
        return XERR_NOENT;
    // Stays -1 when the name is valid but no file was usable, which keeps that case apart from 0
    // and from the XERR codes.
    int result = -1;
    {
        // imapUnloadCfg and imapLoadCfgFromJson lock ctx.lock again on this thread, so it has to
        // remain a recursive lock.
        ImapLockGuard lock(ctx.lock);
        imapUnloadCfg();
        // Set before loading, because the loader's log lines and the image list handed to image
        // detection use ctx.package.
        ctx.package = file.package;
        setPackageFlags(ctx, file.package);
        if (!file.validName) {
            XLOGE("package %s: not a valid package name, no cfg read", file.package.c_str());
            result = XERR_INVAL;
        } else if (file.root) {
            result = imapLoadCfgFromJson(file.root.get());
        } else {
            noUsableCfg(file.package);
        }
        // Runs after each of the three outcomes, a refused name or file included, and before the
        // lock is released.
        ImapLoadInbuiltConfig();
    }
    return result;
}

int imapLoadCfg(const std::string& package)
{
    if (!imapCtx().initialized)
        return XERR_NOENT;
    // The file is read before imapLoadCfgRead takes the lock and freed at the end of this
    // function, after the lock is gone, so neither the parse nor the release of a large document
    // holds up the engine.
    const ImapCfgFile file = imapReadCfgFile(package);
    return imapLoadCfgRead(file);
}

// Returns 0 whatever the load gave; a caller that needs the outcome has to use imapLoadCfg.
int imapReloadCfg(const std::string& package)
{
    imapLoadCfg(package);
    return 0;
}

// Does not unload anything itself: imapLoadCfgRead calls imapUnloadCfg first. Controls are read
// before images, and an error in the controls leaves the images unread.
int imapLoadCfgFromJson(json_t* root)
{
    ImapContext& ctx = imapCtx();
    ImapLockGuard lock(ctx.lock);
    if (!json_is_object(root) || ImapCheckParserVersion(root) != 0)
        return XERR_INVAL;
    json_t* schemes = json_object_get(root, "ControlSchemes");
    if (!schemes) {
        XLOGE("Object \"ControlSchemes\" not found\n");
        return 0;
    }
    if (!json_is_array(schemes)) {
        XLOGE("Unexpected json type %d for object \"ControlSchemes\"\n", int(json_typeof(schemes)));
        return XERR_INVAL;
    }
    if (json_array_size(schemes) > kImapMaxSchemesPerFile) {
        XLOGE("package %s: the cfg holds %zu schemes, more than %zu: refused", ctx.package.c_str(),
            json_array_size(schemes), kImapMaxSchemesPerFile);
        return XERR_INVAL;
    }
    json_t* scheme = nullptr;
    // With no scheme selected err is 0, so this returns success and loads no control.
    if (int err = selectedScheme(schemes, &scheme); err != 0 || !scheme)
        return err;
    if (int err = ImapReadGameControls(scheme); err != 0)
        return err;
    // With detection off "Images" is not even looked up, so a scheme without that member still
    // loads.
    if (ctx.imageDetectionOff)
        return 0;
    // ImapLoadImage checks each id against ctx.exprImageNames to set positionWanted, so the names
    // must be in that set before this call.
    return ImapReadImages(scheme);
}

int ImapReadGameControls(json_t* scheme)
{
    ImapContext& ctx = imapCtx();
    json_t* controls = json_object_get(scheme, "GameControls");
    if (!controls) {
        XLOGE("Object \"GameControls\" not found\n");
        return XERR_INVAL;
    }
    if (!json_is_array(controls)) {
        XLOGE("Unexpected json type %d for object \"GameControls\"\n", int(json_typeof(controls)));
        return XERR_INVAL;
    }
    if (json_array_size(controls) > kImapMaxControlsPerScheme) {
        XLOGE("package %s: the selected scheme holds %zu controls, more than %zu: refused",
            ctx.package.c_str(), json_array_size(controls), kImapMaxControlsPerScheme);
        return XERR_INVAL;
    }
    for (size_t i = 0; i < json_array_size(controls); ++i) {
        json_t* control = json_array_get(controls, i);
        if (!json_is_object(control)) {
            XLOGE("Unexpected json type %d, index %d\n", int(json_typeof(control)), int(i));
            return XERR_INVAL;
        }
        // Stops at the first control that fails. Those before it stay loaded, and the tag,
        // placement and selection steps below are skipped.
        if (int err = ImapLoadPrimitive(control, int64_t(i)); err != 0)
            return err;
    }
    ctx.activeTags.clear();
    // The overlay shows the loaded controls whether or not image detection runs.
    ctx.placements.assign(ctx.primitives.size(), ImapControlPlacement {});
    // Comes last, so it runs with the full list, no active tag and one default placement per
    // primitive, the builtin ones kept by imapUnloadCfg included.
    ImapSelectControls();
    return 0;
}

int ImapReadImages(json_t* scheme)
{
    ImapContext& ctx = imapCtx();
    json_t* images = json_object_get(scheme, "Images");
    if (!images) {
        XLOGE("Object \"Images\" not found\n");
        return XERR_INVAL;
    }
    if (!json_is_array(images)) {
        XLOGE("Unexpected json type %d for object \"Images\"\n", int(json_typeof(images)));
        return XERR_INVAL;
    }
    for (size_t i = 0; i < json_array_size(images); ++i) {
        json_t* image = json_array_get(images, i);
        if (!json_is_object(image)) {
            XLOGE(
                "Unexpected json type %d, index %d for object \"Images\"\n", int(json_typeof(image)), int(i));
            // An entry that is no object fails the whole read, unlike an object ImapLoadImage
            // refuses, which ends the loop below and still returns 0.
            ImapClearImages();
            return XERR_INVAL;
        }
        if (ImapLoadImage(image, int64_t(i)) != 0) {
            // One bad image disables detection for the scheme; its controls stay.
            ImapClearImages();
            break;
        }
    }
    // Image detection gets pointers to records the context owns, which is why ImapClearImages
    // withdraws them before freeing. After a bad image the list is empty and the count passed is
    // 0.
    imgdUpdateTrackedImageInfo(ctx.images.data(), int(ctx.images.size()), ctx.package.c_str());
    return 0;
}

int imapUnloadCfg()
{
    ImapContext& ctx = imapCtx();
    ImapLockGuard lock(ctx.lock);
    // Has to run first, while ctx.primitives still holds each control; the loop below moves the
    // builtin ones out.
    ImapGenerateFakeKeyUps();
    std::vector<ImapPrimitivePtr> kept;
    // Builtin primitives move to kept in their old order, leaving empty pointers behind. Nothing
    // may walk ctx.primitives until kept replaces it below.
    for (ImapPrimitivePtr& primitive : ctx.primitives) {
        if (primitive->builtin) {
            kept.push_back(std::move(primitive));
            continue;
        }
        primitive->unload();
    }
    // These are reset while the unloaded primitives are still in the list; the assignment to
    // ctx.primitives below lets go of them.
    ctx.exclusiveActive.clear();
    ctx.mobaSkillCapture = nullptr;
    ctx.mobaDpadCapture = nullptr;
    ctx.orientationSequences = {};
    ctx.primitives = std::move(kept);
    ImapClearImages();
    imapTPLiftAll();
    // The slot numbers are forgotten only after imapTPLiftAll has run; from here on they name no
    // touch.
    ctx.mouseTouchSlot = -1;
    ctx.sourceTouchSlots = { -1, -1, -1, -1 };
    ctx.pointTouchSlots.clear();
    ctx.zoomOverride = ctx.scrollOverride = ctx.mouseZoomOverride = false;
    ctx.mouseTouch = true;
    ctx.mouseZoomActive = false;
    ctx.freeLookState = 0;
    // Partner keys, tags and found images belong to the configuration that is going away.
    ctx.keyPairs.clear();
    ctx.activeTags.clear();
    ctx.foundImages.clear();
    ctx.placements.clear();
    const ImapFrontEndHooks hooks = imapFrontEndHooks();
    if (hooks.showCursor)
        hooks.showCursor(true);
    // Called after placements was cleared, so the overlay is handed an empty list. Either hook may
    // be unset.
    if (hooks.requestOverlayRefresh)
        hooks.requestOverlayRefresh(ctx.placements);
    return 0;
}

// Tells two kinds of failure apart: a text that is no JSON object with a "Commands" array returns
// an error with *failed at 0, while commands that ImapScriptLoadCmds refuses also set it to 1.
// errorIndex is not written here, only passed on to that call.
int imapValidateScriptCommands(const char* text, int* errorIndex, int* failed)
{
    if (!failed)
        return XERR_INVAL;
    if (!text) {
        XLOGE("cmdObj passed is NULL!");
        return XERR_INVAL;
    }
    *failed = 0;
    ImapLockGuard lock(imapCtx().lock);
    json_error_t error;
    // Declared after the lock guard, so the document is freed before the lock is released.
    std::unique_ptr<json_t, JsonDeleter> root { json_loads(text, 0, &error) };
    if (!root) {
        XLOGE("Failed loading json string, err line %d, column %d, position %d, source %s, text %s\n",
            error.line, error.column, error.position, error.source, error.text);
        return XERR_INVAL;
    }
    if (!json_is_object(root.get())) {
        XLOGE("Invalid json type %d for input cmd obj", int(json_typeof(root.get())));
        return XERR_INVAL;
    }
    json_t* commands = json_object_get(root.get(), "Commands");
    if (!commands) {
        XLOGE("Couldn't find object Commands");
        return XERR_INVAL;
    }
    if (!json_is_array(commands)) {
        XLOGE("Invalid json type %d for Commands array", int(json_typeof(commands)));
        return XERR_INVAL;
    }
    const int err = ImapScriptLoadCmds(commands, nullptr, true, errorIndex);
    if (err != 0)
        *failed = 1;
    return err;
}
