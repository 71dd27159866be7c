// Boot promotions from the cloud: the request, its answer, the image downloads, the switch to
// the new bundle and the app-specific banner. Everything after the request runs on CldThread.
#include <QDir>
#include <QFileInfo>
#include <QJsonDocument>
#include <QUrl>

#include <list>

#include "appc/Appc.h"
#include "cld/Cld.h"
#include "conf/Conf.h"
#include "plr/core/PlrContext.h"
#include "plr/promotions/PlrBootScreen.h"
#include "plr/promotions/PlrPromotions.h"
#include "plr/promotions/PlrPromotionsState.h"
#include "ui/UiImageDecode.h"
#include "utl/UtlJson.h"
#include "utl/UtlJsonParse.h"
#include "utl/UtlSafeNames.h"
#include "xpl/Xerr.h"
#include "xpl/Xlog.h"
#include "xpl/file/Xfile.h"
#include "xpl/file/XfileReplace.h"

XLOG_MODULE(XLOG_MOD_PLR);

namespace
{

constexpr char kReplyFunction[] = "plrGetPromotionsFromCloudAsync";
constexpr char kImagePrefix[] = "BootPromotion_";
constexpr char kAppImagePrefix[] = "BootPromoApp_";
const char* const kImageExtensions[] = { ".png", ".jpg", ".jpeg", ".gif", ".webp", ".bmp" };

// What one bundle may take: a boot screen shows a handful of pictures. The images are fetched
// one at a time, each under a cap that also keeps the bundle's total under its own.
constexpr size_t kMaxBundleImages = 16;
constexpr qint64 kMaxImageBytes = 16 * 1024 * 1024;
constexpr qint64 kMaxBundleBytes = 48 * 1024 * 1024;
// The most the boot screen shows of a picture: a bundle image fills at most a 4K screen, the
// app banner's icon is drawn at 100 pixels. A picture declaring more is refused before the
// screen would decode it.
constexpr QSize kMaxImageSize(3840, 3840);
constexpr QSize kMaxAppIconSize(1024, 1024);

// The download of one bundle's images, on CldThread only.
struct PlrBundleDownload {
    std::shared_ptr<PlrBootPromotionBundle> bundle;
    size_t next = 0; // the image to fetch next
    qint64 storedBytes = 0; // bytes of the images received so far
};

// The lower-cased extension of the address's path when it names an image type; else empty.
std::string imageExtension(const std::string& url)
{
    QString path = QUrl(QString::fromStdString(url), QUrl::TolerantMode).path();
    int dot = path.lastIndexOf('.');
    if (dot < 0 || dot < path.lastIndexOf('/'))
        return {};
    std::string extension = path.mid(dot).toLower().toStdString();
    for (const char* allowed : kImageExtensions)
        if (extension == allowed)
            return extension;
    return {};
}

// True when body declares a picture larger than limit (logged). Bytes that declare no size are
// no picture the screen can decode either: they are kept, and the screen shows nothing for them.
bool declaresTooLarge(const QByteArray& body, QSize limit, const std::string& name)
{
    UiImageCheck check = uiCheckImage(body, limit);
    if (!check.declared.isValid() || check.fits)
        return false;
    XLOGE("Boot promotion image %s refused: %s", name.c_str(), check.problem.toUtf8().constData());
    return true;
}

// Stores one downloaded bundle image; true when its file was written.
bool storeImage(PlrBootPromotionImage& image, const QByteArray& body)
{
    std::string extension = imageExtension(image.image);
    std::string name = kImagePrefix + utlSanitizeFileName(image.id) + extension;
    if (extension.empty() || utlPathInFolder(plrPromotionsFolder(), name).empty()) {
        XLOGE("Boot promotion image %s refused: not an image file name", name.c_str());
        return false;
    }
    if (declaresTooLarge(body, kMaxImageSize, name))
        return false;
    switch (plrPromotionsWriteFile(name, body)) {
    case PlrWriteResult::OpenFailed:
        XLOGE("Cannot open boot promotion image file %s for writing", name.c_str());
        return false;
    case PlrWriteResult::WriteFailed:
        XLOGE("Write to boot promotion image file %s failed", name.c_str());
        return false;
    case PlrWriteResult::Written:
        break;
    }
    image.image = name;
    return true;
}

// Deletes the files of the old bundle that the new bundle does not use.
void deleteOldFiles(const PlrBootPromotionBundle& oldBundle, const PlrBootPromotionBundle& newBundle)
{
    for (const auto& old : oldBundle.images) {
        bool reused = false;
        for (const auto& image : newBundle.images)
            reused = reused || image->image == old->image;
        std::string path = utlPathInFolder(plrPromotionsFolder(), old->image);
        if (reused || path.empty())
            continue;
        int err = xfileDelete(path);
        if (err != 0)
            XLOGW("Could not delete old boot promotion image %s: err %d", path.c_str(), err);
    }
}

void onImageDownloaded(
    const std::shared_ptr<PlrBootPromotionBundle>& bundle, size_t index, int status, const QByteArray& body)
{
    bool stored = status == 0 && storeImage(*bundle->images[index], body);
    PlrPromotionsState& state = plrPromotionsState();
    std::shared_ptr<PlrBootPromotionBundle> oldBundle;
    {
        std::lock_guard lock(state.lock);
        ++state.completedDownloads;
        if (!stored)
            state.downloadFailed = true;
        if (state.completedDownloads != static_cast<int32_t>(bundle->images.size()))
            return;
        if (state.downloadFailed) {
            XLOGW("%s: a boot promotion image was not stored; bundle %s dropped", kReplyFunction,
                bundle->id.c_str());
            return;
        }
        oldBundle = state.current;
        state.current = bundle;
        state.position = 0;
    }
    if (!oldBundle)
        plrApplyBootPromotion();
    plrSavePromotionBundleToFile(*bundle);
    if (oldBundle)
        deleteOldFiles(*oldBundle, *bundle);
}

// Fetches the next image of the bundle; its completion fetches the one after it. An image the
// bundle's remaining bytes cannot hold fails without a request.
void downloadNextImage(const std::shared_ptr<PlrBundleDownload>& download)
{
    const auto& images = download->bundle->images;
    while (download->next < images.size()) {
        size_t index = download->next++;
        qint64 budget = std::min(kMaxImageBytes, kMaxBundleBytes - download->storedBytes);
        if (budget > 0) {
            cldGetUrlAsync(
                images[index]->image,
                [download, index](int status, const QByteArray& body) {
                    if (status == 0)
                        download->storedBytes += body.size();
                    onImageDownloaded(download->bundle, index, status, body);
                    downloadNextImage(download);
                },
                budget);
            return;
        }
        XLOGE("%s: bundle %s is over %lld bytes; image %s not fetched", kReplyFunction,
            download->bundle->id.c_str(), static_cast<long long>(kMaxBundleBytes), images[index]->id.c_str());
        onImageDownloaded(download->bundle, index, XERR_FAILURE, QByteArray());
    }
}

void onAppImageDownloaded(const PlrAppBanner& banner, int status, const QByteArray& body)
{
    PlrPromotionsState& state = plrPromotionsState();
    std::string name = kAppImagePrefix + banner.package;
    // The package comes from the command line; only the Android grammar makes a file name.
    bool valid = banner.package.empty() || utlIsAndroidPackageName(banner.package);
    PlrWriteResult result = PlrWriteResult::OpenFailed;
    const bool taken = status == 0 && valid && !declaresTooLarge(body, kMaxAppIconSize, name);
    if (taken)
        result = plrPromotionsWriteFile(name, body);
    if (taken && result == PlrWriteResult::OpenFailed)
        XLOGE("Cannot open boot promotion app image file %s for writing", name.c_str());
    if (taken && result == PlrWriteResult::WriteFailed)
        XLOGE("Write to boot promotion app image file %s failed", name.c_str());
    if (result != PlrWriteResult::Written) {
        std::lock_guard lock(state.lock);
        state.downloadFailed = true;
        return;
    }
    bool bundleShown = false;
    {
        std::lock_guard lock(state.lock);
        bundleShown = state.current && !state.current->images.empty();
    }
    if (!bundleShown)
        plrSetDefaultAppSpecificBootBanner(
            plrPromotionsFolder() + "/" + name, banner.name, banner.category + " | " + banner.developer);
}

void commitRootAccess(bool enabled)
{
    // Only this key: other modules' staged changes are theirs to commit.
    confSetBool("wyr.feature.rooting", enabled);
    confCommitKey("wyr.feature.rooting");
    XLOGI("%s: Root Access setting: %d", kReplyFunction, enabled ? 1 : 0);
}

void onPromotionsAnswer(const std::string& package, int status, const QByteArray& body)
{
    if (status != 0)
        return;
    PlrPromotionsAnswer answer = plrParsePromotionsAnswer(body);
    if (answer.step < PlrPromotionsAnswer::RootAccess)
        return;
    commitRootAccess(answer.rootAccess);
    if (answer.step < PlrPromotionsAnswer::Banner)
        return;
    if (answer.banner) {
        PlrAppBanner banner = *answer.banner;
        banner.package = package;
        cldGetUrlAsync(
            banner.iconUrl,
            [banner](int status, const QByteArray& body) { onAppImageDownloaded(banner, status, body); },
            kMaxImageBytes);
    }
    if (answer.step < PlrPromotionsAnswer::BundleId)
        return;
    PlrPromotionsState& state = plrPromotionsState();
    {
        std::lock_guard lock(state.lock);
        if (state.current && state.current->id == answer.bundleId) {
            XLOGI("%s: Boot Promotions already downloaded: id %s", kReplyFunction, answer.bundleId.c_str());
            return;
        }
    }
    if (std::shared_ptr<PlrBootPromotionBundle> bundle = plrGetPromotionBundleFromJsonObj(answer.object))
        plrPromotionsDownloadImagesAndSwitchBundle(std::move(bundle));
}

} // namespace

PlrPromotionsAnswer plrParsePromotionsAnswer(const QByteArray& body)
{
    PlrPromotionsAnswer answer;
    answer.object
        = utlJsonParseWithin(body, kPlrPromotionsJsonLimits, kXlogModule, "promotions answer").object();
    const QJsonObject& object = answer.object;
    bool success = false;
    if (!utlJsonGetBool(object, "success", success, UTL_JSON_SITE(kReplyFunction)))
        return answer;
    if (!success) {
        XLOGW("%s: Promotions call returned failure", kReplyFunction);
        return answer;
    }
    QJsonValue root = object.value("is_root_access_enabled");
    if (!root.isUndefined() && !root.isNull()
        && !utlJsonCheck(root, QJsonValue::Bool, "is_root_access_enabled", UTL_JSON_SITE(kReplyFunction)))
        return answer;
    answer.rootAccess = root.toBool(false);
    answer.step = PlrPromotionsAnswer::RootAccess;
    if (object.contains("auto_gen_boot_banner")) {
        QJsonObject banner;
        QString name, category, developer, iconUrl;
        if (!utlJsonGetObject(object, "auto_gen_boot_banner", banner, UTL_JSON_SITE(kReplyFunction))
            || !utlJsonGetString(banner, "app_name", name, UTL_JSON_SITE(kReplyFunction))
            || !utlJsonGetString(banner, "app_category", category, UTL_JSON_SITE(kReplyFunction))
            || !utlJsonGetString(banner, "developer_name", developer, UTL_JSON_SITE(kReplyFunction))
            || !utlJsonGetString(banner, "app_icon_url", iconUrl, UTL_JSON_SITE(kReplyFunction)))
            return answer;
        answer.banner = PlrAppBanner { {}, name.toStdString(), category.toStdString(),
            developer.toStdString(), iconUrl.toStdString() };
    }
    answer.step = PlrPromotionsAnswer::Banner;
    QJsonObject bundle;
    QString id;
    if (!utlJsonGetObject(object, "boot_promotion_obj", bundle, UTL_JSON_SITE(kReplyFunction))
        || !utlJsonGetString(bundle, "boot_promotion_id", id, UTL_JSON_SITE(kReplyFunction)))
        return answer;
    answer.bundleId = id.toStdString();
    answer.step = PlrPromotionsAnswer::BundleId;
    return answer;
}

PlrWriteResult plrPromotionsWriteFile(const std::string& name, const QByteArray& bytes)
{
    QString folder = QString::fromStdString(plrPromotionsFolder());
    // Only the last level: the instance's folder is expected to be there.
    if (!QFileInfo::exists(folder))
        QDir().mkdir(folder);
    std::string path = utlPathInFolder(plrPromotionsFolder(), name);
    if (path.empty())
        return PlrWriteResult::OpenFailed;
    XfileReplaceStep failedAt = XfileReplaceStep::None;
    if (xfileReplaceAt(path, std::string_view(bytes.constData(), bytes.size()), &failedAt) == 0)
        return PlrWriteResult::Written;
    return failedAt == XfileReplaceStep::Open ? PlrWriteResult::OpenFailed : PlrWriteResult::WriteFailed;
}

void plrGetPromotionsFromCloudAsync(const std::string& package)
{
    std::list<std::string> packages;
    if (AppcInstance* cache = appcGetInstance())
        for (const auto& [name, app] : cache->getAllApps())
            packages.push_back(name);
    const PlrMainContext& ctx = plrCtx();
    cldGetPromotionsAsync(ctx.start.fbHeight, ctx.start.fbWidth, packages, package,
        [package](int status, const QByteArray& body) { onPromotionsAnswer(package, status, body); });
}

void plrPromotionsDownloadImagesAndSwitchBundle(std::shared_ptr<PlrBootPromotionBundle> bundle)
{
    if (bundle->images.empty())
        return;
    if (bundle->images.size() > kMaxBundleImages) {
        XLOGE("%s: bundle %s refused: %zu images, at most %zu", kReplyFunction, bundle->id.c_str(),
            bundle->images.size(), kMaxBundleImages);
        return;
    }
    auto download = std::make_shared<PlrBundleDownload>();
    download->bundle = std::move(bundle);
    downloadNextImage(download);
}
