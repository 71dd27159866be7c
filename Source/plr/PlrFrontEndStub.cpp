// The front end's services as the player core uses them, until the player window exists.

#include "plr/PlrFrontEnd.h"
#include "xpl/Xlog.h"

XLOG_MODULE(XLOG_MOD_PLR);

