// What the key-mapping windows tell the user: why a change was not saved, and how long a message
// stays to be read.
#include <gtest/gtest.h>

#include <QString>

#include "kmm/Kmm.h"
#include "xpl/Xerr.h"

namespace
{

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

// A toast fades in and out in 0.3 s each: what is left is the time to read it.
int readingMs(const QString& text)
{
    return kmmToastDurationMs(text) - 600;
}

TEST(KmmMessages, AToastStaysLongEnoughToReadItsText)
{
    // The editor's two-line messages: a second to notice, then 15 characters a second.
    const QString messages[] = {
        "The schemes could not be exported: the file cannot be written there.",
        "The game controls were changed while you edited them. Your changes were not saved: close the "
        "editor and open it again.",
        kmmNotSavedText(XERR_FBIG),
    };
    for (const QString& text : messages)
        EXPECT_GE(readingMs(text), 1000 + text.size() * 1000 / 15) << text.toStdString();
    // A word or two still stays two seconds; a longer text never shows shorter.
    EXPECT_EQ(kmmToastDurationMs(""), 2000);
    EXPECT_LT(kmmToastDurationMs("Changes saved"), 3000);
    int before = 0;
    for (int length = 0; length <= 400; length += 7) {
        const int now = kmmToastDurationMs(QString(length, 'a'));
        EXPECT_GE(now, before) << length;
        before = now;
    }
    // However long a translation, the message leaves the screen after twelve seconds; blanks
    // round it are not read.
    EXPECT_EQ(kmmToastDurationMs(QString(100000, 'a')), 12000);
    EXPECT_EQ(kmmToastDurationMs("  Changes saved \n"), kmmToastDurationMs("Changes saved"));
}

} // namespace
