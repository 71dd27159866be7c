// Error code names and the translation of Win32 errors.
#include <gtest/gtest.h>

#include <cerrno>

#include "xpl/Xerr.h"

// Fixed tables pin the error numbers, their names and the translations from errno and Win32 codes.
// The names table probes both sides of gaps in the numbering: 40 and 42 have names, while 41 must
// give the fallback text with the number in it. Negative and offset codes without a name, such as
// -2 and 100740, take the same fallback.
TEST(Xerr, NamesOfCodes)
{
    struct Case {
        int code;
        const char* name;
    } cases[] = {
        { 0, "XERR_SUCCESS" },
        { -1, "XERR_FAILURE" },
        { 1, "XERR_PERM" },
        { 7, "XERR_2BIG" },
        { 22, "XERR_INVAL" },
        { 40, "XERR_LOOP" },
        { 41, "NOTDEFINED: 41" },
        { 42, "XERR_NOMSG" },
        { 57, "XERR_BADSLT" },
        { 58, "NOTDEFINED: 58" },
        { 59, "XERR_BFONT" },
        { 133, "XERR_HWPOISON" },
        { 134, "NOTDEFINED: 134" },
        { -2, "NOTDEFINED: -2" },
        { 100740, "NOTDEFINED: 100740" },
    };
    for (const Case& c : cases)
        EXPECT_EQ(xerrToString(c.code), c.name) << c.code;
}

// Each row checks that the constant equals the host's errno value and that xerrFromErrno returns
// it for that value.
TEST(Xerr, EveryNamedCodeMatchesTheHostErrno)
{
    struct Case {
        int xerr;
        int host;
    } cases[] = {
        { XERR_NOENT, ENOENT },
        { XERR_ACCES, EACCES },
        { XERR_EXIST, EEXIST },
        { XERR_NOTEMPTY, ENOTEMPTY },
        { XERR_NAMETOOLONG, ENAMETOOLONG },
        { XERR_TIMEDOUT, ETIMEDOUT },
        { XERR_ADDRINUSE, EADDRINUSE },
        { XERR_NOTRECOVERABLE, ENOTRECOVERABLE },
        { XERR_HWPOISON, EHWPOISON },
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.xerr, c.host);
        EXPECT_EQ(xerrFromErrno(c.host), c.xerr);
    }
    // An errno of 0 must still convert to a failure, so code that converts after a failed call
    // cannot report success by accident.
    EXPECT_EQ(xerrFromErrno(0), XERR_FAILURE);
}

TEST(Xerr, Win32Translation)
{
    EXPECT_EQ(xerrInit(), 0);
    // Several Win32 codes share one result, as 2, 3, 18 and 161 all give XERR_NOENT, so the
    // original cannot be recovered from a mapped code.
    struct Case {
        int win32;
        int xerr;
    } cases[] = {
        { 2, XERR_NOENT },
        { 3, XERR_NOENT },
        { 4, XERR_NFILE },
        { 5, XERR_ACCES },
        { 6, XERR_BADF },
        { 8, XERR_NOMEM },
        { 14, XERR_NOMEM },
        { 18, XERR_NOENT },
        { 19, XERR_ACCES },
        { 21, XERR_IO },
        { 38, XERR_NODATA },
        { 39, XERR_NOSPC },
        { 50, XERR_NOSYS },
        { 80, XERR_EXIST },
        { 87, XERR_INVAL },
        { 109, XERR_PIPE },
        { 112, XERR_NOSPC },
        { 120, XERR_NOSYS },
        { 123, XERR_INVAL },
        { 145, XERR_NOTEMPTY },
        { 161, XERR_NOENT },
        { 170, XERR_BUSY },
        { 183, XERR_ADDRINUSE },
        { 206, XERR_NAMETOOLONG },
        { 234, XERR_MSGSIZE },
        { 267, XERR_NOTDIR },
        { 288, XERR_PERM },
        { 487, XERR_FAULT },
        { 997, XERR_ALREADY },
        { 998, XERR_FAULT },
        { 1006, XERR_INVAL },
        { 1117, XERR_IO },
        { 1142, XERR_MLINK },
        { 1392, XERR_IO },
        { 1393, XERR_IO },
        { 1460, XERR_TIMEDOUT },
        // Unmapped codes are carried through with the offset.
        { 0, 100000 },
        { 1, 100001 },
        { 740, 100740 },
        { 16000, 116000 },
        { 16001, 116001 },
        { -5, 99995 },
    };
    for (const Case& c : cases)
        EXPECT_EQ(xerrFromWin32(c.win32), c.xerr) << c.win32;
}

TEST(Xerr, HugeWin32CodeDoesNotOverflow)
{
    // Adding the offset of 100000 to INT_MAX would overflow a signed int, which is undefined
    // behaviour, so the plain failure code is expected instead.
    EXPECT_EQ(xerrFromWin32(INT_MAX), XERR_FAILURE);
}
