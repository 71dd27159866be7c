// Input synchronisation between instances: the roles (source, target), the table of siblings'
// roles, the requests between instances, the per-target send queues and the sync window's model.
//
// Threads: the source side (mnsSyncInstances, mnsSyncStop) and every change of the window's
// model run on the GUI thread; the receiving side (mnsOnSyncStart, mnsOnSyncStop,
// mnsOnSyncPauseResume for request 2019, mnsOnConfChanged) on the IPC server thread;
// mnsOnInstanceStateChanged on the sibling monitor's threads, with the monitor's lock held (that
// lock comes before the mns mutex). No call waits for a peer: every request to another
// instance goes to that instance's ordered send queue, drained by a thread of its own.
#pragma once

#include <QAbstractListModel>
#include <QString>
#include <QVariant>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

struct MnsInputEvent;
class QObject;

// Longest target list a start request may carry: more names or more bytes refuse it whole.
constexpr size_t kMnsSyncMaxTargets = 64;
constexpr size_t kMnsSyncMaxTargetsBytes = 4096;
// Mirrored events waiting for one target; past this the target's waiting events are dropped
// and every key and touch it holds is released once the queue drains.
constexpr size_t kMnsSyncMaxQueued = 4096;

// Creates the sync window's model ("mnsSyncViewModel" when qmlRoot is set), registers the
// sibling-state callback and the mirror hook (GUI thread, from mnsInit).
void mnsSyncInit(QObject* qmlRoot);

// Source side (GUI thread).
void mnsSyncInstances(const QVariant& targets);
void mnsSyncStop();
// Pause or resume of a source: the top bar's button and request 2019 from a target.
void mnsOnSyncPauseResume();

// Receiving side (IPC server thread).
void mnsOnSyncStart(const char* source, const char* targets);
void mnsOnSyncStop(const char* source);
void mnsOnConfChanged();

// The sibling monitor's state callback.
void mnsOnInstanceStateChanged(std::string name, int32_t state, std::string extraData);

// One request to another instance, as the send queue keeps it.
struct MnsSyncMessage {
    enum Kind { Start, Stop, PauseResume, Key, Mouse, Ime, Ui, Volume, ReleaseHeld };
    Kind kind = Key;
    int32_t a = 0; // key, mouse message, UI code, volume level
    int32_t b = 0; // key down, mouse delta, volume maximum
    bool flag = false; // volume mute
    double x = 0, y = 0;
    std::string text; // source name, IME text
    std::string targets; // start: the target names joined by single blanks
};

// The one connection to an instance ("plr_" + name) that its queue thread keeps and uses alone.
// The default speaks the player requests over the local socket; tests record or hold.
class MnsSyncLink
{
public:
    enum class Result {
        Sent, // every byte handed over
        NoListener, // nobody serves the name: the instance has ended (or not begun)
        Busy, // the instance lives but takes no new connection now: try again later
        Stopping, // the queues end and the instance took nothing within the grace
    };
    virtual ~MnsSyncLink() = default;
    // Sends one message, connecting first when not connected. While the instance does not read,
    // it sleeps on the socket until it does (no time-out: a stopped instance is waited for).
    virtual Result send(const MnsSyncMessage& message) = 0;
    // Any thread: from now on a send waits at most kMnsSyncStopGraceMs in all.
    virtual void stop() = 0;
};
constexpr int kMnsSyncStopGraceMs = 1000;

struct MnsSyncTransport {
    virtual ~MnsSyncTransport() = default;
    virtual std::unique_ptr<MnsSyncLink> open(const std::string& instance) = 0;
};
// The player requests over one kept local-socket connection.
std::unique_ptr<MnsSyncLink> mnsSyncOpenSocketLink(const std::string& instance);
void mnsSyncSetTransport(MnsSyncTransport* transport); // null: the player requests

// The send queues (inside the module and for tests).
void mnsSyncPost(const std::string& instance, MnsSyncMessage message);
// Queues a mirrored event to every target of the current sync.
void mnsSyncMirror(const MnsInputEvent& event);
// The targets mirrored events go to, replaced under the mns mutex.
void mnsSyncSetMirrorTargets(std::vector<std::string> targets);
// Waits until every queue is empty and idle (tests); false after timeoutMs.
bool mnsSyncFlush(int timeoutMs);
// Sends what is queued, then ends every queue's thread (at exit and in tests); an instance that
// takes nothing within kMnsSyncStopGraceMs loses the rest of its queue.
void mnsSyncStopQueues();
// Back to no sync at all: roles, table, rows and queues (tests; nothing may be in flight).
void mnsSyncResetForTests();

// A text as the log may show it: never its content, only its length.
std::string mnsSyncMaskText(const std::string& text);

// The sync window's list: instances that may become targets. GUI thread only.
class MnsSyncViewModel : public QAbstractListModel
{
public:
    struct Row {
        QString name;
        bool isChecked = false;
        QString displayName;
    };

    ~MnsSyncViewModel() override;
    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    QHash<int, QByteArray> roleNames() const override;

    // Appends a row (not checked, display name from the configuration) unless one of that
    // name is listed.
    void addInstance(const std::string& name);
    // Removes the first row of exactly that name.
    void removeInstance(const std::string& name);
    void refreshDisplayNames();

private:
    std::vector<std::unique_ptr<Row>> rows_;
};

// The process's one model (made by mnsSyncInit; null before).
MnsSyncViewModel* mnsSyncViewModel();
