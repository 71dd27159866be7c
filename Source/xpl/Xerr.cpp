// XERR code names and the translation of Win32 error numbers into XERR codes.
#include "xpl/Xerr.h"

#include <climits>
#include <iterator>

namespace
{

constexpr int kWin32Offset = 100000;

// Indexed by code; codes without a name hold nullptr.
constexpr const char* kNames[] = {
    "XERR_SUCCESS",
    "XERR_PERM",
    "XERR_NOENT",
    "XERR_SRCH",
    "XERR_INTR",
    "XERR_IO",
    "XERR_NXIO",
    "XERR_2BIG",
    "XERR_NOEXEC",
    "XERR_BADF",
    "XERR_CHILD",
    "XERR_AGAIN",
    "XERR_NOMEM",
    "XERR_ACCES",
    "XERR_FAULT",
    "XERR_NOTBLK",
    "XERR_BUSY",
    "XERR_EXIST",
    "XERR_XDEV",
    "XERR_NODEV",
    "XERR_NOTDIR",
    "XERR_ISDIR",
    "XERR_INVAL",
    "XERR_NFILE",
    "XERR_MFILE",
    "XERR_NOTTY",
    "XERR_TXTBSY",
    "XERR_FBIG",
    "XERR_NOSPC",
    "XERR_SPIPE",
    "XERR_ROFS",
    "XERR_MLINK",
    "XERR_PIPE",
    "XERR_DOM",
    "XERR_RANGE",
    "XERR_DEADLK",
    "XERR_NAMETOOLONG",
    "XERR_NOLCK",
    "XERR_NOSYS",
    "XERR_NOTEMPTY",
    "XERR_LOOP",
    nullptr, // 41 has no name
    "XERR_NOMSG",
    "XERR_IDRM",
    "XERR_CHRNG",
    "XERR_L2NSYNC",
    "XERR_L3HLT",
    "XERR_L3RST",
    "XERR_LNRNG",
    "XERR_UNATCH",
    "XERR_NOCSI",
    "XERR_L2HLT",
    "XERR_BADE",
    "XERR_BADR",
    "XERR_XFULL",
    "XERR_NOANO",
    "XERR_BADRQC",
    "XERR_BADSLT",
    nullptr, // 58 has no name
    "XERR_BFONT",
    "XERR_NOSTR",
    "XERR_NODATA",
    "XERR_TIME",
    "XERR_NOSR",
    "XERR_NONET",
    "XERR_NOPKG",
    "XERR_REMOTE",
    "XERR_NOLINK",
    "XERR_ADV",
    "XERR_SRMNT",
    "XERR_COMM",
    "XERR_PROTO",
    "XERR_MULTIHOP",
    "XERR_DOTDOT",
    "XERR_BADMSG",
    "XERR_OVERFLOW",
    "XERR_NOTUNIQ",
    "XERR_BADFD",
    "XERR_REMCHG",
    "XERR_LIBACC",
    "XERR_LIBBAD",
    "XERR_LIBSCN",
    "XERR_LIBMAX",
    "XERR_LIBEXEC",
    "XERR_ILSEQ",
    "XERR_RESTART",
    "XERR_STRPIPE",
    "XERR_USERS",
    "XERR_NOTSOCK",
    "XERR_DESTADDRREQ",
    "XERR_MSGSIZE",
    "XERR_PROTOTYPE",
    "XERR_NOPROTOOPT",
    "XERR_PROTONOSUPPORT",
    "XERR_SOCKTNOSUPPORT",
    "XERR_OPNOTSUPP",
    "XERR_PFNOSUPPORT",
    "XERR_AFNOSUPPORT",
    "XERR_ADDRINUSE",
    "XERR_ADDRNOTAVAIL",
    "XERR_NETDOWN",
    "XERR_NETUNREACH",
    "XERR_NETRESET",
    "XERR_CONNABORTED",
    "XERR_CONNRESET",
    "XERR_NOBUFS",
    "XERR_ISCONN",
    "XERR_NOTCONN",
    "XERR_SHUTDOWN",
    "XERR_TOOMANYREFS",
    "XERR_TIMEDOUT",
    "XERR_CONNREFUSED",
    "XERR_HOSTDOWN",
    "XERR_HOSTUNREACH",
    "XERR_ALREADY",
    "XERR_INPROGRESS",
    "XERR_STALE",
    "XERR_UCLEAN",
    "XERR_NOTNAM",
    "XERR_NAVAIL",
    "XERR_ISNAM",
    "XERR_REMOTEIO",
    "XERR_DQUOT",
    "XERR_NOMEDIUM",
    "XERR_MEDIUMTYPE",
    "XERR_CANCELED",
    "XERR_NOKEY",
    "XERR_KEYEXPIRED",
    "XERR_KEYREVOKED",
    "XERR_KEYREJECTED",
    "XERR_OWNERDEAD",
    "XERR_NOTRECOVERABLE",
    "XERR_RFKILL",
    "XERR_HWPOISON",
};
constexpr int kLastNamed = static_cast<int>(std::size(kNames)) - 1;
static_assert(kLastNamed == XERR_HWPOISON);

struct Win32Mapping {
    int win32;
    int xerr;
};

// Only these Win32 errors have an XERR meaning; every other one is carried with the offset.
constexpr Win32Mapping kWin32Map[] = {
    { 2, XERR_NOENT }, // ERROR_FILE_NOT_FOUND
    { 3, XERR_NOENT }, // ERROR_PATH_NOT_FOUND
    { 4, XERR_NFILE }, // ERROR_TOO_MANY_OPEN_FILES
    { 5, XERR_ACCES }, // ERROR_ACCESS_DENIED
    { 6, XERR_BADF }, // ERROR_INVALID_HANDLE
    { 8, XERR_NOMEM }, // ERROR_NOT_ENOUGH_MEMORY
    { 14, XERR_NOMEM }, // ERROR_OUTOFMEMORY
    { 18, XERR_NOENT }, // ERROR_NO_MORE_FILES
    { 19, XERR_ACCES }, // ERROR_WRITE_PROTECT
    { 21, XERR_IO }, // ERROR_NOT_READY
    { 38, XERR_NODATA }, // ERROR_HANDLE_EOF
    { 39, XERR_NOSPC }, // ERROR_HANDLE_DISK_FULL
    { 50, XERR_NOSYS }, // ERROR_NOT_SUPPORTED
    { 80, XERR_EXIST }, // ERROR_FILE_EXISTS
    { 87, XERR_INVAL }, // ERROR_INVALID_PARAMETER
    { 109, XERR_PIPE }, // ERROR_BROKEN_PIPE
    { 112, XERR_NOSPC }, // ERROR_DISK_FULL
    { 120, XERR_NOSYS }, // ERROR_CALL_NOT_IMPLEMENTED
    { 123, XERR_INVAL }, // ERROR_INVALID_NAME
    { 145, XERR_NOTEMPTY }, // ERROR_DIR_NOT_EMPTY
    { 161, XERR_NOENT }, // ERROR_BAD_PATHNAME
    { 170, XERR_BUSY }, // ERROR_BUSY
    { 183, XERR_ADDRINUSE }, // ERROR_ALREADY_EXISTS (not XERR_EXIST: callers tell the two apart)
    { 206, XERR_NAMETOOLONG }, // ERROR_FILENAME_EXCED_RANGE
    { 234, XERR_MSGSIZE }, // ERROR_MORE_DATA
    { 267, XERR_NOTDIR }, // ERROR_DIRECTORY
    { 288, XERR_PERM }, // ERROR_NOT_OWNER
    { 487, XERR_FAULT }, // ERROR_INVALID_ADDRESS
    { 997, XERR_ALREADY }, // ERROR_IO_PENDING
    { 998, XERR_FAULT }, // ERROR_NOACCESS
    { 1006, XERR_INVAL }, // ERROR_FILE_INVALID
    { 1117, XERR_IO }, // ERROR_IO_DEVICE
    { 1142, XERR_MLINK }, // ERROR_TOO_MANY_LINKS
    { 1392, XERR_IO }, // ERROR_FILE_CORRUPT
    { 1393, XERR_IO }, // ERROR_DISK_CORRUPT
    { 1460, XERR_TIMEDOUT }, // ERROR_TIMEOUT
};

} // namespace

int xerrInit()
{
    return XERR_SUCCESS; // the tables are constant, so they hold from process start
}

int xerrFromWin32(int win32Error)
{
    for (const Win32Mapping& m : kWin32Map) {
        if (m.win32 == win32Error)
            return m.xerr;
    }
    if (win32Error > INT_MAX - kWin32Offset)
        return XERR_FAILURE; // no room for the offset
    return win32Error + kWin32Offset;
}

int xerrFromErrno(int errnoValue)
{
    return errnoValue > 0 ? errnoValue : XERR_FAILURE;
}

std::string xerrToString(int code)
{
    if (code == XERR_FAILURE)
        return "XERR_FAILURE";
    if (code >= 0 && code <= kLastNamed && kNames[code])
        return kNames[code];
    return "NOTDEFINED: " + std::to_string(code);
}
