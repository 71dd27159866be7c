// The one writer of machine files: never a text their readers refuse.
#include "utl/UtlMachineFile.h"

#include "xpl/Xerr.h"
#include "xpl/Xlog.h"
#include "xpl/file/XfileReplace.h"

XLOG_MODULE(XLOG_MOD_UTL);

int utlReplaceMachineFile(const std::string& path, std::string_view text)
{
    // The limit itself is allowed: 16 << 20 is 16777216 bytes, and a text of 16777217 is refused
    // before the file at path is touched.
    if (text.size() > size_t(kUtlMaxMachineFileBytes)) {
        XLOGE("%s: %s not written, the old file is kept: it is %zu bytes, over the %lld its readers take",
            __func__, path.c_str(), text.size(), static_cast<long long>(kUtlMaxMachineFileBytes));
        return XERR_FBIG;
    }
    // The error is logged here and also returned, so callers need not log it again.
    const int err = xfileReplace(path, text);
    if (err != 0)
        XLOGE("%s: cannot write %s: err %d [%s]", __func__, path.c_str(), err, xerrToString(err).c_str());
    return err;
}
