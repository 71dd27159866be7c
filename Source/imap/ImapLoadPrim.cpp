// ImapLoadPrimitive: the control-type table, the common keys, and events and points.
#include "imap/ImapLoadPrim.h"

#include <new>

#include "imap/ImapContext.h"
#include "imap/aim/ImapEdgeScroll.h"
#include "imap/aim/ImapFreeLook.h"
#include "imap/aim/ImapMobaDpad.h"
#include "imap/aim/ImapMobaSkill.h"
#include "imap/aim/ImapPan.h"
#include "imap/aim/ImapScroll.h"
#include "imap/aim/ImapZoom.h"
#include "imap/ctl/ImapCallback.h"
#include "imap/ctl/ImapDpad.h"
#include "imap/ctl/ImapGenericSwipe.h"
#include "imap/ctl/ImapKeyEvent.h"
#include "imap/ctl/ImapKeyForward.h"
#include "imap/ctl/ImapRaw.h"
#include "imap/ctl/ImapRotate.h"
#include "imap/ctl/ImapStateControl.h"
#include "imap/ctl/ImapSwipe.h"
#include "imap/ctl/ImapTap.h"
#include "imap/ctl/ImapTilt.h"
#include "imap/key/ImapKeyOps.h"
#include "imap/lang/ImapScriptCfg.h"
#include "xpl/Xerr.h"
#include "xpl/Xlog.h"
#include "xpl/Xstr.h"

// Turns one JSON control object into a typed primitive: the "Type" text picks a table row, the
// row's loader creates the record and reads its own keys, and then the keys common to all types
// are read. imapBuildPrimitive runs these steps and hands out the record only when all succeed;
// ImapLoadPrimitive also appends it to the engine. The rest are helpers for reading event lists
// and for adjusting point coordinates. JSON values obtained here are borrowed from the parsed
// tree, so they are not released and the tree must outlive the call.
XLOG_MODULE(XLOG_MOD_IMAP);

namespace
{

// Helpers log under this name too, so their lines appear as part of one load.
constexpr const char* kLoadPrimitive = "ImapLoadPrimitive";

// Packages whose controls were placed for a 16:9 window: their X is stretched to a wider one.
constexpr const char* kWideWindowPackages[] = { "com.riotgames.league.wildrift" };

} // namespace

// Built on the first call and kept until exit, so row pointers from the lookups below stay valid
// and are not freed. A new type needs a row here, or a file naming it is skipped without an error.
const std::vector<ImapTypeRow>& imapTypeRows()
{
    // clang-format off
    static const std::vector<ImapTypeRow> rows = {
        { "Tap", IMAP_PRIM_TAP, "Memory allocation for tap config failed\n", imapTapLoad },
        { "TapRepeat", IMAP_PRIM_TAP_REPEAT, "Memory allocation for tap config failed\n", imapTapRepeatLoad },
        { "Swipe", IMAP_PRIM_SWIPE, "Memory allocation for Swipe config failed\n", imapSwipeLoad },
        { "GenericSwipe", IMAP_PRIM_GENERIC_SWIPE, "Memory allocation for Generic Swipe config failed\n",
            imapGenericSwipeLoad },
        { "Scroll", IMAP_PRIM_SCROLL, "Memory allocation for Scroll config failed\n", imapScrollLoad },
        { "Dpad", IMAP_PRIM_DPAD, "Memory allocation for DPAD config failed\n", imapDpadLoad },
        { "Pan", IMAP_PRIM_PAN, "Memory allocation for Pan config failed\n", imapPanLoad },
        { "Rotate", IMAP_PRIM_ROTATE, "Memory allocation for Rotate config failed\n", imapRotateLoad },
        { "Zoom", IMAP_PRIM_ZOOM, "Memory allocation for Zoom config failed\n", imapZoomLoad },
        { "MouseZoom", IMAP_PRIM_MOUSE_ZOOM, "Memory allocation for Zoom config failed\n",
            imapMouseZoomLoad },
        { "Tilt", IMAP_PRIM_TILT, "Memory allocation for Tilt config failed\n", imapTiltLoad },
        { "MOBADpad", IMAP_PRIM_MOBA_DPAD, "Memory allocation for MOBA config failed\n", imapMobaDpadLoad },
        { "MOBASkill", IMAP_PRIM_MOBA_SKILL, "Memory allocation for MOBA config failed\n",
            imapMobaSkillLoad },
        { "Raw", IMAP_PRIM_RAW, "Memory allocation for sequence config failed\n", imapRawLoad },
        { "KeyInput", IMAP_PRIM_KEY_INPUT, "Memory allocation for KeyInput config failed\n",
            imapKeyInputLoad },
        { "SendOriginalKeys", IMAP_PRIM_SEND_ORIGINAL_KEYS,
            "Memory allocation for SendOriginalKeys config failed\n", imapSendOriginalKeysLoad },
        { "DontForwardKeys", IMAP_PRIM_DONT_FORWARD_KEYS,
            "Memory allocation for DontForwardKeys config failed\n", imapDontForwardKeysLoad },
        { "KeyEvent", IMAP_PRIM_KEY_EVENT, "Memory allocation for KeyEvent config failed\n",
            imapKeyEventLoad },
        { "FreeLook", IMAP_PRIM_FREE_LOOK, "Memory allocation for FreeLok config failed\n",
            imapFreeLookLoad },
        { "State", IMAP_PRIM_STATE, "Memory allocation for State config failed\n", imapStateLoad },
        { "Script", IMAP_PRIM_SCRIPT, "Memory allocation for Script config failed\n", imapScriptLoad },
        { "EdgeScroll", IMAP_PRIM_EDGE_SCROLL, "Memory allocation for EdgeScroll config failed\n",
            imapEdgeScrollLoad },
        { "Alias", IMAP_PRIM_ALIAS, "Memory allocation for Alias config failed\n", imapAliasLoad },
        { "Callback", IMAP_PRIM_CALLBACK, "Memory allocation for callback config failed\n",
            imapCallbackLoad },
    };
    // clang-format on
    return rows;
}

const ImapTypeRow* imapTypeRowNamed(const char* typeName)
{
    for (const ImapTypeRow& row : imapTypeRows()) {
        if (xstrEqualsNoCase(typeName, row.typeName))
            return &row;
    }
    return nullptr;
}

const ImapTypeRow* imapTypeRowOf(ImapPrimitiveType type)
{
    for (const ImapTypeRow& row : imapTypeRows()) {
        if (row.type == type)
            return &row;
    }
    return nullptr;
}

// Keeps a point at its distance from the nearer anchor edge when the window is not 16:9. In a
// 2400x1080 window the ratio is 1.25: an X of 20 becomes 16, measured from the left edge, and 90
// becomes 92, measured from the right. A 16:9 window gives a ratio of 1 and changes nothing.
double imapWideWindowX(double x)
{
    const ImapContext& ctx = imapCtx();
    bool wide = false;
    // The whole package name must match; a prefix is not enough.
    for (const char* package : kWideWindowPackages)
        wide = wide || ctx.package == package;
    // Without a window height there is no ratio to correct by.
    if (!wide || ctx.glHeight <= 0 || ctx.glWidth <= 0)
        return x;
    const double ratio = double(ctx.glWidth) / double(ctx.glHeight) * 0.5625;
    // Values up to 25 hang on the left edge and all others on the right, so 50 at a ratio of 1.25
    // becomes 60. A negative X stays negative, which keeps the "not placed" mark readable
    // afterwards.
    const double corrected = x <= 25 ? x / ratio : 100 - (100 - x) / ratio;
    IMAP_LOG_AS(XLOG_LEVEL_D, kLoadPrimitive, "Old val %lf, new val %lf\n", x, corrected);
    return corrected;
}

int imapReadWideX(const ImapCfgRead& reader, double& x)
{
    if (int err = reader.number("X", x); err != 0)
        return err;
    // Applied to whatever x holds after a successful read. It must run only once per value, since
    // a corrected X would be shifted again.
    x = imapWideWindowX(x);
    return 0;
}

void imapUnplacedPoint(
    const ImapCfgRead& reader, const char* xKey, double& x, double& y, double defaultX, double defaultY)
{
    // One negative coordinate is enough to replace both: (-1, 40) takes both defaults and the 40
    // is lost. Zero counts as placed.
    if (!(x < 0 || y < 0))
        return;
    // Logged first because the assignments below overwrite the values read.
    IMAP_LOG_AS(XLOG_LEVEL_D, reader.function(), "index %d, %s point (%lf, %lf) not placed: (%lf, %lf)\n",
        int(reader.index()), xKey, x, y, defaultX, defaultY);
    x = defaultX;
    y = defaultY;
}

int imapReadCommonKeys(const ImapCfgRead& reader, ImapPrimitive& primitive)
{
    const int index = int(reader.index());
    // Cleared up front so that a control without these keys ends with no condition at all.
    primitive.enableCondition.reset();
    primitive.startCondition.reset();
    json_t* tags = json_object_get(reader.object(), "Tags");
    if (!tags) {
        IMAP_LOG_AS(XLOG_LEVEL_D, kLoadPrimitive, "Tags not defined for primitive at index %d\n", index);
    } else if (json_is_array(tags)) {
        // A "Tags" value that is not an array is passed over, but one entry that is not a string
        // rejects the whole control.
        for (size_t i = 0; i < json_array_size(tags); ++i) {
            json_t* tag = json_array_get(tags, i);
            if (!json_is_string(tag)) {
                IMAP_LOG_AS(XLOG_LEVEL_E, kLoadPrimitive, "Unexpected json type %d in Tags for index %d\n",
                    int(json_typeof(tag)), index);
                return XERR_INVAL;
            }
            primitive.tags.emplace_back(json_string_value(tag));
        }
    }
    // The results for "Tweaks" and "ExclusiveDelay" are not checked, so trouble with them does not
    // reject the control; a bad "Exclusive" does.
    reader.integer("Tweaks", primitive.tweaks);
    if (reader.flag("Exclusive", primitive.exclusive) != 0)
        return XERR_INVAL;
    reader.integer("ExclusiveDelay", primitive.exclusiveDelayMs);
    ImapCoordExpr condition;
    // Presence is tested first, so the expression reader runs only for a key that exists and its
    // failure always means a bad condition.
    if (json_object_get(reader.object(), "StartCondition")) {
        if (reader.expr("StartCondition", condition) != 0)
            return XERR_INVAL;
        // The tree is moved out, so the same local can be filled again for "EnableCondition".
        primitive.startCondition = std::move(condition.tree);
    }
    if (json_object_get(reader.object(), "EnableCondition")) {
        if (reader.expr("EnableCondition", condition) != 0)
            return XERR_INVAL;
        primitive.enableCondition = std::move(condition.tree);
    }
    return 0;
}

int imapBuildPrimitive(json_t* control, int64_t index, ImapPrimitivePtr& out)
{
    // Emptied first and filled only at the very end, so the caller gets a null out on every error
    // and skip.
    out.reset();
    json_t* type = json_object_get(control, "Type");
    if (!type) {
        IMAP_LOG_AS(XLOG_LEVEL_E, kLoadPrimitive, "Type not defined for index %d\n", int(index));
        return XERR_INVAL;
    }
    if (!json_is_string(type)) {
        IMAP_LOG_AS(XLOG_LEVEL_E, kLoadPrimitive, "Unexpected json type %d for key \"Type\" index %d\n",
            int(json_typeof(type)), int(index));
        return XERR_INVAL;
    }
    IMAP_LOG_AS(XLOG_LEVEL_D, kLoadPrimitive, "PRIM TYPE %s", json_string_value(type));
    const ImapTypeRow* row = imapTypeRowNamed(json_string_value(type));
    // An unknown type is no error: 0 with a null out, so a file with newer control types still
    // loads the rest.
    if (!row)
        return 0;
    ImapPrimitivePtr primitive;
    try {
        // kImapSkipControl also becomes 0 with a null out, while any other failure is reported as
        // XERR_INVAL whatever its value.
        if (int err = row->load(control, index, primitive); err != 0)
            return err == kImapSkipControl ? 0 : XERR_INVAL;
        // Must follow the loader, since the record it fills does not exist before.
        const ImapCfgRead common(control, index, primitive.get());
        if (imapReadCommonKeys(common, *primitive) != 0)
            return XERR_INVAL;
    } catch (const std::bad_alloc&) {
        // Covers the common keys too, so running out of memory there is logged with the type's own
        // text. The local owner frees the partly filled record.
        IMAP_LOG_AS(XLOG_LEVEL_E, kLoadPrimitive, "%s", row->allocFailText);
        return 12;
    }
    // Stamped from the row after loading, so a loader need not set it, and the table alone decides
    // the final type.
    primitive->type = row->type;
    out = std::move(primitive);
    return 0;
}

int ImapLoadPrimitive(json_t* control, int64_t index)
{
    ImapPrimitivePtr primitive;
    // Both tests are needed: a skipped control gives err 0 with no primitive and returns 0 here,
    // so the caller goes on to the next control.
    if (int err = imapBuildPrimitive(control, index, primitive); err != 0 || !primitive)
        return err;
    // Has to come before the move below, which leaves the pointer null.
    IMAP_LOG_AS(XLOG_LEVEL_D, kLoadPrimitive, "Enable val %d for primitive %d\n",
        primitive->tags.empty() ? 1 : 0, int(primitive->type));
    return ImapAddPrimitive(std::move(primitive), true, false);
}

int ImapLoadPoint(json_t* object, int64_t index, ImapEvent& event)
{
    const ImapCfgRead reader(object, index, nullptr, "ImapLoadPoint");
    // Filled locally and appended only when both coordinates were read, so a rejected point leaves
    // no half-set entry in the event.
    ImapPoint point;
    if (reader.number("X", point.x) != 0 || reader.number("Y", point.y) != 0)
        return XERR_INVAL;
    event.points.push_back(point);
    return 0;
}

// Writes straight into the event, so after an error it may be partly filled and should be
// discarded. A rejected text key fails the event just as a bad number does, while the results for
// "Timestamp" and "Delta" are not checked.
int ImapLoadEvent(json_t* object, int64_t index, ImapEvent& event)
{
    const ImapCfgRead reader(object, index, nullptr, "ImapLoadEvent");
    if (reader.text("EventType", event.eventType) != 0)
        return XERR_INVAL;
    reader.integer("Timestamp", event.timestamp);
    if (reader.number("X", event.x) != 0 || reader.number("Y", event.y) != 0)
        return XERR_INVAL;
    reader.integer("Delta", event.delta);
    if (reader.text("KeyName", event.keyName) != 0)
        return XERR_INVAL;
    if (reader.number("Ax", event.ax) != 0 || reader.number("Ay", event.ay) != 0
        || reader.number("Az", event.az) != 0)
        return XERR_INVAL;
    if (reader.text("Msg", event.msg) != 0)
        return XERR_INVAL;
    json_t* points = reader.member("Points");
    // Also true when the key is absent, since the test fails for null: an event without points is
    // valid.
    if (!json_is_array(points))
        return 0;
    for (size_t i = 0; i < json_array_size(points); ++i) {
        json_t* point = json_array_get(points, i);
        if (!json_is_object(point)) {
            IMAP_LOG_AS(XLOG_LEVEL_E, "ImapLoadEvent", "Unexpected json type %d, index %d\n",
                int(json_typeof(point)), int(i));
            // An entry that is not an object ends the list: the points before it are kept, those
            // after it are not read, and the event still succeeds.
            break;
        }
        // A rejected point is simply not added.
        ImapLoadPoint(point, int64_t(i), event);
    }
    return 0;
}
