// Script controls: loading.
#include "imap/ImapScriptCfg.h"

#include <atomic>

#include "imap/ImapCfgRead.h"
#include "imap/ImapKeyOps.h"
#include "imap/ImapScript.h"
#include "xpl/Xlog.h"

// Loads a Script control from its JSON object and answers its keys. The loader checks the key
// field and the command list, keeps just the number of commands, and hands the record over only
// when everything passed.
XLOG_MODULE(XLOG_MOD_IMAP);

int ImapScriptPrimitive::handleKey(ImapKeyCode code, int32_t)
{
    if (!ImapPrimHasKey(this, code))
        return 22;
    // Shared by all Script controls, so the message appears once per process; the exchange lets
    // one thread win.
    static std::atomic<bool> told { false };
    if (!told.exchange(true))
        XLOGI("Script controls load but do not run their commands in this build");
    return 0;
}

int ImapScriptLoad(json_t* control, int64_t index, ImapPrimitivePtr& out)
{
    auto script = std::make_unique<ImapScriptPrimitive>();
    const ImapCfgRead r(control, index, script.get());
    if (int err = r.keyField("Key", script->key); err != 0)
        return err;
    json_t* commands = json_object_get(control, "Commands");
    if (!commands) {
        XLOGE("json object Commands not found!");
        return 22;
    }
    if (!json_is_array(commands)) {
        XLOGE("Unexpected object type (%d) for commands array!", int(json_typeof(commands)));
        return 22;
    }
    if (ImapScriptLoadCmds(commands, script.get(), false, nullptr) != 0)
        return 22;
    script->commandCount = int32_t(json_array_size(commands));
    // Assigned last, so a failed load leaves the caller's pointer as it was.
    out = std::move(script);
    return 0;
}
