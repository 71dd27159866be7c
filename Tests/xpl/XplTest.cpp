// Start-up of the layer: locale, logger file, the failure that ends the player.
#include <gtest/gtest.h>

#include <clocale>
#include <cstring>
#include <unistd.h>

#include "common/TestUtil.h"
#include "xpl/Xpl.h"
#include "xpl/file/Xfile.h"

TEST(Xpl, LibInitSetsUtf8AndOpensTheLog)
{
    zqtest::TempDir dir;
    std::string log = dir.file("Logs/Player.log");
    ASSERT_EQ(xplLibInit(nullptr, log), 0);
    EXPECT_STREQ(setlocale(LC_CTYPE, nullptr), "C.UTF-8");
    EXPECT_STREQ(localeconv()->decimal_point, ".");
    EXPECT_EQ(xfileExists(log), 0);

    zqtest::writeFile(dir.file("Logs2"), "a file where a directory should be");
    EXPECT_NE(xplLibInit(nullptr, dir.file("Logs2/Player.log")), 0);
    xlogLibInit(nullptr, ""); // back to standard output for the other tests
}
