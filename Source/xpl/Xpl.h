// Start-up of the portability layer.
#pragma once

#include <string>

#include "xpl/Xlog.h"

// Sets the UTF-8 locale (C.UTF-8: UTF-8 text, "." as decimal point), fills the error tables
// and starts the logger: the given pair, or the file logger on logPath with the levels
// "*:I XMEM:D". 0 or the first failure's code; the player exits with a nonzero result.
// Called first in main, before any other thread starts.
int xplLibInit(const XlogLogger* logger, const std::string& logPath);
