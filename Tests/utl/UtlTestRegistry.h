// Registry files for the utility tests and the one every in-process test sees (with a
// runtime directory of its own).
#pragma once

#include <QJsonObject>
#include <string>

namespace utltest
{

constexpr const char* kProductKey = "HKEY_LOCAL_MACHINE\\SOFTWARE\\Tallowmers_qim";

// Writes a registry file: each member of keys is a full key path holding its values.
void writeRegistry(const std::string& path, const QJsonObject& keys);

// The data directory the in-process tests' registry names (the install directory is the
// build's bin directory, where the sibling programs are).
std::string processDataDir();

} // namespace utltest
