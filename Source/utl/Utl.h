// The product utilities: directories, object names, the Android image catalogue, host facts,
// identifiers, group membership and the other operating-system actions (module UTL).
//
// Every function may be called from any thread. Functions that cannot go on (a directory
// value that is not rooted or empty, a failing UUID call) log at E and stop through
// XPL_FATAL; the others report through their result and never throw, except
// utlParseFlagList.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "xpl/Xguid.h"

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

// True for an instance name that may appear in paths: letters, digits and "_", not empty.
bool utlIsValidInstanceName(const std::string& instance);
// "Global\wyr_" + name + "_qim": the name of every named mutex of the product.
std::string utlGlobalObjectName(const std::string& name);
// "wyr_" + name + "_qim": the name of every local-socket server of the product.
std::string utlObjectName(const std::string& name);
// True while an installer, micro-installer or uninstaller of the product holds its lock
// (a lock that cannot be tried counts as held).
bool utlIsInstallerRunning();
// The same, telling a lock that cannot be created apart from one that is held: 0 and
// *running, or the error of the first installer lock that could not be opened.
int utlCheckInstallerRunning(bool* running);
// Whether the registry names usable data and install directories: 0, or an XERR code with
// what is wrong (the registry file, the key and value) in *problem. The directory getters
// stop the process in those cases, so callers that can still report check first.
int utlCheckProductDirs(std::string* problem);

// ---- Android image catalogue ------------------------------------------------------------

struct UtlAndroidImage {
    std::string imageName; // the key; also the prefix of its instances' names
    bool is64Bit;
    std::string guestOs;
    std::string displayName;
    std::string shortDisplayName;
    std::vector<std::string> supportedHypervisors; // "vbox", "hyperv"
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
// The same for text from outside: false (uuid unchanged) on anything else.
bool utlTryStringToUuid(const std::string& text, GUID* uuid);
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

// Returns unused memory of the product's processes to the system; bytes freed (64-bit: a
// trim may free more than 2 GiB).
int64_t utlTrimMemoryAllProcs();
// Returns unused memory of this process to the system; always 0.
int utlTrimMemory();

// ---- Shell links ------------------------------------------------------------------------

// Writes a link to target with arguments and icon at linkPath; 0, or -1 on failure.
int utlCreateShortcut(const std::string& target, const std::string& linkPath, const std::string& arguments,
    const std::string& iconPath);
// The arguments stored in the link at linkPath; empty when it is not a readable link.
std::wstring utlGetShortcutArguments(const std::string& linkPath);

// ---- Data-disk conversion ----------------------------------------------------------------

// What a conversion may be given besides the instance: the tool's time limit and where the
// free space comes from (tests hand in both).
struct UtlConvertOptions {
    uint32_t toolTimeoutMs = 1800000; // per run of "VorpVMMgr.exe"; a tool still running is killed
    // Bytes available to the user on the data directory's volume; false when unknown. Empty:
    // the host's answer.
    std::function<bool(uint64_t* bytes)> freeSpace;
};

// Converts the instance's data disk "Data.vdi" to "Data.vhd" with "VorpVMMgr.exe" and makes
// its machine file name the new disk; for the base instance of an image (named like the
// image) also the pristine copy "Data_orig.vdi" and the template "Android.vorp.in". Nothing
// is deleted before its replacement is complete: a new disk is written under a temporary name
// and renamed once the tool succeeded, the machine file is replaced atomically, and only then
// is the old disk deleted. Blocking (a tool run may take up to the time limit); holds no lock;
// the instance's VM must not run. 0 when done or when there is nothing to convert (the
// machine file names no "Data.vdi", or the disk is gone), else an XERR code after logging:
// XERR_INVAL (a file that is not XML, or a name that is not letters, digits and "_"), XERR_NOSPC (less
// than 1.1 times the disk free, or the free space unknown), XERR_TIMEDOUT, XERR_IO (the tool failed),
// XERR_NOENT (it left no disk), XERR_FBIG (the edited machine file would be past what its
// readers take: the new disk is removed, the old one and the file stay), or the file system's error.
int utlConvertDataDisk(const std::string& instanceName);
int utlConvertDataDisk(const std::string& instanceName, const UtlConvertOptions& options);

// ---- Tree copy --------------------------------------------------------------------------

// Copies the subdirectories and files of source into the existing destination (a plain file
// source is copied into it under its own name); existing destination subdirectories are
// replaced, existing files are kept (their copy fails).
// Symbolic links and hidden entries are never copied. 0 (also when source is missing), or
// -1 when any file failed to copy.
int utlCopyRecursive(const std::string& source, const std::string& destination);
