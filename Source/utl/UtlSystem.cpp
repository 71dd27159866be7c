// Group membership, the Hyper-V grant, the crash handler and the driver service. This host
// has no BUILTIN groups, error-reporting runtime or driver services: those answer what
// lets the product go on, and say so once in the log.
#include <filesystem>
#include <mutex>

#include "utl/Utl.h"
#include "utl/UtlHost.h"
#include "xpl/Xerr.h"
#include "xpl/Xlog.h"
#include "xpl/Xstr.h"
#include "xpl/proc/Xproc.h"

XLOG_MODULE(XLOG_MOD_UTL);

namespace
{

constexpr int kHyperVAdminsRid = 578;
constexpr const char* kHvutlProgram = "ZQ-Hvutl.exe";
// The SID authority of Unix users (S-1-22-1-<uid>), as Windows peers of Unix hosts use it.
constexpr const char* kUnixUserSidPrefix = "S-1-22-1-";

std::string installDirFile(const std::string& fileName)
{
    return (std::filesystem::path(xstrWideToUtf8(utlInstallDir())) / fileName).string();
}

} // namespace

bool utlIsUserInBuiltinGroup(int aliasRid)
{
    // The one group the product asks about guards the use of Hyper-V, which needs no group
    // here, so that membership is granted and every other one denied.
    static std::once_flag logged;
    std::call_once(logged, [] {
        XLOGI("No BUILTIN groups on this host: the user counts as a member of "
              "Hyper-V Administrators only");
    });
    return aliasRid == kHyperVAdminsRid;
}

bool utlIsUserInHyperVAdmins()
{
    return utlIsUserInBuiltinGroup(kHyperVAdminsRid);
}

const wchar_t* utlGetHyperVGroupName()
{
    static const wchar_t* const name = [] {
        XLOGI("No local group for S-1-5-32-578 on this host. Using hardcoded value.");
        return L"Hyper-V Administrators";
    }();
    return name;
}

std::string utlGetCurrentUserSid()
{
    return kUnixUserSidPrefix + std::to_string(utlHostUserId());
}

int utlAddToHyperVAdmin(const std::string& sid)
{
    return xprocCreate(nullptr, { installDirFile(kHvutlProgram), "--cmd", "addToHyperVAdmin", "--sid", sid });
}

bool utlAddMemberToGroup(int aliasRid)
{
    if (utlIsUserInBuiltinGroup(aliasRid)) {
        XLOGW("Member already part of local group");
        return false;
    }
    XLOGE("Error while adding as group member: %d", XERR_NOENT);
    return false;
}

int utlRegisterCrashHandler()
{
    static std::once_flag logged;
    std::call_once(
        logged, [] { XLOGD("No error-reporting runtime on this host: crash handler not registered"); });
    return 0;
}

int utlLoadDriver(const std::string& serviceName)
{
    static std::once_flag logged;
    std::call_once(
        logged, [&] { XLOGI("No driver services on this host: %s counts as started", serviceName.c_str()); });
    return 0;
}
