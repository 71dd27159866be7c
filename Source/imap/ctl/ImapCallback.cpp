// Callback: loading.
#include "imap/ctl/ImapCallback.h"

#include "imap/ImapCfgRead.h"

// Fills a callback record from its JSON control. The chain stops at the first field whose reader
// reports an error and returns that code; out is assigned after the last read, so a failed load
// leaves it untouched.
int imapCallbackLoad(json_t* control, int64_t index, ImapPrimitivePtr& out)
{
    auto callback = std::make_unique<ImapCallbackPrimitive>();
    const ImapCfgRead r(control, index, callback.get());
    int err = 0;
    if ((err = r.number("X", callback->x)) != 0 || (err = r.number("Y", callback->y)) != 0
        || (err = r.text("Id", callback->id)) != 0
        || (err = r.text("XOverlayOffset", callback->xOverlayOffset)) != 0
        || (err = r.text("YOverlayOffset", callback->yOverlayOffset)) != 0
        || (err = r.position("XExpr", "YExpr", callback->xExpr, callback->yExpr)) != 0)
        return err;
    out = std::move(callback);
    return 0;
}
