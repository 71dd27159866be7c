// The backend's files, cloud, companion-program and shortcut slots: configuration effects,
// toasts, the local cloud server's requests and the companion-program stand-ins' records.
#include <QBuffer>
#include <QGuiApplication>
#include <QImage>
#include <QPointer>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QQuickItem>
#include <QScreen>
#include <QStandardPaths>
#include <QUrl>
#include <QUrlQuery>
#include <gtest/gtest.h>
#include <qpa/qwindowsysteminterface.h>

#include <filesystem>

#include "PlrFilesTestEnv.h"
#include "UiTestEnv.h"
#include "cld/CldTestSupport.h"
#include "common/LogCapture.h"
#include "common/TestUtil.h"
#include "common/disk/ReadOnlyDir.h"
#include "conf/Conf.h"
#include "gcall/Gcall.h"
#include "gcall/GcallTestSupport.h"
#include "plr/backend/PlrBackend.h"
#include "plr/backend/PlrBackendFiles.h"
#include "plr/backend/PlrMediaFolderChoice.h"
#include "plr/core/PlrContext.h"
#include "plr/promotions/PlrAction.h"
#include "ui/Ui.h"
#include "ui/UiPathText.h"
#include "ui/dialogs/UiDialogModels.h"
#include "ui/items/UiLiveImage.h"

namespace fs = std::filesystem;
using plrfilestest::decodeGuestMessage;
using zqtest::LogCapture;

namespace
{

// Restores the host services and drops staged configuration after each test.
class PlrBackendFilesTest : public ::testing::Test
{
protected:
    void TearDown() override
    {
        plrSetBackendFilesHost({});
        plrSetUrlOpener(nullptr);
        confDiscard();
    }

    PlrBackend backend;
    plrfilestest::MainWindowFixture window;
    zqtest::TempDir dir;
};

// The cloud client against a local server, started once for the program.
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

std::string storedConf()
{
    return zqtest::readFile(uitest::Environment::current().confPath());
}

} // namespace

TEST_F(PlrBackendFilesTest, MediaFolderAndScreenshots)
{
    zqtest::EnvScope home("HOME", dir.path().c_str());
    zqtest::EnvScope xdg("XDG_CONFIG_HOME", dir.file("config").c_str());
    fs::create_directories(dir.file("Pictures"));
    const QString pictures = QString::fromStdString(dir.file("Pictures/Tallowmers"));

    confSetString("wyr.media_folder", "");
    EXPECT_EQ(backend.getMediaFolder(), pictures);
    confSetString("wyr.media_folder", dir.file("shots"));
    EXPECT_EQ(backend.getMediaFolder(), QString::fromStdString(dir.file("shots")));
    confCommit();

    // No folder given: the default is stored (that key alone is committed) and created; the
    // guest is asked for the picture.
    confSetString("wyr.media_folder", "");
    confCommit();
    confSetI32("wyr.key_controls_overlay_opacity", 33); // another page's staged change
    gcalltest::FakeGuest guest;
    guest.post();
    backend.takeScreenshot(QString());
    EXPECT_EQ(decodeGuestMessage(guest.message(0)).opcode, GCALL_OP_TAKE_SCREENSHOT);
    EXPECT_TRUE(fs::is_directory(pictures.toStdString()));
    EXPECT_NE(storedConf().find("wyr.media_folder=\"" + pictures.toStdString() + "\""), std::string::npos);
    EXPECT_EQ(storedConf().find("key_controls_overlay_opacity=\"33\""), std::string::npos);
}

TEST_F(PlrBackendFilesTest, OpenMediaFolderShowsTheFolderWithTheCleanedFilePicked)
{
    std::vector<std::pair<QString, QString>> shown;
    plrSetBackendFilesHost({ {}, [&](const QString& folder, const QString& file, std::function<void()>) {
                                shown.emplace_back(folder, file);
                            } });
    confSetString("wyr.media_folder", dir.file("media"));
    backend.openMediaFolder("sub/../shot.png");
    backend.openMediaFolder(QString());
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0].first.toStdString(), dir.file("media"));
    EXPECT_EQ(shown[0].second.toStdString(), dir.file("media/shot.png"));
    EXPECT_TRUE(shown[1].second.isEmpty());
    EXPECT_TRUE(fs::is_directory(dir.file("media")));
    EXPECT_TRUE(uitest::shownDialogs().empty()) << "a folder the desktop showed needs no word";
}

// A home without a Pictures folder: the default media folder is made with every folder above it,
// then shown. One that cannot be made (a file stands where a folder of its path should be) is told
// as such, and the desktop is not asked to show it.
TEST_F(PlrBackendFilesTest, TheMediaFolderIsMadeWholeBeforeItIsShownOrToldThatItCannotBe)
{
    zqtest::EnvScope home("HOME", dir.path().c_str());
    zqtest::EnvScope xdg("XDG_CONFIG_HOME", dir.file("config").c_str());
    std::vector<std::string> shown;
    plrSetBackendFilesHost({ {}, [&](const QString& folder, const QString&, std::function<void()>) {
                                shown.push_back(folder.toStdString());
                            } });
    confSetString("wyr.media_folder", "");
    backend.openMediaFolder(QString());
    const std::string made = dir.file("Pictures/Tallowmers");
    EXPECT_TRUE(fs::is_directory(made));
    EXPECT_EQ(shown, std::vector<std::string> { made });
    EXPECT_TRUE(uitest::shownDialogs().empty());

    zqtest::writeFile(dir.file("taken"), "a file");
    const std::string blocked = dir.file("taken/media");
    confSetString("wyr.media_folder", blocked);
    backend.openMediaFolder("shot.png");
    EXPECT_EQ(shown, std::vector<std::string> { made });
    const std::vector<UiDialogWindow*> dialogs = uitest::shownDialogs();
    ASSERT_EQ(dialogs.size(), 1u);
    EXPECT_EQ(dialogs[0]->title(), "Open media folder");
    EXPECT_EQ(dialogs[0]->description(),
        "The media folder could not be created:\n" + uiPathInText(QString::fromStdString(blocked)));
    QPointer<UiDialogWindow> guard(dialogs[0]);
    dialogs[0]->close();
    EXPECT_TRUE(uitest::waitFor([&] { return !guard; }));
}

// A desktop that cannot show the folder leaves the user a dialog naming the whole folder, however
// long its path, until it is closed: whether the desktop says so at once (no file manager) or
// its opener ends with an error later (no handler for folders). Asked again, the open dialog is
// raised and no second one stacks on it; Escape closes it.
TEST_F(PlrBackendFilesTest, AFolderTheDesktopCannotOpenIsNamedToTheUserOnce)
{
    for (const bool later : { false, true }) {
        SCOPED_TRACE(later ? "the opener ends with an error later" : "the desktop refuses at once");
        std::vector<std::function<void()>> pending;
        plrSetBackendFilesHost({ {}, [&](const QString&, const QString&, std::function<void()> notShown) {
                                    if (later)
                                        pending.push_back(std::move(notShown));
                                    else
                                        notShown();
                                } });
        const std::string media = dir.file(std::string(40, 'm') + "/" + std::string(180, 'p'));
        fs::create_directories(fs::path(media).parent_path());
        confSetString("wyr.media_folder", media);
        LogCapture log;
        backend.openMediaFolder("shot.png");
        backend.openMediaFolder(QString());
        if (later) {
            EXPECT_TRUE(uitest::shownDialogs().empty()) << "nothing is said while the opener runs";
            ASSERT_EQ(pending.size(), 2u);
            for (auto& notShown : pending)
                notShown();
        }
        EXPECT_TRUE(log.contains("the desktop did not open " + media)) << log.text();
        const std::vector<UiDialogWindow*> dialogs = uitest::shownDialogs();
        ASSERT_EQ(dialogs.size(), 1u) << "one dialog, however often asked";
        UiDialogWindow* dialog = dialogs[0];
        EXPECT_EQ(dialog->title(), "Open media folder");
        EXPECT_TRUE(dialog->description().endsWith(":\n" + uiPathInText(QString::fromStdString(media))))
            << dialog->description().toStdString();
        ASSERT_TRUE(uitest::waitFor([&] { return dialog->isExposed(); }));
        ASSERT_TRUE(uitest::waitForFrameSwap(dialog));
        auto* line = dialog->findChild<QQuickItem*>("dialogDescription");
        ASSERT_TRUE(line);
        EXPECT_FALSE(line->property("truncated").toBool());
        EXPECT_LE(line->property("contentWidth").toReal(), line->width())
            << "the path wraps within the dialog";
        EXPECT_LE(dialog->height(), dialog->screen()->availableGeometry().height());
        QPointer<UiDialogWindow> guard(dialog);
        dialog->requestActivate();
        ASSERT_TRUE(uitest::waitFor([&] { return QGuiApplication::focusWindow() == dialog; }));
        QWindowSystemInterface::handleKeyEvent<QWindowSystemInterface::SynchronousDelivery>(
            dialog, QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        EXPECT_TRUE(uitest::waitFor([&] { return !guard; })) << "Escape closes it";
        EXPECT_TRUE(uitest::shownDialogs().empty());
    }
}

TEST_F(PlrBackendFilesTest, FoldersSharedWithTheGuestAndWritableFolders)
{
    // The Preferences page stores these values on Save; asking for them stages nothing.
    confSetListString("wyr.shared_folders", backend.sharedFoldersValue(false).toStdString());
    EXPECT_FALSE(backend.canAccessWindowsFolder());
    EXPECT_EQ(confGetListString("wyr.shared_folders"), "InputMapper,WyrSharedFolder");
    confSetListString("wyr.shared_folders", backend.sharedFoldersValue(true).toStdString());
    EXPECT_TRUE(backend.canAccessWindowsFolder());
    EXPECT_EQ(confGetListString("wyr.shared_folders"), "Documents,Pictures,InputMapper,WyrSharedFolder");
    EXPECT_EQ(storedConf().find("shared_folders"), std::string::npos);

    EXPECT_TRUE(backend.isDirWritable(QString::fromStdString(dir.path())));
    EXPECT_FALSE(backend.isDirWritable(QString::fromStdString(dir.file("missing"))));
    EXPECT_TRUE(fs::is_empty(dir.path())) << "the probe file is removed again";
}

// The media-folder prompt's chosen folder arrives as a URL: a writable local folder is stored
// exactly (a name with "#" and "?" included), committed alone and used for the screenshot; any
// other answer leaves the stored folder as it was and asks the guest for nothing. A folder the
// settings file cannot take is not used either: this run and the next keep the stored one.
TEST_F(PlrBackendFilesTest, AChosenMediaFolderIsKeptOnlyWhereThePlayerMayWriteAndTheFileTakesIt)
{
    plrCtx().objects.plrBackend = &backend;
    const std::string odd = dir.file("shots #1?x");
    fs::create_directories(odd);
    const QUrl oddUrl = QUrl::fromLocalFile(QString::fromStdString(odd));
    const struct {
        const char* name;
        QUrl chosen;
        bool readOnlyConfFolder;
        int result; // 0 taken, kPlrFolderNotWritable, or above 0: the commit's failure
        std::string stored;
        // clang-format off
    } cases[] = {
        { "writable", oddUrl, false, 0, odd },
        { "missing", QUrl::fromLocalFile(QString::fromStdString(dir.file("missing"))), false, kPlrFolderNotWritable, "" },
        { "not local", QUrl("https://cloud.example.invalid/shots"), false, kPlrFolderNotWritable, "" },
        { "empty", QUrl(), false, kPlrFolderNotWritable, "" },
        { "the settings file cannot take it", oddUrl, true, 1, "" },
    };
    // clang-format on
    const std::string confPath = uitest::Environment::current().confPath();
    PlrMediaFolderChoice choice;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        confDiscard();
        confSetString("wyr.media_folder", "");
        confCommit();
        confSetI32("wyr.key_controls_overlay_opacity", 33); // another page's staged change
        gcalltest::FakeGuest guest;
        guest.post();
        {
            std::unique_ptr<zqtest::ReadOnlyDir> readOnly;
            if (c.readOnlyConfFolder) {
                readOnly = std::make_unique<zqtest::ReadOnlyDir>(confPath.substr(0, confPath.rfind('/')));
                ASSERT_TRUE(readOnly->done()) << readOnly->why();
            }
            const int result = choice.useFolder(c.chosen);
            if (c.result > 0)
                EXPECT_GT(result, 0);
            else
                EXPECT_EQ(result, c.result);
            // What this run uses is what the file holds.
            EXPECT_EQ(confGetString("wyr.media_folder"), c.stored);
        }
        confReload();
        EXPECT_EQ(confGetString("wyr.media_folder"), c.stored);
        EXPECT_EQ(storedConf().find("key_controls_overlay_opacity=\"33\""), std::string::npos);
        if (c.result == 0)
            EXPECT_EQ(decodeGuestMessage(guest.message(0)).opcode, GCALL_OP_TAKE_SCREENSHOT);
    }
    EXPECT_EQ(choice.picturesFolder().toLocalFile(),
        QStandardPaths::writableLocation(QStandardPaths::PicturesLocation));
    plrCtx().objects.plrBackend = nullptr;
}

TEST_F(PlrBackendFilesTest, MemoryTrimShowsTheToastFromOneMegabyteOn)
{
    struct Case {
        int64_t bytes;
        const char* toast; // null: none
    } cases[] = {
        { 1048575, nullptr }, { 0, nullptr }, { 1048576, "fShowMemoryTrimmedToast(1)" },
        { 3LL * 1024 * 1024 * 1024, "fShowMemoryTrimmedToast(3072)" }, // more than a 32-bit count holds
    };
    for (const Case& c : cases) {
        plrSetBackendFilesHost({ [&c] { return c.bytes; }, {} });
        window.window()->setProperty("calls", QVariantList());
        LogCapture log;
        plrTrimMemoryThread();
        ASSERT_TRUE(zqtest::runQueued()); // the toast it queued
        if (c.toast) {
            EXPECT_EQ(window.qmlCalls(), QStringList { c.toast }) << c.bytes;
        } else {
            EXPECT_TRUE(window.qmlCalls().isEmpty()) << c.bytes;
            EXPECT_TRUE(log.has(XLOG_LEVEL_W, "Memory trimmed is negative! Not showing toast"));
        }
    }
    // The slot runs the same on a thread of its own.
    plrSetBackendFilesHost({ [] { return int64_t(5 * 1048576); }, {} });
    window.window()->setProperty("calls", QVariantList());
    backend.onTrimMemoryClicked();
    EXPECT_TRUE(window.waitForCall("fShowMemoryTrimmedToast(5)"));
}

TEST_F(PlrBackendFilesTest, FeedbackIgnoredListKeepsDuplicatesAndCommitsOnlyItself)
{
    confSetList("wyr.feedback_popup_ignored_apps", {});
    confCommit();
    confSetString("wyr.country", "staged-elsewhere");
    EXPECT_TRUE(backend.addToFeedbackPopupIgnoredList("com.a.b"));
    EXPECT_TRUE(backend.addToFeedbackPopupIgnoredList("com.a.b"));
    EXPECT_EQ(confGetListString("wyr.feedback_popup_ignored_apps"), "com.a.b,com.a.b");
    EXPECT_NE(storedConf().find("com.a.b,com.a.b"), std::string::npos);
    EXPECT_EQ(storedConf().find("staged-elsewhere"), std::string::npos);
    EXPECT_TRUE(backend.checkInFeedbackPopupIgnoredList("com.a.b"));
    EXPECT_FALSE(backend.checkInFeedbackPopupIgnoredList("com.a"));
    EXPECT_FALSE(backend.checkInFeedbackPopupIgnoredList("COM.A.B"));

    // A settings file that does not take the app: the caller is told, the list reads as stored
    // and no later commit writes it.
    {
        const std::string path = uitest::Environment::current().confPath();
        zqtest::ReadOnlyDir readOnly(path.substr(0, path.rfind('/')));
        ASSERT_TRUE(readOnly.done()) << readOnly.why();
        EXPECT_FALSE(backend.addToFeedbackPopupIgnoredList("com.c.d"));
    }
    EXPECT_FALSE(backend.checkInFeedbackPopupIgnoredList("com.c.d"));
    EXPECT_FALSE(confIsPropModified("wyr.feedback_popup_ignored_apps"));
}

TEST_F(PlrBackendFilesTest, SurveyAddressCarriesEveryValuePercentEncoded)
{
    plrCtx().start.instanceName = "Nougat64_2";
    confSetString("wyr.tallowmers_cloud_url", "https://cloud.example.invalid");
    confSetString("wyr.tallowmers_account_id", "\xfb\xff user@example.com");
    confSetString("wyr.country", "A&B=C#");
    std::vector<QUrl> opened;
    plrSetUrlOpener([&](const QUrl& url) {
        opened.push_back(url);
        return true;
    });
    backend.openAppSurvey("com.x&y=z");
    ASSERT_EQ(opened.size(), 1u);
    QUrl url = opened[0];
    EXPECT_EQ(url.path(), "/app_player/open_app_survey");
    QUrlQuery query(url);
    auto value = [&](const char* key) { return query.queryItemValue(key, QUrl::FullyDecoded).toStdString(); };
    EXPECT_EQ(value("oem"), "qim");
    EXPECT_EQ(value("app_package"), "com.x&y=z");
    EXPECT_EQ(value("tallowmers_account_id"), cldtest::b64("\xfb\xff user@example.com"));
    EXPECT_EQ(value("country"), "A&B=C#");
    EXPECT_EQ(value("instance"), "Nougat64_2");
    EXPECT_EQ(value("android_image"), "Nougat64");
    // Not in the app cache: no version name and code -1.
    EXPECT_EQ(value("app_versionName"), "");
    EXPECT_EQ(value("app_versionCode"), "-1");
    const QString text = url.toString(QUrl::FullyEncoded);
    EXPECT_TRUE(text.contains("app_versionName=&")) << text.toStdString();
    // Base64's "+" and "/" are encoded so no server reads them as a blank or a path.
    EXPECT_FALSE(text.section("tallowmers_account_id=", 1).section('&', 0, 0).contains('+'))
        << text.toStdString();
}

TEST_F(PlrBackendFilesTest, CompanionProgramsStartThroughTheirStandIns)
{
    zqtest::StandinFiles manager(uitest::Environment::current().recordsDir(), "ZQ-MultiInstanceManager");
    manager.clearRecords();
    backend.launchMultiInstanceManager();
    EXPECT_TRUE(uitest::waitFor([&] { return manager.records().size() == 1; })) << manager.recordText();

    // The sibling launcher is found through the registry; the stand-in plays it.
    cldtest::TestServer& server = cloud();
    std::string registry = zqtest::readFile(getenv("WYR_REGISTRY_FILE"));
    const std::string original = registry;
    std::string program = zqtest::binDir() + "/ZQ-MultiInstanceManager.exe";
    registry.insert(registry.rfind('}'),
        ", \"HKEY_CURRENT_USER\\\\SOFTWARE\\\\Tallowmers X\": {\"run\": \"" + program + "\"}");
    zqtest::writeFile(getenv("WYR_REGISTRY_FILE"), registry);
    manager.clearRecords();
    backend.launchTallowmersX();
    EXPECT_TRUE(uitest::waitFor([&] { return manager.records().size() == 1; }));
    ASSERT_EQ(manager.records().size(), 1u);
    EXPECT_EQ(manager.records()[0], std::vector<std::string> { "-focus" });
    EXPECT_TRUE(server.waitForRequests("/stats/appclickstats", 1));

    // Not installed: its page opens in the browser instead.
    zqtest::writeFile(getenv("WYR_REGISTRY_FILE"), original);
    std::vector<QUrl> opened;
    plrSetUrlOpener([&](const QUrl& url) {
        opened.push_back(url);
        return true;
    });
    manager.clearRecords();
    backend.launchTallowmersX();
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_TRUE(opened[0].toString().startsWith(QString::fromStdString(server.url())))
        << opened[0].toString().toStdString();
    EXPECT_TRUE(server.waitForRequests("/stats/appclickstats", 2));
    EXPECT_TRUE(manager.records().empty());
}

// The translation token names the picture sent (its digest with the guid and the salt).
QByteArray uploadToken(const cldtest::HttpRequest& request)
{
    const QByteArray marker = "name=\"token\"\r\n\r\n";
    const int at = request.body.indexOf(marker);
    return at < 0 ? QByteArray() : request.body.mid(at + marker.size(), 32);
}

TEST_F(PlrBackendFilesTest, ScreenTranslationShowsTheAnswerOrReportsTheFailure)
{
    cldtest::TestServer& server = cloud();
    window.window()->show();
    ASSERT_TRUE(uitest::waitFor([&] { return window.window()->isExposed(); }));
    QImage translated(40, 20, QImage::Format_RGB32);
    translated.fill(Qt::yellow);
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::WriteOnly);
    translated.save(&buffer, "JPG");

    struct Case {
        cldtest::HttpResponse answer;
        const char* response;
        QSize image;
        // clang-format off
    } cases[] = {
        { { 200, "OK", {}, jpeg }, "fTranslatedImageResponse(true)", QSize(40, 20) },
        // A body that is no picture empties the image.
        { { 200, "OK", {}, "not a picture" }, "fTranslatedImageResponse(true)", QSize(0, 0) },
        { { 500, "Internal Server Error", {}, "" }, "fTranslatedImageResponse(false)", QSize() },
    };
    // clang-format on
    size_t requests = server.requestsTo("/translate/postimage").size();
    for (const Case& c : cases) {
        server.route("/translate/postimage", c.answer);
        window.window()->setProperty("calls", QVariantList());
        backend.getTranslatedImage();
        ASSERT_TRUE(window.waitForCall("fTranslatedImageResponse", 30000)) << c.response;
        EXPECT_EQ(window.qmlCalls(), QStringList { c.response });
        EXPECT_TRUE(server.waitForRequests("/translate/postimage", ++requests));
        ASSERT_NE(plrCtx().gui.translatedImageProvider, nullptr);
        if (c.image.isValid())
            EXPECT_EQ(plrCtx().gui.translatedImageProvider->image().size(), c.image) << c.response;
    }
    EXPECT_EQ(uiGetQmlEngine()->rootContext()->contextProperty("LiveImageProvider").value<QObject*>(),
        plrCtx().gui.translatedImageProvider);
}

// Only an open translate window shows an answer: without one nothing is captured or sent. An
// open window covers the display, so asked again it sends the picture it opened on.
TEST_F(PlrBackendFilesTest, TheScreenIsSentForTranslationOnlyForAnOpenWindow)
{
    cldtest::TestServer& server = cloud();
    server.route("/translate/postimage", { 500, "Internal Server Error", {}, "" });
    window.window()->show();
    ASSERT_TRUE(uitest::waitFor([&] { return window.window()->isExposed(); }));
    QObject* translateWindow = window.window()->findChild<QObject*>("iScreenTranslateWindow");
    ASSERT_TRUE(translateWindow);
    const size_t before = server.requestsTo("/translate/postimage").size();
    auto ask = [&] {
        window.window()->setProperty("calls", QVariantList());
        backend.getTranslatedImage();
    };

    translateWindow->setObjectName("closed");
    LogCapture log;
    ask();
    EXPECT_TRUE(log.contains("no screen-translate window shows an answer: nothing captured"));
    translateWindow->setObjectName("iScreenTranslateWindow");

    // Opening: the display as it is now.
    ask();
    ASSERT_TRUE(window.waitForCall("fTranslatedImageResponse", 30000));
    ASSERT_TRUE(server.waitForRequests("/translate/postimage", before + 1));
    // Shown over the display, which changes under it: the same picture again.
    translateWindow->setProperty("visible", true);
    window.window()->setColor(Qt::darkGreen);
    ASSERT_TRUE(uitest::waitFor([&] {
        const QRect area = window.window()->geometry();
        const QImage seen = window.window()->screen()->grabWindow(0, area.x(), area.y(), 20, 20).toImage();
        return !seen.isNull() && seen.pixelColor(10, 10).rgb() == QColor(Qt::darkGreen).rgb();
    }));
    ask();
    ASSERT_TRUE(window.waitForCall("fTranslatedImageResponse", 30000));
    // Closed and opened anew: the display as it is now.
    translateWindow->setProperty("visible", false);
    ask();
    ASSERT_TRUE(window.waitForCall("fTranslatedImageResponse", 30000));
    ASSERT_TRUE(server.waitForRequests("/translate/postimage", before + 3));
    const std::vector<cldtest::HttpRequest> sent = server.requestsTo("/translate/postimage");
    ASSERT_EQ(sent.size(), before + 3) << "a request without a window";
    EXPECT_EQ(uploadToken(sent[before]).size(), 32);
    EXPECT_EQ(uploadToken(sent[before + 1]), uploadToken(sent[before]));
    EXPECT_NE(uploadToken(sent[before + 2]), uploadToken(sent[before]));
}

TEST_F(PlrBackendFilesTest, UpdateCheckAsksTheCloud)
{
    cldtest::TestServer& server = cloud();
    server.route("/kv3/check_upgrade", { 200, "OK", {}, "{}" });
    LogCapture log;
    backend.checkForUpdate();
    EXPECT_TRUE(server.waitForRequests("/kv3/check_upgrade", 1));
    // No About page is open: the answer is logged and dropped.
    EXPECT_TRUE(uitest::waitFor([&] { return log.contains("check for update in plr11 0"); }, 20000))
        << log.text();
}

TEST_F(PlrBackendFilesTest, ShortcutCombinationsAreShownWithDisplayNames)
{
    EXPECT_EQ(backend.getDisplayComboFromNameCombo(""), "");
    EXPECT_EQ(backend.getDisplayComboFromNameCombo("Ctrl + Shift + 2"), "Ctrl + Shift + 2");
    EXPECT_EQ(backend.getDisplayComboFromNameCombo("Ctrl+Shift+2"), "Ctrl + Shift + 2");
    // The empty part after a trailing "+" is key index 0.
    EXPECT_EQ(backend.getDisplayComboFromNameCombo("Ctrl +"),
        "Ctrl + " + QString::fromStdString(uiGetKeyDisplayName(0)));
}

// Only the shortcut keys are written: a change another part of the player staged stays its own.
TEST_F(PlrBackendFilesTest, RevertingShortcutsStoresTheDefaultsAlone)
{
    confSetString("wyr.shortcut.go_home", "Ctrl + Alt + 9");
    confCommit();
    confSetString("wyr.country", "staged-elsewhere");
    LogCapture log;
    EXPECT_EQ(backend.revertDefaultShortcuts({ "wyr.shortcut.go_home" }), 0);
    EXPECT_TRUE(log.has(XLOG_LEVEL_I, "Restoring default shortcuts"));
    EXPECT_FALSE(confIsPropModified("wyr.shortcut.go_home"));
    EXPECT_EQ(storedConf().find("Ctrl + Alt + 9"), std::string::npos);
    EXPECT_EQ(storedConf().find("staged-elsewhere"), std::string::npos);
    EXPECT_EQ(confGetString("wyr.country"), "staged-elsewhere");
    confDiscard();
}
