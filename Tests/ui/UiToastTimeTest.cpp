// How long a toast stays: long enough to read what it says.
#include <gtest/gtest.h>

#include <QString>

#include "ui/UiToastTime.h"

namespace
{

// A toast fades in and out in 0.3 s each: what is left is the time to read it.
int readingMs(const QString& text)
{
    return uiToastDurationMs(text) - 600;
}

TEST(UiToastTime, AToastStaysLongEnoughToReadItsText)
{
    // Two-line messages of the windows: a second to notice, then 15 characters a second.
    const QString messages[] = {
        "The schemes could not be exported: the file cannot be written there.",
        "The game controls were changed while you edited them. Your changes were not saved: close the "
        "editor and open it again.",
        "Changes could not be saved: the disk is full. Free some space and try again.",
    };
    for (const QString& text : messages)
        EXPECT_GE(readingMs(text), 1000 + text.size() * 1000 / 15) << text.toStdString();
    // A word or two still stays two seconds; a longer text never shows shorter.
    EXPECT_EQ(uiToastDurationMs(""), 2000);
    EXPECT_LT(uiToastDurationMs("Changes saved"), 3000);
    int before = 0;
    for (int length = 0; length <= 400; length += 7) {
        const int now = uiToastDurationMs(QString(length, 'a'));
        EXPECT_GE(now, before) << length;
        before = now;
    }
    // However long a translation, the message leaves the screen after twelve seconds; blanks
    // round it are not read.
    EXPECT_EQ(uiToastDurationMs(QString(100000, 'a')), 12000);
    EXPECT_EQ(uiToastDurationMs("  Changes saved \n"), uiToastDurationMs("Changes saved"));
}

} // namespace
