// The settings window in the running player window: opening it from the side bar, its size,
// a picture of every page, editing and saving to the configuration file, the discard and
// restart prompts, and the native calls that reach the window and its pages.
// QtTest's mouse helpers must use the GUI application, not the widgets one.
#undef QT_WIDGETS_LIB
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QPointer>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSet>
#include <QSignalSpy>
#include <QtTest/QTest>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <memory>
#include <thread>

#include "PlrUiTestEnv.h"
#include "aud/Aud.h"
#include "common/LogCapture.h"
#include "common/disk/FullDisk.h"
#include "common/disk/ReadOnlyDir.h"
#include "conf/Conf.h"
#include "gr/Gr.h"
#include "imap/ImapProbe.h"
#include "plr/backend/PlrAudioModels.h"
#include "plr/backend/PlrBackend.h"
#include "plr/core/PlrContext.h"
#include "plr/guest/PlrGameRules.h"
#include "plr/guest/PlrHcall.h"
#include "plr/guest/PlrSettingsCalls.h"
#include "plr/window/PlrFrontEnd.h"
#include "plr/window/PlrUi.h"
#include "plr/window/input/PlrShortcuts.h"
#include "ui/UiConfEdits.h"
#include "ui/UiConfOnDisk.h"
#include "ui/UiFakeFileChooser.h"
#include "ui/UiTestEnv.h"
#include "ui/dialogs/UiDialogModels.h"
#include "ui/dialogs/UiSettingModels.h"
#include "xpl/Xerr.h"

using plrtest::findItem;

namespace
{

QQuickWindow* settingsWindow()
{
    return qobject_cast<QQuickWindow*>(plrCtx().gui.settingsWindow);
}

QList<UiSettingElementModel*> elements()
{
    QQuickWindow* window = settingsWindow();
    auto* list = window
        ? qobject_cast<UiSettingElementModelList*>(window->property("pSettingsItems").value<QObject*>())
        : nullptr;
    return list ? list->elementList() : QList<UiSettingElementModel*>();
}

QObject* page(int index)
{
    QList<UiSettingElementModel*> list = elements();
    return index < list.size() ? list[index]->componentObj() : nullptr;
}

template <class T = QQuickItem> T* find(QObject* root, const char* objectName)
{
    if (!root)
        return nullptr;
    if (T* found = root->findChild<T*>(QString::fromLatin1(objectName)))
        return found;
    auto* window = qobject_cast<QQuickWindow*>(root);
    QQuickItem* item = window ? window->contentItem() : qobject_cast<QQuickItem*>(root);
    return qobject_cast<T*>(findItem(item, QString::fromLatin1(objectName)));
}

void click(QQuickItem* item)
{
    ASSERT_TRUE(item);
    ASSERT_TRUE(item->isVisible());
    const QPoint centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint();
    QTest::mouseClick(item->window(), Qt::LeftButton, Qt::NoModifier, centre);
    ASSERT_TRUE(zqtest::runQueued());
}

// A control's user change: the value, then the signal the page listens to.
void userToggle(QObject* control, bool checked)
{
    ASSERT_TRUE(control);
    control->setProperty("checked", checked);
    QMetaObject::invokeMethod(control, "toggled");
}

void userActivate(QObject* combo, int index)
{
    ASSERT_TRUE(combo);
    combo->setProperty("currentIndex", index);
    QMetaObject::invokeMethod(combo, "activated", Q_ARG(int, index));
}

QWindow* visiblePrompt(const char* objectName)
{
    for (QWindow* window : QGuiApplication::topLevelWindows())
        if (window->objectName() == objectName && window->isVisible())
            return window;
    return nullptr;
}

QWindow* waitForPrompt(const char* objectName)
{
    QWindow* prompt = nullptr;
    EXPECT_TRUE(uitest::waitFor([&] { return (prompt = visiblePrompt(objectName)) != nullptr; }))
        << objectName;
    return prompt;
}

// Presses a prompt's button by its position in the button list (0 is the first).
void pressPromptButton(QWindow* prompt, int index)
{
    ASSERT_TRUE(prompt);
    auto* list = qobject_cast<UiDialogButtonModelList*>(prompt->property("pButtonsList").value<QObject*>());
    ASSERT_TRUE(list);
    ASSERT_LT(index, list->buttonList().size());
    QMetaObject::invokeMethod(list->buttonList()[index], "clicked");
    ASSERT_TRUE(zqtest::runQueued());
}

QString confFileText()
{
    QFile file(QString::fromStdString(uitest::Environment::current().confPath()));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll());
}

QQuickItem* sidebarButton(const char* id)
{
    for (QQuickItem* item : plrtest::child("sidebar")->findChildren<QQuickItem*>())
        if (item->property("pElementId").toString() == id)
            return item;
    return nullptr;
}

// Opens the settings window with the side bar's button and waits until every page is loaded.
QQuickWindow* openFromSidebar()
{
    QQuickItem* button = sidebarButton("settings");
    if (button && button->isVisible())
        click(button);
    else
        QMetaObject::invokeMethod(plrtest::mainWindow(), "fOpenSettingsWindow");
    const bool loaded = uitest::waitFor([] {
        QList<UiSettingElementModel*> list = elements();
        if (list.size() != 10 || !settingsWindow()->isExposed())
            return false;
        for (UiSettingElementModel* element : list)
            if (!element->componentObj())
                return false;
        return true;
    });
    return loaded ? settingsWindow() : nullptr;
}

// Closes the window, dropping whatever is staged; waits until it is gone.
void closeSettings()
{
    confDiscard();
    if (QQuickWindow* window = settingsWindow()) {
        window->close();
        // Edits a test left on a page are dropped as the user drops them.
        if (QWindow* prompt = visiblePrompt("closeDiscardPrompt"))
            pressPromptButton(prompt, 0); // "Discard Changes"
    }
    EXPECT_TRUE(uitest::waitFor([] {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return settingsWindow() == nullptr
            && plrtest::mainWindow()->property("pSettingsWindow").value<QObject*>() == nullptr;
    })) << "the settings window stays";
}

// Gives the player window a geometry and waits until the window system applied it and the
// player's correction to its guest's aspect (one side kept, the other set by the size rule).
bool placePlayer(const QRect& geometry)
{
    QQuickWindow* main = plrtest::mainWindow();
    main->setGeometry(geometry);
    return uitest::waitFor([&] {
        int width = main->width(), height = main->height();
        plrApplySizeRule(&width, &height);
        const bool kept = std::abs(width - main->width()) <= 1 && std::abs(height - main->height()) <= 1;
        return kept && (main->width() == geometry.width() || main->height() == geometry.height());
    });
}

// The page's edit of the key, not saved yet; invalid when it holds none.
QVariant edited(QObject* page, const char* key)
{
    const QVariantMap edits = page->property("pEdits").toMap();
    return edits.value(QString::fromLatin1(key));
}

void selectTab(int index)
{
    QMetaObject::invokeMethod(settingsWindow(), "fChangeSelectedSetting", Q_ARG(QVariant, index));
    ASSERT_TRUE(zqtest::runQueued());
}

// The cloud's device-profile answer: two profiles, one network provider.
const QString kProfileReply
    = R"({"device_profile_list":[{"display_name":"Pixel 7","pcode":"p7"},{"display_name":"Galaxy S23","pcode":"s23"}],)"
      R"("ca_selector_list":[{"display_name":"Carrier One","ca_selector":"c1"}]})";

// Opens the window on a tab; its page.
QObject* openOnTab(int index)
{
    if (!openFromSidebar())
        return nullptr;
    selectTab(index);
    return page(index);
}

struct SettingsWindowTest : ::testing::Test {
    void SetUp() override
    {
        ASSERT_EQ(plrtest::bringUpResult(), 0);
        // The device lists the player publishes at start-up, before any window opens, with the
        // sound device they hand their choices to (never destroyed, as the player's).
        static bool audioModels = (plrAudioModelsInit(*audNewDevice().release()), true);
        (void)audioModels;
        ASSERT_TRUE(uitest::waitFor([] { return plrtest::mainWindow()->isExposed(); }));
    }
    void TearDown() override { closeSettings(); }
};

TEST_F(SettingsWindowTest, OpensOnceFromTheSidebarWithEveryPageAndItsNames)
{
    QQuickWindow* window = openFromSidebar();
    ASSERT_TRUE(window);
    EXPECT_EQ(window->objectName(), "settingsWindow");
    EXPECT_EQ(window->title(), "Settings");
    EXPECT_TRUE(window->flags() & Qt::FramelessWindowHint);
    EXPECT_EQ(window->modality(), Qt::ApplicationModal);
    EXPECT_EQ(window->transientParent(), plrtest::mainWindow());

    // clang-format off
    const std::vector<std::pair<const char*, const char*>> pages = {
        {"UiPerformanceSetting.qml", ""}, {"UiDisplaySetting.qml", ""}, {"UiGraphicsSetting.qml", ""},
        {"PlrAudioSetting.qml", "audioSetting"}, {"PlrGamepadSetting.qml", "gamepadSetting"},
        {"PlrPreferencesSetting.qml", ""}, {"PlrDeviceSetting.qml", "deviceProfile"},
        {"PlrShortcutsSetting.qml", "shortcutSettings"}, {"PlrAdvancedSetting.qml", "advanceSetting"},
        {"PlrAboutSetting.qml", "aboutSettings"}};
    QList<UiSettingElementModel*> list = elements();
    ASSERT_EQ(list.size(), int(pages.size()));
    for (int i = 0; i < list.size(); ++i) {
        SCOPED_TRACE(pages[i].first);
        EXPECT_EQ(list[i]->qmlSource(), pages[i].first);
        EXPECT_EQ(list[i]->componentObj()->objectName(), pages[i].second);
        EXPECT_EQ(list[i]->componentObj()->property("pParentWindow").toString(), "plr");
        if (*pages[i].second)
            EXPECT_EQ(plrFindSettingsPage(pages[i].second), list[i]->componentObj());
        // Loading fills the controls without staging anything.
        EXPECT_FALSE(list[i]->componentObj()->property("pEnableSave").toBool());
    }
    // clang-format on
    EXPECT_EQ(page(0)->property("pVmName").toString(), "Nougat64");
    EXPECT_EQ(page(2)->property("pVmName").toString(), "Nougat64");
    EXPECT_EQ(list[7]->buttonId(), "shortcuts");
    EXPECT_FALSE(confIsModified());

    QMetaObject::invokeMethod(plrtest::mainWindow(), "fOpenSettingsWindow");
    ASSERT_TRUE(zqtest::runQueued()); // a second window would be on its way now
    EXPECT_EQ(settingsWindow(), window);
    int settingsWindows = 0;
    for (QWindow* top : QGuiApplication::topLevelWindows())
        settingsWindows += top->objectName() == "settingsWindow" ? 1 : 0;
    EXPECT_EQ(settingsWindows, 1);
}

TEST_F(SettingsWindowTest, IsAtLeast840By475InsideItsShadowAndCentredOnThePlayer)
{
    QQuickWindow* main = plrtest::mainWindow();
    const QRect before = main->geometry();
    // The window keeps the player's size when it is larger, else the least size.
    for (const QSize player : { QSize(700, 400), QSize(960, 540) }) {
        ASSERT_TRUE(placePlayer(QRect(QPoint(150, 150), player))) << main->width() << "x" << main->height();
        const QSize actual = main->size();
        if (player.width() < 840)
            EXPECT_LT(actual.width(), 840);
        QQuickWindow* window = openFromSidebar();
        ASSERT_TRUE(window);
        // The shadow's margin; none where the screen does not composite (it would show black).
        const int s = int(2 * window->property("shadowThickness").toDouble());
        EXPECT_EQ(
            window->size(), QSize(std::max(actual.width(), 840) + s, std::max(actual.height(), 475) + s))
            << actual.width() << "x" << actual.height();
        EXPECT_NEAR(window->geometry().center().x(), main->geometry().center().x(), 1)
            << qPrintable(QString("%1,%2 %3x%4 / %5,%6 %7x%8")
                              .arg(window->x())
                              .arg(window->y())
                              .arg(window->width())
                              .arg(window->height())
                              .arg(main->x())
                              .arg(main->y())
                              .arg(main->width())
                              .arg(main->height()));
        EXPECT_NEAR(window->geometry().center().y(), main->geometry().center().y(), 1);
        closeSettings();
    }
    EXPECT_TRUE(placePlayer(before));
}

TEST_F(SettingsWindowTest, EveryPageLooksLikeItsReference)
{
    confSetInstanceI32("cpus", 4);
    confSetInstanceI32("ram", 4096);
    confSetInstanceString("device_profile_code", "p7");
    confSetInstanceString("device_carrier_code", "c1");
    confCommit();
    QQuickWindow* window = openFromSidebar();
    ASSERT_TRUE(window);
    // The cloud's answer for the device page, so it shows its lists rather than a spinner.
    QObject* device = plrFindSettingsPage("deviceProfile");
    QMetaObject::invokeMethod(device, "fSetDeviceProfile", Q_ARG(QVariant, QVariant(kProfileReply)));
    const char* names[] = { "performance", "display", "graphics", "audio", "gamepad", "preferences", "device",
        "shortcuts", "advanced", "about" };
    for (int i = 0; i < 10; ++i) {
        SCOPED_TRACE(names[i]);
        selectTab(i);
        EXPECT_EQ(window->property("pCurrentTabIndex").toInt(), i);
        QImage picture = uitest::stillPicture(window);
        ASSERT_FALSE(picture.isNull());
        QString problem = plrtest::matchesReference(picture, QString("settings-") + names[i]);
        EXPECT_TRUE(problem.isEmpty()) << problem.toStdString();
    }
}

TEST_F(SettingsWindowTest, SavingCommitsThePagesEditToTheConfigurationFile)
{
    confSetBool("wyr.enable_gamepad_detection", false);
    confCommit();
    QQuickWindow* window = openFromSidebar();
    ASSERT_TRUE(window);
    QSignalSpy detectionEnabled(window, SIGNAL(gamepadDetectionEnabled()));
    selectTab(4);
    QObject* gamepad = page(4);
    QQuickItem* save = find(gamepad, "saveButton");
    ASSERT_TRUE(save);
    EXPECT_FALSE(save->isEnabled());
    EXPECT_DOUBLE_EQ(save->opacity(), 0.4);

    userToggle(find(gamepad, "gamepadDetectionToggle"), true);
    EXPECT_FALSE(confIsModified()) << "the page holds its edit until Save";
    EXPECT_FALSE(confGetBool("wyr.enable_gamepad_detection"));
    EXPECT_TRUE(save->isEnabled());
    EXPECT_FALSE(confFileText().contains("wyr.enable_gamepad_detection=\"1\""));
    click(save);
    EXPECT_FALSE(confIsModified());
    EXPECT_FALSE(save->isEnabled());
    EXPECT_TRUE(confFileText().contains("wyr.enable_gamepad_detection=\"1\""))
        << confFileText().toStdString();

    // Detection went from off to on while the window was open: announced once, on closing.
    EXPECT_EQ(detectionEnabled.count(), 0);
    window->close();
    EXPECT_EQ(detectionEnabled.count(), 1);
    uitest::waitFor([] { return settingsWindow() == nullptr; });
    EXPECT_EQ(settingsWindow(), nullptr);
}

using uitest::ConfOnDisk;

std::string toastText()
{
    QObject* toast = settingsWindow()->property("pToast").value<QObject*>();
    return toast ? toast->property("pToastMessage").toString().toStdString() : std::string();
}

const char kDiskFull[] = "Changes could not be saved: the disk is full. Free some space and try again.";
const char kNotWritable[] = "Changes could not be saved: the settings folder cannot be written to.";

// What the game was told by the render library's slots while the object lives: the frame-rate
// display's and vsync's switches, in order.
class RenderSwitches
{
public:
    RenderSwitches()
        : saved_(*grGetApi())
    {
        calls().clear();
        grGetApi()->enableFpsDisplay = [](bool on) { calls().push_back(on ? "fps 1" : "fps 0"); };
        grGetApi()->enableVsync = [](bool on) { calls().push_back(on ? "vsync 1" : "vsync 0"); };
    }
    ~RenderSwitches() { *grGetApi() = saved_; }
    static std::vector<std::string>& calls()
    {
        // GUI thread: the pages call the slots on Save.
        static std::vector<std::string> made;
        return made;
    }

private:
    GrApi saved_;
};

std::string mainToastText()
{
    QObject* toast = plrtest::mainWindow()->property("pToast").value<QObject*>();
    return toast ? toast->property("pToastMessage").toString().toStdString() : std::string();
}

void closeMainToast()
{
    if (QObject* toast = plrtest::mainWindow()->property("pToast").value<QObject*>())
        QMetaObject::invokeMethod(toast, "fClosePopup");
    // The popup destroys itself later: outside an event loop that wants an explicit delivery.
    ASSERT_TRUE(uitest::waitFor([] {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return mainToastText().empty();
    }));
}

// Commits what is staged, opens the window on the tab, makes the change there and fills the
// disk: the page, or null (a failure) when a step did not work.
QObject* changeThenFillTheDisk(ConfOnDisk& conf, int tab, const std::function<void(QObject*)>& change)
{
    QObject* page = confCommit() == 0 ? openOnTab(tab) : nullptr;
    if (!page) {
        ADD_FAILURE() << "the configuration was not stored or the page did not open";
        return nullptr;
    }
    change(page);
    if (!page->property("pEnableSave").toBool() || !conf.disk.fill()) {
        ADD_FAILURE() << "Save is off after the change, or the disk did not fill";
        return nullptr;
    }
    return page;
}

// Save on a full disk: the user is told, the page keeps its changes shown (Save lit) while the
// configuration and the game go on as the file is, and the next Save once there is room writes
// and applies them; never "saved" while the file lacks them.
TEST_F(SettingsWindowTest, ASaveTheDiskCannotTakeSaysSoAndKeepsTheChanges)
{
    struct Case {
        const char* name;
        int tab;
        std::function<void(QObject* page)> change;
        std::function<bool(QObject* page)> shown; // the page still shows the change
        std::string line; // the changed key's line in the file
        // What follows Save: the guest's answer where the change waits for it.
        std::function<void()> answer = [] {};
        // What the game was told, after a Save that failed and after one that wrote the file.
        std::vector<std::string> appliedUnsaved = {};
        std::vector<std::string> appliedSaved = {};
    };
    RenderSwitches render;
    const bool fps = confGetInstanceBool("enable_fps_display");
    const bool vsync = confGetInstanceBool("enable_vsync");
    const QString combo = "Ctrl + Shift + 9";
    // clang-format off
    const Case cases[] = {
        { "a page saving through the frame", 0,
            [&](QObject* page) {
                userToggle(find<QObject>(page, "fpsDisplayToggle"), !fps);
                userToggle(find<QObject>(page, "vsyncToggle"), !vsync);
            },
            [&](QObject* page) {
                return find<QObject>(page, "fpsDisplayToggle")->property("checked").toBool() != fps
                    && find<QObject>(page, "vsyncToggle")->property("checked").toBool() != vsync;
            },
            std::string("wyr.instance.Nougat64.enable_fps_display=\"") + (fps ? "0" : "1") + "\"",
            [] {}, {},
            { fps ? "fps 0" : "fps 1", vsync ? "vsync 0" : "vsync 1" } },
        { "the shortcuts page", 7,
            [&](QObject* page) {
                QObject* field = find<QObject>(page, "shortcut wyr.shortcut.go_home");
                field->setProperty("pCombo", combo);
                QMetaObject::invokeMethod(page, "fComboChanged", Q_ARG(QVariant, QVariant::fromValue(field)));
            },
            [&](QObject* page) {
                return find<QObject>(page, "shortcut wyr.shortcut.go_home")->property("pCombo").toString() == combo;
            },
            "wyr.shortcut.go_home=\"" + combo.toStdString() + "\"" },
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ConfOnDisk conf;
        ZQ_NEED_FULL_DISK(conf.disk);
        ASSERT_TRUE(conf.loaded);
        // The instance's memory as the launcher sets it: without it the performance page's
        // memory field is invalid and Save stays off.
        confSetInstanceI32("ram", 2048);
        QObject* page = changeThenFillTheDisk(conf, c.tab, c.change);
        ASSERT_TRUE(page);

        RenderSwitches::calls().clear();
        click(find(page, "saveButton"));
        c.answer();
        EXPECT_EQ(toastText(), kDiskFull);
        EXPECT_EQ(conf.text().find(c.line), std::string::npos);
        EXPECT_FALSE(confIsModified());
        EXPECT_TRUE(page->property("pEnableSave").toBool());
        EXPECT_TRUE(c.shown(page));
        EXPECT_EQ(RenderSwitches::calls(), c.appliedUnsaved);

        conf.disk.free();
        click(find(page, "saveButton"));
        c.answer();
        EXPECT_EQ(toastText(), "Changes saved");
        EXPECT_NE(conf.text().find(c.line), std::string::npos) << conf.text();
        EXPECT_FALSE(confIsModified());
        EXPECT_TRUE(c.shown(page));
        EXPECT_EQ(RenderSwitches::calls(), c.appliedSaved);
        closeSettings();
    }
    // The player's shortcuts as the configuration, back in its place, has them.
    plrShortcutListReinit();
}

// Save of a change the guest must take first, on a disk that cannot take it: the guest took it,
// the file did not. The user is told; the page, the file, the player's language and the guest
// (asked back to the stored value) agree, after Discard too; with room again Save stores and
// applies the change.
TEST_F(SettingsWindowTest, AChangeTheGuestTookButTheDiskDidNotIsTakenBackEverywhere)
{
    struct Case {
        const char* name;
        int tab;
        std::function<void(QObject* page)> change;
        std::function<bool(QObject* page)> shown; // the page shows the change
        std::string line; // the change's line in the file
        std::function<void()> answer; // the guest's success
        // The request that gives the guest back the stored value, in the log: no guest runs here,
        // so each request ends in a failed send (the Save's own request included).
        std::string givenBack;
        int givenBackLines;
        // The guest's answer to that request, where the page (not the player) waits for it.
        std::function<void()> takeBackAnswer = [] {};
        // The window's title and the page's word in the player's language once saved.
        const char* title = "Settings";
        const char* saved = "Changes saved";
    };
    // clang-format off
    const Case cases[] = {
        { "the language", 5,
            [](QObject* page) { userActivate(find<QObject>(page, "languageCombo"), 2); },
            [](QObject* page) { return find<QObject>(page, "languageCombo")->property("currentIndex").toInt() == 2; },
            "wyr.locale=\"de-DE\"",
            [] {
                plrOnSetLocaleCompletedHcall(0);
                ASSERT_TRUE(zqtest::runQueued());
            },
            "plrTakeBackLocale failed", 1, [] {}, "Einstellungen", "\u00c4nderungen gespeichert" },
        { "adb access", 8,
            [](QObject* page) { userToggle(find<QObject>(page, "adbToggle"), true); },
            [](QObject* page) { return find<QObject>(page, "adbToggle")->property("checked").toBool(); },
            "wyr.enable_adb_access=\"1\"",
            [] { plrOnEnableAdbCompletedHcall(0); },
            "plrTakeBackAdb failed", 1 },
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ConfOnDisk conf;
        ZQ_NEED_FULL_DISK(conf.disk);
        ASSERT_TRUE(conf.loaded);
        confSetString("wyr.locale", "en-US");
        confSetBool("wyr.enable_adb_access", false);
        confSetInstanceString("device_profile_code", "p7");
        QObject* page = changeThenFillTheDisk(conf, c.tab, c.change);
        ASSERT_TRUE(page);
        const auto agreeOnTheStoredValue = [&] {
            EXPECT_EQ(conf.text().find(c.line), std::string::npos);
            EXPECT_FALSE(confIsModified());
            EXPECT_FALSE(c.shown(page));
            EXPECT_FALSE(page->property("pEnableSave").toBool());
            EXPECT_EQ(settingsWindow()->title(), "Settings");
        };

        {
            zqtest::LogCapture log;
            click(find(page, "saveButton"));
            c.answer();
            EXPECT_EQ(toastText(), kDiskFull);
            EXPECT_TRUE(log.waitUntil([&](const std::vector<zqtest::LogCapture::Record>& records) {
                return zqtest::LogCapture::count(records, c.givenBack) >= c.givenBackLines;
            })) << log.text();
        }
        agreeOnTheStoredValue();
        c.takeBackAnswer();
        agreeOnTheStoredValue();
        QMetaObject::invokeMethod(page, "fDiscardChanges");
        agreeOnTheStoredValue();

        conf.disk.free();
        c.change(page);
        click(find(page, "saveButton"));
        c.answer();
        EXPECT_EQ(QString::fromStdString(toastText()), QString::fromUtf8(c.saved));
        EXPECT_NE(conf.text().find(c.line), std::string::npos) << conf.text();
        EXPECT_FALSE(confIsModified());
        EXPECT_TRUE(c.shown(page));
        EXPECT_EQ(settingsWindow()->title(), c.title);
        closeSettings();
        plrLoadTranslationOnGuiThread(":/i18n.en-US.qm", "en-US");
    }
    plrCtx().shared.adbAccessEnabled = false;
}

// A restart asked for by Save would start with the old values when the file did not take the
// new ones: the window stays with its changes, and the user is told instead.
TEST_F(SettingsWindowTest, NoRestartFollowsASaveTheDiskCannotTake)
{
    ConfOnDisk conf;
    ZQ_NEED_FULL_DISK(conf.disk);
    ASSERT_TRUE(conf.loaded);
    confSetInstanceI32("ram", 2048);
    ASSERT_EQ(confCommit(), 0);
    QQuickWindow* window = openFromSidebar();
    ASSERT_TRUE(window);
    QSignalSpy restartLoader(window, SIGNAL(showRestartLoader()));
    QObject* performance = page(0);
    const int cpus = confGetInstanceI32("cpus");
    userActivate(find<QObject>(performance, "cpuCombo"), cpus == 2 ? 2 : 1);
    ASSERT_TRUE(performance->property("pEnableSave").toBool());
    ASSERT_TRUE(conf.disk.fill());

    click(find(performance, "saveButton"));
    pressPromptButton(waitForPrompt("restartPrompt"), 0); // "Restart Now"
    EXPECT_EQ(toastText(), kDiskFull);
    EXPECT_EQ(restartLoader.count(), 0);
    EXPECT_FALSE(plrCtx().shared.restartRequested);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(confGetInstanceI32("cpus"), cpus);
    EXPECT_TRUE(performance->property("pEnableSave").toBool());
    const std::string edited = "wyr.instance.Nougat64.cpus=\"" + std::to_string(cpus == 2 ? 1 : 2) + "\"";
    EXPECT_EQ(conf.text().find(edited), std::string::npos) << conf.text();
}

// Discard after a Save the disk did not take: the page, the file and the game all keep the values
// from before.
TEST_F(SettingsWindowTest, DiscardAfterASaveTheDiskCannotTakeLeavesTheGameAsTheFileIs)
{
    ConfOnDisk conf;
    ZQ_NEED_FULL_DISK(conf.disk);
    ASSERT_TRUE(conf.loaded);
    confSetInstanceI32("ram", 2048);
    ASSERT_EQ(confCommit(), 0);
    RenderSwitches render;
    QObject* performance = openOnTab(0);
    ASSERT_TRUE(performance);
    QObject* fpsToggle = find<QObject>(performance, "fpsDisplayToggle");
    const bool fps = confGetInstanceBool("enable_fps_display");
    userToggle(fpsToggle, !fps);
    ASSERT_TRUE(conf.disk.fill());
    click(find(performance, "saveButton"));
    ASSERT_EQ(toastText(), kDiskFull);

    selectTab(1);
    pressPromptButton(waitForPrompt("tabDiscardPrompt"), 0); // "Discard Changes"
    EXPECT_FALSE(confIsModified());
    EXPECT_EQ(fpsToggle->property("checked").toBool(), fps);
    EXPECT_EQ(confGetInstanceBool("enable_fps_display"), fps);
    EXPECT_TRUE(RenderSwitches::calls().empty());
}

// A change the user makes outside a page's Save (the side bar, the top bar's menu, eco mode, a
// notice's "Do not show again", restoring the default shortcuts) on a disk that cannot take it:
// the user is told, nothing shows or runs what the file lacks, and with room again the same
// change is stored.
TEST_F(SettingsWindowTest, AChangeOutsideSaveTheDiskCannotTakeIsToldAndNotShown)
{
    QQuickWindow* main = plrtest::mainWindow();
    PlrBackend* backend = plrCtx().objects.plrBackend;
    QPointer<QObject> dialog;
    QObject* shortcuts = nullptr;
    const QString defaultHome = "Ctrl + Shift + 1";
    struct Case {
        const char* name;
        std::function<void()> prepare; // before the disk fills
        std::function<void()> change;
        std::function<bool()> shown; // the windows show (and the game runs) the change
        std::string line; // the changed key's line in the file
        std::function<std::string()> told = mainToastText;
        std::function<void()> undo = [] {};
        const char* message = kDiskFull; // what the user is told
    };
    // clang-format off
    const Case cases[] = {
        { "hiding the side bar", [] {},
            [&] { QMetaObject::invokeMethod(main, "fHideSidebar"); },
            [] { return !plrtest::child("sidebar")->property("visible").toBool(); },
            "wyr.instance.Nougat64.show_sidebar=\"0\"",
            mainToastText,
            [&] { QMetaObject::invokeMethod(main, "fShowSidebar"); } },
        { "pinning the window on top", [] {},
            [&] { QMetaObject::invokeMethod(main, "fApplyPinToTop", Q_ARG(QVariant, true), Q_ARG(QVariant, true)); },
            [&] { return main->flags().testFlag(Qt::WindowStaysOnTopHint); },
            "wyr.instance.Nougat64.pin_to_top=\"1\"",
            mainToastText,
            [&] { QMetaObject::invokeMethod(main, "fApplyPinToTop", Q_ARG(QVariant, false), Q_ARG(QVariant, true)); } },
        { "the eco-mode frame rate", [] {},
            [&] { backend->setEcoModeMaxFps(7); },
            [] { return confGetInstanceI32("eco_mode_max_fps") == 7; },
            "wyr.instance.Nougat64.eco_mode_max_fps=\"7\"" },
        { "eco mode turned on at a new rate", [] {},
            [&] { backend->enableEcoMode(true, 9); },
            [] { return confGetInstanceI32("eco_mode_max_fps") == 9; },
            "wyr.instance.Nougat64.eco_mode_max_fps=\"9\"",
            mainToastText,
            [&] { backend->enableEcoMode(false, 0); } },
        { "the gamepad notice's \"Do not show again\"",
            [&] {
                // The notice shows only while the file says so.
                confSetBool("wyr.show_gamepad_detection_message", true);
                ASSERT_EQ(confCommit(), 0);
                QVariant made;
                const QVariantMap properties { { "transientParent", QVariant::fromValue<QObject*>(main) } };
                QMetaObject::invokeMethod(main, "fCreateFromFile", Q_RETURN_ARG(QVariant, made),
                    Q_ARG(QVariant, "PlrGamepadDialog.qml"), Q_ARG(QVariant, QVariant()),
                    Q_ARG(QVariant, properties));
                dialog = made.value<QObject*>();
            },
            [&] {
                ASSERT_TRUE(dialog);
                dialog->setProperty("pCheckBoxState", true);
                QMetaObject::invokeMethod(dialog, "checkBoxClicked", Q_ARG(bool, true));
            },
            [&] { return dialog && dialog->property("pCheckBoxState").toBool(); },
            "wyr.show_gamepad_detection_message=\"0\"",
            mainToastText,
            [&] {
                if (dialog)
                    dialog->deleteLater();
                confSetBool("wyr.show_gamepad_detection_message", true);
                confCommit();
            } },
        { "restoring the default shortcuts",
            [&] {
                confSetString("wyr.shortcut.go_home", "Ctrl + Shift + 9");
                ASSERT_EQ(confCommit(), 0);
                shortcuts = openOnTab(7);
                ASSERT_TRUE(shortcuts);
            },
            [&] {
                QMetaObject::invokeMethod(find(shortcuts, "restoreDefaultButton"), "clicked");
                pressPromptButton(waitForPrompt("restoreShortcutsPrompt"), 0); // "Restore defaults"
            },
            [&] {
                return find<QObject>(shortcuts, "shortcut wyr.shortcut.go_home")->property("pCombo").toString()
                    == defaultHome;
            },
            "wyr.shortcut.go_home=\"" + defaultHome.toStdString() + "\"",
            toastText,
            [] {
                closeSettings();
                plrShortcutListReinit();
            }, kDiskFull },
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ConfOnDisk conf;
        ZQ_NEED_FULL_DISK(conf.disk);
        ASSERT_TRUE(conf.loaded);
        c.prepare();
        closeMainToast();
        ASSERT_FALSE(c.shown());
        ASSERT_TRUE(conf.disk.fill());

        c.change();
        EXPECT_EQ(c.told(), c.message);
        EXPECT_FALSE(c.shown());
        EXPECT_FALSE(confIsModified());
        EXPECT_EQ(conf.text().find(c.line), std::string::npos);

        conf.disk.free();
        c.change();
        EXPECT_TRUE(c.shown());
        EXPECT_FALSE(confIsModified());
        EXPECT_NE(conf.text().find(c.line), std::string::npos) << conf.text();
        c.undo();
    }
}

// The Gamepad page's Save refused, by a full disk or by a folder that cannot be written: the
// user is told which, the page keeps the choice for another Save, and the game keeps the mode
// the file holds. A guest call after the failed Save (the app in front prefers no native
// gamepad, which the unsaved "Auto" would follow) leaves the mapper alone, and so does the
// question on closing, which says the change was not saved. With the file writable again the
// same Save stores "Auto" and the game follows it.
TEST_F(SettingsWindowTest, AFailedGamepadSaveLeavesTheGameAsTheFileSays)
{
    struct Case {
        const char* name;
        bool readOnly;
        const char* told;
    };
    PlrMainContext& ctx = plrCtx();
    for (const Case& c :
        { Case { "a full disk", false, kDiskFull }, Case { "a read-only folder", true, kNotWritable } }) {
        SCOPED_TRACE(c.name);
        ConfOnDisk conf;
        ZQ_NEED_FULL_DISK(conf.disk);
        ASSERT_TRUE(conf.loaded);
        confSetBool("wyr.enable_gamepad_detection", true);
        confSetI32("wyr.enable_native_gamepad", 1); // On
        ASSERT_EQ(confCommit(), 0);
        QObject* gamepad = openOnTab(4);
        ASSERT_TRUE(gamepad);
        QObject* combo = find<QObject>(gamepad, "nativeGamepadCombo");
        userActivate(combo, 0); // Auto

        imapprobe::forgetRequestedGamepadMode();
        zqtest::LogCapture log;
        {
            std::unique_ptr<zqtest::ReadOnlyDir> folder;
            if (c.readOnly) {
                folder = std::make_unique<zqtest::ReadOnlyDir>(conf.disk.path());
                ASSERT_TRUE(folder->done()) << folder->why();
            } else {
                ASSERT_TRUE(conf.disk.fill());
            }
            click(find(gamepad, "saveButton"));
            EXPECT_EQ(toastText(), c.told);
            plrSetAppConfigDbParamsHcall("com.example.game", false, false, "", false);
            ASSERT_TRUE(zqtest::runQueued());
        }
        conf.disk.free();
        EXPECT_EQ(confGetI32("wyr.enable_native_gamepad"), 1);
        EXPECT_FALSE(confIsModified());
        EXPECT_NE(conf.text().find("wyr.enable_native_gamepad=\"1\""), std::string::npos) << conf.text();
        EXPECT_EQ(combo->property("currentIndex").toInt(), 0);
        EXPECT_TRUE(gamepad->property("pEnableSave").toBool());
        EXPECT_FALSE(log.contains("ImapSetGamepadMode")) << log.text();

        settingsWindow()->close();
        QWindow* prompt = waitForPrompt("closeDiscardPrompt");
        ASSERT_TRUE(prompt);
        EXPECT_EQ(prompt->property("pDescription").toString(),
            "Some of your changes could not be saved. Discard them and close the settings?");
        pressPromptButton(prompt, 1); // "No"
        EXPECT_FALSE(log.contains("ImapSetGamepadMode")) << log.text();

        click(find(gamepad, "saveButton"));
        EXPECT_EQ(toastText(), "Changes saved");
        EXPECT_NE(conf.text().find("wyr.enable_native_gamepad=\"2\""), std::string::npos) << conf.text();
        EXPECT_TRUE(log.contains("ImapSetGamepadMode: 0")) << log.text();
        EXPECT_FALSE(gamepad->property("pEnableSave").toBool());
        closeSettings();
    }
    ctx.shared.nativeGamepadMode = 0;
}

// A page's Save lights for its own edits alone: a value another part of the player staged (the
// macro manager's, a rule's) lights none, closing the window asks nothing and leaves it to its
// owner, and the device lists' refresh keeps every page's edits.
TEST_F(SettingsWindowTest, OnlyAPagesOwnEditsCountAndARefreshKeepsThem)
{
    ASSERT_EQ(confSetString("wyr.country", "staged-elsewhere"), 0);
    QQuickWindow* window = openFromSidebar();
    ASSERT_TRUE(window);
    for (int i = 0; i < 10; ++i)
        EXPECT_FALSE(page(i)->property("pEnableSave").toBool()) << i;

    selectTab(4);
    const bool detection = confGetBool("wyr.enable_gamepad_detection");
    userToggle(find<QObject>(page(4), "gamepadDetectionToggle"), !detection);
    selectTab(3);
    pressPromptButton(waitForPrompt("tabDiscardPrompt"), 1); // "No": the edit stays
    plrCallSettingsWindow("fRefreshAudioSettingModels", { true });
    plrCallSettingsWindow("fRefreshAudioSettingModels", { false });
    ASSERT_TRUE(zqtest::runQueued());
    EXPECT_TRUE(page(4)->property("pEnableSave").toBool());
    EXPECT_EQ(edited(page(4), "wyr.enable_gamepad_detection"), !detection);
    EXPECT_EQ(confGetString("wyr.country"), "staged-elsewhere");

    QMetaObject::invokeMethod(page(4), "fDiscardChanges");
    window->close();
    EXPECT_EQ(visiblePrompt("closeDiscardPrompt"), nullptr);
    EXPECT_TRUE(uitest::waitFor([] { return settingsWindow() == nullptr; }));
    EXPECT_TRUE(confIsPropModified("wyr.country"));
    confDiscard();
}

TEST_F(SettingsWindowTest, LeavingATabWithUnsavedChangesAsksFirst)
{
    QObject* preferences = openOnTab(5);
    ASSERT_TRUE(preferences);
    QQuickWindow* window = settingsWindow();
    const bool discord = confGetBool("wyr.enable_discord_integration");
    userToggle(find(preferences, "discordToggle"), !discord);
    ASSERT_TRUE(preferences->property("pEnableSave").toBool());

    QQuickItem* aboutTab = find(window, "settingsTab9");
    click(aboutTab);
    QWindow* prompt = waitForPrompt("tabDiscardPrompt");
    ASSERT_TRUE(prompt);
    EXPECT_EQ(prompt->title(), "Discard Changes");
    EXPECT_EQ(prompt->property("pDescription").toString(),
        "Are you sure you want to discard changes and leave this tab?");
    pressPromptButton(prompt, 1); // "No"
    EXPECT_EQ(window->property("pCurrentTabIndex").toInt(), 5);
    EXPECT_TRUE(preferences->property("pEnableSave").toBool());

    click(aboutTab);
    prompt = waitForPrompt("tabDiscardPrompt");
    pressPromptButton(prompt, 0); // "Discard Changes"
    EXPECT_EQ(window->property("pCurrentTabIndex").toInt(), 9);
    EXPECT_FALSE(confIsModified());
    // The page shows the stored value again.
    EXPECT_EQ(find(preferences, "discordToggle")->property("checked").toBool(), discord);
    EXPECT_FALSE(preferences->property("pEnableSave").toBool());

    // Without staged changes a tab change asks nothing.
    click(find(window, "settingsTab1"));
    EXPECT_EQ(window->property("pCurrentTabIndex").toInt(), 1);
    EXPECT_EQ(visiblePrompt("tabDiscardPrompt"), nullptr);
}

TEST_F(SettingsWindowTest, ClosingWithUnsavedChangesKeepsTheWindowUntilTheyAreDiscarded)
{
    QQuickWindow* window = openFromSidebar();
    ASSERT_TRUE(window);
    selectTab(5);
    const bool shortcuts = confGetBool("wyr.create_desktop_shortcuts");
    userToggle(find(page(5), "desktopShortcutsCheck"), !shortcuts);
    ASSERT_TRUE(page(5)->property("pEnableSave").toBool());

    click(find(window, "settingsCloseButton"));
    QWindow* prompt = waitForPrompt("closeDiscardPrompt");
    ASSERT_TRUE(prompt);
    EXPECT_EQ(prompt->property("pDescription").toString(),
        "Are you sure you want to discard your changes and close the settings?");
    EXPECT_EQ(settingsWindow(), window);
    EXPECT_TRUE(window->isVisible());
    pressPromptButton(prompt, 1); // "No"
    EXPECT_EQ(settingsWindow(), window);
    EXPECT_TRUE(page(5)->property("pEnableSave").toBool());

    window->close(); // the system's close
    prompt = waitForPrompt("closeDiscardPrompt");
    pressPromptButton(prompt, 0); // "Discard Changes"
    EXPECT_TRUE(uitest::waitFor([] { return settingsWindow() == nullptr; }));
    EXPECT_FALSE(confIsModified());
    EXPECT_EQ(confGetBool("wyr.create_desktop_shortcuts"), shortcuts);
}

// A rule's restart while a page holds unsaved edits asks the close's question first: "No" keeps
// the window, its edits and the player; "Discard Changes" closes the window and restarts.
// Without edits it restarts at once.
TEST_F(SettingsWindowTest, ARulesRestartAsksTheClosesQuestionFirst)
{
    PlrMainContext& ctx = plrCtx();
    QQuickWindow* window = openFromSidebar();
    ASSERT_TRUE(window);
    selectTab(5);
    const bool shortcuts = confGetBool("wyr.create_desktop_shortcuts");
    userToggle(find(page(5), "desktopShortcutsCheck"), !shortcuts);

    plrRestartForRule();
    QWindow* prompt = waitForPrompt("closeDiscardPrompt");
    ASSERT_TRUE(prompt);
    EXPECT_EQ(prompt->property("pDescription").toString(),
        "Are you sure you want to discard your changes and close the settings?");
    EXPECT_FALSE(ctx.shared.restartRequested);
    pressPromptButton(prompt, 1); // "No"
    EXPECT_FALSE(ctx.shared.restartRequested);
    EXPECT_EQ(settingsWindow(), window);
    EXPECT_TRUE(page(5)->property("pEnableSave").toBool());

    // The stop itself is not this test's: the player counts as stopping already, so the restart
    // only marks itself.
    PlrState state;
    {
        std::lock_guard lock(ctx.locked.stateLock);
        state = ctx.locked.state;
        ctx.locked.state = Stopping;
    }
    plrRestartForRule();
    pressPromptButton(waitForPrompt("closeDiscardPrompt"), 0); // "Discard Changes"
    EXPECT_TRUE(uitest::waitFor([] { return settingsWindow() == nullptr; }));
    EXPECT_TRUE(ctx.shared.restartRequested);
    EXPECT_EQ(confGetBool("wyr.create_desktop_shortcuts"), shortcuts);
    EXPECT_FALSE(confIsModified());

    ctx.shared.restartRequested = false;
    plrRestartForRule(); // nothing to lose: no question
    EXPECT_EQ(visiblePrompt("closeDiscardPrompt"), nullptr);
    EXPECT_TRUE(ctx.shared.restartRequested);
    {
        std::lock_guard lock(ctx.locked.stateLock);
        ctx.locked.state = state;
    }
    ctx.shared.restartRequested = false;
}

TEST_F(SettingsWindowTest, StartTimeKeysAskForARestartAndAppliedKeysDoNot)
{
    QQuickWindow* window = openFromSidebar();
    ASSERT_TRUE(window);
    QObject* performance = page(0);
    const int cpus = confGetInstanceI32("cpus");
    userActivate(find<QObject>(performance, "cpuCombo"), cpus == 2 ? 2 : 1);
    EXPECT_TRUE(performance->property("pEnableSave").toBool());
    click(find(performance, "saveButton"));
    QWindow* prompt = waitForPrompt("restartPrompt");
    ASSERT_TRUE(prompt);
    EXPECT_EQ(prompt->title(), "Restart Tallowmers");
    EXPECT_EQ(prompt->property("pNotice").toString(), "");
    pressPromptButton(prompt, 1); // "Discard Changes"
    EXPECT_FALSE(confIsModified());
    EXPECT_EQ(confGetInstanceI32("cpus"), cpus);
    EXPECT_EQ(visiblePrompt("restartPrompt"), nullptr);

    // The frame-rate display applies at once: committed without a prompt.
    const bool fps = confGetInstanceBool("enable_fps_display");
    userToggle(find<QObject>(performance, "fpsDisplayToggle"), !fps);
    click(find(performance, "saveButton"));
    EXPECT_EQ(visiblePrompt("restartPrompt"), nullptr);
    EXPECT_FALSE(confIsModified());
    EXPECT_EQ(confGetInstanceBool("enable_fps_display"), !fps);

    // A resolution change asks too.
    selectTab(1);
    QObject* display = page(1);
    QQuickItem* button = find(display, "resolution 1920 x 1080");
    ASSERT_TRUE(button);
    QMetaObject::invokeMethod(button, "clicked");
    EXPECT_EQ(edited(display, "wyr.instance.Nougat64.fb_width"), 1920);
    EXPECT_EQ(edited(display, "wyr.instance.Nougat64.fb_height"), 1080);
    click(find(display, "saveButton"));
    prompt = waitForPrompt("restartPrompt");
    ASSERT_TRUE(prompt);
    pressPromptButton(prompt, 1);
    EXPECT_EQ(confGetInstanceI32("fb_width"), 1280);
}

TEST_F(SettingsWindowTest, FrameRateOptionsExcludeEachOther)
{
    confSetInstanceBool("enable_high_fps", true);
    confSetInstanceBool("enable_vsync", false);
    confSetInstanceI32("max_fps", 144);
    confCommit();
    ASSERT_TRUE(openFromSidebar());
    QObject* performance = page(0);
    QObject* slider = find<QObject>(performance, "fpsSlider");
    EXPECT_EQ(slider->property("value").toInt(), 144);
    userToggle(find<QObject>(performance, "vsyncToggle"), true);
    EXPECT_FALSE(find<QObject>(performance, "highFpsToggle")->property("checked").toBool());
    EXPECT_EQ(edited(performance, "wyr.instance.Nougat64.enable_high_fps"), false);
    EXPECT_EQ(edited(performance, "wyr.instance.Nougat64.max_fps"), 60);
    EXPECT_EQ(slider->property("value").toInt(), 60);
    confDiscard();
    confSetInstanceBool("enable_high_fps", false);
    confSetInstanceI32("max_fps", 60);
    confCommit();
}

TEST_F(SettingsWindowTest, ShortcutsTabEditsShortcutsAndRejectsDuplicates)
{
    QObject* shortcuts = openOnTab(7);
    ASSERT_TRUE(shortcuts);
    QObject* back = find<QObject>(shortcuts, "shortcut wyr.shortcut.go_back");
    QObject* home = find<QObject>(shortcuts, "shortcut wyr.shortcut.go_home");
    ASSERT_TRUE(back && home);
    EXPECT_EQ(back->property("pCombo").toString(), "Ctrl + Shift + 2");
    // The macro manager's field is there because the feature is on.
    EXPECT_TRUE(find<QObject>(shortcuts, "shortcut wyr.shortcut.open_macro_recorder"));

    auto assign = [&](QObject* field, const QString& combo) {
        field->setProperty("pCombo", combo);
        QMetaObject::invokeMethod(shortcuts, "fComboChanged", Q_ARG(QVariant, QVariant::fromValue(field)));
    };
    assign(home, "Ctrl + Shift + 2");
    EXPECT_TRUE(home->property("pInvalid").toBool());
    EXPECT_TRUE(back->property("pInvalid").toBool());
    EXPECT_FALSE(shortcuts->property("pEnableSave").toBool());
    // An invalid field keeps its starting value.
    EXPECT_EQ(edited(shortcuts, "wyr.shortcut.go_home"), QVariant());
    EXPECT_EQ(
        QString::fromStdString(confGetString("wyr.shortcut.go_home")), home->property("pStart").toString());

    assign(back, "");
    EXPECT_FALSE(home->property("pInvalid").toBool());
    EXPECT_FALSE(back->property("pInvalid").toBool());
    EXPECT_EQ(edited(shortcuts, "wyr.shortcut.go_home"), "Ctrl + Shift + 2");
    EXPECT_EQ(edited(shortcuts, "wyr.shortcut.go_back"), "");
    EXPECT_TRUE(shortcuts->property("pEnableSave").toBool());
}

TEST_F(SettingsWindowTest, NativeCallsReachTheOpenWindowFromAnyThreadAndNothingWhenClosed)
{
    // Nothing is open: the calls are dropped without harm.
    plrCallSettingsWindow("fReloadSettingComboboxes");
    plrCallSettingsPage("aboutSettings", "fCheckForUpdateCallback", { 0, "{}" });
    ASSERT_TRUE(zqtest::runQueued());

    ASSERT_TRUE(openFromSidebar());
    QObject* about = plrFindSettingsPage("aboutSettings");
    std::thread caller([] {
        plrCallSettingsPage("aboutSettings", "fCheckForUpdateCallback",
            { 0,
                R"({"update_available":"True","update_details":{"client_version":"5.4.0",)"
                R"("detailed_changelogs_url":"https://example.invalid/notes",)"
                R"("download_url":"file:///etc/passwd"}})" });
        plrCallSettingsPage("aboutSettings", "fNoSuchFunction");
    });
    caller.join();
    EXPECT_TRUE(uitest::waitFor([&] { return about->property("pUpdateAvailable").toBool(); }));
    EXPECT_EQ(about->property("pNewVersion").toString(), "5.4.0");
    EXPECT_EQ(about->property("pMoreInfoUrl").toString(), "https://example.invalid/notes");
    // Only web addresses are ever opened.
    EXPECT_EQ(about->property("pDownloadUrl").toString(), "");

    // A profile the cloud no longer lists: the list starts with an empty entry for "none".
    confSetInstanceString("device_profile_code", "gone");
    confCommit();
    selectTab(6);
    QObject* device = plrFindSettingsPage("deviceProfile");
    plrCallSettingsPage("deviceProfile", "fSetDeviceProfile",
        { R"({"device_profile_list":[{"display_name":"Pixel 7","pcode":"p7"}],"ca_selector_list":[]})" });
    ASSERT_TRUE(zqtest::runQueued());
    QObject* profiles = find<QObject>(device, "profileCombo");
    EXPECT_EQ(profiles->property("count").toInt(), 2);
    EXPECT_EQ(profiles->property("currentIndex").toInt(), 0);
    EXPECT_EQ(profiles->property("currentText").toString(), "");
    EXPECT_FALSE(device->property("pHasProviders").toBool());
    plrCallSettingsPage("deviceProfile", "fDeviceProfileReceiveFailed");
    ASSERT_TRUE(zqtest::runQueued());
    EXPECT_TRUE(find(device, "profileErrorRow")->isVisible());
    EXPECT_FALSE(find(device, "saveButton")->isVisible());
    confSetInstanceString("device_profile_code", "");
    confCommit();
}

TEST_F(SettingsWindowTest, DeviceChangesGoToThePlayerAndAreToldOnceEveryAnswerIsIn)
{
    confSetBool("wyr.feature.rooting", true);
    confSetInstanceString("device_profile_code", "p7");
    confSetInstanceBool("enable_root_access", false);
    confCommit();
    const QString before = confFileText();
    QQuickWindow* window = openFromSidebar();
    ASSERT_TRUE(window);
    QObject* device = plrFindSettingsPage("deviceProfile");
    QMetaObject::invokeMethod(device, "fSetDeviceProfile", Q_ARG(QVariant, QVariant(kProfileReply)));
    QObject* profiles = find<QObject>(device, "profileCombo");
    ASSERT_EQ(profiles->property("count").toInt(), 2); // the stored profile is listed: no empty entry
    EXPECT_EQ(profiles->property("currentText").toString(), "Pixel 7");

    userActivate(profiles, 1);
    userToggle(find<QObject>(device, "rootCheck"), true);
    EXPECT_EQ(edited(device, "wyr.instance.Nougat64.device_profile_code"), "s23");
    EXPECT_FALSE(confIsModified());
    QMetaObject::invokeMethod(device, "saveClicked");
    // The player holds the choices while the guest decides: the page keeps no edit, and shows
    // what the file holds.
    EXPECT_FALSE(confIsModified());
    EXPECT_FALSE(device->property("pEnableSave").toBool());
    EXPECT_EQ(device->property("pEditCount").toInt(), 0);
    EXPECT_EQ(device->property("expected").toInt(), 2);
    EXPECT_EQ(profiles->property("currentText").toString(), "Pixel 7");

    // The player's reports (the guest's status, whether the file holds the choice, why not).
    const auto answer = [&](const char* function, int status, bool stored, int err) {
        QMetaObject::invokeMethod(
            device, function, Q_ARG(QVariant, status), Q_ARG(QVariant, stored), Q_ARG(QVariant, err));
    };
    answer("fDeviceProfileSettingChangedClbk", 0, true, 0);
    EXPECT_EQ(device->property("received").toInt(), 1); // told once both answers are in
    answer("fDeviceRootSettingChangedClbk", 5, true, 0);
    QObject* toast = window->property("pToast").value<QObject*>();
    ASSERT_TRUE(toast);
    EXPECT_EQ(toast->property("pToastMessage").toString(),
        "Device profile changes saved\nFailed to enable root access");

    // A report nobody waits for (a rule's, an earlier opening's) is told at once; a choice the file
    // did not take says why.
    answer("fDeviceProfileSettingChangedClbk", 0, false, XERR_NOSPC);
    toast = window->property("pToast").value<QObject*>();
    ASSERT_TRUE(toast);
    EXPECT_EQ(toast->property("pToastMessage").toString(), uiConfNotSavedText(XERR_NOSPC));
    // The page stores nothing itself.
    EXPECT_EQ(confFileText(), before);
    EXPECT_FALSE(confIsModified());

    confSetBool("wyr.feature.rooting", false);
    confSetInstanceString("device_profile_code", "");
    confCommit();
}

TEST_F(SettingsWindowTest, ALanguageChangeWaitsForTheGuestWithTheOtherPreferences)
{
    QObject* preferences = openOnTab(5);
    ASSERT_TRUE(preferences);
    QQuickWindow* window = settingsWindow();
    const bool discord = confGetBool("wyr.enable_discord_integration");
    userActivate(find<QObject>(preferences, "languageCombo"), 2);
    userToggle(find<QObject>(preferences, "discordToggle"), !discord);
    EXPECT_EQ(edited(preferences, "wyr.locale"), "de-DE");
    const QString before = confFileText();
    click(find(preferences, "saveButton"));
    // Sent to the guest; the guest's answer stores or refuses both, nothing before it.
    EXPECT_FALSE(confIsModified());
    EXPECT_EQ(edited(preferences, "wyr.enable_discord_integration"), !discord);
    EXPECT_EQ(confFileText(), before);

    plrCallSettingsWindow("fPreferenceSettingChangedClbk", { 1, true, 0 });
    ASSERT_TRUE(zqtest::runQueued());
    QObject* toast = window->property("pToast").value<QObject*>();
    ASSERT_TRUE(toast);
    EXPECT_EQ(toast->property("pToastMessage").toString(), "Failed to change language");
    EXPECT_EQ(find<QObject>(preferences, "languageCombo")->property("currentIndex").toInt(), 0);
    EXPECT_EQ(find<QObject>(preferences, "discordToggle")->property("checked").toBool(), discord);
}

TEST_F(SettingsWindowTest, AudioListsStartWithTheDefaultRowWhichStoresTheEmptyName)
{
    confSetString("wyr.speaker_device", "");
    confCommit();
    ASSERT_TRUE(openFromSidebar());
    selectTab(3);
    QObject* audio = plrFindSettingsPage("audioSetting");
    for (const char* name : { "speakerCombo", "microphoneCombo" }) {
        QObject* combo = find<QObject>(audio, name);
        ASSERT_TRUE(combo);
        EXPECT_GE(combo->property("count").toInt(), 1) << name;
        EXPECT_EQ(combo->property("currentIndex").toInt(), 0) << name;
        EXPECT_FALSE(combo->property("currentText").toString().isEmpty()) << name;
    }
    QObject* speakers = find<QObject>(audio, "speakerCombo");
    const int rows = speakers->property("count").toInt();
    if (rows > 1) {
        userActivate(speakers, 1);
        EXPECT_EQ(edited(audio, "wyr.speaker_device"), speakers->property("currentText"));
    }
    userActivate(speakers, 0);
    EXPECT_EQ(edited(audio, "wyr.speaker_device"), QVariant()) << "the stored empty name again";
    EXPECT_FALSE(audio->property("pEnableSave").toBool());
}

// The media folder is chosen in the folder dialog, which starts where the folder is now; an
// unwritable folder, or an address that is no whole local folder, is refused.
TEST_F(SettingsWindowTest, AnUnwritableMediaFolderIsRefused)
{
    ASSERT_TRUE(openFromSidebar());
    selectTab(5);
    QObject* preferences = page(5);
    for (const char* address : { "file:///no/such/folder", "file:///tmp#x", "http://example.com/" })
        QMetaObject::invokeMethod(preferences, "fFolderChosen", Q_ARG(QVariant, address));
    EXPECT_FALSE(confIsModified());

    zqtest::TempDir top;
    const QString folder = QString::fromStdString(top.path()) + "/media #1? new";
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString before = find<QObject>(preferences, "mediaFolderText")->property("text").toString();
    UiFakeFileChooser chooser;
    chooser.choose({ folder });
    click(find<QQuickItem>(preferences, "changePathButton"));
    ASSERT_EQ(chooser.requests.size(), 1u);
    EXPECT_EQ(chooser.requests[0].mode, UiFileRequest::Mode::Folder);
    EXPECT_EQ(chooser.requests[0].folder, QUrl::fromLocalFile(before));
    EXPECT_EQ(edited(preferences, "wyr.media_folder"), folder);
    EXPECT_EQ(find<QObject>(preferences, "mediaFolderText")->property("text").toString(), folder);
}

// A page longer than the window shows its scroll bar while the pointer is over the page, and
// hides it when the pointer leaves; a page that fits shows none.
TEST_F(SettingsWindowTest, TheScrollBarShowsWhileThePointerIsOverALongPage)
{
    ASSERT_TRUE(openFromSidebar());
    QQuickWindow* window = settingsWindow();
    const struct {
        int tab;
        bool scrolls;
    } cases[] = { { 7, true }, { 9, false } };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tab);
        selectTab(c.tab);
        auto* item = qobject_cast<QQuickItem*>(page(c.tab));
        ASSERT_TRUE(item);
        QQuickItem* bar = nullptr;
        for (QQuickItem* child : item->findChildren<QQuickItem*>())
            if (QString(child->metaObject()->className()).startsWith("UiScrollBar")
                && child->property("orientation").toInt() == Qt::Vertical)
                bar = child;
        ASSERT_TRUE(bar);
        const QPoint middle = item->mapToScene(QPointF(item->width() / 3, item->height() / 3)).toPoint();
        QTest::mouseMove(window, middle);
        const auto shown = [&] { return bar->isVisible() && bar->opacity() == 1.0; };
        if (c.scrolls)
            EXPECT_TRUE(uitest::waitFor(shown));
        else
            EXPECT_FALSE(bar->isVisible() && bar->opacity() > 0.0);
        // Over the tabs, off the page.
        QTest::mouseMove(window, item->mapToScene(QPointF(-40, item->height() / 3)).toPoint());
        EXPECT_TRUE(uitest::waitFor([&] { return !bar->isVisible() || bar->opacity() == 0.0; }));
    }
}

// ---- Every page in every language ------------------------------------------------------

void setLocale(const char* locale)
{
    plrLoadTranslationOnGuiThread(QString(":/i18n.") + locale + ".qm", locale);
}

// Every language, French first (the longest texts on these pages); German and Japanese are
// also kept as pictures. The window is at its least size (the player is smaller).
TEST_F(SettingsWindowTest, NoPageCutsOrOverlapsTextInAnyLanguage)
{
    QQuickWindow* main = plrtest::mainWindow();
    const QRect before = main->geometry();
    ASSERT_TRUE(placePlayer(QRect(QPoint(150, 150), QSize(700, 400))));
    confSetInstanceI32("cpus", 4);
    confSetInstanceI32("ram", 4096);
    // clang-format off
    const char* names[] = { "performance", "display", "graphics", "audio", "gamepad", "preferences", "device",
        "shortcuts", "advanced", "about" };
    for (const char* locale : { "fr-FR", "de-DE", "ja-JP", "ar-EG", "en-US", "es-ES", "id-ID", "it-IT", "ko-KR",
             "pl-PL", "pt-BR", "ru-RU", "th-TH", "tr-TR", "vi-VN", "zh-TW" }) {
        SCOPED_TRACE(locale);
        setLocale(locale);
        QQuickWindow* window = openFromSidebar();
        ASSERT_TRUE(window);
        // Every tab passed under the pointer and left: a tab whose hover a modal question of an
        // earlier test left on shows none in the pictures.
        for (int i = 0; i < 10; ++i) {
            QQuickItem* tab = find(window, QString("settingsTab%1").arg(i).toLatin1().constData());
            ASSERT_TRUE(tab);
            QTest::mouseMove(window, tab->mapToScene(QPointF(tab->width() / 2, tab->height() / 2)).toPoint());
        }
        QTest::mouseMove(window, QPoint(window->width() / 2, 20));
        QObject* device = plrFindSettingsPage("deviceProfile");
        QMetaObject::invokeMethod(device, "fSetDeviceProfile", Q_ARG(QVariant, QVariant(kProfileReply)));
        for (int i = 0; i < 10; ++i) {
            SCOPED_TRACE(names[i]);
            selectTab(i);
            // The page laid out and drawn at rest before its texts are measured.
            ASSERT_FALSE(uitest::stillPicture(window).isNull());
            auto* item = qobject_cast<QQuickItem*>(page(i));
            ASSERT_TRUE(item);
            const QStringList faults = plrtest::textFaults(item);
            EXPECT_TRUE(faults.isEmpty()) << faults.join("\n").toStdString();
            // The window round the page: its title, tabs and footer.
            const QStringList frame = plrtest::textFaults(window->contentItem());
            EXPECT_TRUE(frame.isEmpty()) << frame.join("\n").toStdString();
            if (std::string(locale) != "de-DE" && std::string(locale) != "ja-JP")
                continue;
            QString problem = plrtest::matchesReference(uitest::stillPicture(window),
                QString("settings-%1-%2").arg(locale, names[i]));
            EXPECT_TRUE(problem.isEmpty()) << problem.toStdString();
        }
        closeSettings();
    }
    // clang-format on
    setLocale("en-US");
    confDiscard();
    EXPECT_TRUE(placePlayer(before));
}

// Qt's warnings while the test runs (the engine reports bindings it could not evaluate).
struct QtWarnings {
    QtWarnings() { previous_ = qInstallMessageHandler(&QtWarnings::handle); }
    ~QtWarnings() { qInstallMessageHandler(previous_); }
    static QStringList& all()
    {
        static QStringList messages;
        return messages;
    }
    static void handle(QtMsgType type, const QMessageLogContext&, const QString& message)
    {
        if (type != QtDebugMsg && type != QtInfoMsg)
            all() << message;
    }
    QtMessageHandler previous_ = nullptr;
};

// Last: the window keeps what this test leaves (its last pointer position, its pages).
// The language changes while the window is open (the guest confirmed the Preferences page's
// new language): the window speaks it at once, and every tab keeps its page, drawn.
TEST_F(SettingsWindowTest, ALanguageChangeKeepsTheOpenWindowsPagesDrawn)
{
    QQuickWindow* window = openFromSidebar();
    ASSERT_TRUE(window);
    // The device page waits for the cloud's profiles with a spinner that never rests.
    QMetaObject::invokeMethod(
        plrFindSettingsPage("deviceProfile"), "fSetDeviceProfile", Q_ARG(QVariant, QVariant(kProfileReply)));
    selectTab(5);
    std::vector<QObject*> pages;
    for (int i = 0; i < 10; ++i)
        pages.push_back(page(i));
    QtWarnings::all().clear();
    {
        QtWarnings warnings;
        setLocale("de-DE");
        ASSERT_TRUE(zqtest::runQueued());
    }
    EXPECT_TRUE(QtWarnings::all().isEmpty()) << QtWarnings::all().join("\n").toStdString();
    EXPECT_EQ(window->title(), QString::fromUtf8("Einstellungen"));
    const QRect pageArea(QPoint(200, 80), QSize(480, 200)); // right of the tabs, below the header
    for (int i = 0; i < 10; ++i) {
        SCOPED_TRACE(i);
        selectTab(i);
        auto* item = qobject_cast<QQuickItem*>(page(i));
        ASSERT_TRUE(item);
        EXPECT_EQ(item, pages[size_t(i)]) << "the page was made again";
        EXPECT_TRUE(item->isVisible());
        EXPECT_GT(item->height(), 0);
        const QImage picture = uitest::stillPicture(window);
        ASSERT_FALSE(picture.isNull());
        const QImage body
            = picture.copy(pageArea.translated(int(window->property("shadowThickness").toReal()),
                int(window->property("shadowThickness").toReal())));
        QSet<QRgb> colours;
        for (int y = 0; y < body.height(); y += 2)
            for (int x = 0; x < body.width(); x += 2)
                colours.insert(body.pixel(x, y));
        EXPECT_GT(colours.size(), 4) << "the page body is empty";
    }
    setLocale("en-US");
    // The window is kept for the next opening with the last pointer position it saw: away from
    // its tabs, so that no later picture shows one hovered.
    QTest::mouseMove(window, QPoint(-20, -20));
}

} // namespace
