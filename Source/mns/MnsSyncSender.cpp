// The per-instance send queues of input synchronisation: every request to another instance
// (start, stop, pause, mirrored input) waits in that instance's ordered queue and one thread per
// instance sends it, so a target that hangs or ends costs the source's input path nothing.
#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <map>
#include <mutex>
#include <set>
#include <thread>

#include "ipc/IpcClient.h"
#include "mns/MnsModel.h"
#include "mns/MnsSync.h"
#include "plr/client/PlrEnc.h"
#include "utl/Utl.h"
#include "xpl/Xlog.h"
#include "xpl/Xthr.h"

XLOG_MODULE(XLOG_MOD_MNS);

namespace
{

constexpr int kMouseLeftUp = 514;

bool isMirrored(MnsSyncMessage::Kind kind)
{
    return kind != MnsSyncMessage::Start && kind != MnsSyncMessage::Stop
        && kind != MnsSyncMessage::PauseResume;
}

// The player requests, over one connection per request.
struct IpcTransport : MnsSyncTransport {
    void send(const std::string& instance, const MnsSyncMessage& m) override
    {
        IpcClient client;
        ipcClientInit(&client, utlObjectName("plr_" + instance));
        switch (m.kind) {
        case MnsSyncMessage::Start:
            plrMnsSyncStartRpc(&client, m.text, m.targets);
            break;
        case MnsSyncMessage::Stop:
            plrMnsSyncStopRpc(&client, m.text);
            break;
        case MnsSyncMessage::PauseResume:
            plrMnsSyncPauseResumeRpc(&client);
            break;
        case MnsSyncMessage::Key:
            plrMnsSyncKeyEventRpc(&client, m.a, m.b != 0);
            break;
        case MnsSyncMessage::Mouse:
            plrMnsSyncMouseEventRpc(&client, m.a, m.x, m.y, m.b);
            break;
        case MnsSyncMessage::Ime:
            plrMnsSyncImeEventRpc(&client, m.text);
            break;
        case MnsSyncMessage::Ui:
            plrMnsSyncUiEventRpc(&client, m.a);
            break;
        case MnsSyncMessage::Volume:
            plrMnsSyncUiVolumeEventRpc(&client, m.flag, m.a, m.b);
            break;
        case MnsSyncMessage::ReleaseHeld:
            break;
        }
    }
};

IpcTransport g_ipcTransport;
std::atomic<MnsSyncTransport*> g_transport { &g_ipcTransport };

// One instance's queue and its thread. What the instance was sent of keys and the left button
// is kept so that a drop can be followed by their release.
struct Outbox {
    std::string instance;
    std::deque<MnsSyncMessage> queue;
    size_t mirrored = 0; // mirrored events in the queue
    bool sending = false;
    bool waiting = false; // its thread sleeps until something is queued
    bool dropLogged = false;
    std::condition_variable wake;
    std::thread thread;
    // Sender thread only.
    std::set<int32_t> heldKeys;
    bool buttonHeld = false;
    double lastX = 0, lastY = 0;
};

struct Registry {
    std::mutex mutex;
    std::condition_variable idle;
    std::map<std::string, std::unique_ptr<Outbox>> outboxes;
    std::vector<std::string> mirrorTargets;
    bool stopping = false;
};

Registry& registry()
{
    static auto* r = new Registry(); // used until the process ends
    return *r;
}

void track(Outbox& box, const MnsSyncMessage& m)
{
    if (m.kind == MnsSyncMessage::Key) {
        if (m.b)
            box.heldKeys.insert(m.a);
        else
            box.heldKeys.erase(m.a);
    } else if (m.kind == MnsSyncMessage::Mouse) {
        box.lastX = m.x;
        box.lastY = m.y;
        if (m.a == 513)
            box.buttonHeld = true;
        else if (m.a == kMouseLeftUp)
            box.buttonHeld = false;
    }
}

void sendReleases(Outbox& box, MnsSyncTransport& transport)
{
    for (int32_t key : box.heldKeys) {
        MnsSyncMessage up;
        up.kind = MnsSyncMessage::Key;
        up.a = key;
        transport.send(box.instance, up);
    }
    box.heldKeys.clear();
    if (box.buttonHeld) {
        MnsSyncMessage up;
        up.kind = MnsSyncMessage::Mouse;
        up.a = kMouseLeftUp;
        up.x = box.lastX;
        up.y = box.lastY;
        transport.send(box.instance, up);
        box.buttonHeld = false;
    }
}

void outboxLoop(Outbox* box)
{
    Registry& r = registry();
    std::unique_lock lock(r.mutex);
    for (;;) {
        box->waiting = true;
        box->wake.wait(lock, [&] { return r.stopping || !box->queue.empty(); });
        box->waiting = false;
        if (box->queue.empty())
            return; // stopping, and everything was sent
        MnsSyncMessage m = std::move(box->queue.front());
        box->queue.pop_front();
        if (isMirrored(m.kind) && m.kind != MnsSyncMessage::ReleaseHeld)
            --box->mirrored;
        box->sending = true;
        lock.unlock();
        MnsSyncTransport& transport = *g_transport.load();
        if (m.kind == MnsSyncMessage::ReleaseHeld) {
            sendReleases(*box, transport);
            lock.lock();
            box->dropLogged = false; // a later overflow is logged again
            lock.unlock();
        } else {
            track(*box, m);
            transport.send(box->instance, m);
        }
        lock.lock();
        box->sending = false;
        if (box->queue.empty())
            r.idle.notify_all();
    }
}

// The queue of instance, made with its thread on first use (registry mutex held).
Outbox& outboxLocked(Registry& r, const std::string& instance)
{
    auto& slot = r.outboxes[instance];
    if (!slot) {
        slot = std::make_unique<Outbox>();
        slot->instance = instance;
        slot->thread = xthrStart("mns-sync-send", outboxLoop, slot.get());
    }
    return *slot;
}

// A full queue loses its waiting mirrored events (requests stay, in order); the instance gets
// the release of what it holds before the next event.
void dropMirroredLocked(Outbox& box)
{
    const size_t dropped = box.mirrored;
    std::erase_if(box.queue, [](const MnsSyncMessage& m) { return isMirrored(m.kind); });
    box.mirrored = 0;
    MnsSyncMessage release;
    release.kind = MnsSyncMessage::ReleaseHeld;
    box.queue.push_back(std::move(release));
    if (!box.dropLogged)
        XLOGW("mnsSyncPost: %s does not read its input: %zu mirrored events dropped, held keys and touches "
              "are released when it reads again",
            box.instance.c_str(), dropped);
    box.dropLogged = true;
}

void postLocked(Registry& r, const std::string& instance, MnsSyncMessage message)
{
    Outbox& box = outboxLocked(r, instance);
    if (isMirrored(message.kind)) {
        if (box.mirrored >= kMnsSyncMaxQueued)
            dropMirroredLocked(box);
        ++box.mirrored;
    }
    box.queue.push_back(std::move(message));
    // A thread that is sending takes the next message without being woken.
    if (box.waiting)
        box.wake.notify_one();
}

// The request that carries a tapped or played event; false for events that are not mirrored.
bool messageOf(const MnsInputEvent& event, MnsSyncMessage& m)
{
    if (auto* key = dynamic_cast<const MnsKeyEvent*>(&event)) {
        m.kind = MnsSyncMessage::Key;
        m.a = key->key;
        m.b = key->down ? 1 : 0;
    } else if (auto* mouse = dynamic_cast<const MnsMouseEvent*>(&event)) {
        m.kind = MnsSyncMessage::Mouse;
        m.a = mouse->message;
        m.x = mouse->X;
        m.y = mouse->Y;
        m.b = mouse->Delta;
    } else if (auto* ime = dynamic_cast<const MnsImeEvent*>(&event)) {
        m.kind = MnsSyncMessage::Ime;
        m.text = ime->Msg;
    } else if (auto* volume = dynamic_cast<const MnsUiVolumeSetEvent*>(&event)) {
        m.kind = MnsSyncMessage::Volume;
        m.flag = volume->Mute;
        m.a = volume->Level;
        m.b = volume->MaxLevel;
    } else if (auto* ui = dynamic_cast<const MnsUiEvent*>(&event)) {
        m.kind = MnsSyncMessage::Ui;
        m.a = mnsUiEventFromName(ui->name);
    } else {
        return false;
    }
    return true;
}

} // namespace

void mnsSyncSetTransport(MnsSyncTransport* transport)
{
    g_transport.store(transport ? transport : &g_ipcTransport);
}

void mnsSyncPost(const std::string& instance, MnsSyncMessage message)
{
    Registry& r = registry();
    std::lock_guard lock(r.mutex);
    postLocked(r, instance, std::move(message));
}

void mnsSyncMirror(const MnsInputEvent& event)
{
    MnsSyncMessage m;
    if (!messageOf(event, m))
        return;
    Registry& r = registry();
    std::lock_guard lock(r.mutex);
    for (const std::string& target : r.mirrorTargets)
        postLocked(r, target, m);
}

void mnsSyncSetMirrorTargets(std::vector<std::string> targets)
{
    Registry& r = registry();
    std::lock_guard lock(r.mutex);
    r.mirrorTargets = std::move(targets);
}

bool mnsSyncFlush(int timeoutMs)
{
    Registry& r = registry();
    std::unique_lock lock(r.mutex);
    return r.idle.wait_for(lock, std::chrono::milliseconds(timeoutMs), [&] {
        for (const auto& [name, box] : r.outboxes)
            if (!box->queue.empty() || box->sending)
                return false;
        return true;
    });
}

void mnsSyncStopQueues()
{
    Registry& r = registry();
    {
        std::lock_guard lock(r.mutex);
        r.stopping = true;
        for (auto& [name, box] : r.outboxes)
            box->wake.notify_one();
    }
    // The threads end once their queues are empty; the boxes stay theirs until joined.
    for (auto& [name, box] : r.outboxes)
        box->thread.join();
    std::lock_guard lock(r.mutex);
    r.outboxes.clear();
    r.mirrorTargets.clear();
    r.stopping = false;
}

std::string mnsSyncMaskText(const std::string& text)
{
    return "*** (" + std::to_string(text.size()) + " bytes)";
}
