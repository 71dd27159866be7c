// Boot promotions: the images shown while the guest boots, their bundle fetched from the
// cloud once per start and kept in <data>/Engine/<instance>/Promotions (Promotions.json and
// one "BootPromotion_<id><ext>" file per image), and the click on an image's button.
//
// Threads: plrPromotionsInit and clicks on the GUI thread; loading and the request on the
// short-lived promotions thread; the answer, the downloads, the switch to a new bundle and
// the saving on CldThread; plrPromotionsNextImage wherever plrApplyBootPromotion runs; boot
// completion on the guest-call worker. The promotions lock (recursive) is taken before the
// app cache's locks and is never held while the front end is called.
#pragma once

#include <QJsonObject>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "plr/promotions/PlrAction.h"
#include "xpl/XjsonScan.h"

struct PlrBootPromotionImage {
    std::string id;
    // The web address until the download is stored, then the local file name.
    std::string image;
    std::string buttonText; // empty: no button
    std::string clickStatusText;
    std::unique_ptr<PlrAction> action; // never null in a built image
};

struct PlrBootPromotionBundle {
    std::string id;
    int32_t displayTime = 0; // milliseconds each image stays; 0 keeps the first image
    std::vector<std::unique_ptr<PlrBootPromotionImage>> images;
};

// The app-specific banner an answer describes.
struct PlrAppBanner {
    std::string package; // the package the promotions were asked for
    std::string name;
    std::string category;
    std::string developer;
    std::string iconUrl;
};

// The cloud's promotions answer as far as it is valid, in the order it is acted on: a failed
// check (logged) ends it at the step reached.
struct PlrPromotionsAnswer {
    enum Step { Refused, RootAccess, Banner, BundleId };
    Step step = Refused;
    bool rootAccess = false; // from RootAccess on
    std::optional<PlrAppBanner> banner; // from Banner on, when the answer has one
    std::string bundleId; // at BundleId
    QJsonObject object; // the whole answer
};
PlrPromotionsAnswer plrParsePromotionsAnswer(const QByteArray& body);
// What an answer or a stored bundle may hold before it is parsed: a few levels (answer, bundle,
// images, image, payload) and some dozens of values per image. A bundle shows at most 16
// images; the limits hold 1024 with room for fields added beside the ones read.
constexpr XjsonLimits kPlrPromotionsJsonLimits { 16, 1024 * 8 + 256, 1024 * 64 + 4096 };

// Records the instance and its promotions folder, then starts the promotions thread.
void plrPromotionsInit(const std::string& instanceName);
// The body of the promotions thread: shows the stored bundle (unless an app was asked for on
// the command line), then asks the cloud for the current one.
void plrPromotionsThread();
// The stored bundle when it was written for the current display orientation; null otherwise.
std::shared_ptr<PlrBootPromotionBundle> plrLoadPromotionBundleFromFile();
// Asks the cloud for promotions for the installed apps and the package (may be empty).
void plrGetPromotionsFromCloudAsync(const std::string& package);
// The bundle of an object holding "boot_promotion_obj"; null (logged) when any part of it is
// missing or malformed. fromFile: the images name local files, which must be safe names.
std::shared_ptr<PlrBootPromotionBundle> plrGetPromotionBundleFromJsonObj(
    const QJsonObject& object, bool fromFile = false);
// Downloads the images one at a time; the bundle becomes current when all of them were stored.
// A bundle of more than 16 images is refused at once; an image over 16 MiB, or one that would
// take the bundle over 48 MiB, fails (and with it the bundle).
void plrPromotionsDownloadImagesAndSwitchBundle(std::shared_ptr<PlrBootPromotionBundle> bundle);
// Writes Promotions.json for the bundle and the current display orientation; a file that
// plrLoadPromotionBundleFromFile would refuse (over 16 MiB, past the limits) is not written.
void plrSavePromotionBundleToFile(const PlrBootPromotionBundle& bundle);
// Hands out the next image (full path, button text, click status text and the bundle's display
// time) and keeps its action for a click: 0; -1 with the outputs untouched when there is no
// bundle or the user has clicked.
int plrPromotionsNextImage(
    std::string& imagePath, std::string& buttonText, std::string& clickStatusText, int32_t& displayTime);
// A click on the button: images stop changing; an app launch waits for the boot to complete
// (its statistic leaves now), other actions run now.
void plrPromotionsOnButtonClicked();
// The guest has booted: a deferred launch runs; the current action is released.
void plrPromotionsOnBootCompleted();

// "landscape" when the frame buffer is wider than high, else "portrait".
std::string plrPromotionsOrientation();
// The promotions folder (set by plrPromotionsInit).
std::string plrPromotionsFolder();
// The promotions folder of an instance: <data>/Engine/<instance>/Promotions.
std::string plrPromotionsFolderOf(const std::string& instanceName);
// Test seam: forgets every bundle, click and count, as at process start.
void plrPromotionsReset();
