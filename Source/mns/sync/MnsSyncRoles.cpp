// Input synchronisation's roles: starting, stopping, pausing and following a sync, and the
// siblings' roles as their state messages and the requests between instances report them.
#include <QStringList>

#include <algorithm>
#include <set>

#include "conf/Conf.h"
#include "csm/Csm.h"
#include "imap/Imap.h"
#include "mns/MnsState.h"
#include "mns/sync/MnsSync.h"
#include "ui/Ui.h"
#include "utl/Utl.h"
#include "xpl/Xlog.h"

// Keeps this instance's sync role and a table of its siblings' roles, both guarded by the mutex in
// MnsState. Local calls start, stop or pause a sync by posting requests to the siblings' send
// queues. Requests from siblings arrive in the mnsOnSync functions, and the monitor reports each
// sibling's state to mnsOnInstanceStateChanged. Every path updates the role or the table first,
// then passes the change on as QML calls, model rows changed on the GUI thread, and the extra data
// that siblings read back as a role.
XLOG_MODULE(XLOG_MOD_MNS);

namespace
{

MnsSyncViewModel* g_model = nullptr; // GUI thread; kept until the process exits

// Row changes are the GUI thread's, whoever decides them.
void queueAddRow(const std::string& name)
{
    mnsRunOnGuiThread([name] {
        if (g_model)
            g_model->addInstance(name);
    });
}

void queueRemoveRow(const std::string& name)
{
    mnsRunOnGuiThread([name] {
        if (g_model)
            g_model->removeInstance(name);
    });
}

// The target list travels as one text split at single blanks; empty parts are kept.
std::vector<std::string> splitAtBlanks(const std::string& text)
{
    // "a  b" gives "a", "" and "b", and an empty text gives one empty part, so callers must expect
    // empty names and count them against their limits.
    std::vector<std::string> parts;
    size_t from = 0;
    for (;;) {
        const size_t blank = text.find(' ', from);
        parts.push_back(text.substr(from, blank == std::string::npos ? std::string::npos : blank - from));
        if (blank == std::string::npos)
            return parts;
        from = blank + 1;
    }
}

bool contains(const std::vector<std::string>& list, const std::string& name)
{
    return std::find(list.begin(), list.end(), name) != list.end();
}

// The configured instances, read again once when one of names is not among them: only these
// names become table entries, rows or configuration keys.
std::set<std::string> knownInstances(const std::vector<std::string>& names)
{
    std::set<std::string> known = confGetInstanceNames();
    // An empty name counts as known, so a doubled blank in a target list does not cause a reload
    // of the configuration.
    const bool allKnown = std::all_of(
        names.begin(), names.end(), [&](const std::string& n) { return n.empty() || known.count(n); });
    if (!allKnown) {
        confReload();
        known = confGetInstanceNames();
    }
    return known;
}

// Leaves csmSetExtraData to the callers because they publish at different points: mnsOnSyncStop
// does so only after releasing the mutex, the monitor path while still holding it.
void endOwnSyncLocked(MnsState& s)
{
    s.syncState = SyncNone;
    s.syncSource.clear();
    mnsInvokeQml("fUpdateSyncUiState", { false, false });
}

// A sibling's process ended or it is no longer ready (mns mutex and monitor lock held).
void updateSelfStateOnInstanceStopped(MnsState& s, const std::string& name)
{
    if (s.syncState == Synced && s.syncSource == name) {
        endOwnSyncLocked(s);
        csmSetExtraData("Stopped");
        return;
    }
    // Only a source has targets to lose; an idle instance, or one following another source, has
    // nothing to update.
    if (s.syncState != Syncing && s.syncState != SyncPaused)
        return;
    auto target = std::find(s.syncedClients.begin(), s.syncedClients.end(), name);
    const bool lostTarget = target != s.syncedClients.end();
    if (lostTarget) {
        const std::string server = utlObjectName("plr_" + name);
        XLOGI("Before erasing %s", server.c_str());
        s.syncedClients.erase(target);
        // The send queues keep their own copy of the targets. Without this update, mirrored input
        // would still be queued for the ended instance.
        mnsSyncSetMirrorTargets(s.syncedClients);
        XLOGI("After erasing %s", server.c_str());
        // mnsSyncInstances leaves the rows of its targets in place, and onSiblingGone removes a
        // row only for an idle sibling, so a lost target's row has to go here.
        queueRemoveRow(name);
    }
    if (s.syncedClients.empty()) {
        endOwnSyncLocked(s);
        csmSetExtraData("Stopped");
    }
    // The user did not end it: the sync window shows what is left (the other targets still
    // syncing, or none and "Start sync").
    if (lostTarget)
        mnsInvokeQml("fOpenSyncOperationsWindow");
}

// Reads back what instances publish about themselves: "Stopped" is idle, "Source" is syncing, and
// other text is taken as the name of the source being followed, so "b" gives { Synced, "b" }.
// Pausing publishes nothing, so a paused source still reads as Syncing.
MnsInstanceSyncEntry roleFromExtraData(const std::string& extraData)
{
    if (extraData == "Stopped")
        return { SyncNone, "" };
    if (extraData == "Source")
        return { Syncing, "" };
    return { Synced, extraData };
}

// The name must be in the table, since the lookup result is used unchecked. This instance's own
// role is settled first, then the entries and rows of the siblings that depended on the one that
// ended.
void onSiblingGone(MnsState& s, const std::string& name)
{
    updateSelfStateOnInstanceStopped(s, name);
    auto found = s.instanceTable.find(name);
    // Copied because the erase on the next line destroys the entry, while its state and source
    // still decide what follows.
    const MnsInstanceSyncEntry gone = found->second;
    s.instanceTable.erase(found);
    if (gone.state == Syncing || gone.state == SyncPaused) {
        for (auto& [other, entry] : s.instanceTable) {
            if (entry.state == Synced && entry.source == name) {
                entry = { SyncNone, "" };
                queueAddRow(other);
            }
        }
    } else if (gone.state == Synced) {
        // A source ends its sync when its last target ends. If b was the only entry following a, a
        // becomes idle here and gets its row back. The configuration check keeps an unconfigured
        // name from becoming an entry through operator[].
        const std::string& source = gone.source;
        const bool sourceKeepsTargets = std::any_of(s.instanceTable.begin(), s.instanceTable.end(),
            [&](const auto& e) { return e.second.source == source; });
        if (source != s.vmName && !sourceKeepsTargets && confGetInstanceNames().count(source)) {
            s.instanceTable[source].state = SyncNone;
            queueAddRow(source);
        }
    } else {
        queueRemoveRow(name);
    }
}

} // namespace

MnsSyncViewModel* mnsSyncViewModel()
{
    return g_model;
}

void mnsSyncInit(QObject* qmlRoot)
{
    if (!g_model)
        g_model = new MnsSyncViewModel();
    if (qmlRoot)
        uiSetContextProperty("mnsSyncViewModel", g_model);
    csmSetStateCallback(mnsOnInstanceStateChanged);
    mnsSetMirrorHook(mnsSyncMirror);
}

void mnsSyncInstances(const QVariant& targets)
{
    std::vector<std::string> names;
    for (const QString& name : targets.toStringList())
        names.push_back(name.toStdString());
    std::string joined;
    for (const std::string& name : names)
        joined += (joined.empty() ? "" : " ") + name;
    MnsState& s = mnsState();
    {
        // The lock is held from the role check to the last table change, so two starts cannot both
        // find SyncNone. mnsSyncPost only queues, so no target is waited for meanwhile.
        std::lock_guard lock(s.mutex);
        if (s.syncState != SyncNone) {
            XLOGW("%s: ignored, this instance already takes part in a sync (state %d)", __func__,
                int(s.syncState));
            return;
        }
        XLOGI("%s: targets = %s", __func__, joined.c_str());
        s.syncState = Syncing;
        mnsInvokeQml("fUpdateSyncUiState", { true, true });
        // Start goes to every sibling in the table, not just the targets, because the others also
        // record who is busy. A chosen name with no entry is sent nothing and does not become a
        // target.
        for (auto& [name, entry] : s.instanceTable) {
            MnsSyncMessage start;
            start.kind = MnsSyncMessage::Start;
            start.text = s.vmName;
            start.targets = joined;
            mnsSyncPost(name, std::move(start));
            if (contains(names, name)) {
                entry = { Synced, s.vmName };
                s.syncedClients.push_back(name);
            }
        }
        // Set after the Start requests are posted, so in each target's ordered queue Start comes
        // before the first event of this sync.
        mnsSyncSetMirrorTargets(s.syncedClients);
    }
    // Published after the mutex is released: the monitor's callback takes this mutex while the
    // monitor lock is held, and calling the monitor from inside the block could nest the two locks
    // the other way round.
    csmSetExtraData("Source");
}

void mnsSyncStop()
{
    MnsState& s = mnsState();
    {
        std::lock_guard lock(s.mutex);
        if (s.syncState != Syncing && s.syncState != SyncPaused) {
            XLOGW("%s: ignored, this instance is no sync source (state %d)", __func__, int(s.syncState));
            return;
        }
        XLOGI("%s", __func__);
        s.syncState = SyncNone;
        mnsInvokeQml("fUpdateSyncUiState", { false, false });
        for (auto& [name, entry] : s.instanceTable) {
            MnsSyncMessage stop;
            stop.kind = MnsSyncMessage::Stop;
            stop.text = s.vmName;
            mnsSyncPost(name, std::move(stop));
            // Only entries that follow this instance are reset; siblings in a sync with another
            // source keep their role.
            if (entry.source == s.vmName)
                entry = { SyncNone, "" };
        }
        s.syncedClients.clear();
        mnsSyncSetMirrorTargets({});
    }
    csmSetExtraData("Stopped");
}

// Runs in the source when a target asks for a pause. The request carries no wanted state, so each
// one flips the current one and two in a row cancel out.
void mnsOnSyncPauseResume()
{
    MnsState& s = mnsState();
    std::lock_guard lock(s.mutex);
    if (s.syncState != Syncing && s.syncState != SyncPaused) {
        XLOGW("%s: ignored, this instance is no sync source (state %d)", __func__, int(s.syncState));
        return;
    }
    s.syncState = s.syncState == SyncPaused ? Syncing : SyncPaused;
    XLOGI("%s: %s", __func__, s.syncState == SyncPaused ? "paused" : "resumed");
    mnsInvokeQml("fPauseResumeSync");
}

void mnsSyncPauseResume()
{
    MnsState& s = mnsState();
    std::lock_guard lock(s.mutex);
    switch (s.syncState) {
    // A target leaves its own state alone and asks the source, whose mnsOnSyncPauseResume does the
    // switching.
    case Synced: {
        MnsSyncMessage pause;
        pause.kind = MnsSyncMessage::PauseResume;
        mnsSyncPost(s.syncSource, std::move(pause));
        break;
    }
    case Syncing:
    case SyncPaused:
        s.syncState = s.syncState == SyncPaused ? Syncing : SyncPaused;
        XLOGI("%s: %s", __func__, s.syncState == SyncPaused ? "paused" : "resumed");
        mnsInvokeQml("fPauseResumeSync");
        break;
    case SyncNone:
        break;
    }
}

void mnsOnSyncStart(const char* source, const char* targets)
{
    const std::string from(source);
    const std::string list(targets);
    // Both limits are checked before the configuration is read or the mutex taken, and the byte
    // limit comes before the split so that an oversized list is never cut into parts.
    if (list.size() > kMnsSyncMaxTargetsBytes) {
        XLOGE("%s: refused: a target list of %zu bytes", __func__, list.size());
        return;
    }
    const std::vector<std::string> parts = splitAtBlanks(list);
    if (parts.size() > kMnsSyncMaxTargets) {
        XLOGE("%s: refused: a target list of %zu names", __func__, parts.size());
        return;
    }
    std::vector<std::string> names = parts;
    // The source joins the list so that one lookup, with at most one reload, covers it and the
    // targets.
    names.push_back(from);
    const std::set<std::string> known = knownInstances(names);
    MnsState& s = mnsState();
    bool followed = false;
    {
        std::lock_guard lock(s.mutex);
        if (!known.count(from) || from == s.vmName) {
            XLOGE("%s: refused: the source is no other instance of this installation", __func__);
            return;
        }
        XLOGI("%s: source = %s, targets = %zu names", __func__, from.c_str(), parts.size());
        if (contains(parts, s.vmName)) {
            s.syncState = Synced;
            s.syncSource = from;
            mnsInvokeQml("fUpdateSyncUiState", { true, false });
            mnsInvokeQml("fCloseSyncWindow");
            followed = true;
        }
        // Recorded even when this instance is not a target: the source and its targets are busy
        // now and leave the list of possible targets.
        s.instanceTable[from] = { Syncing, "" };
        queueRemoveRow(from);
        for (const std::string& name : parts) {
            if (name == s.vmName || name.empty())
                continue;
            if (!known.count(name)) {
                XLOGW("%s: skipped a target that is no instance of this installation", __func__);
                continue;
            }
            s.instanceTable[name] = { Synced, from };
            queueRemoveRow(name);
        }
    }
    if (followed) {
        csmSetExtraData(from);
        imapEnable(true);
    }
}

void mnsOnSyncStop(const char* source)
{
    const std::string from(source);
    const std::set<std::string> known = knownInstances({ from });
    MnsState& s = mnsState();
    bool ended = false;
    {
        std::lock_guard lock(s.mutex);
        if (!known.count(from) || from == s.vmName) {
            XLOGE("%s: refused: the source is no other instance of this installation", __func__);
            return;
        }
        XLOGI("%s: source = %s", __func__, from.c_str());
        // A Stop from a source this instance no longer follows leaves its current sync running.
        if (s.syncState == Synced && s.syncSource == from) {
            endOwnSyncLocked(s);
            ended = true;
        }
        s.instanceTable[from] = { SyncNone, "" };
        queueAddRow(from);
        for (auto& [name, entry] : s.instanceTable) {
            if (entry.state == Synced && entry.source == from) {
                entry = { SyncNone, "" };
                queueAddRow(name);
            }
        }
    }
    if (ended)
        csmSetExtraData("Stopped");
}

void mnsOnConfChanged()
{
    mnsRunOnGuiThread([] {
        if (g_model)
            g_model->refreshDisplayNames();
    });
}

// Takes its strings by value: it is the sibling monitor's callback type.
// NOLINTNEXTLINE(performance-unnecessary-value-param)
void mnsOnInstanceStateChanged(std::string name, int32_t state, std::string extraData)
{
    MnsState& s = mnsState();
    std::lock_guard lock(s.mutex);
    // Keeps this instance out of its own table; mnsSyncInstances and mnsSyncStop post to every
    // entry and would otherwise send requests to themselves.
    if (name == s.vmName)
        return;
    if (state == CSM_STATE_READY) {
        const MnsInstanceSyncEntry role = roleFromExtraData(extraData);
        s.instanceTable[name] = role;
        if (role.state == SyncNone)
            queueAddRow(name);
        return;
    }
    // Any state other than ready counts as gone. The check also meets the precondition of
    // onSiblingGone, and a repeated report finds no entry and does nothing.
    if (s.instanceTable.count(name))
        onSiblingGone(s, name);
}

void mnsSyncResetForTests()
{
    // Joins the sender threads before the state they were serving is cleared.
    mnsSyncStopQueues();
    MnsState& s = mnsState();
    {
        std::lock_guard lock(s.mutex);
        s.syncState = SyncNone;
        s.syncSource.clear();
        s.instanceTable.clear();
        s.syncedClients.clear();
    }
    delete g_model;
    g_model = new MnsSyncViewModel();
}
