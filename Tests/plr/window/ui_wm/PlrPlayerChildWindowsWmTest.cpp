// The player window's own child windows under openbox, over the guest display the render
// library's stand-in draws: the launcher's intro after the guest asks for the launcher, the
// screen translation against a local cloud server that counts the uploads, the screenshot's
// notice with its two ways to the picture and the media-folder prompt. Pictures are of the
// screen as the X server shows it, against "wm-" references in Tests/fixtures/plrui. These
// tests run after those of PlrWindowWmTest.cpp, on the booted window.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QGuiApplication>
#include <QPainter>
#include <QQuickItem>
#include <QQuickWindow>
#include <QScreen>
#include <QStandardPaths>
#include <QUrl>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <mutex>
#include <vector>

#include "PlrUiTestEnv.h"
#include "PlrUiWmEnv.h"
#include "cld/CldTestSupport.h"
#include "common/LogCapture.h"
#include "common/TestUtil.h"
#include "common/disk/ReadOnlyDir.h"
#include "conf/Conf.h"
#include "plr/backend/PlrBackend.h"
#include "plr/backend/PlrBackendFiles.h"
#include "plr/core/PlrContext.h"
#include "plr/guest/PlrHcall.h"
#include "plr/promotions/PlrAction.h"
#include "plr/window/PlrUi.h"
#include "plr/window/input/PlrInputWindow.h"
#include "plr/window/input/PlrShortcuts.h"
#include "ui/Ui.h"
#include "ui/UiTestEnv.h"
#include "ui/items/UiLiveImage.h"

namespace
{

QQuickWindow* mainWindow()
{
    return plrtest::mainWindow();
}

QWindow* waitForWindow(const char* objectName)
{
    QWindow* found = nullptr;
    const bool shown
        = uitest::waitFor([&] { return (found = plrwm::topLevelWindow(objectName)) && found->isExposed(); });
    return shown ? found : nullptr;
}

bool waitUntilGone(const char* objectName)
{
    return uitest::waitFor([&] { return plrwm::topLevelWindow(objectName) == nullptr; });
}

QQuickItem* itemIn(QWindow* window, const char* objectName)
{
    auto* quick = qobject_cast<QQuickWindow*>(window);
    return quick ? plrtest::findItem(quick->contentItem(), objectName) : nullptr;
}

// The first visible item of the window whose text is text (a button of a dialog's list).
QQuickItem* itemWithText(QQuickItem* under, const QString& text)
{
    if (!under)
        return nullptr;
    if (under->isVisible() && under->property("text").toString() == text
        && under->inherits("QQuickAbstractButton"))
        return under;
    for (QQuickItem* child : under->childItems())
        if (QQuickItem* found = itemWithText(child, text))
            return found;
    return nullptr;
}

QQuickItem* buttonWithText(QWindow* window, const QString& text)
{
    auto* quick = qobject_cast<QQuickWindow*>(window);
    return quick ? itemWithText(quick->contentItem(), text) : nullptr;
}

void expectScreen(const QRect& rect, const char* name)
{
    // Every window drawn and placed by the window manager, which tells this client nothing when
    // it is done: a deliberate pause. A still screen is no event here, since the pictures catch
    // passing states (loading, a notice that hides itself on its timer).
    uitest::settle(400);
    QString problem = plrwm::matches(plrwm::grabScreen(rect), name);
    EXPECT_TRUE(problem.isEmpty()) << problem.toStdString();
}

QRect wholeScreen()
{
    return QGuiApplication::primaryScreen()->geometry();
}

void clickItem(QQuickItem* item)
{
    ASSERT_TRUE(item);
    plrwm::click(plrwm::globalRect(item).center());
}

// ---- The launcher's intro ----------------------------------------------------------------------

// Names the sibling launcher's program in the registry (the stand-in of another companion
// program, which records its starts) for its life; not installed again afterwards.
class InstalledLauncher
{
public:
    InstalledLauncher()
        : original_(zqtest::readFile(std::getenv("WYR_REGISTRY_FILE")))
    {
        std::string registry = original_;
        registry.insert(registry.rfind('}'),
            ", \"HKEY_CURRENT_USER\\\\SOFTWARE\\\\Tallowmers X\": {\"run\": \"" + zqtest::binDir()
                + "/ZQ-MultiInstanceManager.exe\"}");
        zqtest::writeFile(std::getenv("WYR_REGISTRY_FILE"), registry);
        program_.clearRecords();
    }
    ~InstalledLauncher() { zqtest::writeFile(std::getenv("WYR_REGISTRY_FILE"), original_); }
    size_t starts() const { return program_.records().size(); }
    std::vector<std::string> lastArguments() const { return program_.records().back(); }

private:
    std::string original_;
    zqtest::StandinFiles program_ { uitest::Environment::current().recordsDir(), "ZQ-MultiInstanceManager" };
};

void offerTheIntroAgain()
{
    confSetBool("wyr.show_qyv_launch_intro_popup", true);
    confCommitKey("wyr.show_qyv_launch_intro_popup");
}

// The guest's first request for the launcher shows the intro instead, inside the player's
// screen; only then is the request used up. Its button starts the launcher and closes the
// intro; its close button only closes it, and a press elsewhere leaves it open. Without the
// launcher installed the button opens its page (recorded, never opened).
TEST(PlrChildWindowsUnderWm, TheLauncherIntroShowsOnceAndItsButtonStartsTheLauncher)
{
    std::vector<QUrl> opened;
    plrSetUrlOpener([&](const QUrl& url) {
        opened.push_back(url);
        return true;
    });
    confSetString("wyr.tallowmers_cloud_url", "https://cloud.example.invalid");
    {
        InstalledLauncher launcher;
        offerTheIntroAgain();
        plrLaunchQyvHcall();
        QWindow* intro = waitForWindow("launchQyvWindow");
        ASSERT_TRUE(intro);
        EXPECT_TRUE(uitest::waitFor([] { return !confGetBool("wyr.show_qyv_launch_intro_popup"); }));
        EXPECT_TRUE(mainWindow()->screen()->geometry().contains(intro->geometry()));
        EXPECT_EQ(intro->width() - 2 * intro->property("shadowThickness").toInt(), 860);
        expectScreen(wholeScreen(), "wm-launch-intro");

        plrwm::click(plrInputWindowScreenRect().center());
        // A deliberate pause: the press comes from the X server, and a close it wrongly makes
        // signals nothing before it.
        uitest::settle(200);
        ASSERT_EQ(plrwm::topLevelWindow("launchQyvWindow"), intro) << "a press elsewhere closed it";

        clickItem(itemIn(intro, "tryLauncherButton"));
        EXPECT_TRUE(waitUntilGone("launchQyvWindow"));
        ASSERT_TRUE(uitest::waitFor([&] { return launcher.starts() == 1; }));
        EXPECT_EQ(launcher.lastArguments(), std::vector<std::string> { "-focus" });

        // Used up: the next request starts the launcher at once, without the intro.
        plrLaunchQyvHcall();
        EXPECT_TRUE(uitest::waitFor([&] { return launcher.starts() == 2; }));
        EXPECT_EQ(plrwm::topLevelWindow("launchQyvWindow"), nullptr);

        offerTheIntroAgain();
        plrLaunchQyvHcall();
        intro = waitForWindow("launchQyvWindow");
        ASSERT_TRUE(intro);
        clickItem(itemIn(intro, "launchCloseButton"));
        EXPECT_TRUE(waitUntilGone("launchQyvWindow"));
        EXPECT_EQ(launcher.starts(), 2u);
    }

    offerTheIntroAgain();
    plrLaunchQyvHcall();
    QWindow* intro = waitForWindow("launchQyvWindow");
    ASSERT_TRUE(intro);
    clickItem(itemIn(intro, "tryLauncherButton"));
    EXPECT_TRUE(waitUntilGone("launchQyvWindow"));
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0].host(), "cloud.example.invalid");
    EXPECT_TRUE(opened[0].path().endsWith("/tallowmers_x")) << opened[0].toString().toStdString();
    plrSetUrlOpener(nullptr);
    confDiscard();
}

// ---- Screen translation ------------------------------------------------------------------------

constexpr char kTranslatePath[] = "/translate/postimage";

// The cloud client against a local server for the rest of the program.
cldtest::TestServer& cloud()
{
    static cldtest::TestServer* server = [] {
        auto* s = new cldtest::TestServer();
        cldInit("Nougat64", false);
        return s;
    }();
    confSetString("wyr.tallowmers_cloud_url", server->url());
    return *server;
}

// The cloud's translated picture: bars a person tells from the game at a glance.
QByteArray translatedJpeg()
{
    QImage image(1280, 720, QImage::Format_RGB32);
    image.fill(QColor(240, 236, 220));
    QPainter painter(&image);
    for (int i = 0; i < 6; ++i)
        painter.fillRect(QRect(120, 120 + i * 90, 700 - i * 70, 40), QColor(30, 40, 90));
    painter.end();
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPG", 95);
    return jpeg;
}

void setState(PlrState state)
{
    PlrMainContext& ctx = plrCtx();
    std::lock_guard lock(ctx.locked.stateLock);
    ctx.locked.state = state;
}

// The translation token names the picture sent (its digest with the guid and the salt).
QByteArray uploadToken(const cldtest::HttpRequest& request)
{
    const QByteArray marker = "name=\"token\"\r\n\r\n";
    const int at = request.body.indexOf(marker);
    return at < 0 ? QByteArray() : request.body.mid(at + marker.size(), 32);
}

// The GUI thread goes on taking events (the clicks that make the uploads) while it waits.
bool waitForUploads(const cldtest::TestServer& server, size_t count)
{
    return uitest::waitFor([&] { return server.requestsTo(kTranslatePath).size() >= count; });
}

bool pressTranslateShortcut()
{
    return plrShortcutDispatch(int(uiGetKeyIndex("L")), true, false, true, false);
}

QString translateState(QWindow* window)
{
    return window ? window->property("pState").toString() : QString();
}

// Ctrl+Shift+L opens the window, which alone sends the display: one upload per opening, none
// while the shortcuts are off under the open window, none for the answer that finds it closed.
TEST(PlrChildWindowsUnderWm, TheScreenIsTranslatedOnlyIntoTheOpenWindow)
{
    cldtest::TestServer& server = cloud();
    size_t uploads = server.requestsTo(kTranslatePath).size();
    confSetString("wyr.shortcut.screen_translate", "Ctrl + Shift + L");
    plrShortcutListReinit();
    setState(Ready);
    const QRect display = plrInputWindowScreenRect();

    // Loading, then the picture where the game was.
    server.route(kTranslatePath, { 200, "OK", {}, translatedJpeg() });
    server.hold(kTranslatePath);
    ASSERT_TRUE(pressTranslateShortcut());
    QWindow* window = waitForWindow("iScreenTranslateWindow");
    ASSERT_TRUE(window);
    EXPECT_EQ(window->title(), "Translated image");
    EXPECT_EQ(window->geometry(), mainWindow()->geometry());
    EXPECT_EQ(window->modality(), Qt::ApplicationModal);
    ASSERT_TRUE(waitForUploads(server, ++uploads));
    EXPECT_FALSE(pressTranslateShortcut()) << "the shortcuts are off while the window is open";
    expectScreen(wholeScreen(), "wm-translate-loading");
    server.release(kTranslatePath);
    ASSERT_TRUE(uitest::waitFor([&] { return translateState(window) == "image"; }));
    expectScreen(wholeScreen(), "wm-translate-image");
    // The picture covers the display: the game does not show through.
    const QImage shown = plrwm::grabScreen(display);
    const QColor paper = shown.pixelColor(shown.width() / 2, 8);
    EXPECT_LE(std::abs(paper.red() - 240) + std::abs(paper.green() - 236) + std::abs(paper.blue() - 220), 24)
        << paper.name().toStdString();

    // Its close button closes it.
    clickItem(itemIn(window, "translateCloseButton"));
    ASSERT_TRUE(waitUntilGone("iScreenTranslateWindow"));

    // A failure: the error, and "Try again" sends the picture the window opened on again.
    server.route(kTranslatePath, { 503, "Service Unavailable", {}, "" });
    ASSERT_TRUE(pressTranslateShortcut());
    window = waitForWindow("iScreenTranslateWindow");
    ASSERT_TRUE(window);
    ASSERT_TRUE(waitForUploads(server, ++uploads));
    ASSERT_TRUE(uitest::waitFor([&] { return translateState(window) == "error"; }));
    expectScreen(wholeScreen(), "wm-translate-error");
    clickItem(itemIn(window, "translateTryAgain"));
    ASSERT_TRUE(waitForUploads(server, ++uploads));
    const std::vector<cldtest::HttpRequest> sent = server.requestsTo(kTranslatePath);
    EXPECT_EQ(uploadToken(sent[uploads - 1]), uploadToken(sent[uploads - 2]));
    ASSERT_TRUE(uitest::waitFor([&] { return translateState(window) == "error"; }));
    clickItem(itemIn(window, "translateCancel"));
    ASSERT_TRUE(waitUntilGone("iScreenTranslateWindow"));

    // Closed before the answer: the answer is dropped, nothing opens.
    server.route(kTranslatePath, { 200, "OK", {}, translatedJpeg() });
    server.hold(kTranslatePath);
    ASSERT_TRUE(pressTranslateShortcut());
    window = waitForWindow("iScreenTranslateWindow");
    ASSERT_TRUE(window);
    ASSERT_TRUE(waitForUploads(server, ++uploads));
    plrwm::key("Escape");
    ASSERT_TRUE(waitUntilGone("iScreenTranslateWindow"));
    zqtest::LogCapture log;
    UiImageProvider* holder = plrCtx().gui.translatedImageProvider;
    ASSERT_TRUE(holder);
    holder->setImage(QImage());
    server.release(kTranslatePath);
    // The answer's image reaches the holder (the window is told in the same task); nothing opens.
    ASSERT_TRUE(uitest::waitFor([&] { return !holder->image().isNull(); }));
    EXPECT_EQ(plrwm::topLevelWindow("iScreenTranslateWindow"), nullptr);

    // Without the window the backend captures and sends nothing.
    plrCtx().objects.plrBackend->getTranslatedImage();
    EXPECT_TRUE(log.contains("nothing captured"));
    EXPECT_EQ(server.requestsTo(kTranslatePath).size(), uploads);
    setState(StartingAndroid);
}

// ---- The screenshot's notice and the media-folder prompt ---------------------------------------

// The notice names the file; its buttons show it in the host's folder (recorded, never
// opened) or open the guest's gallery.
TEST(PlrChildWindowsUnderWm, TheScreenshotNoticeLeadsToTheFolderOrTheGallery)
{
    std::vector<std::pair<QString, QString>> shown;
    plrSetBackendFilesHost({ {}, [&](const QString& folder, const QString& file, std::function<void()>) {
                                shown.emplace_back(folder, file);
                            } });
    const std::string media = ::testing::TempDir() + "wm-media";
    std::filesystem::create_directories(media);
    confSetString("wyr.media_folder", media);
    QObject* sidebar = plrtest::child("sidebar");
    ASSERT_TRUE(sidebar);
    const QString file = "Screenshot_20261215_102030.png";

    QMetaObject::invokeMethod(sidebar, "fOpenScreenshotSavedPopup", Q_ARG(QVariant, file));
    QWindow* popup = waitForWindow("screenshotSavedPopup");
    ASSERT_TRUE(popup);
    EXPECT_EQ(itemIn(popup, "screenshotFileName")->property("text").toString(), file);
    expectScreen(wholeScreen(), "wm-screenshot-saved");
    clickItem(itemIn(popup, "viewInFolderButton"));
    EXPECT_TRUE(waitUntilGone("screenshotSavedPopup"));
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].first.toStdString(), media);
    EXPECT_EQ(shown[0].second.toStdString(), media + "/" + file.toStdString());

    zqtest::LogCapture log;
    QMetaObject::invokeMethod(sidebar, "fOpenScreenshotSavedPopup", Q_ARG(QVariant, file));
    popup = waitForWindow("screenshotSavedPopup");
    ASSERT_TRUE(popup);
    clickItem(itemIn(popup, "viewInGalleryButton"));
    EXPECT_TRUE(waitUntilGone("screenshotSavedPopup"));
    EXPECT_TRUE(uitest::waitFor([&] { return log.contains("com.tallowmers.filemanager"); })) << log.text();
    plrSetBackendFilesHost({});
    confDiscard();
}

// A screenshot without a media folder asks first. "Choose custom" keeps a writable folder (one
// whose name holds "#" and "?") and refuses another with the reason, the prompt still naming the
// folder "Use current" means; "Use current" takes the Pictures folder's.
TEST(PlrChildWindowsUnderWm, TheMediaFolderPromptKeepsOnlyAWritableFolder)
{
    confSetString("wyr.media_folder", "");
    confCommitKey("wyr.media_folder");
    QObject* sidebar = plrtest::child("sidebar");
    ASSERT_TRUE(sidebar);
    QMetaObject::invokeMethod(sidebar, "fHandleScreenshotBtnClicked");
    QWindow* prompt = waitForWindow("mediaFolderDialog");
    ASSERT_TRUE(prompt);
    const QString current = prompt->property("pNotice").toString();
    EXPECT_EQ(current, QStandardPaths::writableLocation(QStandardPaths::PicturesLocation) + "/Tallowmers");
    expectScreen(wholeScreen(), "wm-media-folder-prompt");
    // Another press while it is open opens no second prompt.
    QMetaObject::invokeMethod(sidebar, "fHandleScreenshotBtnClicked");
    int prompts = 0;
    for (QWindow* window : QGuiApplication::topLevelWindows())
        prompts += window->objectName() == "mediaFolderDialog" && window->isVisible();
    EXPECT_EQ(prompts, 1);

    // The chooser's answers, as the folder dialog gives them; a folder the settings file cannot
    // take is refused with the settings pages' reason, the stored folder still in use.
    const std::string writable = ::testing::TempDir() + "wm shots #2?";
    std::filesystem::create_directories(writable);
    const std::string confPath = uitest::Environment::current().confPath();
    const struct {
        std::string folder;
        bool readOnlyConfFolder;
        bool kept;
        const char* notice;
        const char* picture;
    } answers[] = {
        { ::testing::TempDir() + "missing/folder", false, false,
            "Tallowmers does not have the required permissions to store in the folder you have selected",
            "wm-media-folder-refused" },
        { writable, true, false, "Changes could not be saved: the settings folder cannot be written to.",
            nullptr },
        { writable, false, true, nullptr, nullptr },
    };
    for (const auto& a : answers) {
        SCOPED_TRACE(a.folder);
        {
            std::unique_ptr<zqtest::ReadOnlyDir> readOnly;
            if (a.readOnlyConfFolder) {
                readOnly = std::make_unique<zqtest::ReadOnlyDir>(confPath.substr(0, confPath.rfind('/')));
                ASSERT_TRUE(readOnly->done()) << readOnly->why();
            }
            QMetaObject::invokeMethod(prompt, "fFolderChosen",
                Q_ARG(QVariant, QUrl::fromLocalFile(QString::fromStdString(a.folder))));
            EXPECT_EQ(confGetString("wyr.media_folder"), a.kept ? a.folder : "");
        }
        confReload();
        EXPECT_EQ(confGetString("wyr.media_folder"), a.kept ? a.folder : "");
        if (a.notice) {
            EXPECT_TRUE(prompt->isVisible());
            EXPECT_EQ(prompt->property("pSubtitle").toString(), a.notice);
            EXPECT_EQ(prompt->property("pNotice").toString(), current);
        }
        if (a.picture)
            expectScreen(wholeScreen(), a.picture);
    }
    EXPECT_TRUE(waitUntilGone("mediaFolderDialog"));

    // "Use current": the default folder is stored.
    confSetString("wyr.media_folder", "");
    confCommitKey("wyr.media_folder");
    QMetaObject::invokeMethod(sidebar, "fHandleScreenshotBtnClicked");
    prompt = waitForWindow("mediaFolderDialog");
    ASSERT_TRUE(prompt);
    clickItem(buttonWithText(prompt, "Use current"));
    EXPECT_TRUE(waitUntilGone("mediaFolderDialog"));
    confReload();
    EXPECT_EQ(confGetString("wyr.media_folder"),
        QStandardPaths::writableLocation(QStandardPaths::PicturesLocation).toStdString() + "/Tallowmers");
    confSetString("wyr.media_folder", "");
    confCommitKey("wyr.media_folder");
}

} // namespace

namespace
{

// ---- Every language ------------------------------------------------------------------------

QStringList faultsOf(QWindow* window)
{
    auto* quick = qobject_cast<QQuickWindow*>(window);
    return quick ? plrtest::textFaults(quick->contentItem()) : QStringList { "not a Qt Quick window" };
}

// The new windows' texts are whole in every language: nothing elided, cut or over another text.
TEST(PlrChildWindowsUnderWm, EveryLanguageFitsTheNewWindows)
{
    cldtest::TestServer& server = cloud();
    server.route(kTranslatePath, { 503, "Service Unavailable", {}, "" });
    QQuickWindow* main = mainWindow();
    QObject* sidebar = plrtest::child("sidebar");
    ASSERT_TRUE(sidebar);
    // clang-format off
    for (const char* locale : { "fr-FR", "de-DE", "ru-RU", "ja-JP", "ar-EG", "en-US", "es-ES", "id-ID", "it-IT",
             "ko-KR", "pl-PL", "pt-BR", "th-TH", "tr-TR", "vi-VN", "zh-TW" }) {
        // clang-format on
        SCOPED_TRACE(locale);
        plrLoadTranslationOnGuiThread(QString(":/i18n.") + locale + ".qm", locale);

        QVariant shown;
        QMetaObject::invokeMethod(main, "fOpenLaunchQyvWindow", Q_RETURN_ARG(QVariant, shown));
        QWindow* intro = waitForWindow("launchQyvWindow");
        ASSERT_TRUE(intro);
        EXPECT_TRUE(faultsOf(intro).isEmpty()) << faultsOf(intro).join("\n").toStdString();
        intro->close();
        ASSERT_TRUE(waitUntilGone("launchQyvWindow"));

        QMetaObject::invokeMethod(main, "fOpenScreenTranslateWindow");
        QWindow* translate = waitForWindow("iScreenTranslateWindow");
        ASSERT_TRUE(translate);
        EXPECT_TRUE(faultsOf(translate).isEmpty()) << faultsOf(translate).join("\n").toStdString();
        ASSERT_TRUE(uitest::waitFor([&] { return translateState(translate) == "error"; }));
        EXPECT_TRUE(faultsOf(translate).isEmpty()) << faultsOf(translate).join("\n").toStdString();
        translate->close();
        ASSERT_TRUE(waitUntilGone("iScreenTranslateWindow"));

        QMetaObject::invokeMethod(
            sidebar, "fOpenScreenshotSavedPopup", Q_ARG(QVariant, QString("Screenshot_20261215_102030.png")));
        QWindow* notice = waitForWindow("screenshotSavedPopup");
        ASSERT_TRUE(notice);
        EXPECT_TRUE(faultsOf(notice).isEmpty()) << faultsOf(notice).join("\n").toStdString();
        notice->close();
        ASSERT_TRUE(waitUntilGone("screenshotSavedPopup"));

        confSetString("wyr.media_folder", "");
        QMetaObject::invokeMethod(sidebar, "fHandleScreenshotBtnClicked");
        QWindow* prompt = waitForWindow("mediaFolderDialog");
        ASSERT_TRUE(prompt);
        QMetaObject::invokeMethod(prompt, "fFolderChosen",
            Q_ARG(QVariant,
                QUrl::fromLocalFile(QString::fromStdString(::testing::TempDir() + "missing/folder"))));
        // The reason takes the description's place: the lines are laid out anew.
        ASSERT_TRUE(uitest::waitForFrameSwap(qobject_cast<QQuickWindow*>(prompt)));
        EXPECT_TRUE(faultsOf(prompt).isEmpty()) << faultsOf(prompt).join("\n").toStdString();
        prompt->close();
        ASSERT_TRUE(waitUntilGone("mediaFolderDialog"));
    }
    plrLoadTranslationOnGuiThread(":/i18n.en-US.qm", "en-US");
    confDiscard();
}

} // namespace
