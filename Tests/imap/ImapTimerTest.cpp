// The timer thread ticks only while the engine has work for it: a loaded control, a built-in one
// that moves or plays, a held key, a connected pad.
#include "imap/ImapTimer.h"
#include "ImapTestSupport.h"
#include "common/HangBound.h"
#include "imap/Imap.h"
#include "imap/ImapContext.h"
#include "imap/ImapInbuilt.h"
#include "imap/ImapSeams.h"

#include <chrono>
#include <functional>
#include <thread>

namespace
{

class ImapTimer : public imaptest::ImapTest
{
protected:
    static bool needsTicks()
    {
        imapLock();
        const bool needs = imapTimerNeedsTicks();
        imapUnlock();
        return needs;
    }

    // Waits (up to the hang bound) until the condition holds.
    static bool waitFor(const std::function<bool()>& condition)
    {
        const auto deadline = std::chrono::steady_clock::now() + zqtest::hangBound();
        while (!condition()) {
            if (std::chrono::steady_clock::now() > deadline)
                return false;
            // The engine's state has no signal of its own: looked at again.
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }
};

} // namespace

TEST_F(ImapTimer, TicksAreNeededOnlyWhileSomethingWaitsForThem)
{
    EXPECT_FALSE(needsTicks()) << "an engine with nothing loaded";
    press("A");
    EXPECT_TRUE(needsTicks()) << "a held key";
    release("A");
    EXPECT_FALSE(needsTicks());
    ASSERT_EQ(loadJson(scheme(R"([{"Type": "Tap", "Key": "B", "X": 50, "Y": 50}])")), 0);
    EXPECT_TRUE(needsTicks()) << "a loaded control";
    imapLock();
    imapUnloadCfg();
    ImapLoadInbuiltConfig(); // what every package gets
    imapUnlock();
    EXPECT_FALSE(needsTicks()) << "the built-in controls at rest";
    imapShake();
    EXPECT_TRUE(needsTicks()) << "the built-in shake plays after its key went up";
    tick(70); // twenty events 50 ms apart
    EXPECT_FALSE(needsTicks()) << "the shake played out";
    pads_->setPad(0, 0);
    advanceMs(3000);
    tick();
    EXPECT_TRUE(needsTicks()) << "a connected pad";
    pads_->pads[0].reset();
    tick();
    EXPECT_FALSE(needsTicks()) << "the pad went";
}

// With the real thread: idle with nothing to do, woken by a key going down (the engine lock's
// last release finds work), idle again once the key is up.
TEST_F(ImapTimer, AnIdleThreadWakesForAKeyAndSleepsAfterIt)
{
    imapLibFini();
    imapSetClock(nullptr);
    imapSetTimerThreadEnabled(true);
    ASSERT_EQ(imapLibInit(imaptest::guestInput(), 1280, 720, 0, 0, 1280, 720), 0);
    EXPECT_TRUE(waitFor([] { return imapTimerIdle(); }));
    const uint64_t idleTicks = imapTimerTickCount();
    press("A");
    EXPECT_TRUE(waitFor([&] { return imapTimerTickCount() >= idleTicks + 2; }));
    release("A");
    EXPECT_TRUE(waitFor([] { return imapTimerIdle(); }));
    imapLibFini();
    imapSetTimerThreadEnabled(false);
    imapSetClock(imaptest::fakeNowUs);
    ASSERT_EQ(imapLibInit(imaptest::guestInput(), 1280, 720, 0, 0, 1280, 720), 0);
}
