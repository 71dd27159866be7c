// The product utilities: directories, object names, the Android image catalogue, host facts,
// identifiers, group membership and the other operating-system actions (module UTL).
//
// Every function may be called from any thread. Functions that cannot go on (a directory
// value that is not rooted or empty, a failing UUID call) log at E and stop through
// XPL_FATAL; the others report through their result and never throw, except
// utlParseFlagList.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#ifndef GUID_DEFINED
#define GUID_DEFINED
// A UUID in the platform's field layout.
struct GUID {
    uint32_t Data1;
    uint16_t Data2;
    uint16_t Data3;
    uint8_t Data4[8];
};
#endif

// ---- Directories ------------------------------------------------------------------------
// Read once from HKEY_LOCAL_MACHINE\SOFTWARE\Tallowmers_qim ("UserDefinedDir", "InstallDir")
// and cached for the life of the process. Both are read at the first call of any of these
// getters; an absolute install directory then also becomes where the portability layer looks
// programs and libraries up (xplSetInstallDir), so there is one install directory.

// The data directory as stored; fatal unless it is an absolute path.
std::wstring utlDataDir();
// The install directory as stored; fatal unless it is an absolute path.
std::wstring utlInstallDir();
// The data directory with one "/" appended (always); fatal when the value is empty.
std::string utlGetDataDir();
// The install directory as stored, nothing appended; fatal when the value is empty.
std::string utlGetInstallDir();
// utlGetDataDir() + "Logs/".
std::string utlGetLogsDir();
// utlGetLogsDir() + "Player.log".
std::string utlGetPlayerLogPath();
// utlGetDataDir() + "Client/Assets/".
std::string utlGetClientAssetsDir();
// utlGetDataDir() + "Engine/UserData/SharedFolder/".
std::string utlGetSharedFolderDir();
// The user's Documents and Pictures folders; empty when the host has none.
std::string utlGetDocumentsDir();
std::string utlGetPicturesDir();
std::wstring utlGetDocumentsPath();
std::wstring utlGetPicturesPath();
// The text after the last "/" or "\"; the whole text when there is none.
std::string utlGetFileName(const std::string& path);
// The text after the last "."; empty when there is none.
std::string utlGetFileExtension(const std::string& path);

// ---- Object names -----------------------------------------------------------------------

// "Global\wyr_" + name + "_qim": the name of every named mutex of the product.
std::string utlGlobalObjectName(const std::string& name);
// "wyr_" + name + "_qim": the name of every local-socket server of the product.
std::string utlObjectName(const std::string& name);
// True while an installer, micro-installer or uninstaller of the product holds its lock
// (a lock that cannot be tried counts as held).
bool utlIsInstallerRunning();

// ---- Android image catalogue ------------------------------------------------------------

struct UtlAndroidImage {
    std::string imageName; // the key; also the prefix of its instances' names
    bool is64Bit;
    std::string guestOs;
    std::string displayName;
    std::string shortDisplayName;
    std::vector<std::string> supportedHypervisors;     // "vbox", "hyperv"
    std::vector<std::string> supportedGraphicsEngines; // "aga", "pga"
};

using UtlAndroidImageList = std::vector<UtlAndroidImage>;

// The fixed catalogue, in its order; never changes. Safe to use during static start-up.
const UtlAndroidImageList& utlAndroidImages();
// The record whose imageName equals the instance name up to its first "_" (case-sensitive),
// or utlAndroidImages().end() when none does.
UtlAndroidImageList::const_iterator utlFindImageForInstance(const std::string& instanceName);

// ---- Host facts -------------------------------------------------------------------------

// Major and minor version of the host system joined by "." (computed once; 0 when missing).
std::string utlGetWindowsVersion();
// Total physical memory in MiB; 4096 when it cannot be read.
uint64_t utlGetMachineRamMb();
// Guest RAM in MiB for a new instance, from utlGetMachineRamMb().
int utlGetDefaultGuestRamMb();
// The table behind utlGetDefaultGuestRamMb: guest RAM for a host RAM in MiB.
int utlGuestRamMbForHostRam(uint64_t hostRamMb);
bool utlIsSsse3Supported();
// The hypervisor vendor text ("KVMKVMKVM", "Microsoft Hv"), empty without a hypervisor.
// The environment variable WYR_HYPERVISOR_VENDOR, when set, is the answer instead (tests).
std::string utlGetHypervisorVendor();
// The processor's brand text (as the processor reports it); empty when it has none.
std::string utlGetProcessorBrand();
// Process id of the parent process; -1 when not found.
int utlGetParentPid();

// ---- Identifiers ------------------------------------------------------------------------

// A new random (version 4) UUID; fatal when no random bytes can be had.
GUID utlGenerateUuid();
// 36 characters, lower-case hexadecimal, no braces.
std::string utlUuidToString(const GUID& uuid);
// Parses the 36-character form (either case); fatal on anything else.
GUID utlStringToUuid(const std::string& text);
// A random 64-bit number in lower-case hexadecimal without leading zeros.
std::string utlGenerateRandomHexId();
// The ABI bit set (1 x86, 2 x64, 4 arm, 8 arm64) as "x86,x64,..."; 64-bit ABIs only for a
// 64-bit image. Empty (and logged) for 0 or above 15.
std::string utlGetAbiListFromAbiInt(int abi, const std::string& imageName);
// Download address of an image archive.
std::string utlGetImageDownloadUrl(const std::string& imageName);
// "Tallowmers_qim".
std::string utlGetAppUserModelId();
// Comma-separated base-36 numbers -> mask with bit (number % 64) set for each.
// Throws std::invalid_argument for a token that is not a number (also an empty or negative
// one) and std::out_of_range for a number beyond 64 bits.
uint64_t utlParseFlagList(const std::string& list);
// low < value < high, or value == low when inclusiveLow.
bool utlIsInRange(int value, int low, int high, bool inclusiveLow);

// ---- Groups, crash handler, driver ------------------------------------------------------

// Hyper-V Administrators membership (S-1-5-32-578).
bool utlIsUserInHyperVAdmins();
// Membership of the BUILTIN alias group aliasRid.
bool utlIsUserInBuiltinGroup(int aliasRid);
// The local name of the Hyper-V Administrators group (cached; valid until exit).
const wchar_t* utlGetHyperVGroupName();
// The current user's SID in text form; empty on failure.
std::string utlGetCurrentUserSid();
// Starts "ZQ-Hvutl.exe --cmd addToHyperVAdmin --sid <sid>" from the install directory and
// does not wait for it. Returns the XERR code of the start.
int utlAddToHyperVAdmin(const std::string& sid);
// Adds the current user to the BUILTIN alias group; true when it was added.
bool utlAddMemberToGroup(int aliasRid);
// Registers the product's crash handler; 0, or -1 on failure.
int utlRegisterCrashHandler();
// Starts the kernel driver service; 0 (also when running already) or an XERR code.
int utlLoadDriver(const std::string& serviceName);

// ---- Memory trim ------------------------------------------------------------------------

// Returns unused memory of the product's processes to the system; bytes freed.
int utlTrimMemoryAllProcs();
// Returns unused memory of this process to the system; always 0.
int utlTrimMemory();

// ---- Shell links ------------------------------------------------------------------------

// Writes a link to target with arguments and icon at linkPath; 0, or -1 on failure.
int utlCreateShortcut(const std::string& target, const std::string& linkPath,
                      const std::string& arguments, const std::string& iconPath);
// The arguments stored in the link at linkPath; empty when it is not a readable link.
std::wstring utlGetShortcutArguments(const std::string& linkPath);

// ---- Tree copy --------------------------------------------------------------------------

// Copies the subdirectories and files of source into the existing destination; existing
// destination subdirectories are replaced, existing files are kept (their copy fails).
// Symbolic links and hidden entries are never copied. 0 (also when source is missing), or
// -1 when any file failed to copy.
int utlCopyRecursive(const std::string& source, const std::string& destination);
