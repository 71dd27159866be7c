// The glue's module state, client start-up and the machine session with its settings.
#include "vmmgr/vbox/VmmgrGlue.h"

#include "vmmgr/vbox/VmmgrGlueInternal.h"
#include "xpl/Xlog.h"

// Brings up the hypervisor's C API client and edits one machine through a locked session.
// vmmgrGlueInit fills the shared state in dependency order: the function table, then the client,
// then the main object. vmmgrGlueOpenVm looks a machine up through that state, locks it and hands
// out a VmmgrGlue, which the setters change and vmmgrGlueFree unlocks and releases. Calls reach
// the API through the table, so vmmgrGlueInit must have loaded it before anything else here runs.
// References held in VmmgrRef are given back on each early return, but the lock has to be undone
// by hand.
XLOG_MODULE(XLOG_MOD_VMMGR);

// Built on first use and shared by the glue's source files, so it needs no start-up order between
// them.
VmmgrGlueState& vmmgrGlueState()
{
    static VmmgrGlueState state;
    return state;
}

// A null text converts as the empty string. text_ starts out null, so the destructor has nothing
// to free when the conversion stores nothing.
VmmgrUtf16::VmmgrUtf16(const char* text)
{
    vmmgrCapi().pfnUtf8ToUtf16(text ? text : "", &text_);
}

VmmgrUtf16::~VmmgrUtf16()
{
    if (text_)
        vmmgrCapi().pfnUtf16Free(text_);
}

// Takes ownership of text and frees it whether or not the conversion works; a null text yields the
// fallback without touching the table. The fallback itself must not be null, because it
// initializes a std::string.
std::string vmmgrTakeUtf8(VboxUtf16* text, const char* fallback)
{
    if (!text)
        return fallback;
    const VboxCapiFunctions& capi = vmmgrCapi();
    char* utf8 = nullptr;
    std::string result = fallback;
    if (capi.pfnUtf16ToUtf8(text, &utf8) >= 0 && utf8) {
        // Copied into the result before the API's buffer is freed on the next line.
        result = utf8;
        capi.pfnUtf8Free(utf8);
    }
    capi.pfnUtf16Free(text);
    return result;
}

namespace
{

// Gives back whatever the start-up obtained. The table stays known (its library is never
// unloaded): a session still in use on another thread, such as a late power-down, may outlive
// the client.
void releaseModuleState()
{
    VmmgrGlueState& s = vmmgrGlueState();
    if (!s.capi)
        return;
    // Both objects go back before the client is uninitialized, since releasing them still goes
    // through the API.
    if (s.hypervisor)
        s.capi->release(s.hypervisor);
    if (s.client)
        s.capi->release(s.client);
    s.capi->pfnClientUninitialize();
    // With the pointers cleared, a later vmmgrGlueTerm finds nothing to release and does not
    // uninitialize a second time.
    s.hypervisor = nullptr;
    s.client = nullptr;
}

VboxResult initializeClient()
{
    VmmgrGlueState& s = vmmgrGlueState();
    return s.capi->pfnClientInitialize(nullptr, &s.client);
}

// The client after a first failure: registers the COM server once when it is missing.
bool retryClientAfterRegistration(VboxResult rc)
{
    // Only a missing registration is worth a registrar run. Any other failure, including a success
    // code that came with a null client, ends the start-up.
    if (rc != VBOX_E_CLASS_NOT_REGISTERED)
        return false;
    XLOGI("Trying to register COM server...\n");
    if (vmmgrGlueRunComRegistrar() != 0) {
        XLOGE("Failed registering Vorp com server\n");
        return false;
    }
    XLOGI("Successfully registered COM server, retrying initialization");
    rc = initializeClient();
    if (VBOX_FAILED(rc) || !vmmgrGlueState().client) {
        XLOGE("Get VirtualBoxClient failed again, Err = 0x%x\n", static_cast<unsigned>(rc));
        return false;
    }
    return true;
}

} // namespace

// A failure after the table is loaded goes through releaseModuleState, so the state holds no
// client or main object when -1 is returned.
int vmmgrGlueInit()
{
    VmmgrGlueState& s = vmmgrGlueState();
    const VboxCapiFunctions* table = vmmgrCapiLoad();
    if (!table) {
        XLOGE("FATAL: VBoxCGlueInit failed. Err = 0x%x\n", static_cast<unsigned>(VBOX_E_FAIL));
        return -1;
    }
    // Stored before the client is made, because initializeClient and the release path both read
    // the table from the state.
    s.capi = table;
    VboxResult rc = initializeClient();
    if (VBOX_FAILED(rc) || !s.client) {
        XLOGW("Get VirtualBoxClient failed. Err = 0x%x\n", static_cast<unsigned>(rc));
        // A true result means s.client is now set, so control falls through to fetching the main
        // object just as after a first success.
        if (!retryClientAfterRegistration(rc)) {
            releaseModuleState();
            return -1;
        }
    }
    rc = s.capi->clientGetHypervisor(s.client, &s.hypervisor);
    if (VBOX_FAILED(rc) || !s.hypervisor) {
        XLOGE("FATAL: get VirtualBox failed. Err = 0x%x\n", static_cast<unsigned>(rc));
        releaseModuleState();
        return -1;
    }
    return 0;
}

void vmmgrGlueTerm()
{
    VmmgrGlueState& s = vmmgrGlueState();
    // After a failed vmmgrGlueInit both pointers are already null, which makes this call do
    // nothing.
    if (s.hypervisor && s.client)
        releaseModuleState();
}

int vmmgrGlueThreadInit()
{
    VboxResult rc = vmmgrCapi().pfnClientThreadInitialize();
    if (VBOX_FAILED(rc)) {
        XLOGE("FATAL: pfnClientThreadInitialize failed. rc = 0x%x\n", static_cast<unsigned>(rc));
        return -1;
    }
    return 0;
}

void vmmgrGlueThreadUninit()
{
    vmmgrCapi().pfnClientThreadUninitialize();
}

int vmmgrGlueFindMachine(const char* name, VmmgrRef<VboxMachine>& machine)
{
    // The temporary UTF-16 name lives until the end of this statement, so it covers the call and
    // is freed right after it. The out() call first releases whatever reference the caller's
    // machine held.
    VboxResult rc = vmmgrCapi().hypervisorFindMachine(
        vmmgrGlueState().hypervisor, VmmgrUtf16(name).get(), machine.out());
    if (VBOX_FAILED(rc) || !machine) {
        XLOGE("FindMachine failed for %s. Err = 0x%x. machine = %p\n", name, static_cast<unsigned>(rc),
            static_cast<void*>(machine.get()));
        return -1;
    }
    return 0;
}

// The machine found by name serves only to take the lock; settings can be changed only on the
// mutable machine that the session returns. On failure *glue stays null.
int vmmgrGlueOpenVm(const char* name, VmmgrGlue** glue)
{
    const VboxCapiFunctions& capi = vmmgrCapi();
    *glue = nullptr;
    VmmgrRef<VboxMachine> found;
    if (vmmgrGlueFindMachine(name, found) != 0)
        return -1;
    VmmgrRef<VboxSession> session;
    VboxResult rc = capi.clientGetSession(vmmgrGlueState().client, session.out());
    if (VBOX_FAILED(rc) || !session) {
        XLOGE("FATAL: get Session  failed. Err = 0x%x\n", static_cast<unsigned>(rc));
        return -1;
    }
    // A failed lock shows up as the next step's failure.
    capi.machineLockMachine(found.get(), session.get(), VBOX_LOCK_TYPE_VM);

    VmmgrRef<VboxMachine> machine;
    VmmgrRef<VboxConsole> console;
    rc = capi.sessionGetMachine(session.get(), machine.out());
    if (VBOX_FAILED(rc) || !machine) {
        XLOGE("Failed to get mutable machine %s. Err = 0x%x. machine = %p\n", name, static_cast<unsigned>(rc),
            static_cast<void*>(machine.get()));
        // From the lock onward each failure path must unlock explicitly, as VmmgrRef releases
        // references but knows nothing of locks.
        capi.sessionUnlockMachine(session.get());
        return -1;
    }
    found.reset();
    rc = capi.sessionGetConsole(session.get(), console.out());
    if (VBOX_FAILED(rc) || !console) {
        XLOGE("get_Console failed for %s. Err = 0x%x. machine = %p\n", name, static_cast<unsigned>(rc),
            static_cast<void*>(machine.get()));
        capi.sessionUnlockMachine(session.get());
        return -1;
    }
    *glue = new VmmgrGlue { console.take(), machine.take(), session.take() };
    return 0;
}

void vmmgrGlueFree(VmmgrGlue* glue)
{
    if (!glue)
        return;
    const VboxCapiFunctions& capi = vmmgrCapi();
    // Unlocked while the session reference is still held; releasing it first would leave nothing
    // to unlock through.
    if (glue->session)
        capi.sessionUnlockMachine(glue->session);
    capi.release(glue->console);
    capi.release(glue->machine);
    capi.release(glue->session);
    delete glue;
}

// Stored as extra data, whose values are text: true writes "1", and false writes "0" rather than
// removing the key.
int vmmgrGlueSetHMForced(VmmgrGlue* glue, bool forced)
{
    VboxResult rc = vmmgrCapi().machineSetExtraData(
        glue->machine, VmmgrUtf16("VBoxInternal/HM/HMForced").get(), VmmgrUtf16(forced ? "1" : "0").get());
    if (VBOX_FAILED(rc)) {
        XLOGE("SetExtraData failed. Err = 0x%x\n", static_cast<unsigned>(rc));
        return -1;
    }
    return 0;
}

// Changes the session's mutable machine without saving it; vmmgrGlueSaveSettings is the separate
// step that does.
int vmmgrGlueSetCPUCount(VmmgrGlue* glue, uint32_t count)
{
    VboxResult rc = vmmgrCapi().machineSetCpuCount(glue->machine, count);
    if (VBOX_FAILED(rc)) {
        XLOGE("SetCPUCount %u failed. Err = 0x%x\n", count, static_cast<unsigned>(rc));
        return -1;
    }
    return 0;
}

int vmmgrGlueSetMemorySize(VmmgrGlue* glue, uint32_t megabytes)
{
    VboxResult rc = vmmgrCapi().machineSetMemorySize(glue->machine, megabytes);
    if (VBOX_FAILED(rc)) {
        XLOGE("SetMemorySize %u MB failed. Err = 0x%x\n", megabytes, static_cast<unsigned>(rc));
        return -1;
    }
    return 0;
}

int vmmgrGlueSetHwVirt(VmmgrGlue* glue, bool enabled)
{
    VboxResult rc
        = vmmgrCapi().machineSetHwVirtExProperty(glue->machine, VBOX_HW_VIRT_PROPERTY_ENABLED, enabled);
    if (VBOX_FAILED(rc)) {
        XLOGE("SetHWVirtExProperty enabled %d failed. Err = 0x%x\n", enabled ? 1 : 0,
            static_cast<unsigned>(rc));
        return -1;
    }
    return 0;
}

int vmmgrGlueEnablePageFusion(VmmgrGlue* glue, bool enabled)
{
    VboxResult rc = vmmgrCapi().machineSetPageFusionEnabled(glue->machine, enabled);
    if (VBOX_FAILED(rc)) {
        // Logged as a warning, unlike the other setters, though the caller still gets -1.
        XLOGW("Enabling Mem_Dedup failed. Err = 0x%x\n", static_cast<unsigned>(rc));
        return -1;
    }
    return 0;
}

// Reaches the NAT engine through adapter 0 and adds the rules in order. A count of zero adds
// nothing and returns 0, provided the adapter and engine are available.
int vmmgrGlueAddForwardPort(
    VmmgrGlue* glue, const VmmgrGlueForwardRule* rules, int32_t count, bool remoteAccess)
{
    const VboxCapiFunctions& capi = vmmgrCapi();
    VmmgrRef<VboxNetworkAdapter> adapter;
    VboxResult rc = capi.machineGetNetworkAdapter(glue->machine, 0, adapter.out());
    if (VBOX_FAILED(rc) || !adapter) {
        XLOGE("GetNetworkAdapter failed. Err = 0x%x. adapter = %p\n", static_cast<unsigned>(rc),
            static_cast<void*>(adapter.get()));
        return -1;
    }
    VmmgrRef<VboxNatEngine> engine;
    rc = capi.adapterGetNatEngine(adapter.get(), engine.out());
    if (VBOX_FAILED(rc) || !engine) {
        XLOGE("get_NATEngine failed. Err = 0x%x. engine = %p\n", static_cast<unsigned>(rc),
            static_cast<void*>(engine.get()));
        return -1;
    }
    VmmgrUtf16 empty("");
    VmmgrUtf16 hostIp(remoteAccess ? "" : "127.0.0.1");
    for (int32_t i = 0; i < count; ++i) {
        rc = capi.natAddRedirect(engine.get(), empty.get(), VBOX_NAT_PROTOCOL_TCP, hostIp.get(),
            rules[i].hostPort, empty.get(), rules[i].guestPort);
        if (VBOX_FAILED(rc)) {
            XLOGE("AddRedirect failed for rule #%d. Err = 0x%x\n", i, static_cast<unsigned>(rc));
            // Rules added earlier stay: with three rules and a failure at i = 1, rule 0 remains in
            // place and rule 2 is not tried.
            return -1;
        }
    }
    return 0;
}
