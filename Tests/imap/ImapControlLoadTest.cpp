// Loading every control type: a fixture with all of its keys and one with the least it needs,
// checked field by field, and one fixture per way a control is refused, with the engine's line.
#include <jansson.h>

#include "ImapTestSupport.h"
#include "common/TestUtil.h"
#include "imap/Imap.h"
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
#include "imap/ctl/ImapTilt.h"
#include "imap/lang/ImapScriptCfg.h"
#include "imap/load/ImapLoad.h"

using imaptest::accelerometer;

namespace
{

// The tests of the control types load a "-full" fixture, read its fields through a typed pointer,
// then load the matching "-required" fixture into the same context and read the defaults. Give a
// new key a full value that differs from its default, since only then does the check tell a key
// that was read from one that was passed over.
class ImapControlLoad : public imaptest::ImapTest
{
protected:
    // Gives back the loader's own result: 0 when the file was taken, even if a control in it was
    // dropped, and 22 when the whole file was refused. The tests therefore check the number of
    // controls as well wherever a drop is possible.
    int loadFixture(const std::string& name) { return loadFixtureFile("imap/controls/" + name); }

    // Fetches the control at a position in file order as its concrete type. The vector's at()
    // throws when fewer controls were loaded, which gtest reports as a failed test. The pointer
    // belongs to the context and dies with the next load, so a test calls this again after each
    // loadFixture.
    template <typename T> T* at(size_t index)
    {
        // The cast checks the dynamic type, so a control built as the wrong class gives null here
        // instead of being read through a wrong layout.
        auto* p = dynamic_cast<T*>(imapCtx().primitives.at(index).get());
        // gtest's ASSERT macros need a function returning void, so a mismatch is recorded with
        // EXPECT, together with the index, and the null goes back to the caller.
        EXPECT_NE(p, nullptr) << index;
        return p;
    }
    // Hides the base class function of the same name, so the call has to be qualified; a plain
    // code(name) would call itself without end.
    static int code(const char* name) { return imaptest::ImapTest::code(name); }
    // Builds the expected list for one binding, with one code per name in the order given. A
    // binding such as W is a list of one, hence keys({ "W" }) rather than a bare code.
    static ImapKeyList keys(std::initializer_list<const char*> names)
    {
        ImapKeyList list;
        for (const char* name : names)
            list.push_back(code(name));
        return list;
    }
    // The keys every full fixture shares.
    static void expectCommon(const ImapPrimitive& p)
    {
        // Any fixture passed to this check has to carry the same values: the single tag t1, Tweaks
        // 2, the exclusive flag, a delay of 150 and both conditions. The 150 differs from the
        // default of 200 that expectBare looks for, so it shows that the key was read.
        EXPECT_EQ(p.tags, std::vector<std::string> { "t1" });
        EXPECT_EQ(p.tweaks, 2);
        EXPECT_TRUE(p.exclusive);
        EXPECT_EQ(p.exclusiveDelayMs, 150);
        // The conditions are compiled objects with no text to compare here, so being present is
        // all that is checked.
        EXPECT_NE(p.enableCondition, nullptr);
        EXPECT_NE(p.startCondition, nullptr);
    }
    static void expectBare(const ImapPrimitive& p)
    {
        EXPECT_TRUE(p.tags.empty());
        EXPECT_EQ(p.tweaks, 0);
        EXPECT_FALSE(p.exclusive);
        // The delay has a default of 200 even though the control isn't exclusive, so zero can't be
        // used to recognise an absent key.
        EXPECT_EQ(p.exclusiveDelayMs, 200);
    }
};

} // namespace

TEST_F(ImapControlLoad, Dpad)
{
    // A failed load would leave nothing to index, so the result is asserted before any control is
    // fetched.
    ASSERT_EQ(loadFixture("dpad-full.cfg"), 0);
    const auto* d = at<ImapDpadPrimitive>(0);
    EXPECT_EQ(d->type, IMAP_PRIM_DPAD);
    // Each direction has two separate lists: main for the keyboard binding and alt1 for the
    // gamepad one. Neither falls back to the other.
    EXPECT_EQ(d->up.main, keys({ "W" }));
    EXPECT_EQ(d->up.alt1, keys({ "GamepadDpadUp" }));
    EXPECT_EQ(d->down.main, keys({ "S" }));
    EXPECT_EQ(d->left.alt1, keys({ "GamepadDpadLeft" }));
    EXPECT_EQ(d->right.main, keys({ "D" }));
    // A speed modifier is a single key code, not a list, and this is why a combination such as
    // Shift+Ctrl is refused for it in the table of errors below.
    EXPECT_EQ(d->speedModifier1, code("Shift"));
    EXPECT_EQ(d->speedModifier1Alt1, code("GamepadLeftShoulder"));
    EXPECT_EQ(d->speedModifier2, code("Ctrl"));
    EXPECT_EQ(d->speedModifier2Alt1, code("GamepadRightShoulder"));
    EXPECT_EQ(d->gamepadStick, 2);
    EXPECT_EQ(d->x, 25);
    EXPECT_EQ(d->y, 75);
    EXPECT_EQ(d->xRadius, 9);
    EXPECT_EQ(d->xRadius1, 11);
    EXPECT_EQ(d->xRadius2, 13);
    EXPECT_EQ(d->deadzoneRadius, 1.5);
    EXPECT_EQ(d->speed, 150);
    EXPECT_EQ(d->activationSpeed, 20);
    // A real number where an integer is wanted gives 0, neither a rounded value nor the default.
    // The required fixture shows the difference: with the key left out, the same field is 70.
    EXPECT_EQ(d->activationTimeMs, 0); // 0.5 is no integer
    EXPECT_EQ(d->expiryTimeMs, 300);
    EXPECT_EQ(d->xExpr.text, "Joy + 1");
    // "Joy + 1" holds one variable, Joy; the constant 1 isn't counted among the names.
    EXPECT_EQ(d->xExpr.vars.size(), 1u);
    // Overlay offsets stay strings after the load, so they are compared with "1" and not with the
    // number.
    EXPECT_EQ(d->xOverlayOffset, "1");
    EXPECT_EQ(d->yOverlayOffset, "2");
    EXPECT_EQ(d->onActivate, ImapDpadActivate);
    // Besides the direction keys, the control's key sets take in its speed modifiers, keyboard
    // codes in keys and gamepad codes in keysAlt1. Without them a modifier press wouldn't be found
    // among the keys of this control.
    EXPECT_EQ(d->keys.count(code("Shift")), 1u);
    EXPECT_EQ(d->keysAlt1.count(code("GamepadRightShoulder")), 1u);
    expectCommon(*d);

    ASSERT_EQ(loadFixture("dpad-required.cfg"), 0);
    d = at<ImapDpadPrimitive>(0);
    // Bindings are optional: a pad without a single key still loads, with empty lists, and its
    // modifiers are code 0.
    EXPECT_TRUE(d->up.main.empty() && d->down.alt1.empty());
    EXPECT_EQ(d->speedModifier1, 0);
    EXPECT_EQ(d->gamepadStick, 0);
    EXPECT_EQ(d->x, 20);
    EXPECT_EQ(d->y, 80);
    EXPECT_EQ(d->xRadius, 8);
    EXPECT_EQ(d->xRadius1, 10);
    EXPECT_EQ(d->xRadius2, 12);
    EXPECT_EQ(d->deadzoneRadius, 0);
    EXPECT_EQ(d->speed, 200);
    EXPECT_EQ(d->activationSpeed, 0);
    EXPECT_EQ(d->activationTimeMs, 70);
    EXPECT_EQ(d->expiryTimeMs, 0);
    // Minus one stands for no touch held. Slot numbers begin at 0, so 0 can't be used for this.
    EXPECT_EQ(d->touchSlot, -1);
    // Without an expression in the file there is no parsed tree, and the fixed X and Y are what
    // the control has.
    EXPECT_EQ(d->xExpr.tree, nullptr);
    expectBare(*d);
}

TEST_F(ImapControlLoad, Pan)
{
    ASSERT_EQ(loadFixture("pan-full.cfg"), 0);
    const auto* p = at<ImapPanPrimitive>(0);
    EXPECT_EQ(p->startStop.main, keys({ "F1" }));
    EXPECT_EQ(p->startStop.alt1, keys({ "GamepadStart" }));
    EXPECT_EQ(p->suspend.main, keys({ "Alt" }));
    EXPECT_EQ(p->lookAround.alt1, keys({ "GamepadY" }));
    EXPECT_EQ(p->x, 55);
    EXPECT_EQ(p->y, 45);
    EXPECT_EQ(p->sensitivity, 0.5);
    // Exact equality works for 1.2 because the field keeps the double that the parser read. Stored
    // as a float, the value would no longer equal the double literal and this line would fail.
    EXPECT_EQ(p->sensitivityRatioY, 1.2);
    EXPECT_EQ(p->lButtonX, 75);
    EXPECT_EQ(p->lButtonY, 35);
    EXPECT_EQ(p->lookAroundX, 60);
    EXPECT_EQ(p->lookAroundY, 40);
    EXPECT_TRUE(p->autoDisable);
    EXPECT_TRUE(p->mouseAcceleration);
    // Acceleration is recorded twice, on the control and on the context. The raw mouse path is
    // tested through the context's flag, so setting the control's copy alone wouldn't be enough.
    EXPECT_TRUE(imapCtx().mouseAcceleration);
    EXPECT_EQ(p->gamepadStick, 5);
    EXPECT_EQ(p->gamepadSensitivity, 2);
    EXPECT_EQ(p->deadzoneRadius, 10);
    // The four limits carry four different numbers so that two fields swapped in the loader show
    // up. The defaults can't show this, with 250 for both sides and 1000 for both top and bottom.
    EXPECT_EQ(p->left, 100);
    EXPECT_EQ(p->right, 200);
    EXPECT_EQ(p->top, 300);
    EXPECT_EQ(p->bottom, 400);
    EXPECT_EQ(p->speed, 12);
    EXPECT_EQ(p->activationTimeMs, 40);
    EXPECT_EQ(p->xExpr.text, "Gun");
    EXPECT_EQ(p->lButtonXExpr.text, "Fire");
    EXPECT_EQ(p->lookAroundYExpr.text, "Eye");
    EXPECT_EQ(p->lButtonXOverlayOffset, "c");
    EXPECT_EQ(p->lookAroundYOverlayOffset, "f");
    EXPECT_NE(p->lookAroundShowOnOverlay, nullptr);
    EXPECT_NE(p->lButtonShowOnOverlay, nullptr);
    EXPECT_EQ(p->onImageDetect, ImapPanImgDetect);
    // Acceleration may be switched on without a curve: the control loads all the same and its
    // curve stays empty.
    EXPECT_TRUE(p->curveX.empty());
    EXPECT_FALSE(p->holdToPan());
    expectCommon(*p);

    // Points the editor marks as not placed (-1) take their defaults.
    ASSERT_EQ(loadFixture("pan-required.cfg"), 0);
    p = at<ImapPanPrimitive>(0);
    EXPECT_EQ(p->x, 50);
    EXPECT_EQ(p->y, 50);
    EXPECT_EQ(p->sensitivity, 0.3);
    EXPECT_EQ(p->sensitivityRatioY, 1);
    EXPECT_EQ(p->lButtonX, 70);
    EXPECT_EQ(p->lButtonY, 30);
    EXPECT_EQ(p->lookAroundX, 50);
    EXPECT_EQ(p->lookAroundY, 50);
    EXPECT_FALSE(p->autoDisable);
    EXPECT_FALSE(p->mouseAcceleration);
    EXPECT_EQ(p->gamepadStick, 0);
    EXPECT_EQ(p->gamepadSensitivity, 1);
    EXPECT_EQ(p->deadzoneRadius, 14);
    EXPECT_EQ(p->left, 250);
    EXPECT_EQ(p->right, 250);
    EXPECT_EQ(p->top, 1000);
    EXPECT_EQ(p->bottom, 1000);
    EXPECT_EQ(p->speed, 10);
    EXPECT_EQ(p->activationTimeMs, 40);
    // The run-time part starts at rest: state 0, and no slot for either the pan touch or the fire
    // touch.
    EXPECT_EQ(p->panState, 0);
    EXPECT_EQ(p->panSlot, -1);
    EXPECT_EQ(p->fireSlot, -1);
    expectBare(*p);
}

TEST_F(ImapControlLoad, FreeLookAndEdgeScroll)
{
    ASSERT_EQ(loadFixture("freelook-full.cfg"), 0);
    const auto* f = at<ImapFreeLookPrimitive>(0);
    EXPECT_EQ(f->key.main, keys({ "MouseRButton" }));
    EXPECT_EQ(f->key.alt1, keys({ "GamepadLeftThumb" }));
    EXPECT_EQ(f->left.main, keys({ "J" }));
    EXPECT_EQ(f->right.alt1, keys({ "GamepadB" }));
    EXPECT_EQ(f->up.main, keys({ "I" }));
    EXPECT_EQ(f->down.alt1, keys({ "GamepadA" }));
    EXPECT_EQ(f->x, 70);
    EXPECT_EQ(f->y, 30);
    EXPECT_EQ(f->deviceType, 1);
    EXPECT_EQ(f->sensitivity, 0.4);
    EXPECT_EQ(f->speed, 60);
    EXPECT_TRUE(f->mouseAcceleration);
    // The JSON library keeps 25.0 as a real, so even a whole number written with a decimal point
    // counts as no integer and gives 0. The default is 25 as well, so the 0 also shows that the
    // default isn't put back after a value of the wrong kind.
    EXPECT_EQ(f->delayMs, 0); // 25.0 is no integer
    EXPECT_EQ(f->xExpr.text, "Look");
    EXPECT_EQ(f->yOverlayOffset, "2");
    expectCommon(*f);
    ASSERT_EQ(loadFixture("freelook-required.cfg"), 0);
    f = at<ImapFreeLookPrimitive>(0);
    // Unlike pan and edge scroll, whose point defaults to the centre at 50, free look falls back
    // to 0, 0.
    EXPECT_EQ(f->x, 0);
    EXPECT_EQ(f->y, 0);
    EXPECT_EQ(f->deviceType, 0);
    EXPECT_EQ(f->sensitivity, 0.3);
    EXPECT_EQ(f->speed, 50);
    EXPECT_FALSE(f->mouseAcceleration);
    EXPECT_EQ(f->delayMs, 25);
    EXPECT_TRUE(f->key.main.empty());
    expectBare(*f);

    ASSERT_EQ(loadFixture("edgescroll-full.cfg"), 0);
    const auto* e = at<ImapEdgeScrollPrimitive>(0);
    EXPECT_EQ(e->x, 40);
    EXPECT_EQ(e->y, 60);
    EXPECT_EQ(e->xActiveMargin, 4);
    EXPECT_EQ(e->yActiveMargin, 5);
    EXPECT_EQ(e->xVelocity, 80);
    EXPECT_EQ(e->yVelocity, 90);
    EXPECT_EQ(e->resetDelayMs, 0); // 150.0 is no integer
    EXPECT_EQ(e->speedUpFactor, 3);
    EXPECT_EQ(e->speedUpWaitTimeMs, 250);
    // The flag is on by default, so the full fixture turns it off; a loader that ignored the key
    // would leave it true and fail here.
    EXPECT_FALSE(e->edgeScrollEnabled);
    // Edge scroll has no binding of its own, so both key sets stay empty and no key press can be
    // matched to it.
    EXPECT_TRUE(e->keys.empty() && e->keysAlt1.empty());
    expectCommon(*e);
    ASSERT_EQ(loadFixture("edgescroll-required.cfg"), 0);
    e = at<ImapEdgeScrollPrimitive>(0);
    EXPECT_EQ(e->x, 50);
    EXPECT_EQ(e->y, 50);
    EXPECT_EQ(e->xActiveMargin, 3);
    EXPECT_EQ(e->yActiveMargin, 3);
    EXPECT_EQ(e->xVelocity, 100);
    EXPECT_EQ(e->yVelocity, 100);
    EXPECT_EQ(e->resetDelayMs, 150);
    EXPECT_EQ(e->speedUpFactor, 2);
    EXPECT_EQ(e->speedUpWaitTimeMs, 200);
    EXPECT_TRUE(e->edgeScrollEnabled);
    EXPECT_EQ(e->edgeState, 0);
    EXPECT_EQ(e->touchSlot, -1);
    expectBare(*e);
}

TEST_F(ImapControlLoad, TiltSendsTheFlatReadingOnLoad)
{
    ASSERT_EQ(loadFixture("tilt-full.cfg"), 0);
    // Loading a tilt control already sends something to the guest: one reading with nothing on x
    // and y and -1000000 on z. It is read straight after the load, before any key could have
    // changed the angles.
    EXPECT_EQ(accelerometer(1), (std::vector<std::array<int32_t, 3>> { { 0, 0, -1000000 } }));
    const auto* t = at<ImapTiltPrimitive>(0);
    EXPECT_EQ(t->left.main, keys({ "A" }));
    EXPECT_EQ(t->left.alt1, keys({ "GamepadDpadLeft" }));
    EXPECT_EQ(t->right.main, keys({ "D" }));
    EXPECT_EQ(t->up.alt1, keys({ "GamepadDpadUp" }));
    EXPECT_EQ(t->down.main, keys({ "S" }));
    EXPECT_EQ(t->maxAngle, 30);
    EXPECT_EQ(t->speed, 90);
    // Automatic reset is on when the key is absent, so the full fixture has to say false to prove
    // that it is read.
    EXPECT_FALSE(t->autoReset);
    expectCommon(*t);
    ASSERT_EQ(loadFixture("tilt-required.cfg"), 0);
    // The reading was compared after the first load, so the result isn't looked at here.
    accelerometer(1);
    t = at<ImapTiltPrimitive>(0);
    EXPECT_EQ(t->maxAngle, 45);
    // Both defaults are 45, so only the full fixture, with 30 and 90, can tell the angle from the
    // speed.
    EXPECT_EQ(t->speed, 45);
    EXPECT_TRUE(t->autoReset);
    EXPECT_EQ(t->xAngle, 0);
    EXPECT_EQ(t->tiltState, 0);
    expectBare(*t);
}

TEST_F(ImapControlLoad, ScriptKeyEventAndRaw)
{
    ASSERT_EQ(loadFixture("script-full.cfg"), 0);
    const auto* s = at<ImapScriptPrimitive>(0);
    EXPECT_EQ(s->type, IMAP_PRIM_SCRIPT);
    EXPECT_EQ(s->key.main, keys({ "F5" }));
    EXPECT_EQ(s->key.alt1, keys({ "GamepadX" }));
    // The command list may be empty, as in the required fixture, but the key itself must be there:
    // the script-commands-missing case refuses the whole file with 22.
    EXPECT_EQ(s->commands.size(), 2u);
    expectCommon(*s);
    ASSERT_EQ(loadFixture("script-required.cfg"), 0);
    EXPECT_TRUE(at<ImapScriptPrimitive>(0)->commands.empty());

    ASSERT_EQ(loadFixture("keyevent-full.cfg"), 0);
    const auto* k = at<ImapKeyEventPrimitive>(0);
    EXPECT_EQ(k->key.main, keys({ "K" }));
    EXPECT_EQ(k->key.alt1, keys({ "GamepadA" }));
    EXPECT_EQ(k->holdTimeMs, 80);
    // The sizes are asserted before the elements are read, because indexing a shorter vector would
    // be undefined behaviour rather than a failed check.
    ASSERT_EQ(k->keyDownEvents.size(), 1u);
    EXPECT_EQ(k->keyDownEvents[0].eventType, "Touch");
    ASSERT_EQ(k->keyDownEvents[0].points.size(), 1u);
    EXPECT_EQ(k->keyDownEvents[0].points[0].y, 20);
    // One list can mix event kinds: the first entry is a touch with two points and the second a
    // key event. The order of the file is kept.
    ASSERT_EQ(k->keyUpEvents.size(), 2u);
    EXPECT_EQ(k->keyUpEvents[0].points.size(), 2u);
    EXPECT_EQ(k->keyUpEvents[1].eventType, "Key");
    EXPECT_EQ(k->eventState, 0);
    expectCommon(*k);
    // An object in place of an array loads an empty list.
    ASSERT_EQ(loadFixture("keyevent-required.cfg"), 0);
    k = at<ImapKeyEventPrimitive>(0);
    EXPECT_EQ(k->holdTimeMs, 50);
    EXPECT_TRUE(k->keyDownEvents.empty() && k->keyUpEvents.empty());
    expectBare(*k);

    ASSERT_EQ(loadFixture("raw-full.cfg"), 0);
    const auto* r = at<ImapRawPrimitive>(0);
    EXPECT_EQ(r->key.main, keys({ "R" }));
    // Two recorded events are loaded, and the second is the one checked, so an index stuck on the
    // first would be noticed. Its az of -1 shows that negative readings keep their sign.
    ASSERT_EQ(r->events.size(), 2u);
    EXPECT_EQ(r->events[1].timestamp, 100);
    EXPECT_EQ(r->events[1].az, -1);
    EXPECT_FALSE(r->playing);
    expectCommon(*r);
    ASSERT_EQ(loadFixture("raw-required.cfg"), 0);
    EXPECT_TRUE(at<ImapRawPrimitive>(0)->events.empty());
}

TEST_F(ImapControlLoad, KeyOnlyControlsAndCallback)
{
    ASSERT_EQ(loadFixture("keymap-full.cfg"), 0);
    // This fixture holds four controls, and the positions 0 to 3 below are their order in the
    // file.
    const auto* alias = at<ImapKeyMapPrimitive>(0);
    EXPECT_EQ(alias->type, IMAP_PRIM_ALIAS);
    EXPECT_EQ(alias->keyIn, code("Q"));
    EXPECT_EQ(alias->keyInAlt1, code("GamepadA"));
    EXPECT_EQ(alias->keyOut, code("E"));
    EXPECT_EQ(alias->keyOutAlt1, code("GamepadB"));
    // Both ends of the alias belong to its keys, the one pressed and the one produced. Comparing
    // whole sets also proves that nothing else got in, such as a gamepad code in the keyboard set.
    EXPECT_EQ(alias->keys, (std::unordered_set<ImapKeyCode> { code("Q"), code("E") }));
    EXPECT_EQ(alias->keysAlt1, (std::unordered_set<ImapKeyCode> { code("GamepadA"), code("GamepadB") }));
    expectCommon(*alias);
    const auto* input = at<ImapKeyMapPrimitive>(1);
    EXPECT_EQ(input->type, IMAP_PRIM_KEY_INPUT);
    EXPECT_EQ(input->keyIn, 17);
    EXPECT_EQ(input->keyOut, code("Esc"));
    // The last two controls are told apart by their type value alone, so they are read through the
    // base class.
    EXPECT_EQ(at<ImapPrimitive>(2)->type, IMAP_PRIM_SEND_ORIGINAL_KEYS);
    EXPECT_EQ(at<ImapPrimitive>(3)->type, IMAP_PRIM_DONT_FORWARD_KEYS);
    EXPECT_TRUE(at<ImapPrimitive>(3)->keys.empty());
    ASSERT_EQ(loadFixture("keymap-required.cfg"), 0);
    EXPECT_EQ(at<ImapKeyMapPrimitive>(0)->keyOut, 0);
    EXPECT_EQ(at<ImapKeyMapPrimitive>(1)->keyIn, 0);
    // Still four after a second load of four controls: a load replaces the list instead of adding
    // to it.
    EXPECT_EQ(imapCtx().primitives.size(), 4u);

    ASSERT_EQ(loadFixture("callback-full.cfg"), 0);
    const auto* c = at<ImapCallbackPrimitive>(0);
    EXPECT_EQ(c->id, "spot");
    EXPECT_EQ(c->x, 12);
    EXPECT_EQ(c->y, 34);
    EXPECT_EQ(c->xExpr.text, "Door + 1");
    EXPECT_EQ(c->xOverlayOffset, "x");
    expectCommon(*c);
    // Two callbacks without an Id both load, at (50, 50).
    ASSERT_EQ(loadFixture("callback-required.cfg"), 0);
    EXPECT_EQ(imapCtx().primitives.size(), 2u);
    EXPECT_EQ(at<ImapCallbackPrimitive>(1)->id, "");
    EXPECT_EQ(at<ImapCallbackPrimitive>(1)->x, 50);
}

TEST_F(ImapControlLoad, ZoomMouseZoomAndScroll)
{
    ASSERT_EQ(loadFixture("zoom-full.cfg"), 0);
    const auto* z = at<ImapZoomPrimitive>(0);
    EXPECT_EQ(z->keyIn.main, keys({ "OemPlus" }));
    EXPECT_EQ(z->keyIn.alt1, keys({ "GamepadRightShoulder" }));
    EXPECT_EQ(z->keyOut.main, keys({ "OemMinus" }));
    EXPECT_EQ(z->modifier, 17);
    EXPECT_EQ(z->modifierAlt1, code("GamepadA"));
    EXPECT_EQ(z->x1, 20);
    EXPECT_EQ(z->y1, 40);
    EXPECT_EQ(z->x2, 80);
    EXPECT_EQ(z->y2, 60);
    EXPECT_EQ(z->speed, 2);
    EXPECT_EQ(z->mode, 1);
    EXPECT_TRUE(z->override);
    EXPECT_EQ(z->resetDelayMs, 0); // 50.5 is no integer
    EXPECT_EQ(z->minDistance, 4);
    // The set is written out in numbers: 17 is the modifier checked above, which leaves 187 and
    // 189 for OemPlus and OemMinus. The gamepad codes aren't here, as they are kept in the
    // alternative set.
    EXPECT_EQ(z->keys, (std::unordered_set<ImapKeyCode> { 17, 187, 189 }));
    expectCommon(*z);
    const auto* m = at<ImapMouseZoomPrimitive>(1);
    EXPECT_EQ(m->modifier, code("Alt"));
    EXPECT_EQ(m->speed, 50);
    EXPECT_TRUE(m->override);
    EXPECT_EQ(m->amplitude, 30);
    const auto* s = at<ImapScrollPrimitive>(2);
    EXPECT_EQ(s->speed, 120);
    EXPECT_TRUE(s->override);
    EXPECT_EQ(s->amplitude, 25);
    // One control with Override set is enough to raise the context's flag for its kind, and each
    // kind has a flag of its own.
    EXPECT_TRUE(imapCtx().zoomOverride && imapCtx().mouseZoomOverride && imapCtx().scrollOverride);

    ASSERT_EQ(loadFixture("zoom-required.cfg"), 0);
    z = at<ImapZoomPrimitive>(0);
    EXPECT_EQ(z->x1, 30);
    EXPECT_EQ(z->y1, 50);
    EXPECT_EQ(z->x2, 70);
    EXPECT_EQ(z->y2, 50);
    EXPECT_EQ(z->speed, 1);
    EXPECT_EQ(z->mode, 0);
    EXPECT_FALSE(z->override);
    EXPECT_EQ(z->resetDelayMs, 75);
    EXPECT_EQ(z->minDistance, 5);
    EXPECT_EQ(z->slot1, -1);
    EXPECT_EQ(z->slot2, -1);
    // With no binding and no modifier the set is empty; code 0, which means no key, isn't stored
    // in it.
    EXPECT_TRUE(z->keys.empty());
    m = at<ImapMouseZoomPrimitive>(1);
    EXPECT_EQ(m->modifier, 0);
    EXPECT_EQ(m->speed, 40);
    EXPECT_EQ(m->amplitude, 25);
    s = at<ImapScrollPrimitive>(2);
    EXPECT_EQ(s->speed, 100);
    EXPECT_EQ(s->amplitude, 20);
    EXPECT_EQ(s->touchSlot, -1);
    // The flags were raised by the previous load and nothing in the test lowers them, so this
    // shows that a new load begins by dropping the old ones.
    EXPECT_FALSE(imapCtx().zoomOverride || imapCtx().mouseZoomOverride || imapCtx().scrollOverride);
}

TEST_F(ImapControlLoad, SwipeGenericSwipeAndRotate)
{
    ASSERT_EQ(loadFixture("swipe-full.cfg"), 0);
    const auto* s = at<ImapSwipePrimitive>(0);
    EXPECT_EQ(s->key.main, keys({ "S" }));
    EXPECT_EQ(s->key.alt1, keys({ "GamepadA" }));
    EXPECT_EQ(s->x1, 40);
    EXPECT_EQ(s->y1, 60);
    EXPECT_EQ(s->x2, 45);
    EXPECT_EQ(s->y2, 20);
    EXPECT_EQ(s->speed, 150);
    EXPECT_TRUE(s->hold);
    EXPECT_TRUE(s->keyupStop);
    EXPECT_EQ(s->xExpr.text, "Door");
    EXPECT_EQ(s->onActivate, ImapSwipeActivate);
    expectCommon(*s);
    const auto* g = at<ImapGenericSwipePrimitive>(1);
    EXPECT_EQ(g->x, 40);
    EXPECT_EQ(g->y, 60);
    // The generic swipe keeps a table instead of named fields: the first index picks the action,
    // the second the keyboard code at 0 or the gamepad code at 1.
    EXPECT_EQ(g->codes[ImapGenericSwipePrimitive::Activate][0], code("F1"));
    EXPECT_EQ(g->codes[ImapGenericSwipePrimitive::Deactivate][1], code("GamepadBack"));
    EXPECT_EQ(g->codes[ImapGenericSwipePrimitive::Diff3][0], code("3"));
    EXPECT_EQ(g->codes[ImapGenericSwipePrimitive::Diff3][1], code("GamepadA"));
    EXPECT_EQ(g->step, 0.5);
    const auto* r = at<ImapRotatePrimitive>(2);
    EXPECT_EQ(r->clockwise.main, keys({ "E" }));
    EXPECT_EQ(r->anticlockwise.alt1, keys({ "GamepadLeftShoulder" }));
    EXPECT_EQ(r->x, 50);
    EXPECT_EQ(r->y, 40);
    EXPECT_EQ(r->xRadius, 10);
    // The radius in pixels is worked out at load from the percentage and the window width: 10
    // percent of 1280 is 128. A test window of another width would change this number.
    EXPECT_EQ(r->radiusPx, 128);
    EXPECT_EQ(r->speed, 0); // 45.5 is no integer
    EXPECT_EQ(r->activationTimeMs, 100);
    // The default is 90, so a starting angle of 0 has to come from the file and must not be taken
    // for an absent key.
    EXPECT_EQ(r->startingAngle, 0);

    ASSERT_EQ(loadFixture("swipe-required.cfg"), 0);
    s = at<ImapSwipePrimitive>(0);
    EXPECT_EQ(s->x1, 50);
    EXPECT_EQ(s->y1, 70);
    EXPECT_EQ(s->x2, 50);
    EXPECT_EQ(s->y2, 30);
    EXPECT_EQ(s->speed, 200);
    EXPECT_FALSE(s->hold || s->keyupStop);
    EXPECT_EQ(s->touchSlot, -1);
    EXPECT_TRUE(s->keys.empty());
    g = at<ImapGenericSwipePrimitive>(1);
    EXPECT_EQ(g->x, 50);
    EXPECT_EQ(g->codes[ImapGenericSwipePrimitive::Left][0], 0);
    // Only W and S are bound in this fixture. The actions without a key have code 0 in the table,
    // and that 0 must stay out of the set.
    EXPECT_EQ(g->keys, (std::unordered_set<ImapKeyCode> { code("W"), code("S") }));
    r = at<ImapRotatePrimitive>(2);
    EXPECT_EQ(r->x, 0);
    EXPECT_EQ(r->y, 0);
    EXPECT_EQ(r->xRadius, 6);
    EXPECT_EQ(r->speed, 60);
    EXPECT_EQ(r->activationTimeMs, 0);
    EXPECT_EQ(r->startingAngle, 90);
    EXPECT_EQ(r->movingSlot, -1);
    EXPECT_EQ(r->centreSlot, -1);
}

TEST_F(ImapControlLoad, MobaDpadAndSkill)
{
    ASSERT_EQ(loadFixture("mobadpad-full.cfg"), 0);
    const auto* d = at<ImapMobaDpadPrimitive>(0);
    EXPECT_EQ(d->originX, 45);
    EXPECT_EQ(d->originY, 55);
    EXPECT_EQ(d->x, 20);
    EXPECT_EQ(d->y, 75);
    EXPECT_EQ(d->xRadius, 9);
    EXPECT_EQ(d->charSpeed, 12);
    EXPECT_EQ(d->dpadSpeed, 100);
    EXPECT_EQ(d->cancel.main, keys({ "S" }));
    EXPECT_EQ(d->cancel.alt1, keys({ "GamepadB" }));
    EXPECT_EQ(d->originXExpr.text, "Hero");
    // The load also collects the image names that expressions refer to, so Hero, used only by the
    // origin's expression, has to turn up in the context.
    EXPECT_EQ(imapCtx().exprImageNames.count("Hero"), 1u);
    expectCommon(*d);
    // An origin marked as not placed takes the default.
    ASSERT_EQ(loadFixture("mobadpad-required.cfg"), 0);
    d = at<ImapMobaDpadPrimitive>(0);
    EXPECT_EQ(d->originX, 50);
    EXPECT_EQ(d->originY, 50);
    EXPECT_EQ(d->x, 20);
    EXPECT_EQ(d->y, 80);
    EXPECT_EQ(d->xRadius, 8);
    EXPECT_EQ(d->charSpeed, 10);
    EXPECT_EQ(d->dpadSpeed, 120);
    EXPECT_EQ(d->touchSlot, -1);

    ASSERT_EQ(loadFixture("mobaskill-full.cfg"), 0);
    const auto* s = at<ImapMobaSkillPrimitive>(0);
    EXPECT_EQ(s->activate.main, keys({ "Q" }));
    EXPECT_EQ(s->cancel.main, keys({ "Space" }));
    EXPECT_EQ(s->autocast.alt1, keys({ "GamepadY" }));
    EXPECT_EQ(s->autocastEnabled, 1);
    EXPECT_EQ(s->originX, 45);
    EXPECT_EQ(s->yAxisRatio, 1.5);
    EXPECT_EQ(s->x, 80);
    EXPECT_EQ(s->y, 65);
    EXPECT_EQ(s->xRadius, 9);
    EXPECT_EQ(s->speed, 250);
    EXPECT_EQ(s->cancelX, 85);
    EXPECT_EQ(s->cancelY, 15);
    EXPECT_EQ(s->cancelSpeed, 300);
    EXPECT_EQ(s->deadZoneRadius, 2);
    EXPECT_EQ(s->noCancelOnSwitch, 1);
    EXPECT_EQ(s->noCancelTimeMs, 200);
    EXPECT_TRUE(s->advancedMode);
    EXPECT_FALSE(s->autoAttack);
    EXPECT_TRUE(s->stopMobaDpad);
    EXPECT_EQ(s->minSkillTimeMs, 300);
    EXPECT_EQ(s->minSwipeRadius, 3);
    EXPECT_EQ(s->minSkillHoldTimeMs, 150);
    EXPECT_EQ(s->gamepadStick, 7);
    EXPECT_EQ(s->cancelXExpr.text, "Cancel");
    EXPECT_EQ(s->cancelYOverlayOffset, "4");
    EXPECT_NE(s->cancelShowOnOverlay, nullptr);
    // The 18 numbers are kept as they came and are also turned into a grid of two rows. A wrong
    // count is treated more gently than a wrong type: mobaskill-extradata-length logs a line but
    // keeps the control, while mobaskill-extradata-element refuses the file.
    EXPECT_EQ(s->extraData.size(), 18u);
    EXPECT_EQ(s->grid.rows.size(), 2u);
    EXPECT_EQ(s->castMode, 0);
    EXPECT_EQ(s->onActivate, ImapMOBASKillActivate);
    EXPECT_EQ(s->onImageDetect, ImapMOBASkillImgDetect);
    expectCommon(*s);
    ASSERT_EQ(loadFixture("mobaskill-required.cfg"), 0);
    s = at<ImapMobaSkillPrimitive>(0);
    EXPECT_EQ(s->x, 80);
    EXPECT_EQ(s->y, 60);
    EXPECT_EQ(s->xRadius, 8);
    EXPECT_EQ(s->cancelX, 80);
    EXPECT_EQ(s->cancelY, 20);
    EXPECT_EQ(s->speed, 200);
    EXPECT_EQ(s->cancelSpeed, 200);
    EXPECT_EQ(s->originX, 50);
    EXPECT_EQ(s->originY, 50);
    EXPECT_EQ(s->yAxisRatio, 0);
    EXPECT_EQ(s->gamepadStick, 0);
    // The cast mode is 2 when the file says nothing, whereas the full fixture gives 0, so zero is
    // a real mode here and not a sign of a missing key.
    EXPECT_EQ(s->castMode, 2);
    EXPECT_TRUE(s->extraData.empty() && s->grid.rows.empty());
    EXPECT_EQ(s->touchSlot, -1);
    EXPECT_TRUE(s->keys.empty());
}

TEST_F(ImapControlLoad, WideWindowPackageCorrectsTheMobaPoints)
{
    // The package and the window size must both be set before the load, because the points are
    // corrected while the controls are being loaded.
    imapCtx().package = "com.riotgames.league.wildrift";
    imapSetGlWindowParams(0, 0, 2560, 1080);
    ASSERT_EQ(loadJson(scheme(R"([{"Type": "MOBADpad", "X": 20, "OriginX": 20},
        {"Type": "MOBASkill", "X": 80, "CancelX": 20}])")),
        0);
    // At a height of 1080 a 16:9 picture is 1920 wide. A point 20 percent in from the left of it
    // lies at 384 pixels, which is 15 percent of 2560. The comparison allows for rounding in the
    // division.
    EXPECT_NEAR(at<ImapMobaDpadPrimitive>(0)->x, 15, 1e-9);
    // Only the pad itself is moved; the origin keeps the 20 from the file.
    EXPECT_EQ(at<ImapMobaDpadPrimitive>(0)->originX, 20);
    // A point on the right keeps its distance from the right edge: 80 leaves 20 percent, or 384
    // pixels, which is 15 percent of 2560, so it ends at 85. The cancel point on the left goes
    // from 20 to 15 as the pad does.
    EXPECT_NEAR(at<ImapMobaSkillPrimitive>(1)->x, 85, 1e-9);
    EXPECT_NEAR(at<ImapMobaSkillPrimitive>(1)->cancelX, 15, 1e-9);
    imapSetGlWindowParams(0, 0, 1920, 1080);
    ASSERT_EQ(loadJson(scheme(R"([{"Type": "MOBASkill", "X": 80, "CancelX": 20}])")), 0);
    // A 1920 by 1080 window already has the 16:9 shape, so the same package leaves 80 where it is.
    // The scheme is loaded again because the correction belongs to the load.
    EXPECT_NEAR(at<ImapMobaSkillPrimitive>(0)->x, 80, 1e-9);
    // The context outlives this block of code, so the package is cleared to keep the correction
    // out of later loads.
    imapCtx().package.clear();
}

TEST_F(ImapControlLoad, State)
{
    ASSERT_EQ(loadFixture("state-full.cfg"), 0);
    const auto* s = at<ImapStatePrimitive>(0);
    EXPECT_EQ(s->name, "aim");
    EXPECT_EQ(s->key, 17);
    EXPECT_EQ(s->keyAlt1, code("GamepadLeftShoulder"));
    EXPECT_EQ(s->model, "Toggle");
    EXPECT_EQ(s->delayMs, 250);
    // The model only says how the key will act. A control with the model Toggle still starts
    // switched off.
    EXPECT_FALSE(s->toggled);
    expectCommon(*s);
    ASSERT_EQ(loadFixture("state-required.cfg"), 0);
    s = at<ImapStatePrimitive>(0);
    EXPECT_EQ(s->model, "Modifier");
    EXPECT_EQ(s->delayMs, 0);
    EXPECT_EQ(s->key, 0);
    EXPECT_TRUE(s->keys.empty());
}

TEST_F(ImapControlLoad, EveryWayAControlIsRefused)
{
    // One row per refusal. A value of the wrong JSON type, or a missing list, fails the whole
    // file, while a key or stick name that can't be resolved costs only the control that uses it.
    struct Case {
        const char* file;
        // 22 is EINVAL and goes with 0 controls. A result of 0 with one control means that the bad
        // one was dropped and the Tap after it was still loaded.
        int result;
        size_t primitives; // what stays loaded (a Tap follows the bad control)
        int level;
        // The type numbers in these lines are jansson's: 1 array, 2 string, 3 integer, 5 true, 7
        // null. So "Unexpected type 2 for XRadius1" means a string where a number belongs. The
        // spacing before "rejecting" differs between the messages and is part of the text
        // compared.
        const char* line;
    };
    constexpr int E = XLOG_LEVEL_E;
    // clang-format off
    const Case cases[] = {
        { "dpad-number", 22, 0, E, "Unexpected type 2 for XRadius1 at index 0\n" },
        { "dpad-key-unknown", 0, 1, E, "Could not get keylist for keyExpr Up+Nope...rejecting control!" },
        { "dpad-alt-key-unknown", 0, 1, E, "Could not get keylist for key GamepadA.9... rejecting control!" },
        { "dpad-modifier-combination", 0, 1, E,
            "Could not get keycode for key Shift+Ctrl...rejecting control!" },
        { "dpad-stick-unknown", 0, 1, E,
            "Could not get analog type for analog name MiddleStick...rejecting control!" },
        { "pan-number", 22, 0, E, "Unexpected type 2 for activationTimeMs at index 0\n" },
        { "pan-flag", 22, 0, E, "Unexpected type 3 for AutoDisable at index 0\n" },
        { "pan-key-unknown", 0, 1, E, "Could not get keylist for keyExpr Nope...rejecting control!" },
        { "pan-alt-key-unknown", 0, 1, E, "Could not get keylist for key Nope... rejecting control!" },
        { "pan-stick-pad-too-high", 0, 1, E,
            "Could not get analog type for analog name LeftStick.4...rejecting control!" },
        { "freelook-number", 22, 0, E, "Unexpected type 5 for Sensitivity at index 0\n" },
        { "freelook-flag", 22, 0, E, "Unexpected type 2 for MouseAcceleration at index 0\n" },
        { "freelook-key-unknown", 0, 1, E, "Could not get keylist for keyExpr Nope...rejecting control!" },
        { "freelook-alt-key-unknown", 0, 1, E, "Could not get keylist for key Nope... rejecting control!" },
        { "edgescroll-number", 22, 0, E, "Unexpected type 1 for SpeedUpFactor at index 0\n" },
        { "edgescroll-flag", 22, 0, E, "Unexpected type 3 for EdgeScrollEnabled at index 0\n" },
        { "tilt-number", 22, 0, E, "Unexpected type 2 for MaxAngle at index 0\n" },
        { "tilt-flag", 22, 0, E, "Unexpected type 2 for AutoReset at index 0\n" },
        { "tilt-key-unknown", 0, 1, E, "Could not get keylist for keyExpr Nope...rejecting control!" },
        { "tilt-alt-key-unknown", 0, 1, E, "Could not get keylist for key Nope... rejecting control!" },
        { "script-commands-missing", 22, 0, E, "json object Commands not found!" },
        { "script-commands-string", 22, 0, E, "Unexpected object type (2) for commands array!" },
        { "script-command-not-text", 22, 0, E, "invalid json type 3 for array elm" },
        { "script-key-unknown", 0, 1, E, "Could not get keylist for keyExpr Nope...rejecting control!" },
        { "script-alt-key-unknown", 0, 1, E, "Could not get keylist for key Nope... rejecting control!" },
        { "keyevent-down-missing", 22, 0, E, "KeyDownEvents not defined for primitive at index 0\n" },
        { "keyevent-up-missing", 22, 0, E, "KeyUpEvents not defined for primitive at index 0\n" },
        { "keyevent-event-wrong", 22, 0, E, "Unexpected type 2 for X at index 0\n" },
        { "raw-events-missing", 22, 0, E, "Events not defined for primitive at index 0\n" },
        { "raw-event-number", 22, 0, E, "Unexpected json type 3, index 0\n" },
        { "raw-key-unknown", 0, 1, E, "Could not get keylist for keyExpr Nope...rejecting control!" },
        { "raw-alt-key-unknown", 0, 1, E, "Could not get keylist for key Nope... rejecting control!" },
        { "alias-key-combination", 0, 1, E, "Could not get keycode for key Ctrl+A...rejecting control!" },
        { "keyinput-alt-key-unknown", 0, 1, E, "Could not get keycode for key Nope... rejecting control!" },
        { "callback-number", 22, 0, E, "Unexpected type 7 for Y at index 0\n" },
        { "zoom-number", 22, 0, E, "Unexpected type 2 for MinDistance at index 0\n" },
        { "zoom-flag", 22, 0, E, "Unexpected type 3 for Override at index 0\n" },
        { "zoom-key-unknown", 0, 1, E, "Could not get keylist for keyExpr Nope...rejecting control!" },
        { "zoom-alt-key-unknown", 0, 1, E, "Could not get keylist for key Nope... rejecting control!" },
        { "zoom-modifier-combination", 0, 1, E,
            "Could not get keycode for key Ctrl+Shift...rejecting control!" },
        { "zoom-alt-modifier-unknown", 0, 1, E, "Could not get keycode for key Nope... rejecting control!" },
        { "mousezoom-amplitude-string", 22, 0, E, "Unexpected type 2 for Amplitude at index 0\n" },
        { "swipe-number", 22, 0, E, "Unexpected type 2 for Speed at index 0\n" },
        { "swipe-flag", 22, 0, E, "Unexpected type 3 for Hold at index 0\n" },
        { "swipe-key-unknown", 0, 1, E, "Could not get keylist for keyExpr Nope...rejecting control!" },
        { "swipe-alt-key-unknown", 0, 1, E, "Could not get keylist for key Nope... rejecting control!" },
        { "genericswipe-key-combination", 0, 1, E, "Could not get keycode for key A+B...rejecting control!" },
        { "genericswipe-alt-key-unknown", 0, 1, E,
            "Could not get keycode for key Nope... rejecting control!" },
        { "rotate-number", 22, 0, E, "Unexpected type 2 for StartingAngle at index 0\n" },
        { "rotate-key-unknown", 0, 1, E, "Could not get keylist for keyExpr Nope...rejecting control!" },
        { "mobadpad-number", 22, 0, E, "Unexpected type 2 for CharSpeed at index 0\n" },
        { "mobadpad-key-unknown", 0, 1, E, "Could not get keylist for keyExpr Nope...rejecting control!" },
        { "mobadpad-alt-key-unknown", 0, 1, E, "Could not get keylist for key Nope... rejecting control!" },
        { "mobaskill-number", 22, 0, E, "Unexpected type 2 for MinSwipeRadius at index 0\n" },
        { "mobaskill-flag", 22, 0, E, "Unexpected type 2 for StopMOBADpad at index 0\n" },
        { "mobaskill-key-unknown", 0, 1, E, "Could not get keylist for keyExpr Nope...rejecting control!" },
        { "mobaskill-alt-key-unknown", 0, 1, E, "Could not get keylist for key Nope... rejecting control!" },
        { "mobaskill-stick-unknown", 0, 1, E,
            "Could not get analog type for analog name Stick...rejecting control!" },
        { "mobaskill-extradata-element", 22, 0, E, "Unexpected json type 2 in real array for index 2\n" },
        { "mobaskill-extradata-length", 0, 2, E, "Incorrect bicubic data format" },
        { "state-key-combination", 0, 1, E, "Could not get keycode for key Ctrl+A...rejecting control!" },
        { "state-alt-key-unknown", 0, 1, E, "Could not get keycode for key Nope... rejecting control!" },
    };
    // clang-format on
    for (const Case& c : cases) {
        // The table holds only the middle of the name: "dpad-number" becomes
        // "error-dpad-number.cfg".
        const std::string file = std::string("error-") + c.file + ".cfg";
        // These are EXPECT checks, so one wrong row doesn't hide the ones after it, and the file
        // name is added because the line number is the same for them all.
        EXPECT_EQ(loadFixture(file), c.result) << file;
        EXPECT_EQ(imapCtx().primitives.size(), c.primitives) << file;
        EXPECT_TRUE(log_.has(c.level, c.line)) << file << " lacks: " << c.line << "\n" << log_.text();
    }
}
