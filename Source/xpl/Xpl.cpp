// Start-up of the portability layer: locale, error tables, logger.
#include "xpl/Xpl.h"

#include <clocale>

#include "xpl/Xerr.h"

int xplLibInit(const XlogLogger* logger, const std::string& logPath)
{
    // UTF-8 text in every category; C.UTF-8 keeps "." as the decimal point, so numbers in
    // files and logs read the same for every user.
    setlocale(LC_ALL, "C.UTF-8");
    int err = xerrInit();
    if (err != 0)
        return err;
    return xlogLibInit(logger, logPath);
}
