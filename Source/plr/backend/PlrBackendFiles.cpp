// The player backend's slots for the media folder and screenshots, APK installs, the host
// folders shared with the guest, memory trimming, the screen translation, the update check,
// the app survey and feedback list, the companion programs, Discord, the boot promotion
// button and the shortcut editor.
#include "plr/backend/PlrBackendFiles.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QPointer>
#include <QQuickWindow>
#include <QScreen>
#include <QStandardPaths>
#include <QTemporaryFile>
#include <QUrl>
#include <QUrlQuery>

#include <cmath>
#include <filesystem>
#include <thread>
#include <vector>

#include "appc/Appc.h"
#include "cld/Cld.h"
#include "conf/Conf.h"
#include "dcrd/Dcrd.h"
#include "gcall/Gcall.h"
#include "mns/Mns.h"
#include "plr/backend/PlrBackend.h"
#include "plr/backend/PlrShowFolder.h"
#include "plr/core/PlrContext.h"
#include "plr/core/PlrMainWindowCall.h"
#include "plr/core/PlrSeam.h"
#include "plr/guest/PlrFiles.h"
#include "plr/guest/PlrSettingsCalls.h"
#include "plr/promotions/PlrAction.h"
#include "plr/promotions/PlrPromotions.h"
#include "plr/window/PlrFrontEnd.h"
#include "plr/window/PlrPopups.h"
#include "plr/window/PlrUi.h"
#include "plr/window/input/PlrShortcuts.h"
#include "ui/Ui.h"
#include "ui/UiImageDecode.h"
#include "ui/UiPathText.h"
#include "ui/dialogs/UiDialogModels.h"
#include "ui/dialogs/UiFileChooser.h"
#include "ui/items/UiLiveImage.h"
#include "utl/Utl.h"
#include "xpl/Xerr.h"
#include "xpl/XjsonScan.h"
#include "xpl/Xlog.h"
#include "xpl/proc/Xhost.h"
#include "xpl/proc/Xproc.h"
#include "xpl/proc/Xreg.h"
#include "xpl/proc/Xthr.h"

XLOG_MODULE(XLOG_MOD_PLR);

namespace
{

constexpr const char* kMediaFolderKey = "wyr.media_folder";
constexpr const char* kSharedFoldersKey = "wyr.shared_folders";
constexpr const char* kFeedbackIgnoredKey = "wyr.feedback_popup_ignored_apps";
constexpr const char* kSiblingLauncherName = "Tallowmers X";
constexpr const char* kSiblingLauncherPackage = "com.tallowmers.qyvlauncher";
constexpr int64_t kBytesPerMegabyte = 1048576;
// The screen-translate window, a child of the main window while it is open.
constexpr const char* kTranslateWindowName = "iScreenTranslateWindow";

// Any thread: the seam locks itself.
PlrSeam<PlrBackendFilesHost> g_host;

void showFolderWithDesktop(const QString& folder, const QString& selectedFile, std::function<void()> notShown)
{
    // The desktop handler would run a file it is given, so only the folder is handed on.
    Q_UNUSED(selectedFile);
    plrShowFolderWithDesktop(folder, std::move(notShown));
}

PlrBackendFilesHost host()
{
    PlrBackendFilesHost h = g_host.get();
    if (!h.trimMemory)
        h.trimMemory = utlTrimMemoryAllProcs;
    if (!h.showFolder)
        h.showFolder = showFolderWithDesktop;
    return h;
}

QString utf8(const std::string& text)
{
    return QString::fromStdString(text);
}

// The default media folder: the user's Pictures folder + "/Tallowmers".
QString defaultMediaFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::PicturesLocation) + "/Tallowmers";
}

QString storedMediaFolder()
{
    return utf8(confGetString(kMediaFolderKey));
}

// Makes folder with every missing folder above it (a home without a Pictures folder has none
// of the default's); false when it is still no folder.
bool makeFolder(const QString& folder)
{
    if (QDir().mkpath(folder))
        return true;
    XLOGW("%s: the media folder %s cannot be made", "makeFolder", folder.toUtf8().constData());
    return false;
}

// The dialog that says where the media folder is while it is open: asked again, it is raised.
// GUI thread only.
QPointer<UiDialogWindow> g_whereDialog;

// Tells the user about the media folder in a dialog over the player window that stays until it
// is closed, whole however long its path; one at a time.
void tellAboutTheMediaFolder(const QString& text)
{
    if (g_whereDialog && g_whereDialog->isVisible()) {
        g_whereDialog->setDescription(text);
        g_whereDialog->raise();
        g_whereDialog->requestActivate();
        return;
    }
    PlrPopupRequest request;
    request.dialogType = UI_DIALOG_SIMPLE;
    request.title = QCoreApplication::translate("PlrBackendFiles", "Open media folder");
    request.description = text;
    request.image = QStringLiteral("Info");
    request.buttons = { { QCoreApplication::translate("PlrBackendFiles", "Okay"), nullptr } };
    g_whereDialog = plrShowPopupDialog(request);
}

// A desktop that did not show the folder (no file manager, an opener without a handler for
// folders) leaves the user the whole path.
void tellWhereTheMediaFolderIs(const QString& folder)
{
    XLOGW("%s: the desktop did not open %s", "openMediaFolder", folder.toUtf8().constData());
    tellAboutTheMediaFolder(QCoreApplication::translate(
        "PlrBackendFiles", "This desktop could not open the media folder. Your media is saved in:\n%1")
                                .arg(uiPathInText(folder)));
}

// ---- Screen translation ------------------------------------------------------------------

// The guest display area of the main window on its screen, in device-independent pixels: the
// window's geometry less the insets around the display, sized from the window's physical size.
QRect guestDisplayRect(QQuickWindow* window)
{
    const PlrMainContext& ctx = plrCtx();
    const QRect geometry = window->geometry();
    const double dpr = window->devicePixelRatio() > 0 ? window->devicePixelRatio() : 1.0;
    const int physicalWidth = int(std::lround(geometry.width() * dpr));
    const int physicalHeight = int(std::lround(geometry.height() * dpr));
    const int width
        = int(int(physicalWidth - dpr * (ctx.gui.glContainerLeft + ctx.gui.glContainerRight)) / dpr);
    const int height
        = int(int(physicalHeight - dpr * (ctx.gui.glContainerTop + ctx.gui.glContainerBottom)) / dpr);
    return QRect(
        geometry.x() + ctx.gui.glContainerLeft, geometry.y() + ctx.gui.glContainerTop, width, height);
}

// The translated picture is drawn over the display it was taken of, at that size: an answer
// larger than twice the picture sent, either way, adds nothing the window can show.
QSize translatedImageLimit(const QSize& sent)
{
    return sent * 2;
}

void onTranslatedImage(int status, const QByteArray& body, const QSize& sent)
{
    if (status != 0) {
        XLOGW("%s: the screen translation failed: status %d", __func__, status);
        plrCallMainWindow("fTranslatedImageResponse", { false });
        return;
    }
    // A body that is no JPEG image, or one larger than the window needs, leaves an empty image;
    // the window still hears of the answer.
    QString problem;
    QImage image = uiDecodeImage(body, translatedImageLimit(sent), "JPG", &problem);
    if (image.isNull())
        XLOGW("%s: the translated picture is refused: %s", __func__, problem.toUtf8().constData());
    plrPostToGui([image] {
        if (UiImageProvider* provider = plrCtx().gui.translatedImageProvider)
            provider->setImage(image);
        plrCallMainWindow("fTranslatedImageResponse", { true });
    });
}

void uploadForTranslation(const QImage& shot)
{
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::WriteOnly);
    if (shot.isNull() || !shot.save(&buffer, "JPG")) {
        XLOGE("%s: the guest display could not be captured", __func__);
        plrCallMainWindow("fTranslatedImageResponse", { false });
        return;
    }
    const QSize sent = shot.size();
    cldTranslateImageAsync(
        jpeg, [sent](int status, const QByteArray& body) { onTranslatedImage(status, body, sent); });
}

// GUI thread: the picture of the guest display taken when the translate window last opened.
QImage g_translationShot;

// Captures the display area (screens are grabbed on the GUI thread, which Qt requires) unless
// the translate window already covers it, and hands the picture to a detached thread that
// encodes and uploads it.
void captureForTranslation()
{
    QObject* translateWindow = plrFindMainWindowChild(kTranslateWindowName);
    if (!translateWindow) {
        XLOGW("%s: no screen-translate window shows an answer: nothing captured", __func__);
        return;
    }
    // Open, the window covers the display: asked again, it sends what it was opened on.
    if (!translateWindow->property("visible").toBool()) {
        QQuickWindow* window = plrCtx().objects.mainWindow;
        QScreen* screen = window ? window->screen() : nullptr;
        g_translationShot = QImage();
        if (screen) {
            const QRect rect = guestDisplayRect(window);
            g_translationShot
                = screen->grabWindow(0, rect.x(), rect.y(), rect.width(), rect.height()).toImage();
        }
    }
    xthrStart("plr-translate", uploadForTranslation, g_translationShot).detach();
}

// ---- Companion programs ------------------------------------------------------------------

// True when the file system has any entry at path (a dangling link counts); an empty,
// relative or unreadable path counts as absent.
bool entryExists(const std::string& path)
{
    std::error_code ec;
    return !path.empty() && std::filesystem::exists(std::filesystem::symlink_status(path, ec));
}

std::string siblingLauncherPage()
{
    return cldAppendUrlParams(confGetString("wyr.tallowmers_cloud_url") + "/tallowmers_x");
}

} // namespace

PlrBackendFilesHost plrSetBackendFilesHost(PlrBackendFilesHost replacement)
{
    return g_host.replace(std::move(replacement));
}

void plrTrimMemoryThread()
{
    const int64_t bytes = host().trimMemory();
    const int64_t megabytes = bytes / kBytesPerMegabyte;
    XLOGI("Memory trimmed %lld MB", static_cast<long long>(megabytes));
    if (megabytes < 1) {
        XLOGW("Memory trimmed is negative! Not showing toast");
        return;
    }
    plrCallMainWindow("fShowMemoryTrimmedToast", { QVariant::fromValue<qint64>(megabytes) });
}

QString plrAppSurveyUrl(const QString& package)
{
    AppcAppInfo app;
    QString versionName;
    int versionCode = -1;
    AppcInstance* cache = appcGetInstance();
    if (cache && cache->getApp(package.toStdString(), app) == 0) {
        versionName = utf8(app.versionName);
        versionCode = app.versionCode;
    }
    const std::string instance = plrCtx().start.instanceName;
    QUrl url(
        utf8(cldAppendUrlParams(confGetString("wyr.tallowmers_cloud_url") + "/app_player/open_app_survey")),
        QUrl::TolerantMode);
    QUrlQuery query(url);
    // Every value is percent-encoded, so "&", "=", "+" or "#" in a value keep their meaning.
    // An empty value still gets its "=", as the survey page expects every key with one.
    auto add = [&query](const char* key, const QString& value) {
        QString encoded = QString::fromLatin1(QUrl::toPercentEncoding(value));
        query.addQueryItem(key, encoded.isEmpty() ? QStringLiteral("") : encoded);
    };
    add("app_package", package);
    add("tallowmers_account_id",
        QByteArray::fromStdString(confGetString("wyr.tallowmers_account_id")).toBase64());
    add("country", utf8(confGetString("wyr.country")));
    add("instance", utf8(instance));
    add("machine_id", utf8(confGetString("wyr.machine_id")));
    add("version_machine_id", utf8(confGetString("wyr.version_machine_id")));
    add("android_id", utf8(confGetInstanceString("android_id")));
    add("android_image", utf8(instance.substr(0, instance.find('_'))));
    add("campaign_hash", utf8(confGetString("wyr.campaign_hash")));
    add("install_id", utf8(confGetString("wyr.install_id")));
    add("app_versionName", versionName);
    add("app_versionCode", QString::number(versionCode));
    url.setQuery(query);
    return url.toString(QUrl::FullyEncoded);
}

// ---- Media folder and screenshots ------------------------------------------------------------

QString PlrBackend::getMediaFolder()
{
    QString folder = storedMediaFolder();
    return QDir::toNativeSeparators(folder.isEmpty() ? defaultMediaFolder() : folder);
}

void plrShowFolder(const QString& folder)
{
    host().showFolder(folder, QString(),
        [folder] { XLOGW("%s: the desktop did not open %s", "plrShowFolder", folder.toUtf8().constData()); });
}

void PlrBackend::openMediaFolder(const QString& filename)
{
    QString folder = storedMediaFolder();
    if (folder.isEmpty()) {
        folder = defaultMediaFolder();
        XLOGD("media folder is empty. creating folder if not exists : %s", folder.toUtf8().constData());
    }
    const QString native = QDir::toNativeSeparators(folder);
    if (!makeFolder(folder)) {
        tellAboutTheMediaFolder(
            QCoreApplication::translate("PlrBackendFiles", "The media folder could not be created:\n%1")
                .arg(uiPathInText(native)));
        return;
    }
    QString selected;
    if (!filename.isEmpty())
        selected = QDir::toNativeSeparators(QDir::cleanPath(folder + QDir::separator() + filename));
    host().showFolder(native, selected, [native] { tellWhereTheMediaFolderIs(native); });
}

void PlrBackend::takeScreenshot(QString mediaFolder)
{
    if (mediaFolder.isEmpty()) {
        mediaFolder = defaultMediaFolder();
        // Only this key; a folder the file does not take is not read as stored either: the
        // default is what an empty setting gives anyway.
        const std::string key = kMediaFolderKey;
        const std::string value = mediaFolder.toStdString();
        if (int err = confCommitUnseenOrDrop({ key }, [&] { return confSetString(key, value); }); err != 0)
            XLOGE("%s: the default media folder was not stored, err = %d", __func__, err);
    }
    makeFolder(mediaFolder);
    gcallPost("gcallTakeScreenshotRpc", gcallTakeScreenshotRpc);
}

void PlrBackend::onInstallApkClicked(const QUrl& apkFile)
{
    const std::string path = uiLocalFilePathOfUrl(apkFile);
    if (path.empty()) {
        XLOGW("%s: not a local file: %s", __func__, apkFile.toString().toUtf8().constData());
        return;
    }
    xthrStart("plr-installapk", plrInstallApk, path).detach();
}

bool plrIsDirWritable(const QString& folder)
{
    QTemporaryFile probe(folder + "/qt_temp.XXXXXX");
    return probe.open();
}

bool PlrBackend::isDirWritable(const QString& dirPath)
{
    return plrIsDirWritable(dirPath);
}

// ---- Host folders shared with the guest ------------------------------------------------------

bool PlrBackend::canAccessWindowsFolder()
{
    for (const std::string& folder : confGetList(kSharedFoldersKey))
        if (folder == "Documents" || folder == "Pictures")
            return true;
    return false;
}

QString PlrBackend::sharedFoldersValue(bool hostFolders)
{
    return hostFolders ? QStringLiteral("Documents,Pictures,InputMapper,WyrSharedFolder")
                       : QStringLiteral("InputMapper,WyrSharedFolder");
}

// ---- Memory, screen translation, update check ------------------------------------------------

void PlrBackend::onTrimMemoryClicked()
{
    xthrStart("plr-trimmemory", plrTrimMemoryThread).detach();
}

void PlrBackend::getTranslatedImage()
{
    PlrMainContext& ctx = plrCtx();
    if (!ctx.gui.translatedImageProvider)
        ctx.gui.translatedImageProvider = new UiImageProvider();
    uiSetContextProperty("LiveImageProvider", ctx.gui.translatedImageProvider);
    // At once on the GUI thread: the window that asks shows only after the display is taken.
    plrPostToGui(captureForTranslation);
}

// ---- Update check ------------------------------------------------------------------------

void plrOnUpdateReply(int status, const QByteArray& body)
{
    XLOGI("check for update in plr11 %d ", status);
    // The page parses the answer itself: one past the limits never reaches it.
    if (status == 0
        && !xjsonFits(std::string_view(body.constData(), size_t(body.size())), kXjsonSmallAnswerLimits,
            kXlogModule, "update answer")) {
        plrCallSettingsPage("aboutSettings", "fCheckForUpdateCallback", { XERR_FAILURE, QString() });
        return;
    }
    plrCallSettingsPage("aboutSettings", "fCheckForUpdateCallback", { status, QString::fromUtf8(body) });
}

void PlrBackend::checkForUpdate()
{
    cldCheckForUpgradeAsync(plrOnUpdateReply);
}

// ---- App survey and feedback list ------------------------------------------------------------

void PlrBackend::openAppSurvey(const QString& package)
{
    plrOpenUserUrl(QUrl(plrAppSurveyUrl(package), QUrl::TolerantMode));
}

bool PlrBackend::addToFeedbackPopupIgnoredList(const QString& package)
{
    std::list<std::string> packages = confGetList(kFeedbackIgnoredKey);
    packages.push_back(package.toStdString());
    const int result = confCommitUnseenOrDrop(
        { kFeedbackIgnoredKey }, [&] { return confSetList(kFeedbackIgnoredKey, packages); });
    if (result != 0)
        XLOGE("%s: the settings file did not take %s (%d)", __func__, package.toUtf8().constData(), result);
    return result == 0;
}

bool PlrBackend::checkInFeedbackPopupIgnoredList(const QString& package)
{
    const std::string wanted = package.toStdString();
    for (const std::string& entry : confGetList(kFeedbackIgnoredKey))
        if (entry == wanted)
            return true;
    return false;
}

// ---- Discord, promotions, overlay --------------------------------------------------------------

void PlrBackend::discordSettingToggle()
{
    dcrdInit();
    std::string package;
    {
        PlrMainContext& ctx = plrCtx();
        std::lock_guard lock(ctx.locked.stateLock);
        package = ctx.locked.currentPackage;
    }
    dcrdUpdateActivity(package);
}

void PlrBackend::bootPromotionButtonClicked()
{
    plrPromotionsOnButtonClicked();
}

// ---- Companion programs ------------------------------------------------------------------------

void PlrBackend::launchMultiInstanceManager()
{
    int err = xprocCreate(nullptr, { utlGetInstallDir() + "/ZQ-MultiInstanceManager.exe" });
    if (err != 0)
        XLOGE("Failed to launch Multi-instance Manager: %d", err);
}

void PlrBackend::launchTallowmersX()
{
    const std::string run = xregGetString(HKEY_CURRENT_USER, "SOFTWARE\\Tallowmers X", "run", "");
    // The registry names the Windows program; on this host that is the mapped path.
    const std::string program = run.empty() ? std::string() : xplProgramPath(run);
    if (entryExists(program)) {
        cldSendAppClickStats(kSiblingLauncherName, kSiblingLauncherPackage, 1);
        int err = xprocCreate(nullptr, { run, "-focus" });
        if (err != 0)
            XLOGFE("{} Failed to launch silent TallowmersX for boot failure reporting: err {}",
                "launchTallowmersX", err);
        return;
    }
    const std::string page = siblingLauncherPage();
    plrOpenUserUrl(QUrl(utf8(page), QUrl::TolerantMode));
    cldSendAppClickStats(kSiblingLauncherName, page, 1);
}

// ---- Shortcut editing --------------------------------------------------------------------------

QString PlrBackend::getShortcutCombo()
{
    return utf8(plrShortcutGetCombo());
}

QString PlrBackend::getDisplayComboFromNameCombo(const QString& nameCombo)
{
    if (nameCombo.isEmpty())
        return QString();
    QStringList names;
    for (const QString& part : nameCombo.split('+'))
        names << utf8(uiGetKeyDisplayName(uiGetKeyIndex(part.trimmed().toStdString())));
    return names.join(" + ");
}

void PlrBackend::shortcutsEditingMode(bool enable)
{
    plrShortcutSetEditingMode(enable);
}

void PlrBackend::enableShortcuts(bool enable)
{
    plrShortcutSetEnabled(enable);
    mnsEnableShortcuts(enable);
}

void PlrBackend::updateShortcutList()
{
    plrShortcutListReinit();
}

int PlrBackend::revertDefaultShortcuts(const QList<QString>& confProp)
{
    XLOGI("Restoring default shortcuts");
    std::vector<std::string> keys;
    for (const QString& key : confProp)
        keys.push_back(key.toStdString());
    // The defaults go no further than the file: the player keeps the stored combinations.
    const int err = confCommitUnseenOrDrop(keys, [&] {
        for (const std::string& key : keys)
            if (int refused = confRestorePropDefault(key); refused != 0)
                return refused;
        return 0;
    });
    if (err != 0) {
        XLOGE("%s: the defaults were not stored, err = %d", __func__, err);
        return err;
    }
    plrShortcutListReinit();
    return 0;
}
