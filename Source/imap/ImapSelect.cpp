// Control selection, the active tags and the found-images callback.
#include "imap/ImapSelect.h"

#include <cmath>

#include "imap/Imap.h"
#include "imap/ImapContext.h"
#include "imap/ImapSeams.h"
#include "xpl/Xlog.h"

// Decides which loaded controls are enabled and where they sit, from the active tags and the
// images found on screen. imapSetTags takes a new set of image ids, replaces the old images and
// their tags, runs the start conditions and then calls ImapSelectControls, which evaluates the
// enable conditions, moves coordinates and passes the placements to the front end. All of this
// state lives in the shared ImapContext. Those two functions take the engine lock; the tag and
// image helpers take none and rely on their caller for it.
XLOG_MODULE(XLOG_MOD_IMAP);

namespace
{

constexpr double kPositionEpsilon = 1e-5;

// Returns a reference so the caller can write the chosen member directly. IMAP_PLACE_NONE would
// land on the main position, so callers must filter it out first.
double& placementField(ImapControlPlacement& placement, ImapPlacementPoint point, bool y)
{
    switch (point) {
    case IMAP_PLACE_LOOK_AROUND:
        return y ? placement.lookAroundY : placement.lookAroundX;
    case IMAP_PLACE_SHOOT:
        return y ? placement.shootY : placement.shootX;
    case IMAP_PLACE_CANCEL:
        return y ? placement.cancelY : placement.cancelX;
    default:
        return y ? placement.y : placement.x;
    }
}

// Moves the primitive's coordinate pairs and fills its placement record.
void placeControl(ImapPrimitive* primitive, ImapControlPlacement& placement, bool followImages)
{
    // Records are reused by every selection, so old values are cleared first; a control that
    // reports no position then shows -1, -1.
    placement = {};
    // A control with an enable condition is listed as selected when enabled. One without a
    // condition is selected whatever its enabled flag says, except the type that sends original
    // keys.
    placement.selected
        = primitive->enableCondition ? primitive->enabled : primitive->type != IMAP_PRIM_SEND_ORIGINAL_KEYS;
    placement.x = placement.y = -1;
    std::vector<ImapCoordPair> pairs;
    primitive->coordPairs(pairs);
    for (const ImapCoordPair& pair : pairs) {
        // A pair marked IMAP_PLACE_NONE can still follow its image below; it is just not written
        // to the record.
        const bool reported = pair.point != IMAP_PLACE_NONE;
        if (reported) {
            placementField(placement, pair.point, false) = *pair.x;
            placementField(placement, pair.point, true) = *pair.y;
        }
        if (!followImages)
            continue;
        // The call has two results: it moves the control's own coordinate to image plus offset,
        // and returns the bare image position. With an image at 40 and an offset of 5 the control
        // goes to 45 while the placement reports 40.
        const double foundX = pair.xExpr ? ImapExprImageCoord(pair.x, pair.xExpr->vars, 'X') : *pair.x;
        const double foundY = pair.yExpr ? ImapExprImageCoord(pair.y, pair.yExpr->vars, 'Y') : *pair.y;
        if (reported) {
            placementField(placement, pair.point, false) = foundX;
            placementField(placement, pair.point, true) = foundY;
        }
    }
    primitive->completePlacement(placement);
}

void requestOverlayRefresh()
{
    const ImapFrontEndHooks hooks = imapFrontEndHooks();
    if (hooks.requestOverlayRefresh)
        hooks.requestOverlayRefresh(imapCtx().placements);
}

} // namespace

void ImapActivateTag(const char* tag)
{
    if (!tag) {
        XLOGE("No tag passed in %s", "ImapActivateTag");
        return;
    }
    ImapContext& ctx = imapCtx();
    // An active tag keeps the position it was first given. To refresh it, the tag must be
    // deactivated and activated again, as imapSetTags does.
    if (ctx.activeTags.count(tag)) {
        XLOGI("Tag %s already exists", tag);
        return;
    }
    ImapFoundPosition position;
    const auto image = ctx.imagesById.find(tag);
    if (image != ctx.imagesById.end())
        position = { image->second->foundX, image->second->foundY };
    ctx.activeTags[tag] = position;
}

void ImapDeactivateTag(const char* tag)
{
    if (!tag) {
        XLOGE("No tag passed in %s", "ImapDeactivateTag");
        return;
    }
    if (imapCtx().activeTags.erase(tag) == 0)
        XLOGI("Tag %s doesn't exists in current tag set", tag);
}

bool ImapTagMatch(const ImapPrimitive* primitive)
{
    const ImapContext& ctx = imapCtx();
    // Every tag of the control must be active; a control without tags matches.
    for (const std::string& tag : primitive->tags) {
        if (!ctx.activeTags.count(tag)) {
            XLOGD("Tag matched: false");
            return false;
        }
    }
    return true;
}

int ImapSelectControls()
{
    ImapContext& ctx = imapCtx();
    if (!ctx.initialized)
        return 0;
    ImapLockGuard lock(ctx.lock);
    XLOGD("ImapSelectControls called..");
    // Counts loaded controls only, to stay in step with the placements. With a loaded, an inbuilt
    // and another loaded control, the loaded ones use records 0 and 1.
    size_t index = 0;
    for (size_t i = 0; i < ctx.primitives.size(); ++i) {
        ImapPrimitive* primitive = ctx.primitives[i].get();
        if (primitive->inbuilt)
            continue;
        if (primitive->enableCondition) {
            const bool enabled = ImapEvalCondition(primitive->enableCondition.get(), ctx.activeTags);
            XLOGD("%s: Prim %d enabled %d", "ImapSelectControls", int(index), int(enabled));
            const bool was = primitive->enabled;
            primitive->enabled = enabled;
            // Called on a change only, after the new flag is stored, so the callback sees the
            // current state.
            if (was != enabled && primitive->onActivate)
                primitive->onActivate(primitive, enabled);
        }
        if (index < ctx.placements.size())
            placeControl(primitive, ctx.placements[index], !ctx.imageDetectionOff);
        ++index;
    }
    // Sent once after the loop, when all records are filled. The engine lock is still held here,
    // so the hook must not wait for a thread that needs it.
    requestOverlayRefresh();
    XLOGD("Exit %s", "ImapSelectControls");
    return 0;
}

bool ImapSameFoundImages(const char* const* tags, int count)
{
    const ImapContext& ctx = imapCtx();
    // The count is compared with all active tags, so a tag that is active without being among the
    // passed images makes the sets differ.
    if (size_t(count) != ctx.activeTags.size())
        return false;
    for (int i = 0; i < count; ++i) {
        if (!tags[i])
            return false;
        const auto tag = ctx.activeTags.find(tags[i]);
        const auto image = ctx.imagesById.find(tags[i]);
        if (tag == ctx.activeTags.end() || image == ctx.imagesById.end())
            return false;
        // Tolerates rounding noise: 40 and 40.000001 are the same place, 40 and 40.001 are not.
        if (std::fabs(tag->second.x - image->second->foundX) > kPositionEpsilon
            || std::fabs(tag->second.y - image->second->foundY) > kPositionEpsilon)
            return false;
    }
    return true;
}

double ImapExprImageCoord(double* coordinate, const std::vector<ImapExprVar>& vars, char axis)
{
    const ImapContext& ctx = imapCtx();
    // The order of the variables matters: the first one with a found image and a usable position
    // wins, and the rest are not looked at.
    for (const ImapExprVar& var : vars) {
        if (!ctx.foundImages.count(var.name))
            continue;
        const auto image = ctx.imagesById.find(var.name);
        if (image == ctx.imagesById.end())
            continue;
        const double found = axis == 'X' ? image->second->foundX : image->second->foundY;
        // Zero is a position not known yet; one that is no number (a degenerate draw) or that
        // the offset carries beyond any number has no place either, and the control stays put.
        if (std::fabs(found) < kPositionEpsilon || !std::isfinite(found + var.offset))
            continue;
        *coordinate = found + var.offset;
        return found;
    }
    return *coordinate;
}

void ImapNoteExprImages(const std::vector<ImapExprVar>& vars)
{
    for (const ImapExprVar& var : vars)
        imapCtx().exprImageNames.insert(var.name);
}

void imapSetTags(void* context, const char* const* tags, int count)
{
    ImapContext& ctx = imapCtx();
    if (!ctx.initialized)
        return;
    ImapLockGuard lock(ctx.lock);
    if (ctx.state == IMAP_STATE_OFF)
        return;
    // Must come before the comparison, which indexes the array. A null array or negative count
    // then means no images, which drops the earlier ones.
    if (count < 0 || (count > 0 && !tags))
        count = 0;
    if (ImapSameFoundImages(tags, count)) {
        XLOGD("Same tags and there are active images...exiting");
        return;
    }
    // Old image tags go first, even for images found again, because ImapActivateTag would
    // otherwise keep their old positions. Only activeTags is changed in this loop; foundImages is
    // cleared after it, so the iteration stays valid.
    for (const auto& [id, position] : ctx.foundImages) {
        if (ctx.activeTags.count(id))
            ImapDeactivateTag(id.c_str());
    }
    ctx.foundImages.clear();
    for (int i = 0; i < count; ++i) {
        if (!tags[i])
            continue;
        const auto image = ctx.imagesById.find(tags[i]);
        if (image == ctx.imagesById.end())
            continue;
        ctx.foundImages.emplace(tags[i], ImapFoundPosition { image->second->foundX, image->second->foundY });
        XLOGD("images: %s", tags[i]);
        ImapActivateTag(tags[i]);
    }
    for (size_t i = 0; i < ctx.primitives.size(); ++i) {
        ImapPrimitive* primitive = ctx.primitives[i].get();
        if (primitive->inbuilt || !primitive->startCondition || !primitive->onImageDetect)
            continue;
        // The start condition looks at found images only, whereas the enable condition looks at
        // all active tags. The result is stored before onImageDetect, which runs whether or not it
        // was met.
        primitive->startConditionMet = ImapEvalCondition(primitive->startCondition.get(), ctx.foundImages);
        if (primitive->startConditionMet)
            primitive->enabled = ImapEvalCondition(primitive->enableCondition.get(), ctx.activeTags);
        primitive->onImageDetect(primitive, tags, count);
    }
    // Runs with the lock held and takes it again inside, so the engine lock must allow re-entry by
    // its owner.
    ImapSelectControls();
}
