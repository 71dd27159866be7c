// The back end's instance files: the machine file from its template, a clone's machine file,
// and the data-disk copy with its progress and cancellation.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

// Writes machineFile from the template with the machine named instance and the install,
// data and user folders filled in (each value XML-escaped). 0, or -1 after logging.
int vmmgrVboxWriteMachineFileFromTemplate(const std::string& instance,
    const std::filesystem::path& templatePath, const std::filesystem::path& machineFile);
// Rewrites a machine file's identity (name, uuid) without its media registry into
// targetPath. Failures are only logged.
void vmmgrVboxEditVmFile(const char* name, const char* sourcePath, const char* targetPath, const char* uuid);
// Copies a disk image to a new file (an existing target is refused) in 1 MiB chunks and
// gives the copy a new id. A cancelled or failed copy (also one whose id cannot be set) is deleted. 0 or -1.
int vmmgrVboxCopyMedium(const std::string& source, const std::string& target);
// Text with &, <, >, " and ' replaced by their XML entities.
std::string vmmgrVboxXmlEscape(const std::string& text);
