// The real player window on a private X server: its bring-up, the names native code calls,
// the display layout it hands to native code, window states, translations, the title and
// pictures against references.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QGuiApplication>
#include <QMetaMethod>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>

#include "PlrUiTestEnv.h"
#include "common/LogCapture.h"
#include "conf/Conf.h"
#include "plr/backend/PlrBackend.h"
#include "plr/core/PlrContext.h"
#include "plr/window/PlrFrontEnd.h"
#include "plr/window/PlrUi.h"
#include "ui/UiTestEnv.h"
#include "ui/dialogs/UiFileChooser.h"

using plrtest::child;
using plrtest::mainWindow;

namespace
{

std::vector<int> insets()
{
    const PlrMainContext& c = plrCtx();
    return { c.gui.glContainerLeft, c.gui.glContainerTop, c.gui.glContainerRight, c.gui.glContainerBottom,
        c.gui.minimumWidth };
}

bool hasFunction(QObject* object, const QString& name, int arguments)
{
    QStringList types;
    for (int i = 0; i < arguments; ++i)
        types << "QVariant";
    const QByteArray signature = (name + "(" + types.join(",") + ")").toLatin1();
    return object && object->metaObject()->indexOfMethod(signature.constData()) >= 0;
}

TEST(PlrWindow, BringUpShowsTheWindowWithTheInputWindowOverTheDisplay)
{
    ASSERT_EQ(plrtest::bringUpResult(), 0);
    QQuickWindow* window = mainWindow();
    ASSERT_TRUE(window);
    EXPECT_TRUE(window->isVisible());
    EXPECT_TRUE(window->flags() & Qt::FramelessWindowHint);
    EXPECT_EQ(window->title(), "Nougat64");
    EXPECT_EQ(plrCtx().objects.plrBackend->title(), "Nougat64");
    EXPECT_EQ(plrCtx().objects.plrBackend->version(), "5.3.100.1064");
    EXPECT_EQ(plrCtx().objects.mainWindowHandle, window->winId());
    EXPECT_NE(plrCtx().gui.inputWindowHandle, 0u);
    EXPECT_EQ(insets(), (std::vector<int> { 1, 33, 33, 1, 244 }));
    // First start on a 1280x1024 screen: 80 percent of its width, the height from the aspect,
    // centred on the screen; then the size rule takes the width from that height (the display
    // keeps the guest's aspect: 988 x 556 inside the insets).
    EXPECT_EQ(plrtest::bringUpGeometry(), QRect((1280 - 1024) / 2, (1024 - 590) / 2, 1022, 590));
    const int width = window->width(), height = window->height();
    EXPECT_EQ(
        plrCtx().objects.plrBackend->glWinRect(), (QVector<QVariant> { 1, 33, width - 34, height - 34 }));
    EXPECT_EQ(plrCtx().gui.resizeBorder, 6);
}

TEST(PlrWindow, EveryNameNativeCodeCallsExists)
{
    QObject* window = mainWindow();
    QObject* topbar = child("topbar");
    QObject* sidebar = child("sidebar");
    ASSERT_TRUE(topbar);
    ASSERT_TRUE(sidebar);
    // clang-format off
    const std::vector<std::pair<const char*, int>> windowFunctions = {
        {"fUiShowNormal", 0}, {"fUiShowMaximized", 0}, {"fUiShowFullscreen", 0}, {"fUiHideBootProgressBar", 0},
        {"fUiEndBootOnFailure", 0},
        {"fUpdateForRawMode", 0}, {"fUiShowPanControlTooltip", 1}, {"fChangeBootPromotion", 3},
        {"fSetDefaultAppSpecificBootBanner", 3}, {"fUiEnableMouseCursorLock", 1}, {"fToggleEcoMode", 1},
        {"fShowInstallingApp", 0}, {"fShowInstallApkFailureMsg", 0}, {"fShowImportSuccessPopup", 0},
        {"fShowPartialImportFailedPopup", 0}, {"fShowAllImportFailedPopup", 0},
        {"fShowImportFolderUnsupportedPopup", 0}, {"fShowScreenshotNotSavedPopup", 1}, {"fShowMemoryTrimmedToast", 1},
        {"fTranslatedImageResponse", 1},
        {"fSetImageName", 1}, {"fOpenLaunchQyvWindow", 0}, {"fGamepadDetectionMessage", 0},
        {"fOpenSettingsWindow", 0}, {"fOpenMacroManagerWindow", 0}, {"fOpenSyncOperationsWindow", 0},
        {"fOpenScreenTranslateWindow", 0}, {"fShowSettingToast", 1}, {"fStopMacro", 0}, {"fPauseResumeSync", 0},
        {"fTopbarMacroControlVisibility", 3}, {"fTopbarMacroControlNameUpdate", 2},
        {"fTopbarMacroControlIterationUpdate", 1}, {"fShowMacroMessageToast", 1}, {"fShowMacroNotSavedToast", 2}, {"fShowMacroGoneToast", 1},
        {"fShowMacroImportSuccessToast", 2}, {"fShowMacroImportFailureToast", 2}, {"fShowMacroImportWithoutShortcutsToast", 3}, {"fShowMacroNotReadToast", 1}, {"fImportMacros", 0}, {"fCloseMacroManagerWindow", 0},
        {"fUpdateSyncUiState", 2}, {"fCloseSyncWindow", 0},
        {"fUpdateMouseCursorImage", 1}, {"fHideTrimMemoryLoader", 0}, {"fTellNotSaved", 1},
    };
    // clang-format on
    for (const auto& [name, arguments] : windowFunctions)
        EXPECT_TRUE(hasFunction(window, name, arguments)) << "main window: " << name;
    // clang-format off
    const std::vector<std::pair<const char*, int>> sidebarFunctions = {
        {"fInitVolume", 3}, {"fVolumeChangedCb", 2}, {"fOpenVolumePopup", 1}, {"fOpenScreenshotSavedPopup", 1},
        {"fUpdateMacroBtnEnabled", 1}, {"fToggleGameControlsState", 1}, {"fToggleGameControlsVisibility", 1},
        {"fToggleGamepadControlsState", 1}, {"fOpenControlsEditorWindow", 0}, {"fTrimMemoryClick", 0},
        {"fHandleInstallApkBtnClicked", 0}, {"fHandleScreenshotBtnClicked", 0}, {"fRequestMuteUnmute", 0},
    };
    // clang-format on
    for (const auto& [name, arguments] : sidebarFunctions)
        EXPECT_TRUE(hasFunction(sidebar, name, arguments)) << "side bar: " << name;
    for (const auto& [name, arguments] : std::vector<std::pair<const char*, int>> { { "fShowClosePlrMsg", 0 },
             { "fShowFeedbackPopup", 3 }, { "fSetImageName", 1 }, { "fStopMacro", 0 },
             { "fPauseResumeSync", 0 }, { "fReloadTopbarElements", 0 } })
        EXPECT_TRUE(hasFunction(topbar, name, arguments)) << "top bar: " << name;
    for (const char* property : { "pCurrentVolumeLevel", "pMaxVolumeLevel", "pIsMuted" })
        EXPECT_TRUE(sidebar->property(property).isValid()) << property;
    EXPECT_EQ(sidebar->property("pCurrentVolumeLevel").toInt(), 7);
    EXPECT_EQ(sidebar->property("pMaxVolumeLevel").toInt(), 15);
    EXPECT_TRUE(window->property("pIsBootComplete").isValid());
}

// The bar button of a bar showing the given icon.
QObject* barButton(QObject* bar, const QString& icon)
{
    for (QObject* object : bar->findChildren<QObject*>())
        if (object->property("pIcon").toString() == icon)
            return object;
    return nullptr;
}

// The menus alive now: windows of their own, above the guest display.
QList<QWindow*> menus()
{
    QList<QWindow*> found;
    for (QWindow* window : QGuiApplication::topLevelWindows())
        if (window->objectName() == "menuWindow" || window->objectName() == "sidebarMoreMenu")
            found << window;
    return found;
}

// True once the closed menus are gone (their deletion waits for the event loop).
bool menusGone()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return menus().isEmpty();
}

// Clicks the bar button and answers the menu it opened (null unless exactly one opened).
QWindow* openMenu(QObject* bar, const QString& icon)
{
    QObject* button = barButton(bar, icon);
    if (!button || !menus().isEmpty())
        return nullptr;
    QMetaObject::invokeMethod(button, "clicked");
    const QList<QWindow*> open = menus();
    return open.size() == 1 && uitest::waitFor([&] { return open.first()->isVisible(); }) ? open.first()
                                                                                          : nullptr;
}

// Menus are made when opened, from the state of that moment, and go when closed.
TEST(PlrWindow, MenusShowTheStateOfTheMomentTheyOpen)
{
    QObject* sidebar = child("sidebar");
    QObject* topbar = child("topbar");
    ASSERT_TRUE(sidebar && topbar);
    EXPECT_TRUE(menus().isEmpty());

    // The side bar's "more" menu holds what its column has no place for, four to a column.
    QWindow* more = openMenu(sidebar, "PlrMore");
    ASSERT_TRUE(more);
    const int hidden = sidebar->property("pElements").toList().size()
        - sidebar->property("pShownElementCount").toInt() + 4
        - sidebar->property("pBottomShownCount").toInt();
    EXPECT_EQ(more->property("pMoreElements").toList().size(), hidden);
    EXPECT_EQ(more->property("contentWidth").toInt(), 32 * ((hidden + 3) / 4));
    EXPECT_EQ(more->property("contentHeight").toInt(), 32 * std::min(4, hidden));
    more->close();
    EXPECT_TRUE(uitest::waitFor([&] { return menusGone(); }));

    // "Pin to top" shows the stored value of each opening.
    for (bool pinned : { true, false }) {
        confSetInstanceBool("pin_to_top", pinned);
        QWindow* menu = openMenu(topbar, "PlrMenu");
        ASSERT_TRUE(menu);
        const QVariantList entries = menu->property("pEntries").toList();
        ASSERT_EQ(entries.size(), 2);
        EXPECT_EQ(entries[1].toMap().value("checked").toBool(), pinned);
        menu->close();
        EXPECT_TRUE(uitest::waitFor([&] { return menusGone(); }));
    }
}

// The top-level windows with this title that are visible now.
QList<QWindow*> shownWithTitle(const QString& title)
{
    QList<QWindow*> found;
    for (QWindow* window : QGuiApplication::topLevelWindows())
        if (window->title() == title && window->isVisible())
            found << window;
    return found;
}

// Dialogs are made from files of their own when they are asked for, not with the window: each
// still opens from its function, once per call, stays through the engine's garbage collection
// (nothing else refers to it) until it is answered, and goes when closed.
TEST(PlrWindow, DialogsAreMadeFromTheirFilesWhenAsked)
{
    struct Case {
        const char* object;
        const char* function;
        QString title;
    };
    const Case cases[] = {
        { nullptr, "fShowInstallApkFailureMsg", "Installation error" },
        { nullptr, "fShowRawModeWarning", "Critical performance warning" },
        { "topbar", "fShowClosePlrMsg", "Close Nougat64" },
    };
    for (const Case& c : cases) {
        QObject* target = c.object ? child(c.object) : mainWindow();
        ASSERT_TRUE(target) << c.function;
        ASSERT_TRUE(shownWithTitle(c.title).isEmpty()) << c.function;
        QMetaObject::invokeMethod(target, c.function);
        ASSERT_TRUE(uitest::waitFor([&] { return shownWithTitle(c.title).size() == 1; })) << c.function;
        qmlEngine(mainWindow())->collectGarbage();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
        ASSERT_EQ(shownWithTitle(c.title).size(), 1) << c.function << " vanished by itself";
        shownWithTitle(c.title).first()->close();
        EXPECT_TRUE(uitest::waitFor([&] { return shownWithTitle(c.title).isEmpty(); })) << c.function;
    }
}

// The side bar's install-APK button and its shortcut open one file dialog at a time; the next
// opens once the first is answered.
TEST(PlrWindow, InstallApkOpensOneFileDialogAtATime)
{
    std::vector<UiFileRequest> requests;
    std::vector<UiFileAnswer> answers;
    const UiFileChooser previous = uiSetFileChooser([&](const UiFileRequest& request, UiFileAnswer done) {
        requests.push_back(request);
        answers.push_back(std::move(done));
    });
    QObject* sidebar = child("sidebar");
    QMetaObject::invokeMethod(sidebar, "fHandleInstallApkBtnClicked");
    QMetaObject::invokeMethod(sidebar, "fHandleInstallApkBtnClicked");
    ASSERT_EQ(requests.size(), 1u) << "a second press while the dialog is open opens none";
    EXPECT_EQ(requests[0].mode, UiFileRequest::Mode::OpenFiles);
    EXPECT_EQ(requests[0].title, "Please choose a file");
    EXPECT_EQ(requests[0].nameFilters, QStringList({ "Android Files (*.apk *.xapk)" }));
    EXPECT_EQ(requests[0].parent, mainWindow());
    answers[0]({}); // cancelled: nothing to install
    QMetaObject::invokeMethod(sidebar, "fHandleInstallApkBtnClicked");
    EXPECT_EQ(requests.size(), 2u);
    answers[1]({});
    uiSetFileChooser(previous);
}

TEST(PlrWindow, HidingTheSidebarNarrowsTheWindowAndMovesTheRightInset)
{
    QQuickWindow* window = mainWindow();
    const int width = window->width();
    QMetaObject::invokeMethod(window, "fHideSidebar");
    EXPECT_TRUE(uitest::waitFor([&] { return window->width() == width - 32; }));
    EXPECT_EQ(insets(), (std::vector<int> { 1, 33, 1, 1, 244 }));
    EXPECT_FALSE(confGetInstanceBool("show_sidebar"));
    // The display keeps its size: the aspect rule has nothing to correct. A wrong correction
    // comes back from the window system and signals nothing before: a deliberate pause.
    uitest::settle(100);
    EXPECT_EQ(window->width(), width - 32);
    EXPECT_EQ(plrCtx().objects.plrBackend->glWinRect()[2].toInt(), width - 34);

    QMetaObject::invokeMethod(window, "fShowSidebar");
    EXPECT_TRUE(uitest::waitFor([&] { return window->width() == width; }));
    EXPECT_EQ(insets(), (std::vector<int> { 1, 33, 33, 1, 244 }));
    EXPECT_TRUE(confGetInstanceBool("show_sidebar"));
}

TEST(PlrWindow, FullscreenDropsTheInsetsAndComesBack)
{
    PlrBackend* backend = plrCtx().objects.plrBackend;
    backend->onFullscreenClicked();
    EXPECT_TRUE(plrCtx().gui.fullscreen);
    EXPECT_EQ(insets(), (std::vector<int> { 0, 0, 0, 0, 194 }));
    EXPECT_FALSE(child("sidebar")->property("visible").toBool());
    // Without the border no resize band is offered.
    QQuickWindow* window = mainWindow();
    EXPECT_EQ(plrResizeHitTest(window->x(), window->y() + 100), 0);

    backend->onFullscreenClicked();
    EXPECT_FALSE(plrCtx().gui.fullscreen);
    EXPECT_EQ(insets(), (std::vector<int> { 1, 33, 33, 1, 244 }));
    EXPECT_TRUE(child("sidebar")->property("visible").toBool());
    EXPECT_TRUE(uitest::waitFor([&] { return window->visibility() == QWindow::Windowed; }));
}

TEST(PlrWindow, TheResizeBandFollowsTheWindowAndTheSizeRuleKeepsTheAspect)
{
    QQuickWindow* window = mainWindow();
    // Corrections the window system has not applied yet would undo the resize below.
    ASSERT_TRUE(uitest::waitFor([&] {
        int width = window->width(), height = window->height();
        plrApplySizeRule(&width, &height);
        return std::abs(width - window->width()) <= 1 && std::abs(height - window->height()) <= 1;
    }));
    // A deliberate pause: a correction still on its way through the window system signals
    // nothing until it comes, and would move the band tested below.
    uitest::settle(500);
    const QRect frame = window->geometry();
    EXPECT_EQ(plrResizeHitTest(frame.right() + 1 - 6, frame.top() + 100), 11);
    EXPECT_EQ(plrResizeHitTest(frame.right() + 1, frame.top() + 100), 0);
    EXPECT_EQ(plrResizeHitTest(frame.left() + 100, frame.bottom()), 15);
    // The bottom border was hovered last: a new height decides the width.
    window->resize(frame.width(), frame.height() - 90);
    const int expectedWidth = plrWidthForHeight(frame.height() - 90);
    EXPECT_TRUE(uitest::waitFor([&] { return window->width() == expectedWidth; }))
        << window->width() << " vs " << expectedWidth;
    EXPECT_EQ(window->height(), frame.height() - 90);
    window->resize(frame.size());
    EXPECT_TRUE(uitest::waitFor([&] { return window->size() == frame.size(); }));
}

TEST(PlrWindow, GeometryIsSavedFromTheNormalStateOnly)
{
    QQuickWindow* window = mainWindow();
    // A deliberate pause: the last test's resize may still be corrected by the window system,
    // which signals nothing before it comes.
    uitest::settle(100);
    zqtest::LogCapture log;
    plrSaveGeometry();
    EXPECT_TRUE(log.has(XLOG_LEVEL_I, "GEOMETRY_SAVED: screen:")) << log.text();
    EXPECT_EQ(confGetInstanceI32("gl_win_height"), window->height() - 34);
    EXPECT_EQ(confGetInstanceI32("gl_win_x"), window->x() + 1);

    plrCtx().gui.windowMaximized = true;
    confSetInstanceI32("gl_win_height", 77);
    plrSaveGeometry();
    EXPECT_EQ(confGetInstanceI32("gl_win_height"), 77);
    plrCtx().gui.windowMaximized = false;
    confDiscard();
}

TEST(PlrWindow, TranslationsAndTitle)
{
    zqtest::LogCapture log;
    plrLoadTranslationOnGuiThread(":/i18n.xx-XX.qm", "xx-XX");
    EXPECT_TRUE(log.has(XLOG_LEVEL_E, "Failed to load translation : xx-XX")) << log.text();
    plrLoadTranslationOnGuiThread(":/i18n.de-DE.qm", "de-DE");
    EXPECT_EQ(QCoreApplication::translate("PlrSidebar", "Settings"), "Einstellungen");
    plrLoadTranslationOnGuiThread(":/i18n.en-US.qm", "en-US");
    EXPECT_EQ(QCoreApplication::translate("PlrSidebar", "Settings"), "Settings");

    QSignalSpy titleChanged(plrCtx().objects.plrBackend, &PlrBackend::titleChanged);
    confSetInstanceString("display_name", "Second game");
    plrReloadWindowTitle();
    EXPECT_EQ(mainWindow()->title(), "Second game");
    EXPECT_EQ(plrCtx().objects.plrBackend->title(), "Second game");
    EXPECT_EQ(titleChanged.count(), 1);
    confSetInstanceString("display_name", "Nougat64");
    plrReloadWindowTitle();
    confDiscard();
}

TEST(PlrBackendObject, GlWinRectSignalsAsItsWritersPromise)
{
    PlrBackend backend;
    QSignalSpy changed(&backend, &PlrBackend::glWinRectChanged);
    backend.setProperty("glWinRect", QVariant::fromValue(QVector<QVariant> { 0, 0, 0, 0 }));
    EXPECT_EQ(changed.count(), 0);
    backend.setProperty("glWinRect", QVariant::fromValue(QVector<QVariant> { 1, 2, 3, 4 }));
    EXPECT_EQ(changed.count(), 1);
    backend.setGlWinRect(1, 2, 3, 4);
    EXPECT_EQ(changed.count(), 2);
    QSignalSpy titleChanged(&backend, &PlrBackend::titleChanged);
    backend.setTitle("");
    EXPECT_EQ(titleChanged.count(), 1);
}

TEST(PlrBackendObject, SlotsAreDeclaredInTheirFixedOrder)
{
    const QMetaObject* meta = &PlrBackend::staticMetaObject;
    std::vector<std::string> names;
    for (int i = meta->methodOffset(); i < meta->methodCount(); ++i)
        names.push_back(meta->method(i).name().toStdString());
    ASSERT_EQ(names.size(), 3u + 85u);
    EXPECT_EQ(names[0], "versionChanged");
    EXPECT_EQ(names[3], "setBackendUiParams");
    EXPECT_EQ(names[3 + 13], "onVolumeDown");
    EXPECT_EQ(names[3 + 61], "instanceConfigChanged");
    EXPECT_EQ(names.back(), "isGraphicsEngineSupported");
}

TEST(PlrBackendObject, BootDurationAndOrientationAnswers)
{
    PlrBackend backend;
    struct Case {
        int stored, expected;
    } durations[] = { { 0, 30000 }, { -5, 30000 }, { 12345, 12345 } };
    for (const Case& c : durations) {
        confSetInstanceI32("boot_duration", c.stored);
        EXPECT_EQ(backend.getBootDuration(), c.expected) << c.stored;
    }
    confDiscard();
    PlrMainContext& ctx = plrCtx();
    const int width = ctx.start.fbWidth, height = ctx.start.fbHeight;
    struct Shape {
        int w, h, orientation;
    } shapes[] = { { 1920, 1080, 0 }, { 1080, 1920, 1 }, { 1000, 1000, 1 }, { 1280, 0, 1 } };
    for (const Shape& s : shapes) {
        ctx.start.fbWidth = s.w;
        ctx.start.fbHeight = s.h;
        EXPECT_EQ(backend.getOrientation(), s.orientation) << s.w << "x" << s.h;
    }
    ctx.start.fbWidth = width;
    ctx.start.fbHeight = height;
    EXPECT_EQ(backend.getVmName(), "Nougat64");
}

TEST(PlrUiActions, VolumeStepsStopAtTheEndsOfTheScale)
{
    PlrMainContext& ctx = plrCtx();
    zqtest::LogCapture log;
    ctx.shared.volume = 15;
    ctx.shared.maxVolume = 15;
    plrInjectUiEvent(PLR_UI_VOLUME_UP);
    EXPECT_TRUE(log.has(XLOG_LEVEL_W, "Current volume already maximum!"));
    ctx.shared.volume = 0;
    plrInjectUiEvent(PLR_UI_VOLUME_DOWN);
    EXPECT_TRUE(log.has(XLOG_LEVEL_W, "Current volume already minimum!"));
    ctx.shared.volume = 7;
    EXPECT_EQ(plrUiActionName(PLR_UI_BACK), std::string("UiBack"));
    EXPECT_EQ(plrUiActionName(PLR_UI_VOLUME_DOWN), std::string("UiVolumeDown"));
    EXPECT_EQ(plrUiActionName(7), nullptr);
}

} // namespace
