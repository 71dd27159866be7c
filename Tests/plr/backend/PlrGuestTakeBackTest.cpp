// A setting the guest took while the configuration file could not take it (a full disk): the
// guest gets the stored value back with the request that asked for the change, the player keeps
// its language, the open page hears that nothing was stored, and the answer to the take-back
// changes nothing. With room again the same change is stored and applied.
#include <gtest/gtest.h>

#include <functional>
#include <mutex>
#include <string>

#include "PlrSettingsTestEnv.h"
#include "UiTestEnv.h"
#include "conf/Conf.h"
#include "plr/backend/PlrBackend.h"
#include "plr/core/PlrContext.h"
#include "plr/guest/PlrHcall.h"
#include "plr/guest/PlrHcallFrontEnd.h"
#include "ui/UiConfOnDisk.h"

using plrsettings::sentToGuest;

namespace
{

// The translations the player loads while the object lives, recorded instead.
class Translations
{
public:
    Translations()
    {
        PlrHcallFrontEnd f = plrHcallGetFrontEnd();
        f.loadTranslations = [](const QString& locale) { loaded() << locale; };
        f.removeTranslation = [] {};
        previous_ = plrHcallSetFrontEnd(f);
        loaded().clear();
    }
    ~Translations() { plrHcallSetFrontEnd(previous_); }
    static QStringList& loaded()
    {
        // The test's thread: the completions run on it here.
        static QStringList locales;
        return locales;
    }

private:
    PlrHcallFrontEnd previous_;
};

struct Case {
    const char* name;
    std::string line; // the change's line in the file
    std::function<void(PlrBackend&)> ask; // the page's request (the page itself stages nothing)
    std::function<void()> answer; // the guest's success
    QStringList asked; // what reached the guest
    QStringList givenBack; // the take-back after the failed commit
    QString told; // the window's call: stored false, and the commit's code
    QString toldStored; // the window's call once the file took the change
    QStringList translations; // loaded once the file took the change
    std::function<bool()> held; // the configuration reads the change
    const char* storedLocale = "en-US"; // the file's locale before ("": never stored)
};

TEST(GuestTakeBack, AChangeTheFileDidNotTakeIsGivenBackToTheGuestAndStoredWithRoomAgain)
{
    // clang-format off
    const Case cases[] = {
        { "the language", "wyr.locale=\"de-DE\"",
            [](PlrBackend& b) { b.setPlayerLocale("de-DE"); },
            [] { plrOnSetLocaleCompletedHcall(0); },
            { "setLocale(\"de-DE\")" }, { "setLocale(\"en-US\")" },
            "fPreferenceSettingChangedClbk(0,false,28)", "fPreferenceSettingChangedClbk(0,true,0)", { "de-DE" },
            [] { return confGetString("wyr.locale") == "de-DE"; } },
        // The player speaks its own texts' language while no locale is stored: the guest gets it.
        { "the language where none was stored", "wyr.locale=\"de-DE\"",
            [](PlrBackend& b) { b.setPlayerLocale("de-DE"); },
            [] { plrOnSetLocaleCompletedHcall(0); },
            { "setLocale(\"de-DE\")" }, { "setLocale(\"en-US\")" },
            "fPreferenceSettingChangedClbk(0,false,28)", "fPreferenceSettingChangedClbk(0,true,0)", { "de-DE" },
            [] { return confGetString("wyr.locale") == "de-DE"; }, "" },
        { "adb access", "wyr.enable_adb_access=\"1\"",
            [](PlrBackend& b) { b.enableAdbAccess(true); },
            [] { plrOnEnableAdbCompletedHcall(0); },
            { "enableAdb(1)" }, { "enableAdb(0)" },
            "fAdvanceSettingChangedClbk(0,false,28)", "fAdvanceSettingChangedClbk(0,true,0)", {},
            [] { return confGetBool("wyr.enable_adb_access"); } },
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        uitest::ConfOnDisk conf;
        ZQ_NEED_FULL_DISK(conf.disk);
        ASSERT_TRUE(conf.loaded);
        confSetString("wyr.locale", c.storedLocale);
        confSetBool("wyr.enable_adb_access", false);
        ASSERT_EQ(confCommit(), 0);
        plrsettings::SettingsWindow window({ "advanceSetting" });
        Translations translations;
        PlrBackend backend;
        sentToGuest();

        c.ask(backend);
        // A change another part of the player staged: the guest's answer neither writes nor drops it.
        confSetBool("wyr.create_desktop_shortcuts", !confGetBool("wyr.create_desktop_shortcuts"));
        EXPECT_EQ(sentToGuest(), c.asked);
        ASSERT_TRUE(conf.disk.fill());
        c.answer();
        EXPECT_EQ(conf.text().find(c.line), std::string::npos);
        EXPECT_FALSE(c.held());
        EXPECT_TRUE(confIsPropModified("wyr.create_desktop_shortcuts"));
        EXPECT_EQ(sentToGuest(), c.givenBack);
        EXPECT_TRUE(window.calls("window").contains(c.told))
            << window.calls("window").join(" ").toStdString();
        EXPECT_EQ(Translations::loaded(), QStringList {});

        // The guest's answer to the take-back: nothing to store, tell or load.
        const QStringList before = window.calls("window");
        c.answer();
        EXPECT_EQ(window.calls("window"), before);
        EXPECT_EQ(sentToGuest(), QStringList {});
        EXPECT_FALSE(c.held());
        EXPECT_TRUE(confIsPropModified("wyr.create_desktop_shortcuts"));

        // Discard leaves nothing for the guest to give up.
        confDiscard();
        EXPECT_FALSE(confIsModified());
        EXPECT_FALSE(c.held());
        EXPECT_EQ(sentToGuest(), QStringList {});

        conf.disk.free();
        c.ask(backend);
        EXPECT_EQ(sentToGuest(), c.asked);
        c.answer();
        EXPECT_NE(conf.text().find(c.line), std::string::npos) << conf.text();
        EXPECT_TRUE(c.held());
        EXPECT_FALSE(confIsModified());
        EXPECT_EQ(sentToGuest(), QStringList {});
        ASSERT_FALSE(window.calls("window").isEmpty());
        EXPECT_EQ(window.calls("window").last(), c.toldStored);
        EXPECT_EQ(Translations::loaded(), c.translations);
    }
    plrCtx().shared.adbAccessEnabled = false;
}

} // namespace
