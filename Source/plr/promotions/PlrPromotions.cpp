// Boot promotions: start, showing the images in turn, the click and the end of the boot.
#include "plr/promotions/PlrPromotions.h"

#include <QJsonDocument>

#include <thread>

#include "cld/Cld.h"
#include "plr/core/PlrContext.h"
#include "plr/promotions/PlrBootScreen.h"
#include "plr/promotions/PlrPromotionsState.h"
#include "utl/Utl.h"
#include "xpl/Xlog.h"
#include "xpl/proc/Xthr.h"

// Keeps one process-wide promotion state behind a lock and drives it from start to the end of the
// boot. Init has to run first: it sets the folder that loading, saving and image paths are built
// from, then starts a detached thread that shows the stored bundle and asks the cloud for the
// current one. Handing out an image leaves a copy of its action in the state; a click runs or
// defers that copy, and boot completion runs a deferred one and releases it.
XLOG_MODULE(XLOG_MOD_PLR);

PlrPromotionsState& plrPromotionsState()
{
    static PlrPromotionsState state;
    return state;
}

std::string plrPromotionsOrientation()
{
    const PlrMainContext& ctx = plrCtx();
    // Without a usable height there is nothing to divide by, so the width alone decides: 1920 by 0
    // is landscape, 0 by 0 portrait.
    if (ctx.start.fbHeight <= 0)
        return ctx.start.fbWidth > 0 ? "landscape" : "portrait";
    // In whole numbers 1920 / 1080 would be 1 and count as portrait; as doubles it is about 1.78.
    // A square buffer gives exactly 1.0 and is portrait.
    return static_cast<double>(ctx.start.fbWidth) / static_cast<double>(ctx.start.fbHeight) > 1.0
        ? "landscape"
        : "portrait";
}

std::string plrPromotionsFolder()
{
    PlrPromotionsState& state = plrPromotionsState();
    std::lock_guard lock(state.lock);
    return state.folder;
}

std::string plrPromotionsFolderOf(const std::string& instanceName)
{
    return utlGetDataDir() + "Engine/" + instanceName + "/Promotions";
}

void plrPromotionsInit(const std::string& instanceName)
{
    PlrPromotionsState& state = plrPromotionsState();
    {
        std::lock_guard lock(state.lock);
        state.instanceName = instanceName;
        state.folder = plrPromotionsFolderOf(instanceName);
    }
    // Started only once the folder is stored, because the thread reads it to find the stored
    // bundle.
    xthrStart("plr-promotions", plrPromotionsThread).detach();
}

void plrPromotionsThread()
{
    PlrMainContext& ctx = plrCtx();
    std::string package;
    std::string command
        = ctx.start.cmdParser.isSet("cmd") ? ctx.start.cmdParser.value("cmd").toStdString() : std::string();
    if (command == "installApp" || command == "launchApp")
        package = ctx.start.cmdParser.value("package").toStdString();
    if (package.empty()) {
        if (std::shared_ptr<PlrBootPromotionBundle> bundle = plrLoadPromotionBundleFromFile()) {
            PlrPromotionsState& state = plrPromotionsState();
            {
                std::lock_guard lock(state.lock);
                state.current = std::move(bundle);
                state.position = 0;
            }
            // Called after the lock is released, since it goes on to call the main window.
            plrApplyBootPromotion();
        }
    }
    plrGetPromotionsFromCloudAsync(package);
}

int plrPromotionsNextImage(
    std::string& imagePath, std::string& buttonText, std::string& clickStatusText, int32_t& displayTime)
{
    PlrPromotionsState& state = plrPromotionsState();
    std::lock_guard lock(state.lock);
    if (!state.current || state.clicked || state.current->images.empty())
        return -1;
    if (state.position >= state.current->images.size())
        state.position = 0;
    const PlrBootPromotionImage& image = *state.current->images[state.position];
    // A clone, so that the button on screen keeps its action even if a bundle switch frees the
    // image.
    state.currentAction = image.action->clone();
    imagePath = state.folder + "/" + image.image;
    buttonText = image.buttonText;
    clickStatusText = image.clickStatusText;
    displayTime = state.current->displayTime;
    // Wraps around: three images give 0, 1, 2, 0.
    state.position = (state.position + 1) % state.current->images.size();
    return 0;
}

void plrPromotionsOnButtonClicked()
{
    PlrPromotionsState& state = plrPromotionsState();
    std::lock_guard lock(state.lock);
    state.clicked = true;
    if (!state.currentAction)
        return;
    if (state.currentAction->type() == PlrActionType::InstallPlay) {
        state.launchDeferred = true;
        QJsonObject object;
        state.currentAction->toJson(object);
        cldSendBootPromotionClickStats(
            QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Compact)));
        return;
    }
    // Clears a deferral left by an earlier click, or boot completion would run this action a
    // second time.
    state.launchDeferred = false;
    state.currentAction->execute();
}

void plrPromotionsOnBootCompleted()
{
    PlrPromotionsState& state = plrPromotionsState();
    std::lock_guard lock(state.lock);
    if (state.launchDeferred && state.currentAction)
        state.currentAction->execute();
    // Released whether or not it ran, so a second completion finds nothing to execute.
    state.currentAction.reset();
}

void plrPromotionsReset()
{
    PlrPromotionsState& state = plrPromotionsState();
    std::lock_guard lock(state.lock);
    state.current.reset();
    state.currentAction.reset();
    state.clicked = false;
    state.position = 0;
    state.completedDownloads = 0;
    state.downloadFailed = false;
    state.launchDeferred = false;
}
