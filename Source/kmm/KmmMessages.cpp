// What the key-mapping windows tell the user: the words for a change that did not reach its file,
// with the reason.
#include <QCoreApplication>

#include "kmm/Kmm.h"
#include "xpl/Xerr.h"

QString kmmNotSavedText(int err)
{
    switch (err) {
    case XERR_ACCES:
    case XERR_PERM:
    case XERR_ROFS:
        return QCoreApplication::translate(
            "KmmEditor", "Your changes could not be saved: the folder cannot be written.");
    case XERR_NOSPC:
    case XERR_DQUOT:
        return QCoreApplication::translate("KmmEditor", "Your changes could not be saved: the disk is full.");
    case XERR_FBIG:
        return QCoreApplication::translate(
            "KmmEditor", "Your changes could not be saved: the game controls would be too large to load.");
    default:
        return QCoreApplication::translate("KmmEditor", "Your changes could not be saved.");
    }
}
