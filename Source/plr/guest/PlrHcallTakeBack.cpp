// The requests that give the guest back the file's value of a setting, and which of the guest's
// answers belong to them.
#include "plr/guest/PlrHcallTakeBack.h"

#include <atomic>
#include <functional>
#include <string>

#include "gcall/Gcall.h"
#include "plr/core/PlrContext.h"
#include "xpl/Xlog.h"

XLOG_MODULE(XLOG_MOD_PLR);

namespace
{

// Take-backs sent whose answers have not come, by kind; any thread (atomic).
std::atomic<int> gPending[2];

std::atomic<int>& pending(PlrTakeBack kind)
{
    return gPending[static_cast<int>(kind)];
}

// A request that never reached the guest gets no answer: it is not waited for.
void post(PlrTakeBack kind, const char* what, std::function<int()> send)
{
    ++pending(kind);
    const bool queued = gcallPost(what, [kind, send = std::move(send)] {
        const int err = send();
        if (err != 0)
            --pending(kind);
        return err;
    });
    if (!queued)
        --pending(kind);
}

} // namespace

void plrTakeBackLocale(const QString& locale)
{
    XLOGI("%s: the guest gets back the stored locale %s", __func__, locale.toUtf8().constData());
    post(PlrTakeBack::Locale, __func__, [text = locale.toStdString()] { return gcallSetLocaleRpc(text); });
}

void plrTakeBackAdb(bool enable)
{
    XLOGI("%s: the guest gets back the stored adb access %d", __func__, int(enable));
    plrCtx().shared.adbAccessEnabled = enable;
    post(PlrTakeBack::Adb, __func__, [enable] { return gcallEnableAdbRpc(enable); });
}

bool plrTakeBackAnswered(PlrTakeBack kind)
{
    std::atomic<int>& count = pending(kind);
    int now = count.load();
    while (now > 0)
        if (count.compare_exchange_weak(now, now - 1))
            return true;
    return false;
}
