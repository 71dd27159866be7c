// Control selection: tags, enable and start conditions, controls following found images, the
// overlay placements, and the found-images callback.
#include "imap/ImapSelect.h"
#include "ImapTestSupport.h"
#include "imap/Imap.h"
#include "imap/ImapContext.h"
#include "imap/ImapSeams.h"
#include "imap/ctl/ImapTap.h"
#include "imap/key/ImapKeyOps.h"
#include "imap/load/ImapLoad.h"
#include "xpl/Xlog.h"

#include <cmath>
#include <limits>
#include <string>

using imaptest::Touch;
using imaptest::touchWith;

namespace
{

// Adds two shortcuts to the shared fixture: one sets where an image was found, the other fetches a
// loaded Tap by its place in the control list.
class ImapSelect : public imaptest::ImapTest
{
protected:
    // The scheme that declares the image must be loaded first. A failed assertion here leaves this
    // helper but not the calling test.
    void found(const char* id, double x, double y)
    {
        ImgdImage* image = ImapGetImageObj(id);
        ASSERT_NE(image, nullptr);
        image->foundX = x;
        image->foundY = y;
    }

    // Gives null when the control at that index is not a Tap, and at() throws when the index is
    // past the end.
    ImapTapPrimitive* tap(size_t index)
    {
        return dynamic_cast<ImapTapPrimitive*>(imapCtx().primitives.at(index).get());
    }
};

// A control that starts on images, as the image-driven control types do.
class Watcher : public ImapPrimitive
{
public:
    Watcher()
        : ImapPrimitive(IMAP_PRIM_PAN)
    {
    }
    // Has the plain function shape that onImageDetect takes, so the control arrives as a base
    // pointer. The cast holds because the callback is installed on a Watcher alone.
    static void onImages(ImapPrimitive* p, const char* const* names, int count)
    {
        auto* w = static_cast<Watcher*>(p);
        // A new list is started before the names are copied, so a call with no images would still
        // show up as an empty entry.
        w->calls.emplace_back();
        for (int i = 0; i < count; ++i)
            w->calls.back().push_back(names[i]);
    }
    std::vector<std::vector<std::string>> calls;
};

} // namespace

TEST_F(ImapSelect, ControlsFollowTheFirstFoundImageTheyNamePlusItsOffset)
{
    ASSERT_EQ(
        loadJson(scheme(R"([{"Type": "Tap", "Key": "A", "X": 10, "Y": 10, "XExpr": "Gone + 1 + Door + 5",
                                   "YExpr": "Door - 2"}])",
            R"([{"ImageId": "Door"}, {"ImageId": "Gone"}])")),
        0);
    // Naming the image in a position expression is what marks its position as wanted.
    EXPECT_TRUE(ImapGetImageObj("Door")->positionWanted);
    found("Door", 30, 40);
    found("Gone", 0, 0); // a position of zero counts as not found
    // clang-format off
    const char* seen[] = { "Door", "Gone", "NotAnImage" };
    // Gone stands first in XExpr but has no position, so its + 1 is skipped as well and Door
    // decides: x = 30 + 5 = 35, y = 40 - 2 = 38.
    imapSetTags(nullptr, seen, 3);
    EXPECT_EQ(tap(0)->x, 35);
    EXPECT_EQ(tap(0)->y, 38);
    ASSERT_EQ(imapCtx().placements.size(), 1u);
    // While the image is found, the placement carries the bare image position, 30 and 40, without
    // the offsets that moved the control.
    EXPECT_EQ(imapCtx().placements[0].x, 30);
    EXPECT_EQ(imapCtx().placements[0].y, 40);
    EXPECT_EQ(imapCtx().placements[0].selected, 1);
    EXPECT_TRUE(log_.contains("images: Door"));
    EXPECT_FALSE(imapCtx().activeTags.count("NotAnImage"));

    // Gone again: the control stays where it was moved to.
    imapSetTags(nullptr, seen, 0);
    EXPECT_EQ(tap(0)->x, 35);
    // With no image left, the placement falls back to the control's own x, which is now 35.
    EXPECT_EQ(imapCtx().placements[0].x, 35);
    // Touch coordinates run to 32767 and are cut, not rounded: 35% is 11468.45 and gives 11468,
    // 38% is 12451.46 and gives 12451.
    press("A");
    EXPECT_EQ(touches(), (std::vector<Touch> { touchWith({ { 0, 11468, 12451 } }) }));
}

TEST_F(ImapSelect, AnImageFoundWithoutAPlaceLeavesTheControlAtItsOwnPosition)
{
    // A found position that is not a number (a degenerate draw) or that the offset carries
    // beyond any number tells nowhere: the control keeps its own place and taps there.
    struct Case {
        const char* expr;
        double found;
    };
    // clang-format on
    const double inf = std::numeric_limits<double>::infinity();
    // In the last case both numbers are finite, but 1.7e308 + 1e308 exceeds the largest double,
    // about 1.8e308, so the overflow arises in the sum.
    const Case cases[] = {
        { "Door", std::numeric_limits<double>::quiet_NaN() },
        { "Door", inf },
        { "Door", -inf },
        { "Door + 1e308", 1.7e308 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.expr) + " at " + std::to_string(c.found));
        const std::string control
            = std::string(R"([{"Type": "Tap", "Key": "A", "X": 10, "Y": 20, "XExpr": ")") + c.expr
            + R"(", "YExpr": ")" + c.expr + R"("}])";
        ASSERT_EQ(loadJson(scheme(control, R"([{"ImageId": "Door"}])")), 0);
        found("Door", c.found, c.found);
        const char* seen[] = { "Door" };
        imapSetTags(nullptr, seen, 1);
        EXPECT_EQ(tap(0)->x, 10);
        EXPECT_EQ(tap(0)->y, 20);
        // Drops whatever the load and the selection sent, so that the comparison below sees just
        // this press and release.
        imaptest::guest().clearInputRecords();
        press("A");
        release("A");
        EXPECT_EQ(touches(), (std::vector<Touch> { touchWith({ { 0, 3276, 6553 } }), touchWith({}) }));
        // Ends the round with no image found, so the next one does not begin with Door still
        // reported.
        imapSetTags(nullptr, seen, 0);
    }
}

TEST_F(ImapSelect, UnchangedImagesAreCheapAndMovedOnesReselect)
{
    ASSERT_EQ(
        loadJson(scheme(R"([{"Type": "Tap", "Key": "A", "XExpr": "Door"}])", R"([{"ImageId": "Door"}])")), 0);
    found("Door", 20, 20);
    const char* seen[] = { "Door" };
    imapSetTags(nullptr, seen, 1);
    EXPECT_EQ(tap(0)->x, 20);
    // Cleared so that the two log checks below speak of the second call alone.
    log_.clear();
    imapSetTags(nullptr, seen, 1);
    EXPECT_TRUE(log_.contains("Same tags and there are active images...exiting"));
    EXPECT_FALSE(log_.contains("ImapSelectControls called.."));
    // The list of names is the same as before; the new position alone has to trigger another
    // selection.
    found("Door", 60, 20);
    imapSetTags(nullptr, seen, 1);
    EXPECT_EQ(tap(0)->x, 60);
    // Entering the off state forgets the found images, and the callback is ignored while off.
    imapSetState(1);
    EXPECT_TRUE(imapCtx().foundImages.empty());
    EXPECT_TRUE(imapCtx().activeTags.empty());
    imapSetTags(nullptr, seen, 1);
    EXPECT_TRUE(imapCtx().foundImages.empty());
}

// A control's own Tags leave it enabled and merely answer ImapTagMatch, while EnableCondition is
// evaluated over the active tags and decides both enabled and the placement's selected flag.
TEST_F(ImapSelect, OwnTagsDoNotSelectButEnableConditionsDo)
{
    ASSERT_EQ(loadJson(scheme(R"([{"Type": "Tap", "Key": "A", "Tags": ["night"]},
                                  {"Type": "Tap", "Key": "B", "EnableCondition": "night && !boss"}])")),
        0);
    EXPECT_TRUE(imapCtx().primitives[0]->enabled);
    EXPECT_FALSE(ImapTagMatch(imapCtx().primitives[0].get()));
    EXPECT_FALSE(imapCtx().primitives[1]->enabled);
    EXPECT_EQ(imapCtx().placements[1].selected, 0);
    // The tag functions and ImapSelectControls are called here with the lock held, unlike
    // imapSetTags, which the other tests call without it.
    imapLock();
    ImapActivateTag("night");
    ImapSelectControls();
    EXPECT_TRUE(ImapTagMatch(imapCtx().primitives[0].get()));
    EXPECT_TRUE(imapCtx().primitives[1]->enabled);
    EXPECT_EQ(imapCtx().placements[1].selected, 1);
    // From here on come the calls that change nothing: a tag already active, null names, and a tag
    // that was not active. They are reported in the log, the null names as errors and the others
    // as information.
    ImapActivateTag("night");
    ImapActivateTag(nullptr);
    ImapDeactivateTag("boss");
    ImapDeactivateTag(nullptr);
    // With night still active, boss turns "night && !boss" false, so control B is disabled again.
    ImapActivateTag("boss");
    ImapSelectControls();
    imapUnlock();
    EXPECT_FALSE(imapCtx().primitives[1]->enabled);
    EXPECT_TRUE(log_.has(XLOG_LEVEL_I, "Tag night already exists"));
    EXPECT_TRUE(log_.has(XLOG_LEVEL_E, "No tag passed in ImapActivateTag"));
    EXPECT_TRUE(log_.has(XLOG_LEVEL_E, "No tag passed in ImapDeactivateTag"));
    EXPECT_TRUE(log_.has(XLOG_LEVEL_I, "Tag boss doesn't exists in current tag set"));
}

TEST_F(ImapSelect, StartConditionsAreEvaluatedOverTheFoundImages)
{
    ASSERT_EQ(loadJson(scheme("[]", R"([{"ImageId": "Map"}, {"ImageId": "Menu"}])")), 0);
    auto watcher = std::make_unique<Watcher>();
    // Kept because ownership moves into the context below; the pointer is good as long as the
    // control stays loaded.
    Watcher* w = watcher.get();
    w->startCondition.reset(ImapCreateExprTree("Map && !Menu"));
    w->onImageDetect = Watcher::onImages;
    imapLock();
    ImapAddPrimitive(std::move(watcher), true, false);
    imapUnlock();
    found("Map", 10, 10);
    found("Menu", 20, 20);
    const char* map[] = { "Map" };
    const char* both[] = { "Map", "Menu" };
    imapSetTags(nullptr, map, 1);
    EXPECT_TRUE(w->startConditionMet);
    imapSetTags(nullptr, both, 2);
    EXPECT_FALSE(w->startConditionMet);
    // The callback also ran for the second list, where the start condition was false, so it does
    // not depend on that condition.
    EXPECT_EQ(w->calls, (std::vector<std::vector<std::string>> { { "Map" }, { "Map", "Menu" } }));
}

TEST_F(ImapSelect, TheOverlayIsAskedToRefreshWithThePlacements)
{
    // Static so that the lambda can reach it without a capture, and therefore cleared at the start
    // of each run.
    static std::vector<size_t> refreshes;
    refreshes.clear();
    ImapFrontEndHooks hooks;
    hooks.requestOverlayRefresh
        = [](const std::vector<ImapControlPlacement>& p) { refreshes.push_back(p.size()); };
    imapSetFrontEndHooks(hooks);
    ASSERT_EQ(loadJson(scheme(R"([{"Type": "Tap"}, {"Type": "TapRepeat", "X": 3}])")), 0);
    // The unload before the load (no controls), then the selection after it.
    EXPECT_EQ(refreshes, (std::vector<size_t> { 0, 2 }));
    EXPECT_EQ(imapCtx().placements[1].x, 3);
    EXPECT_EQ(imapCtx().placements[1].lookAroundX, 0);
}
