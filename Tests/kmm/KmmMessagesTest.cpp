// What the key-mapping windows tell the user: why a change was not saved.
#include <gtest/gtest.h>

#include <QString>

#include "kmm/Kmm.h"
#include "xpl/Xerr.h"

namespace
{

// Codes with the same cause share one sentence, such as XERR_NOSPC and XERR_DQUOT for a full disk.
// Codes without a sentence of their own, here XERR_FAILURE, XERR_IO and XERR_ISDIR, give the plain
// one with no reason, so the user is never told a wrong cause.
TEST(KmmMessages, ANotSavedChangeSaysWhyWhereTheCodeTells)
{
    const QString folder = "Your changes could not be saved: the folder cannot be written.";
    const QString full = "Your changes could not be saved: the disk is full.";
    const QString large = "Your changes could not be saved: the game controls would be too large to load.";
    const QString unknown = "Your changes could not be saved.";
    const std::pair<int, QString> cases[] = {
        { XERR_ACCES, folder },
        { XERR_PERM, folder },
        { XERR_ROFS, folder },
        { XERR_NOSPC, full },
        { XERR_DQUOT, full },
        { XERR_FBIG, large },
        { XERR_FAILURE, unknown },
        { XERR_IO, unknown },
        { XERR_ISDIR, unknown },
    };
    for (const auto& [err, text] : cases)
        EXPECT_EQ(kmmNotSavedText(err), text) << err;
}

} // namespace
