// Every guest call reaches its own reaction in the player's sink, with its arguments, in order.
#include <gtest/gtest.h>

#include <functional>
#include <mutex>
#include <sstream>
#include <string>
#include <vector>

#include "common/WorkerGate.h"
#include "conf/Conf.h"
#include "hcall/Hcall.h"
#include "hcall/HcallHandlers.h"
#include "hcall/HcallTestSupport.h"

using namespace hcalltest;

namespace
{

// Writes every reaction the sink receives as "name(arg, ...)".
class Recorder
{
public:
    // Fills one reaction of a sink with a function that records its call. The signature is deduced
    // from the std::function, so the same template serves any number of arguments, as long as each
    // can be streamed. The function keeps this and the name pointer, so the Recorder must outlive
    // every use of the sink, and the name must stay valid as a string literal does.
    template <typename R, typename... A> void on(std::function<R(A...)>& reaction, const char* name)
    {
        reaction = [this, name](A... args) -> R {
            // The line is put together before the lock is taken. A bool is streamed as 1 or 0,
            // which is the form the expected texts use.
            std::ostringstream line;
            line << name << '(';
            // Empty for the first argument and ", " from then on. The fold runs left to right, so
            // 3 and -4 become "3, -4", and a reaction without arguments leaves the parentheses
            // empty.
            const char* sep = "";
            ((line << sep << args, sep = ", "), ...);
            line << ')';
            // Reactions arrive on the worker as well as on the thread that decodes, so the list is
            // guarded.
            std::lock_guard<std::mutex> lock(mutex_);
            lines_.push_back(line.str());
            // Gives false for a reaction that returns bool, and is also valid when R is void.
            return R();
        };
    }
    // Returns a copy made under the lock, so a test can compare it while the worker may still be
    // adding lines.
    std::vector<std::string> lines()
    {
        std::lock_guard<std::mutex> lock(mutex_);
        return lines_;
    }

private:
    std::mutex mutex_;
    std::vector<std::string> lines_;
};

} // namespace

TEST(HcallSink, EachCallReachesItsReactionWithCopiesOfItsArguments)
{
    ConfScope conf;
    // Switched on for the desktop link that is expected after a new install.
    ASSERT_EQ(confSetBool("wyr.create_desktop_shortcuts", true), 0);
    startService();
    Recorder rec;
    HcallSink sink;
    // Each reaction is registered under its own name, so a call that reaches the wrong one shows
    // up as a different line, and a call that reaches none shows up as a missing line.
    rec.on(sink.isAppLaunchAllowed, "isAppLaunchAllowed");
    rec.on(sink.onCursorLocationChanged, "onCursorLocationChanged");
    rec.on(sink.initInputDebuggingStatus, "initInputDebuggingStatus");
    rec.on(sink.onImeChanged, "onImeChanged");
    rec.on(sink.initVolume, "initVolume");
    rec.on(sink.syncInstalledApps, "syncInstalledApps");
    rec.on(sink.onOrientationChanged, "onOrientationChanged");
    rec.on(sink.onTextEditModeChanged, "onTextEditModeChanged");
    rec.on(sink.onActivityDisplayed, "onActivityDisplayed");
    rec.on(sink.onScreenshotSaved, "onScreenshotSaved");
    rec.on(sink.onAppInstalled, "onAppInstalled");
    rec.on(sink.createInstalledAppShortcut, "createInstalledAppShortcut");
    rec.on(sink.onAppUninstalled, "onAppUninstalled");
    rec.on(sink.exportFiles, "exportFiles");
    rec.on(sink.startImportFiles, "startImportFiles");
    rec.on(sink.setClipboardText, "setClipboardText");
    rec.on(sink.onVolumeChanged, "onVolumeChanged");
    rec.on(sink.onGoogleLoginCompleted, "onGoogleLoginCompleted");
    rec.on(sink.setAppConfigDbParams, "setAppConfigDbParams");
    rec.on(sink.googleAccountListUpdated, "googleAccountListUpdated");
    rec.on(sink.createDesktopShortcut, "createDesktopShortcut");
    rec.on(sink.launchQyv, "launchQyv");
    rec.on(sink.onSetDeviceProfileCompleted, "onSetDeviceProfileCompleted");
    rec.on(sink.onSetLocaleCompleted, "onSetLocaleCompleted");
    rec.on(sink.onRootDeviceCompleted, "onRootDeviceCompleted");
    rec.on(sink.onEnableInputDebuggingCompleted, "onEnableInputDebuggingCompleted");
    rec.on(sink.onInstallApkCompleted, "onInstallApkCompleted");
    rec.on(sink.onEnableAdbCompleted, "onEnableAdbCompleted");
    rec.on(sink.onClearAppDataCompleted, "onClearAppDataCompleted");
    rec.on(sink.onImportFilesCompleted, "onImportFilesCompleted");
    // Installed only after every reaction above has been set; the sink that was there before is
    // kept for the end of the test.
    HcallSink previous = hcallSetSink(sink);

    // Pairs a request with the exact line the Recorder must write for it. Flags appear normalised:
    // flag(9) is expected as 1.
    struct Case {
        std::vector<uint8_t> request;
        const char* reaction; // null: only logged, or handled inside the service
    };
    // clang-format off
    const Case cases[] = {
        {Request(HCALL_OP_INIT_INPUT_DEBUGGING_STATUS).flag(1).flag(0).bytes(), "initInputDebuggingStatus(1, 0)"},
        {Request(HCALL_OP_INIT_IME_STATUS).str("ime.a").bytes(), "onImeChanged(ime.a)"},
        {Request(HCALL_OP_INIT_VOLUME).flag(0).i32(5).i32(15).bytes(), "initVolume(0, 5, 15)"},
        {Request(HCALL_OP_SYNC_INSTALLED_APPS).str("[]").bytes(), "syncInstalledApps([])"},
        {Request(HCALL_OP_ON_ORIENTATION_CHANGED).i32(3).bytes(), "onOrientationChanged(3)"},
        {Request(HCALL_OP_ON_IME_CHANGED).str("ime.b").bytes(), "onImeChanged(ime.b)"},
        {Request(HCALL_OP_ON_TEXT_EDIT_MODE_CHANGED).flag(9).bytes(), "onTextEditModeChanged(1)"},
        {Request(HCALL_OP_ON_ACTIVITY_DISPLAYED).str("com.a").str(".M").bytes(), "onActivityDisplayed(com.a, .M)"},
        {Request(HCALL_OP_ON_SCREENSHOT_SAVED).str("s.png").bytes(), "onScreenshotSaved(s.png)"},
        {Request(HCALL_OP_ON_LOCALE_CHANGED).str("de").bytes(), nullptr},
        {Request(HCALL_OP_ON_APP_UNINSTALLED).str("com.u").bytes(), "onAppUninstalled(com.u)"},
        {Request(HCALL_OP_EXPORT_FILES).str("Pictures").bytes(), "exportFiles(Pictures)"},
        {Request(HCALL_OP_START_IMPORT_FILES).bytes(), "startImportFiles()"},
        {Request(HCALL_OP_SET_CLIPBOARD_TEXT).str("clip").bytes(), "setClipboardText(clip)"},
        {Request(HCALL_OP_ON_VOLUME_CHANGED).flag(1).i32(7).bytes(), "onVolumeChanged(1, 7)"},
        {Request(HCALL_OP_ON_GOOGLE_LOGIN_COMPLETED).str("a@b.c").bytes(), "onGoogleLoginCompleted(a@b.c)"},
        {Request(HCALL_OP_SET_APP_CONFIG_DB_PARAMS).str("com.g").flag(1).flag(0).str("arrow").flag(1).bytes(),
            "setAppConfigDbParams(com.g, 1, 0, arrow, 1)"},
        {Request(HCALL_OP_GOOGLE_ACCOUNT_LIST_UPDATED).str("a@b.c").i32(2).bytes(),
            "googleAccountListUpdated(a@b.c, 2)"},
        {Request(HCALL_OP_CREATE_DESKTOP_SHORTCUT).str("com.s").bytes(), "createDesktopShortcut(com.s)"},
        {Request(HCALL_OP_LAUNCH_QYV).bytes(), "launchQyv()"},
        {Request(HCALL_OP_ON_SET_DEVICE_PROFILE_COMPLETED).i32(1).bytes(), "onSetDeviceProfileCompleted(1)"},
        {Request(HCALL_OP_ON_SET_LOCALE_COMPLETED).i32(2).bytes(), "onSetLocaleCompleted(2)"},
        {Request(HCALL_OP_ON_ROOT_DEVICE_COMPLETED).i32(3).bytes(), "onRootDeviceCompleted(3)"},
        {Request(HCALL_OP_ON_ENABLE_INPUT_DEBUGGING_COMPLETED).i32(4).bytes(), "onEnableInputDebuggingCompleted(4)"},
        {Request(HCALL_OP_ON_INSTALL_APK_COMPLETED).i32(5).str("a.apk").bytes(), "onInstallApkCompleted(5, a.apk)"},
        {Request(HCALL_OP_ON_UNINSTALL_APP_COMPLETED).i32(6).bytes(), nullptr},
        {Request(HCALL_OP_ON_LAUNCH_ACTIVITY_COMPLETED).i32(7).bytes(), nullptr},
        {Request(HCALL_OP_ON_ENABLE_ADB_COMPLETED).i32(8).bytes(), "onEnableAdbCompleted(8)"},
        {Request(HCALL_OP_ON_CLEAR_APP_DATA_COMPLETED).i32(9).bytes(), "onClearAppDataCompleted(9)"},
        {Request(HCALL_OP_ON_IMPORT_FILES_COMPLETED).i32(0).str("In").bytes(), "onImportFilesCompleted(0, In)"},
    };
    // clang-format on
    std::vector<uint8_t> area(HCALL_REQUEST_SIZE), response(HCALL_RESPONSE_SIZE);
    // Sends every request through the same area, as a guest does. Overwriting it with 0xEE first
    // wipes the request before, so a queued task that kept a pointer into the area instead of a
    // copy would record the wrong text. Only the request's own size is passed on, not that of the
    // area.
    auto call = [&](const std::vector<uint8_t>& request) {
        std::fill(area.begin(), area.end(), 0xEE);
        std::copy(request.begin(), request.end(), area.begin());
        return hcallDecode(area.data(), uint32_t(request.size()), response.data(), HCALL_RESPONSE_SIZE);
    };

    // Collects the lines in the order the requests are sent, which is also the order in which the
    // worker must run them.
    std::vector<std::string> expected;
    {
        // Answered while the worker is held; the guest reuses its area before any task runs.
        zqtest::WorkerGate gate(hcallQueueTask);
        for (const Case& c : cases) {
            ASSERT_TRUE(call(c.request));
            // Calls without a reaction add nothing here, so a line recorded for one of them would
            // make the full comparison at the end fail.
            if (c.reaction)
                expected.push_back(c.reaction);
        }
        // A new app gets its desktop link after its install reaction; an update does not.
        for (uint8_t isUpdate : { 0, 1 }) {
            // Sent once as a new install and once as an update, with everything but the flag the
            // same, so only the flag can account for the difference in reactions.
            ASSERT_TRUE(call(Request(HCALL_OP_ON_APP_INSTALLED)
                                 .str("com.p")
                                 .str(".A")
                                 .str("Label")
                                 .i32(42)
                                 .str("1.2")
                                 .str("icon.png")
                                 .str("store")
                                 .flag(isUpdate)
                                 .bytes()));
            // The two installs add three lines: the install and its link for isUpdate 0, and the
            // install alone for isUpdate 1.
            expected.push_back("onAppInstalled(com.p, .A, Label, 42, 1.2, icon.png, store, "
                + std::to_string(isUpdate) + ")");
            if (!isUpdate)
                expected.push_back("createInstalledAppShortcut(com.p, Label, icon.png)");
        }
        // The calls answered on the spot reach the sink at once.
        ASSERT_TRUE(call(Request(HCALL_OP_ON_CURSOR_LOCATION_CHANGED).i32(3).i32(-4).bytes()));
        // Needs its answer in the response at once, so it cannot wait for the worker.
        ASSERT_TRUE(call(Request(HCALL_OP_IS_APP_LAUNCH_ALLOWED).str("com.game").bytes()));
        EXPECT_EQ(response[0], 0); // the recorder answers false
        // The reactions to all the earlier requests are still waiting behind the gate, so these
        // two lines must be the only ones so far.
        EXPECT_EQ(rec.lines(),
            (std::vector<std::string> { "onCursorLocationChanged(3, -4)", "isAppLaunchAllowed(com.game)" }));
        // Wipes the last request as well before the gate goes out of scope and lets the worker
        // run, so no queued task can find its arguments still in the area.
        std::fill(area.begin(), area.end(), 0xEE);
    }
    // The list is complete only when the worker has run everything queued so far.
    ASSERT_TRUE(drainWorker());
    // These two were sent last but recorded first, while the worker was held, so they belong at
    // the front.
    expected.insert(expected.begin(), { "onCursorLocationChanged(3, -4)", "isAppLaunchAllowed(com.game)" });
    // Compares the whole list, so a missing, extra, doubled or misplaced reaction fails the test.
    EXPECT_EQ(rec.lines(), expected);
    // Done after the drain, while rec still exists: the installed functions point to it, and it
    // goes away when the test returns.
    hcallSetSink(previous);
}
