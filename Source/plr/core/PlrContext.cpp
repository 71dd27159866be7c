// The player's process-wide record and its state operations.
#include "plr/core/PlrContext.h"

#include "xpl/Xlog.h"

XLOG_MODULE(XLOG_MOD_PLR);

PlrMainContext& plrCtx()
{
    // Constructed on first use (before main's first step) and destroyed after main returns.
    static PlrMainContext ctx;
    return ctx;
}

void plrSetCoreSvcErr(int err)
{
    int none = 0;
    plrCtx().shared.coreSvcErr.compare_exchange_strong(none, err);
}

PlrState plrGetState()
{
    PlrMainContext& ctx = plrCtx();
    std::lock_guard lock(ctx.locked.stateLock);
    return ctx.locked.state;
}

void plrSetState(PlrState newState)
{
    PlrMainContext& ctx = plrCtx();
    std::lock_guard lock(ctx.locked.stateLock);
    ctx.locked.state = newState;
    xlogSetTag(xstrFmt("{} [{}]", ctx.start.instanceName, plrStateToString(newState)));
}

std::string plrStateToString(PlrState state)
{
    switch (state) {
    case Initializing:
        return "Initializing";
    case StartingKernel:
        return "StartingKernel";
    case StartingAndroid:
        return "StartingAndroid";
    case Ready:
        return "Ready";
    case Stopping:
        return "Stopping";
    }
    XPL_FATAL();
}
