// The conversion prompt of the core-service thread, the loading window and the conversion of
// every instance of the image.
#include "plr/main/PlrConvert.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <QPointer>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QUrl>
#include <QVariant>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <future>
#include <memory>
#include <stdexcept>
#include <thread>

#include "conf/Conf.h"
#include "plr/core/PlrContext.h"
#include "plr/core/PlrGuiThread.h"
#include "plr/core/PlrImage.h"
#include "plr/window/PlrFrontEnd.h"
#include "utl/Utl.h"
#include "xpl/Xlog.h"
#include "xpl/Xstr.h"
#include "xpl/proc/XmutexNamed.h"
#include "xpl/proc/Xthr.h"

XLOG_MODULE(XLOG_MOD_PLR);

namespace fs = std::filesystem;

namespace
{

// How often a waiting core-service thread looks whether the player is stopping.
constexpr auto kAnswerPoll = std::chrono::milliseconds(200);

// The prompt's answer: -1 closed, else the result of the instance's own conversion. Given once.
struct Answer {
    std::promise<int> promise;
    std::atomic<bool> given { false };
    std::atomic<bool> converting { false };

    void give(int value)
    {
        if (!given.exchange(true))
            promise.set_value(value);
    }
};

// The loading window over the player window; null (and logged) without a QML front end.
QPointer<QObject> showLoadingWindow(const QString& text)
{
    PlrMainContext& ctx = plrCtx();
    QQmlEngine* engine = ctx.objects.rootObject ? qmlEngine(ctx.objects.rootObject) : nullptr;
    if (!engine) {
        XLOGI("Loading window: %s (no player window in this build)", text.toUtf8().constData());
        return nullptr;
    }
    QQmlComponent component(engine, QUrl("qrc:/UiLoadingPopup.qml"));
    QObject* window = component.createWithInitialProperties({ { "pText", text },
        { "transientParent", QVariant::fromValue(static_cast<QWindow*>(ctx.objects.mainWindow)) } });
    if (!window) {
        XLOGW("Loading window cannot be shown: %s", component.errorString().toUtf8().constData());
        return nullptr;
    }
    QMetaObject::invokeMethod(window, "show");
    return window;
}

void closeLoadingWindow(const QPointer<QObject>& window)
{
    if (!window)
        return;
    plrPostToGuiQueued([window] {
        if (!window)
            return;
        QMetaObject::invokeMethod(window, "close");
        window->deleteLater();
    });
}

// Converts another instance's disk while that instance's player cannot start: a running
// sibling is left for its own next start.
void convertSibling(const std::string& instance)
{
    XmutexNamed lifetime;
    if (lifetime.init(utlGlobalObjectName("plr_" + instance)) != 0 || !lifetime.try_lock()) {
        XLOGI("Not converting the data disk of %s: its player is running", instance.c_str());
        return;
    }
    if (int err = utlConvertDataDisk(instance))
        XLOGE("Converting the data disk of %s failed: err %d", instance.c_str(), err);
    lifetime.unlock();
}

// Every instance of this instance's image; the result of this instance's own conversion.
int convertImageInstances()
{
    const std::string& own = plrCtx().start.instanceName;
    auto image = plrFindImageForInstance(own);
    int result = 0;
    for (const std::string& instance : confGetInstanceNames()) {
        auto record = plrFindImageForInstance(instance);
        if (record == utlAndroidImages().end() || image == utlAndroidImages().end()
            || record->imageName != image->imageName)
            continue;
        if (instance != own) {
            convertSibling(instance);
            continue;
        }
        result = utlConvertDataDisk(instance);
        if (result != 0)
            XLOGE("Converting the data disk of %s failed: err %d", instance.c_str(), result);
    }
    return result;
}

// The "Continue" action, on the GUI thread.
void startConversion(const std::shared_ptr<Answer>& answer)
{
    if (answer->given || answer->converting.exchange(true))
        return;
    QPointer<QObject> window
        = showLoadingWindow(QCoreApplication::translate("PlrCoreSvc", "Tallowmers is making some changes"));
    xthrStart("plr-convert", [answer, window] {
        int result = convertImageInstances();
        closeLoadingWindow(window);
        answer->give(result);
    }).detach();
}

// Waits for the answer; a stop before the conversion began counts as closing the prompt.
int waitForAnswer(const std::shared_ptr<Answer>& answer)
{
    std::future<int> future = answer->promise.get_future();
    while (future.wait_for(kAnswerPoll) != std::future_status::ready)
        if (!answer->converting && plrGetState() == Stopping)
            answer->give(-1);
    return future.get();
}

} // namespace

bool plrConvertDataDiskIfNeeded(
    const std::string& hypervisor, const std::function<void(const QString& article)>& openHelpArticle)
{
    const std::string& instance = plrCtx().start.instanceName;
    fs::path disk = fs::path(xstrWideToUtf8(utlDataDir())) / "Engine" / instance / "Data.vdi";
    std::error_code ec;
    bool present = fs::exists(disk, ec);
    if (ec)
        throw fs::filesystem_error("status", disk, ec);
    if (!present || hypervisor != "hyperv")
        return true;

    XLOGI("Instance %s has a VDI data disk: asking to convert it", instance.c_str());
    auto answer = std::make_shared<Answer>();
    plrShowPopup(
        2, QCoreApplication::translate("PlrCoreSvc", "Changes required to launch"),
        QCoreApplication::translate("PlrCoreSvc",
            "Tallowmers needs to make some changes to launch because some of your Windows files were updated "
            "recently. It may take a few minutes to fix the issue."),
        "ErrorLarge", QCoreApplication::translate("PlrCoreSvc", "Continue"),
        [answer] { startConversion(answer); },
        [answer] {
            answer->give(-1);
            plrQuitApplication();
        },
        QCoreApplication::translate("PlrCoreSvc", "Know More"),
        [openHelpArticle] { openHelpArticle("ConvertVdiToVhd_help"); });
    int result = waitForAnswer(answer);
    if (result == -1) {
        XLOGI("The data disk conversion was declined");
        return false;
    }
    if (result != 0)
        throw std::runtime_error(
            xstrFmt("the data disk of {} could not be converted: err {}", instance, result));
    return true;
}
