// The per-instance send queues of input synchronisation: every request to another instance
// (start, stop, pause, mirrored input) waits in that instance's ordered queue and one thread per
// instance sends it over the one connection it keeps, so a target that hangs or ends costs the
// source's input path nothing.
#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <map>
#include <mutex>
#include <set>
#include <thread>

#include "imap/Imap.h"
#include "mns/store/MnsModel.h"
#include "mns/sync/MnsSync.h"
#include "utl/Utl.h"
#include "xpl/Xlog.h"
#include "xpl/proc/Xthr.h"

XLOG_MODULE(XLOG_MOD_MNS);

namespace
{

bool isMirrored(MnsSyncMessage::Kind kind)
{
    return kind != MnsSyncMessage::Start && kind != MnsSyncMessage::Stop
        && kind != MnsSyncMessage::PauseResume;
}

// The player requests over one kept connection to each instance.
struct SocketTransport : MnsSyncTransport {
    std::unique_ptr<MnsSyncLink> open(const std::string& instance) override
    {
        return mnsSyncOpenSocketLink(instance);
    }
};

// No state of its own: the sender threads use it through g_transport.
SocketTransport g_socketTransport;
std::atomic<MnsSyncTransport*> g_transport { &g_socketTransport };

// A target that lives but takes no connection is asked again after a pause that doubles from
// the first to the last of these.
constexpr auto kFirstBackOff = std::chrono::milliseconds(50);
constexpr auto kLastBackOff = std::chrono::milliseconds(1600);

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
    MnsSyncLink* link = nullptr; // the thread's connection while it runs
    // Sender thread only.
    std::set<int32_t> heldKeys;
    bool buttonHeld = false;
    double lastX = 0, lastY = 0;
    bool lossLogged = false; // since the last message that reached the instance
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
        if (m.a == IMAP_MOUSE_LEFT_DOWN)
            box.buttonHeld = true;
        else if (m.a == IMAP_MOUSE_LEFT_UP)
            box.buttonHeld = false;
    }
}

using Result = MnsSyncLink::Result;

// The release of every key and the button the instance holds; each is forgotten once sent.
Result sendReleases(Outbox& box, MnsSyncLink& link)
{
    while (!box.heldKeys.empty()) {
        MnsSyncMessage up;
        up.kind = MnsSyncMessage::Key;
        up.a = *box.heldKeys.begin();
        if (Result result = link.send(up); result != Result::Sent)
            return result;
        box.heldKeys.erase(box.heldKeys.begin());
    }
    if (box.buttonHeld) {
        MnsSyncMessage up;
        up.kind = MnsSyncMessage::Mouse;
        up.a = IMAP_MOUSE_LEFT_UP;
        up.x = box.lastX;
        up.y = box.lastY;
        if (Result result = link.send(up); result != Result::Sent)
            return result;
        box.buttonHeld = false;
    }
    return Result::Sent;
}

Result deliver(Outbox& box, MnsSyncLink& link, const MnsSyncMessage& m)
{
    if (m.kind == MnsSyncMessage::ReleaseHeld)
        return sendReleases(box, link);
    const Result result = link.send(m);
    if (result == Result::Sent)
        track(box, m);
    return result;
}

// A message that could not be sent (registry mutex held). An instance that does not listen
// has ended: what it is sent is lost, one message at a time, as it comes, so that an instance
// that listens again gets what follows. When the queues end, what an instance did not take
// in time is dropped with the rest of its queue.
void lostLocked(Outbox& box, const MnsSyncMessage& m, Result result)
{
    size_t lost = 1;
    if (result != Result::NoListener) {
        lost += box.queue.size();
        box.queue.clear();
        box.mirrored = 0;
    }
    if (!box.lossLogged)
        XLOGW("mnsSyncSend: %s %s: %zu request(s) dropped, the first of kind %d", box.instance.c_str(),
            result == Result::NoListener ? "does not listen" : "took nothing before the sync queues ended",
            lost, int(m.kind));
    box.lossLogged = true;
}

void outboxLoop(Outbox* box)
{
    Registry& r = registry();
    const std::unique_ptr<MnsSyncLink> link = g_transport.load()->open(box->instance);
    std::unique_lock lock(r.mutex);
    box->link = link.get();
    if (r.stopping)
        link->stop();
    auto backOff = kFirstBackOff;
    for (;;) {
        box->waiting = true;
        box->wake.wait(lock, [&] { return r.stopping || !box->queue.empty(); });
        box->waiting = false;
        if (box->queue.empty())
            break; // stopping, and everything was sent
        MnsSyncMessage m = std::move(box->queue.front());
        box->queue.pop_front();
        if (isMirrored(m.kind) && m.kind != MnsSyncMessage::ReleaseHeld)
            --box->mirrored;
        box->sending = true;
        lock.unlock();
        Result result = deliver(*box, *link, m);
        lock.lock();
        // A live instance that takes no connection now is asked again after a pause; what is
        // posted meanwhile waits in the queue (bounded as ever).
        while (result == Result::Busy && !r.stopping) {
            box->wake.wait_for(lock, backOff, [&] { return r.stopping; });
            backOff = std::min<std::chrono::milliseconds>(backOff * 2, kLastBackOff);
            lock.unlock();
            result = deliver(*box, *link, m);
            lock.lock();
        }
        if (result == Result::Sent) {
            backOff = kFirstBackOff;
            box->lossLogged = false;
        } else {
            lostLocked(*box, m, result);
        }
        if (m.kind == MnsSyncMessage::ReleaseHeld)
            box->dropLogged = false; // a later overflow is logged again
        box->sending = false;
        if (box->queue.empty())
            r.idle.notify_all();
    }
    box->link = nullptr;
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
    g_transport.store(transport ? transport : &g_socketTransport);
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
        for (auto& [name, box] : r.outboxes) {
            box->wake.notify_one();
            if (box->link)
                box->link->stop();
        }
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
