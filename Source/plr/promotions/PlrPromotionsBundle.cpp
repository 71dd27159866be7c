// Promotion bundles and their JSON form: the cloud's answer and Promotions.json.
#include <QJsonArray>
#include <QJsonDocument>

#include "plr/promotions/PlrPromotions.h"
#include "plr/promotions/PlrPromotionsState.h"
#include "utl/UtlJson.h"
#include "utl/UtlJsonParse.h"
#include "utl/UtlSafeNames.h"
#include "xpl/Xerr.h"
#include "xpl/Xlog.h"

// Turns the JSON of a promotion bundle into its structures and back. The cloud's answer and the
// stored file go through the same parser, which yields a whole bundle or null, so callers never
// see a partly filled one. Saving writes the keys that parsing reads and adds the display
// orientation, which loading compares with the current one before it parses the bundle. Loading
// and saving both take the folder from the shared promotions state, so it must be set beforehand.
XLOG_MODULE(XLOG_MOD_PLR);

namespace
{

constexpr char kFileName[] = "Promotions.json";
constexpr char kBuildFunction[] = "plrGetPromotionBundleFromJsonObj";
constexpr char kLoadFunction[] = "plrLoadPromotionBundleFromFile";
// A stored bundle is a few kilobytes; anything far larger is not ours, and is not written.
constexpr int64_t kMaxFileBytes = 16 * 1024 * 1024;

// Reads the fields into locals and fills the image only when all of them passed. One null from
// here makes the caller drop the whole bundle, not just this image.
std::unique_ptr<PlrBootPromotionImage> parseImage(const QJsonObject& object, bool fromFile)
{
    auto image = std::make_unique<PlrBootPromotionImage>();
    QString id, url, buttonText, statusText;
    QJsonObject payload;
    if (!utlJsonGetString(object, "id", id, UTL_JSON_SITE(kBuildFunction))
        || !utlJsonGetString(object, "image_url", url, UTL_JSON_SITE(kBuildFunction))
        || !utlJsonGetString(object, "button_text", buttonText, UTL_JSON_SITE(kBuildFunction))
        || !utlJsonGetString(
            object, "promo_button_click_status_text", statusText, UTL_JSON_SITE(kBuildFunction))
        || !utlJsonGetObject(object, "extra_payload", payload, UTL_JSON_SITE(kBuildFunction)))
        return nullptr;
    image->action = plrActionParseFromJson(payload);
    // Refusing a null action here is what lets saving and plrPromotionsNextImage dereference it
    // without a check.
    if (!image->action)
        return nullptr;
    // A stored bundle names files of the promotions folder, nothing outside it.
    if (fromFile && !utlIsSafeFileName(url.toStdString())) {
        XLOGE("%s: image file name %s refused", kBuildFunction, url.toUtf8().constData());
        return nullptr;
    }
    image->id = id.toStdString();
    image->image = url.toStdString();
    image->buttonText = buttonText.toStdString();
    image->clickStatusText = statusText.toStdString();
    return image;
}

} // namespace

std::shared_ptr<PlrBootPromotionBundle> plrGetPromotionBundleFromJsonObj(
    const QJsonObject& object, bool fromFile)
{
    QJsonObject bundleObject;
    QString id;
    auto bundle = std::make_shared<PlrBootPromotionBundle>();
    if (!utlJsonGetObject(object, "boot_promotion_obj", bundleObject, UTL_JSON_SITE(kBuildFunction))
        || !utlJsonGetString(bundleObject, "boot_promotion_id", id, UTL_JSON_SITE(kBuildFunction))
        || !utlJsonGetRoundedI32(
            bundleObject, "boot_promotion_display_time", bundle->displayTime, UTL_JSON_SITE(kBuildFunction)))
        return nullptr;
    // A missing key comes back as an undefined value, so the array check covers both an absent
    // list and one of the wrong type.
    QJsonValue images = bundleObject.value("boot_promotion_images");
    if (!utlJsonCheck(images, QJsonValue::Array, "boot_promotion_images", UTL_JSON_SITE(kBuildFunction)))
        return nullptr;
    bundle->id = id.toStdString();
    // An empty array passes and gives a bundle without images; plrPromotionsNextImage hands out
    // nothing for it and the download returns at once.
    for (const QJsonValue element : images.toArray()) {
        if (!element.isObject()) {
            XLOGW("boot_promotion_images does not contain object");
            return nullptr;
        }
        std::unique_ptr<PlrBootPromotionImage> image = parseImage(element.toObject(), fromFile);
        if (!image)
            return nullptr;
        bundle->images.push_back(std::move(image));
    }
    return bundle;
}

std::shared_ptr<PlrBootPromotionBundle> plrLoadPromotionBundleFromFile()
{
    std::string problem;
    int err = 0;
    const QJsonDocument document = utlJsonReadStored(
        plrPromotionsFolder() + "/" + kFileName, kMaxFileBytes, kPlrPromotionsJsonLimits, &problem, &err);
    // A file over the size limit is let through to the null check below, which logs the reader's
    // problem text instead of reporting a file that could not be opened.
    if (err != 0 && err != XERR_FBIG) {
        XLOGW("Could not open Promotions.json");
        return nullptr;
    }
    if (document.isNull()) {
        XLOGE("Could not read data from promotions.json: %s", problem.c_str());
        return nullptr;
    }
    // A document whose root is an array gives an empty object here, and the orientation lookup
    // then fails.
    QJsonObject object = document.object();
    QString orientation;
    if (!utlJsonGetString(object, "boot_promotion_orientation", orientation, UTL_JSON_SITE(kLoadFunction)))
        return nullptr;
    // A bundle saved at 1920 by 1080 is marked landscape and is not loaded at 1080 by 1920. No
    // bundle is current then, so an answer with the same id is downloaded again and saved with the
    // new orientation.
    if (orientation.toStdString() != plrPromotionsOrientation())
        return nullptr;
    return plrGetPromotionBundleFromJsonObj(object, true);
}

// Called once all images are stored and the bundle is current. Saving sooner would put web
// addresses in the file, where loading expects local file names.
void plrSavePromotionBundleToFile(const PlrBootPromotionBundle& bundle)
{
    QJsonArray images;
    for (const auto& image : bundle.images) {
        QJsonObject payload;
        // The action has to write what plrActionParseFromJson accepts; otherwise the next load
        // refuses this image and with it the bundle.
        image->action->toJson(payload);
        QJsonObject object;
        object["id"] = QString::fromStdString(image->id);
        object["image_url"] = QString::fromStdString(image->image);
        object["button_text"] = QString::fromStdString(image->buttonText);
        object["promo_button_click_status_text"] = QString::fromStdString(image->clickStatusText);
        object["extra_payload"] = payload;
        images.append(object);
    }
    QJsonObject bundleObject;
    bundleObject["boot_promotion_id"] = QString::fromStdString(bundle.id);
    bundleObject["boot_promotion_display_time"] = bundle.displayTime;
    bundleObject["boot_promotion_images"] = images;
    QJsonObject root;
    root["boot_promotion_obj"] = bundleObject;
    root["boot_promotion_orientation"] = QString::fromStdString(plrPromotionsOrientation());
    std::string path = plrPromotionsFolder() + "/" + kFileName;
    // Built whole in memory first, so the check below measures the very bytes that would be
    // written, indentation included.
    const QByteArray text = QJsonDocument(root).toJson(QJsonDocument::Indented);
    // Texts of the cloud's answer may be far longer than a stored bundle: a file its reader
    // would refuse is not written, and the next start shows the bundle stored before.
    const std::string problem = xjsonRefusal(
        std::string_view(text.constData(), size_t(text.size())), kMaxFileBytes, kPlrPromotionsJsonLimits);
    if (!problem.empty()) {
        XLOGE("Promotions file %s not written: %s; it stays as it was", path.c_str(), problem.c_str());
        return;
    }
    // A failed write is only logged: the bundle stays current in memory for this run.
    PlrWriteResult result = plrPromotionsWriteFile(kFileName, text);
    if (result == PlrWriteResult::OpenFailed)
        XLOGE("Cannot open promotions file %s for writing", path.c_str());
    else if (result == PlrWriteResult::WriteFailed)
        XLOGE("Write to promotions file %s failed", path.c_str());
}
