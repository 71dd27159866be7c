// Stand-in of the Discord Game SDK: it shows nothing anywhere, it records what it is asked.
//
// WYR_DISCORD_RECORD names a file that gets one JSON object per line for every core created
// or destroyed and every activity updated or cleared. WYR_DISCORD_FAIL, read at every call,
// holds any of "create" (no core is made), "update" (updates complete with an error) and
// "disconnect" (the client is gone: callbacks report it and updates fail).
#include <QByteArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <string>
#include <vector>

#include "dcrd/DcrdSdk.h"

namespace
{

// Implements the SDK entry point and its function tables in-process, so a client can run its whole
// presence path without the real service. DiscordCreate builds a core whose tables lead back to
// its own state. Updates and clears are written to the record file and queue a completion, which
// runs in the next callback run, as a client of an asynchronous SDK expects. One lock covers the
// counters, the queues and the record file, and client callbacks run outside it.
std::mutex standinLock;
int liveCores = 0;
int coresMade = 0;

// Plain substring search: "create,update" and "update create" both match "create", so separators
// and order do not matter.
bool failing(const char* what)
{
    const char* fail = std::getenv("WYR_DISCORD_FAIL");
    return fail && std::strstr(fail, what);
}

// Callers hold standinLock, so lines from several threads do not mix. Opening and closing the file
// around each line puts the line on disk at once for a reader that follows the file. A file that
// cannot be opened is skipped silently.
void record(const QJsonObject& entry)
{
    const char* path = std::getenv("WYR_DISCORD_RECORD");
    if (!path || !*path)
        return;
    QByteArray line = QJsonDocument(entry).toJson(QJsonDocument::Compact) + "\n";
    if (FILE* file = std::fopen(path, "a")) {
        std::fwrite(line.constData(), 1, static_cast<size_t>(line.size()), file);
        std::fclose(file);
    }
}

// The length is bounded by the field, so text that fills it without a terminating zero is still
// read correctly.
QString text(const char (&field)[kDcrdSdkTextSize])
{
    return QString::fromUtf8(field, static_cast<int>(strnlen(field, kDcrdSdkTextSize)));
}

struct PendingResult {
    void* data;
    DcrdSdkResultCallback callback;
    int32_t result;
};

struct StandinCore;

// The SDK's structures, each followed by the core they belong to.
struct CoreFace {
    DcrdSdkCore core;
    StandinCore* self;
};

// The SDK structure must stay the first member: owner() turns the pointer the client holds back
// into this wrapper by a cast.
struct ManagerFace {
    DcrdSdkActivityManager manager;
    StandinCore* self;
};

struct StandinCore {
    CoreFace coreFace;
    ManagerFace managerFace;
    int number = 0;
    int callbackRuns = 0;
    std::vector<PendingResult> pending; // completions run by the next callback run
};

StandinCore* owner(DcrdSdkActivityManager* manager)
{
    return reinterpret_cast<ManagerFace*>(manager)->self;
}

StandinCore* owner(DcrdSdkCore* core)
{
    return reinterpret_cast<CoreFace*>(core)->self;
}

// The completion is queued, not called, so the client sees its callback only from runCallbacks.
void updateActivity(DcrdSdkActivityManager* manager, const DcrdSdkActivity* activity, void* data,
    DcrdSdkResultCallback callback)
{
    std::lock_guard lock(standinLock);
    StandinCore* self = owner(manager);
    bool failed = failing("update") || failing("disconnect");
    record({ { "event", "update" }, { "core", self->number }, { "type", activity->type },
        { "details", text(activity->details) }, { "state", text(activity->state) },
        { "start", QString::number(activity->timestamps.start) },
        { "large_image", text(activity->assets.largeImage) },
        { "large_text", text(activity->assets.largeText) },
        { "small_image", text(activity->assets.smallImage) },
        { "small_text", text(activity->assets.smallText) },
        { "result", failed ? kDcrdSdkResultNotRunning : kDcrdSdkResultOk } });
    if (callback)
        self->pending.push_back({ data, callback, failed ? kDcrdSdkResultNotRunning : kDcrdSdkResultOk });
}

// Unlike an update, a clear completes with Ok whatever WYR_DISCORD_FAIL holds.
void clearActivity(DcrdSdkActivityManager* manager, void* data, DcrdSdkResultCallback callback)
{
    std::lock_guard lock(standinLock);
    StandinCore* self = owner(manager);
    record({ { "event", "clear" }, { "core", self->number } });
    if (callback)
        self->pending.push_back({ data, callback, kDcrdSdkResultOk });
}

int32_t runCallbacks(DcrdSdkCore* core)
{
    std::vector<PendingResult> due;
    {
        std::lock_guard lock(standinLock);
        StandinCore* self = owner(core);
        ++self->callbackRuns;
        // Taking the queue out under the lock lets the callbacks run without it. A callback may
        // then update the activity again without deadlock; that completion waits for the next run.
        due.swap(self->pending);
    }
    for (const PendingResult& result : due)
        result.callback(result.data, result.result);
    return failing("disconnect") ? kDcrdSdkResultNotRunning : kDcrdSdkResultOk;
}

DcrdSdkActivityManager* getActivityManager(DcrdSdkCore* core)
{
    return &owner(core)->managerFace.manager;
}

// Completions still queued are dropped with the core. The live count is lowered first, so the
// record shows the cores that remain.
void destroy(DcrdSdkCore* core)
{
    StandinCore* self = owner(core);
    {
        std::lock_guard lock(standinLock);
        --liveCores;
        record({ { "event", "destroy" }, { "core", self->number }, { "callback_runs", self->callbackRuns },
            { "live", liveCores } });
    }
    delete self;
}

} // namespace

extern "C" __attribute__((visibility("default"))) int32_t DiscordCreate(
    int32_t version, DcrdSdkCreateParams* params, DcrdSdkCore** core)
{
    std::lock_guard lock(standinLock);
    *core = nullptr;
    if (failing("create") || !params) {
        record({ { "event", "create_failed" } });
        return kDcrdSdkResultNotRunning;
    }
    auto* self = new StandinCore {};
    self->coreFace = { { destroy, runCallbacks, getActivityManager }, self };
    self->managerFace = { { updateActivity, clearActivity }, self };
    // Numbers are not reused: create, create, destroy gives cores 1 and 2 and live counts 1, 2, 1.
    self->number = ++coresMade;
    ++liveCores;
    record({ { "event", "create" }, { "core", self->number }, { "version", version },
        { "client_id", QString::number(params->clientId) }, { "flags", QString::number(params->flags) },
        { "live", liveCores } });
    *core = &self->coreFace.core;
    return kDcrdSdkResultOk;
}
