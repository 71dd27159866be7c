// State messages: the broadcast of the own state and the handling of a sibling's message.
#include <algorithm>

#include "conf/Conf.h"
#include "csm/CsmInternal.h"
#include "csm/client/CsmEnc.h"
#include "xpl/Xlog.h"

XLOG_MODULE(XLOG_MOD_CSM);

namespace
{

// The sender's name and extra data are read when the send runs, like the broadcast promises.
void postBroadcastSend(CsmInstanceEntry* entry, int32_t state)
{
    csmSenderPost([entry, state] {
        CsmContext& ctx = csmCtx();
        std::string ownName, extraData;
        {
            std::lock_guard guard(ctx.lock);
            ownName = ctx.ownName;
            extraData = ctx.extraData;
        }
        csmOnInstanceStateChangedRpc(entry->client.get(), ownName, state, extraData);
    });
}

void postAnswer(CsmInstanceEntry* entry, std::string ownName, int32_t state, std::string extraData)
{
    csmSenderPost([entry, ownName = std::move(ownName), state, extraData = std::move(extraData)] {
        csmOnInstanceStateChangedRpc(entry->client.get(), ownName, state, extraData);
    });
}

// Text from a peer as it may appear in a log line: printable ASCII, at most 128 characters.
std::string forLog(const std::string& text)
{
    std::string shown = text.substr(0, kCsmMaxNameLen);
    for (char& c : shown)
        if (c < 0x20 || c > 0x7E)
            c = '?';
    return shown;
}

bool isInstanceName(const std::string& name)
{
    if (name.empty() || name.size() > kCsmMaxNameLen)
        return false;
    return std::all_of(name.begin(), name.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
    });
}

// A sibling not among the entries is followed only when it is a configured instance other
// than this one and the table has room; the name reaches no mutex or socket name otherwise.
CsmInstanceEntry* addSender(CsmContext& ctx, const std::string& instance)
{
    const char* fn = "csmOnInstanceStateChangedClbk";
    if (!isInstanceName(instance) || instance == ctx.ownName) {
        XLOGE("%s: refusing a state message from the malformed instance name '%s'", fn,
            forLog(instance).c_str());
        return nullptr;
    }
    if (ctx.entries.size() >= kCsmMaxEntries) {
        XLOGE("%s: refusing a state message from %s: already following %zu instances", fn, instance.c_str(),
            ctx.entries.size());
        return nullptr;
    }
    confReload();
    if (!confGetInstanceNames().count(instance)) {
        XLOGE("%s: refusing a state message from %s: no such instance in the configuration", fn,
            instance.c_str());
        return nullptr;
    }
    return csmAddEntry(instance);
}

} // namespace

void csmBroadcastState(int32_t state)
{
    // Siblings act on this state (a source syncs only a ready instance): the log shows when.
    XLOGI("%s: state = %d", __func__, state);
    CsmContext& ctx = csmCtx();
    std::lock_guard guard(ctx.lock);
    ctx.ownState = state;
    for (auto& entry : ctx.entries)
        if (entry->state != CSM_STATE_NOT_RUNNING)
            postBroadcastSend(entry.get(), state);
}

void csmOnInstanceStateChangedClbk(const std::string& instance, int32_t state, const std::string& extraData)
{
    XLOGI("%s: instance = %s, state = %d, extraData = %s", __func__, forLog(instance).c_str(), state,
        forLog(extraData).c_str());
    CsmContext& ctx = csmCtx();
    std::lock_guard guard(ctx.lock);
    auto found = std::find_if(
        ctx.entries.begin(), ctx.entries.end(), [&](const auto& entry) { return entry->name == instance; });
    CsmInstanceEntry* entry = found != ctx.entries.end() ? found->get() : addSender(ctx, instance);
    if (!entry)
        return;
    // A sibling this player has not heard from yet learns this player's state at once.
    if (!ctx.ownName.empty() && (entry->state == CSM_STATE_RUNNING || entry->state == CSM_STATE_NOT_RUNNING))
        postAnswer(entry, ctx.ownName, ctx.ownState, ctx.extraData);
    entry->state = state;
    entry->extraData = extraData;
    csmNotify(instance, state, extraData);
}
