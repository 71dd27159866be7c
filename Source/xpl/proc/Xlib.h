// Dynamic libraries loaded by their Windows name and entry points resolved by name (module XLIB).
#pragma once

#include <string>

// A loaded library is never unloaded. Nothing here throws or ends the process.
class Xlib
{
public:
    Xlib() = default;
    // Stores the name and loads it; a failure is logged and leaves the library unloaded.
    explicit Xlib(const std::string& name);
    // Loads "X.dll" as libX.so from the install directory (see xplLibraryPath). 0, or the
    // XERR code after logging.
    int load(const std::string& name);
    // Loads a library of the host by its shared-object name from the host's library path
    // (libraries only some users need, loaded when first needed). 0, or the XERR code after
    // logging.
    int loadHost(const std::string& soname);
    // The address of the named export; null at once when not loaded, null after logging
    // when the library has no such export.
    void* resolve(const std::string& symbol);

    const std::string& name() const { return name_; }
    bool isLoaded() const { return handle_ != nullptr; }

private:
    std::string name_;
    void* handle_ = nullptr;
};
