// What the utilities ask of the host system, one question per function (UtlHostLinux.cpp).
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

// Fills buffer with random bytes from the system; 0 or the errno of the failure.
int utlHostRandomBytes(void* buffer, size_t length);
// Processor identification leaf (subleaf 0) into eax, ebx, ecx, edx; false on a processor
// without it.
bool utlHostCpuid(uint32_t leaf, uint32_t regs[4]);
// Total physical memory; false when it cannot be read.
bool utlHostMemTotalBytes(uint64_t* bytes);
// The parent's process id; -1 when there is none.
int utlHostParentPid();
// This process's id.
int utlHostPid();
// Full path of this process's program; empty when unknown.
std::string utlHostExePath();
// Resident memory of this process; false when it cannot be read.
bool utlHostResidentBytes(int64_t* bytes);
// Returns the free memory of this process's heap to the system.
void utlHostTrimHeap();
// Bytes available to this user on the volume holding path; false when it cannot be read.
bool utlHostFreeBytes(const std::string& path, uint64_t* bytes);
// The numeric id of the user running this process.
uint32_t utlHostUserId();
