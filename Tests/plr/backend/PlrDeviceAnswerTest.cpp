// The guest's late answer to a device profile or root access request: it lands on what was asked
// whether the settings window is open, closed or closed meanwhile, on a folder that takes the
// commit or not. After each answer the file, the getters, the guest's property answer and what
// the guest was sent agree, nothing else staged is lost, and the user was told where they are.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "PlrSettingsTestEnv.h"
#include "UiConfOnDisk.h"
#include "common/disk/ReadOnlyDir.h"
#include "conf/Conf.h"
#include "plr/backend/PlrBackend.h"
#include "plr/core/PlrMainWindowCall.h"
#include "plr/guest/PlrHcall.h"
#include "plr/guest/PlrHcallDevice.h"
#include "ui/UiConfEdits.h"
#include "xpl/Xerr.h"

using plrsettings::sentToGuest;

namespace
{

enum class Window { Open, Closed, ClosedBeforeTheAnswer };
enum class Folder { Writable, Full, ReadOnly };
enum class Told { Page, PlayerWindow, Nobody };

// What the guest's property answer holds now.
std::string guestProperties()
{
    char answer[16384];
    int length = 0;
    EXPECT_EQ(confGetInstanceAllConfigs(answer, sizeof answer, &length), 0);
    return answer;
}

struct Case {
    const char* name;
    Window window;
    Folder folder;
    std::function<void(PlrBackend&)> ask; // the Save's (or the rule's) request
    QString asked; // what reached the guest
    int status; // the guest's answer
    bool stored; // the file and the getters hold the request's value afterwards
    QString givenBack; // sent after the answer: the file's value back to the guest
    Told told;
    QString toldText; // the page's call, or the player window's toast ("" with Told::Nobody)
};

// A rule stores its profile before it asks: the file held "p7" before.
void askAsARule(const char* profile)
{
    confSetInstanceString("device_profile_code", profile);
    ASSERT_EQ(confCommitKeysOrDrop({ confInstancePropKey("device_profile_code") }), 0);
    plrAskRuleDeviceProfile(profile, "310260", "p7");
}

TEST(DeviceAnswer, ALateAnswerLandsOnWhatWasAskedAndIsToldWhereTheUserIs)
{
    const QString kProfileSaved = "Device profile changes saved";
    const QString kProfileFailed = "Failed to switch device profile";
    const QString kRootSaved = "Root access changes saved";
    const auto notSaved = [](int err) { return uiConfNotSavedText(err); };
    const auto profile = [](PlrBackend& b) { b.setDeviceProfile("s23", "310260"); };
    const auto root = [](PlrBackend& b) { b.setEnableRootAccess(true); };
    const auto rule = [](PlrBackend&) { askAsARule("s23"); };
    // clang-format off
    const Case cases[] = {
        { "profile, window open, accepted", Window::Open, Folder::Writable, profile,
          "setDeviceProfile(\"s23\",\"310260\")", 0, true, "", Told::Page, "fDeviceProfileSettingChangedClbk(0,true,0)" },
        { "profile, window closed meanwhile, accepted", Window::ClosedBeforeTheAnswer, Folder::Writable, profile,
          "setDeviceProfile(\"s23\",\"310260\")", 0, true, "", Told::PlayerWindow, kProfileSaved },
        { "profile, window closed meanwhile, refused", Window::ClosedBeforeTheAnswer, Folder::Writable, profile,
          "setDeviceProfile(\"s23\",\"310260\")", 5, false, "", Told::PlayerWindow, kProfileFailed },
        { "profile, window closed, accepted, full disk", Window::Closed, Folder::Full, profile,
          "setDeviceProfile(\"s23\",\"310260\")", 0, false, "setDeviceProfile(\"p7\",\"310260\")",
          Told::PlayerWindow, notSaved(XERR_NOSPC) },
        { "profile, window open, accepted, full disk", Window::Open, Folder::Full, profile,
          "setDeviceProfile(\"s23\",\"310260\")", 0, false, "setDeviceProfile(\"p7\",\"310260\")",
          Told::Page, "fDeviceProfileSettingChangedClbk(0,false,28)" },
        { "profile, window closed, refused, read-only folder", Window::Closed, Folder::ReadOnly, profile,
          "setDeviceProfile(\"s23\",\"310260\")", 5, false, "", Told::PlayerWindow, kProfileFailed },
        { "root, window closed meanwhile, accepted", Window::ClosedBeforeTheAnswer, Folder::Writable, root,
          "rootDevice(1)", 0, true, "", Told::PlayerWindow, kRootSaved },
        { "root, window closed, accepted, read-only folder", Window::Closed, Folder::ReadOnly, root,
          "rootDevice(1)", 0, false, "rootDevice(0)", Told::PlayerWindow, "" /* the folder's reason */ },
        { "root, window open, refused", Window::Open, Folder::Writable, root,
          "rootDevice(1)", 5, false, "", Told::Page, "fDeviceRootSettingChangedClbk(5,true,0)" },
        { "rule's profile, accepted", Window::Closed, Folder::Writable, rule,
          "setDeviceProfile(\"s23\",\"310260\")", 0, true, "", Told::Nobody, "" },
        { "rule's profile, window closed, refused", Window::Closed, Folder::Writable, rule,
          "setDeviceProfile(\"s23\",\"310260\")", 5, false, "", Told::PlayerWindow, kProfileFailed },
        { "rule's profile, window open, refused", Window::Open, Folder::Writable, rule,
          "setDeviceProfile(\"s23\",\"310260\")", 5, false, "", Told::Page, "fDeviceProfileSettingChangedClbk(5,true,0)" },
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        uitest::ConfOnDisk conf;
        ZQ_NEED_FULL_DISK(conf.disk);
        ASSERT_TRUE(conf.loaded);
        confSetInstanceString("device_profile_code", "p7");
        confSetInstanceString("device_carrier_code", "310260");
        confSetInstanceBool("enable_root_access", false);
        ASSERT_EQ(confCommit(), 0);
        const std::string before = conf.text();
        QStringList mainWindow;
        plrSetQmlCallSink([&](const char* function, const QVariantList& args) {
            if (QString(function) == "fShowToast")
                mainWindow << args.value(0).toString();
        });
        std::optional<plrsettings::SettingsWindow> window;
        if (c.window != Window::Closed)
            window.emplace(QStringList { "deviceProfile" });
        PlrBackend backend;
        sentToGuest();
        plrForgetDeviceRequests(); // the requests of earlier tests, which no guest answered

        // Values the start computed, staged only: no answer may take them away.
        confSetString("wyr.status.hypervisor", "vbox");
        confSetInstanceI32("boot_duration", 4321);
        c.ask(backend);
        EXPECT_EQ(sentToGuest(), QStringList { c.asked });
        if (c.window == Window::ClosedBeforeTheAnswer)
            window.reset();
        std::unique_ptr<zqtest::ReadOnlyDir> readOnly;
        if (c.folder == Folder::Full)
            ASSERT_TRUE(conf.disk.fill());
        if (c.folder == Folder::ReadOnly) {
            readOnly = std::make_unique<zqtest::ReadOnlyDir>(conf.disk.path());
            ASSERT_TRUE(readOnly->done()) << readOnly->why();
        }
        const bool isRoot = c.asked.startsWith("rootDevice");
        isRoot ? plrOnRootDeviceCompletedHcall(c.status) : plrOnSetDeviceProfileCompletedHcall(c.status);

        // The file and the getters agree with what the guest runs.
        const std::string text = conf.text();
        if (isRoot) {
            EXPECT_EQ(confGetInstanceBool("enable_root_access"), c.stored);
            EXPECT_EQ(text.find("enable_root_access=\"1\"") != std::string::npos, c.stored) << text;
        } else {
            EXPECT_EQ(confGetInstanceString("device_profile_code"), c.stored ? "s23" : "p7");
            EXPECT_EQ(text.find("device_profile_code=\"s23\"") != std::string::npos, c.stored) << text;
            EXPECT_NE(guestProperties().find(
                          c.stored ? "wyr.device_profile_code=s23\n" : "wyr.device_profile_code=p7\n"),
                std::string::npos);
        }
        if (!c.stored)
            EXPECT_EQ(text, before);
        EXPECT_EQ(sentToGuest(), c.givenBack.isEmpty() ? QStringList {} : QStringList { c.givenBack });
        // Nothing else staged went with the answer.
        EXPECT_EQ(confGetString("wyr.status.hypervisor"), "vbox");
        EXPECT_EQ(confGetInstanceI32("boot_duration"), 4321);
        EXPECT_NE(guestProperties().find("wyr.status.hypervisor=vbox\n"), std::string::npos);

        // Told where the user is.
        switch (c.told) {
        case Told::Page:
            ASSERT_TRUE(window);
            EXPECT_EQ(window->calls("deviceProfile"), QStringList { c.toldText });
            EXPECT_EQ(mainWindow, QStringList {});
            break;
        case Told::PlayerWindow:
            ASSERT_EQ(mainWindow.size(), 1);
            if (c.toldText.isEmpty())
                EXPECT_FALSE(mainWindow[0].isEmpty());
            else
                EXPECT_EQ(mainWindow[0], c.toldText);
            break;
        case Told::Nobody:
            EXPECT_EQ(mainWindow, QStringList {});
            break;
        }

        // The answer to a take-back changes nothing and tells nobody.
        if (!c.givenBack.isEmpty()) {
            readOnly.reset();
            conf.disk.free();
            mainWindow.clear();
            isRoot ? plrOnRootDeviceCompletedHcall(0) : plrOnSetDeviceProfileCompletedHcall(0);
            EXPECT_EQ(conf.text(), before);
            EXPECT_EQ(mainWindow, QStringList {});
            EXPECT_EQ(sentToGuest(), QStringList {});
        }
        plrSetQmlCallSink(nullptr);
        readOnly.reset();
        confDiscard();
    }
}

} // namespace
