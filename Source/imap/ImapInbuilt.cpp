// The inbuilt controls (keyboard and wheel zoom, wheel scroll, shake) come with their control
// types; until those exist a package gets none.
#include "imap/ImapInbuilt.h"

int ImapLoadInbuiltConfig()
{
    return 0;
}
