// The device profile and root access requests the player holds until the guest answers them.
#include "plr/guest/PlrHcallDevice.h"

#include <QCoreApplication>

#include <cstdint>
#include <deque>
#include <mutex>
#include <optional>

#include "bridge/client/Bridge.h"
#include "conf/Conf.h"
#include "gcall/Gcall.h"
#include "plr/core/PlrContext.h"
#include "plr/core/PlrGuiThread.h"
#include "plr/core/PlrMainWindowCall.h"
#include "plr/guest/PlrHcallFrontEnd.h"
#include "ui/UiConfEdits.h"
#include "xpl/Xlog.h"

XLOG_MODULE(XLOG_MOD_PLR);

namespace
{

constexpr char kProfile[] = "device_profile_code";
constexpr char kCarrier[] = "device_carrier_code";
constexpr char kRoot[] = "enable_root_access";

enum class Topic { Profile, Root };

struct Request {
    enum Origin {
        Page, // the user's choice, stored when the guest takes it
        Rule, // a rule's profile the file holds already, put back when the guest refuses it
        TakeBack, // the stored value given back: its answer changes nothing
    };
    uint64_t id = 0;
    Origin origin = Page;
    std::string profile;
    std::string carrier;
    bool root = false;
    std::string formerProfile; // Rule
};

// The requests sent and not answered yet, oldest first, one queue per topic (the guest answers
// each in the order it was asked). Any thread, under gRequestsLock.
std::mutex gRequestsLock;
std::deque<Request> gRequests[2]; // guarded by gRequestsLock
uint64_t gLastId = 0; // guarded by gRequestsLock

std::deque<Request>& queueOf(Topic topic)
{
    return gRequests[static_cast<int>(topic)];
}

// With gRequestsLock held.
void forgetLocked(Topic topic, uint64_t id)
{
    std::erase_if(queueOf(topic), [id](const Request& request) { return request.id == id; });
}

void forget(Topic topic, uint64_t id)
{
    std::lock_guard lock(gRequestsLock);
    forgetLocked(topic, id);
}

std::optional<Request> takeOldest(Topic topic)
{
    std::lock_guard lock(gRequestsLock);
    std::deque<Request>& queue = queueOf(topic);
    if (queue.empty())
        return std::nullopt;
    Request oldest = std::move(queue.front());
    queue.pop_front();
    return oldest;
}

int sendToGuest(Topic topic, const Request& request)
{
    return topic == Topic::Profile ? gcallSetDeviceProfileRpc(request.profile, request.carrier)
                                   : gcallRootDeviceRpc(request.root);
}

// Queues the request; one that never reaches the guest gets no answer and is not waited for.
// The request joins its queue and the guest's queue under one lock, so both keep one order
// whichever threads ask (the guest-call queue only takes it; it sends on its own thread).
void ask(Topic topic, Request request)
{
    std::lock_guard lock(gRequestsLock);
    const uint64_t id = request.id = ++gLastId;
    queueOf(topic).push_back(request);
    const bool queued = gcallPost(
        topic == Topic::Profile ? "setDeviceProfile" : "rootDevice", [topic, request = std::move(request)] {
            const int err = sendToGuest(topic, request);
            if (err != 0)
                forget(topic, request.id);
            return err;
        });
    if (!queued)
        forgetLocked(topic, id);
}

void notifyLauncher()
{
    PlrMainContext& ctx = plrCtx();
    if (ctx.shared.bridgeClient)
        bridgeOnInstanceConfigurationChangedRpc(ctx.shared.bridgeClient, ctx.start.instanceName);
}

// The Device page's own words for an answer (the page's translations).
QString answerText(Topic topic, int status, bool stored, int err)
{
    const bool profile = topic == Topic::Profile;
    if (status != 0)
        return profile ? QCoreApplication::translate("PlrDeviceSetting", "Failed to switch device profile")
                       : QCoreApplication::translate("PlrDeviceSetting", "Failed to enable root access");
    if (!stored)
        return uiConfNotSavedText(err);
    return profile ? QCoreApplication::translate("PlrDeviceSetting", "Device profile changes saved")
                   : QCoreApplication::translate("PlrDeviceSetting", "Root access changes saved");
}

// On the Device page when it is open (it reloads what the file holds), else in the player window.
void tell(Topic topic, int status, bool stored, int err)
{
    plrPostToGui([topic, status, stored, err] {
        if (QObject* page = plrHcallGetFrontEnd().findSettingsPage(QStringLiteral("deviceProfile"))) {
            plrInvokeQml(page,
                topic == Topic::Profile ? "fDeviceProfileSettingChangedClbk"
                                        : "fDeviceRootSettingChangedClbk",
                { status, stored, err });
            return;
        }
        QString message = answerText(topic, status, stored, err);
        // A refusal the file could not follow: the next start would run what the guest refused.
        if (status != 0 && !stored)
            message += QLatin1Char('\n') + uiConfNotSavedText(err);
        plrCallMainWindow("fShowToast", { message });
    });
}

// Stores the keys of the request alone, unseen until the file holds them; 0 or the commit's code.
int store(Topic topic, const Request& request)
{
    if (topic == Topic::Root) {
        const std::string key = confInstancePropKey(kRoot);
        return confCommitUnseenOrDrop({ key }, [&] { return confSetBool(key, request.root); });
    }
    const std::string profileKey = confInstancePropKey(kProfile);
    const std::string carrierKey = confInstancePropKey(kCarrier);
    return confCommitUnseenOrDrop({ profileKey, carrierKey }, [&] {
        int err = confSetString(profileKey, request.profile);
        return err != 0 ? err : confSetString(carrierKey, request.carrier);
    });
}

// The guest runs what the file did not take: it gets the stored value back.
void giveBack(Topic topic)
{
    Request back;
    back.origin = Request::TakeBack;
    back.profile = confGetInstanceString(kProfile);
    back.carrier = confGetInstanceString(kCarrier);
    back.root = confGetInstanceBool(kRoot);
    XLOGI("%s: the guest gets back the stored %s", __func__,
        topic == Topic::Profile ? "device profile" : "root access");
    ask(topic, std::move(back));
}

void onAnswer(Topic topic, int status)
{
    const char* what = topic == Topic::Profile ? "device profile" : "root access";
    std::optional<Request> request = takeOldest(topic);
    if (!request) {
        XLOGW("%s answer %d to no request: ignored", what, status);
        return;
    }
    switch (request->origin) {
    case Request::TakeBack:
        XLOGI("%s: status %d for the stored value given back", what, status);
        return;
    case Request::Page: {
        if (status != 0) {
            XLOGI("%s refused by the guest (status %d): the stored one stays", what, status);
            tell(topic, status, true, 0);
            return;
        }
        const int err = store(topic, *request);
        if (err != 0) {
            XLOGE("%s taken by the guest but not stored, err = %d", what, err);
            giveBack(topic);
        } else {
            XLOGI("%s taken by the guest and stored", what);
            notifyLauncher();
        }
        tell(topic, status, err == 0, err);
        return;
    }
    case Request::Rule: {
        if (status == 0) {
            XLOGI("the rule's device profile %s taken by the guest", request->profile.c_str());
            return;
        }
        // The file holds the refused profile: it gets back the one the guest still runs.
        Request former = *request;
        former.profile = request->formerProfile;
        const int err = store(topic, former);
        XLOGI("the rule's device profile %s refused by the guest (status %d): %s %s, err = %d",
            request->profile.c_str(), status, err == 0 ? "stored again" : "could not store again",
            former.profile.c_str(), err);
        if (err == 0)
            notifyLauncher();
        tell(topic, status, err == 0, err);
        return;
    }
    }
}

} // namespace

void plrAskDeviceProfile(const std::string& profile, const std::string& carrier)
{
    Request request;
    request.profile = profile;
    request.carrier = carrier;
    ask(Topic::Profile, std::move(request));
}

void plrAskRootAccess(bool enable)
{
    Request request;
    request.root = enable;
    ask(Topic::Root, std::move(request));
}

void plrAskRuleDeviceProfile(
    const std::string& profile, const std::string& carrier, const std::string& formerProfile)
{
    Request request;
    request.origin = Request::Rule;
    request.profile = profile;
    request.carrier = carrier;
    request.formerProfile = formerProfile;
    ask(Topic::Profile, std::move(request));
}

void plrOnDeviceProfileAnswered(int status)
{
    onAnswer(Topic::Profile, status);
}

void plrOnRootAccessAnswered(int status)
{
    onAnswer(Topic::Root, status);
}

void plrForgetDeviceRequests()
{
    std::lock_guard lock(gRequestsLock);
    for (std::deque<Request>& queue : gRequests)
        queue.clear();
}
