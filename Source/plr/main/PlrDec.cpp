// Decoding of the player requests: opcode table, bounded argument unpacking, handler dispatch.
#include "plr/main/PlrDec.h"

#include <cstdio>
#include <cstring>
#include <iterator>
#include <string>

#include "csm/Csm.h"
#include "csm/client/CsmEnc.h"
#include "ipc/IpcPacket.h"
#include "plr/client/PlrOps.h"
#include "plr/main/PlrIpcClbk.h"
#include "xpl/Xlog.h"

XLOG_MODULE(XLOG_MOD_PLR);

namespace
{

// Name and argument signature of each request, indexed by opcode - kPlrOpFirst.
// Signature letters: 'i' i32, 'b' bool, 'd' f64, 's' string (see ipcUnpackArgs).
struct PlrRequestDesc {
    const char* name;
    const char* signature;
};

constexpr PlrRequestDesc kRequests[] = {
    { "plrRequestShutdown", "b" },
    { "plrBringToFront", "" },
    { "plrEnableEcoMode", "b" },
    { "plrMuteMedia", "b" },
    { "plrResizeWindow", "iiii" },
    { "plrLaunchAppStore", "ss" },
    { "plrLaunchAppStoreSearch", "ss" },
    { "plrLaunchApp", "s" },
    { "plrLaunchUrl", "s" },
    { "plrUninstallApp", "s" },
    { "plrInstallApk", "s" },
    { "plrMnsSyncKeyEvent", "ib" },
    { "plrMnsSyncMouseEvent", "iddi" },
    { "plrMnsSyncImeEvent", "s" },
    { "plrMnsSyncUiEvent", "i" },
    { "plrMnsSyncStart", "ss" },
    { "plrMnsSyncStop", "s" },
    { "plrOnConfChanged", "" },
    { "plrMnsOnAnyMacroChanged", "" },
    { "plrMnsSyncPauseResume", "" },
    { "plrMnsSyncUiVolumeEvent", "bii" },
    { "plrLocaleChanged", "s" },
};
static_assert(std::size(kRequests) == kPlrOpLast - kPlrOpFirst + 1);

// Read on the IPC server thread; tests replace it while no request is decoded.
PlrRequestDispatch g_dispatch = plrIpcDispatch;

uint32_t loadOpcode(const char* packet)
{
    uint32_t opcode;
    std::memcpy(&opcode, packet, sizeof opcode);
    return opcode;
}

// "plrLaunchApp (0x7f..(6))\n": the call with its values, strings as address and count.
void logCall(const PlrRequestDesc& request, const IpcArgs& args)
{
    if (!xlogGetLogger()->isEnabled(kXlogModule, XLOG_LEVEL_D))
        return;
    std::string line = std::string(request.name) + " (";
    char value[64];
    for (unsigned n = 0; n < args.count; ++n) {
        switch (request.signature[n]) {
        case 'd':
            std::snprintf(value, sizeof value, "%lf", args.f64(n));
            break;
        case 's':
            std::snprintf(
                value, sizeof value, "%p(%u)", static_cast<const void*>(args.str(n)), args.v[n].count);
            break;
        default:
            std::snprintf(value, sizeof value, "%d", args.i32(n));
            break;
        }
        line += n ? ", " : "";
        line += value;
    }
    line += ")\n";
    XLOGD("%s", line.c_str());
}

} // namespace

bool plrDecode(QLocalSocket* socket, const char* packet, uint32_t packetLen, char* reply, uint32_t outLen)
{
    if (packetLen < 8) {
        XLOGE("%s: invalid bufferLen: %d", __func__, int(packetLen));
        return false;
    }
    uint32_t opcode = loadOpcode(packet);
    if (opcode < kPlrOpFirst || opcode > kPlrOpLast) {
        XLOGE("%s: invalid opcode: %d", __func__, int(opcode));
        return false;
    }
    const PlrRequestDesc& request = kRequests[opcode - kPlrOpFirst];

    IpcArgs args;
    const char* why = nullptr;
    if (!ipcUnpackArgs(packet, packetLen, request.signature, args, &why)) {
        XLOGE("%s: dropping %s request: %s, packetLen = %u", __func__, request.name, why, packetLen);
        return true;
    }
    if (opcode == PLR_OP_BRING_TO_FRONT && (!reply || outLen < kPlrBringToFrontReplyLen)) {
        XLOGE("%s: dropping %s request: reply of %u bytes cannot hold the window handle", __func__,
            request.name, outLen);
        return true;
    }

    logCall(request, args);
    uint64_t result = g_dispatch(opcode, args);
    if (opcode == PLR_OP_BRING_TO_FRONT) {
        std::memcpy(reply, &result, sizeof result);
        XLOGD("plrBringToFront returning (%llu)\n", static_cast<unsigned long long>(result));
    } else {
        XLOGD("%s returning\n", request.name);
    }
    return true;
}

bool plrDecodeAll(QLocalSocket* socket, const char* packet, uint32_t packetLen, char* reply, uint32_t outLen)
{
    // Each message goes to the decoder that owns its opcode: offered to another first, a
    // sibling's state message (4000) was logged as an invalid player request.
    const int64_t opcode = packetLen >= 4 ? int64_t(loadOpcode(packet)) : -1;
    if (opcode >= kPlrOpFirst && opcode <= kPlrOpLast)
        return plrDecode(socket, packet, packetLen, reply, outLen);
    if (opcode == CSM_OP_ON_INSTANCE_STATE_CHANGED)
        return csmDecode(socket, packet, packetLen, reply, outLen);
    XLOGE("%s: invalid opcode : %d", __func__, int(opcode));
    return false;
}

PlrRequestDispatch plrSetRequestDispatch(PlrRequestDispatch dispatch)
{
    PlrRequestDispatch previous = g_dispatch;
    g_dispatch = dispatch ? dispatch : plrIpcDispatch;
    return previous;
}
