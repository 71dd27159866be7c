// Script controls: loading.
#include "imap/lang/ImapScriptCfg.h"

#include "imap/ImapCfgRead.h"
#include "xpl/Xerr.h"
#include "xpl/Xlog.h"

// Builds a script control from its JSON record by reading the key and then parsing the Commands
// array. The new object stays local until each step has succeeded, so a refused record leaves
// `out` untouched.
XLOG_MODULE(XLOG_MOD_IMAP);

int imapScriptLoad(json_t* control, int64_t index, ImapPrimitivePtr& out)
{
    auto script = std::make_unique<ImapScriptPrimitive>();
    const ImapCfgRead r(control, index, script.get());
    if (int err = r.keyField("Key", script->key); err != 0)
        return err;
    json_t* commands = json_object_get(control, "Commands");
    if (!commands) {
        XLOGE("json object Commands not found!");
        return XERR_INVAL;
    }
    if (!json_is_array(commands)) {
        XLOGE("Unexpected object type (%d) for commands array!", int(json_typeof(commands)));
        return XERR_INVAL;
    }
    // A failed parse may leave earlier commands in `script`, which is then destroyed on return.
    if (ImapScriptLoadCmds(commands, script.get(), false, nullptr) != 0)
        return XERR_INVAL;
    out = std::move(script);
    return 0;
}
