// Input mapping engine until it is built: started, and found images ignored.
#include "imap/Imap.h"

#include "xpl/Xlog.h"

XLOG_MODULE(XLOG_MOD_IMAP);

int imapLibInit(int guestWidth, int guestHeight, int x, int y, int width, int height)
{
    XLOGD("%s: no input mapping engine in this build (%dx%d)", __func__, guestWidth, guestHeight);
    return 0;
}

void imapSetTags(const std::uint64_t* tags, int count) {}
