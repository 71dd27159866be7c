// Script commands until the script language is built: a command list is checked as text, one
// JSON string per line, and nothing is kept to run.
#include "imap/ImapScript.h"

#include "xpl/Xlog.h"

XLOG_MODULE(XLOG_MOD_IMAP);

int ImapScriptLoadCmds(json_t* commands, ImapPrimitive* control, bool validateOnly, int* errorIndex)
{
    for (size_t i = 0; i < json_array_size(commands); ++i) {
        json_t* line = json_array_get(commands, i);
        if (!json_is_string(line)) {
            XLOGE("Script line %d is not a text (json type %d)", int(i), int(json_typeof(line)));
            if (errorIndex)
                *errorIndex = int(i);
            return 22;
        }
    }
    return 0;
}
