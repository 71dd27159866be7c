// What the glue's source files share: the module state and the small helpers over the table.
#pragma once

#include <string>

#include "vmmgr/vbox/VboxCapi.h"
#include "vmmgr/vbox/VmmgrGlue.h"

// Module state: the table (known from the first successful load on), the client and the main
// object (between vmmgrGlueInit and vmmgrGlueTerm).
struct VmmgrGlueState {
    const VboxCapiFunctions* capi = nullptr;
    VboxClient* client = nullptr;
    VboxHypervisor* hypervisor = nullptr;
    bool ready() const { return client && hypervisor; }
};

VmmgrGlueState& vmmgrGlueState();

// The table; valid once a vmmgrGlueInit has loaded it.
inline const VboxCapiFunctions& vmmgrCapi()
{
    return *vmmgrGlueState().capi;
}

// A UTF-16 copy of a UTF-8 text for one call, freed through the table when it goes away.
class VmmgrUtf16
{
public:
    explicit VmmgrUtf16(const char* text);
    explicit VmmgrUtf16(const std::string& text)
        : VmmgrUtf16(text.c_str())
    {
    }
    ~VmmgrUtf16();
    VmmgrUtf16(const VmmgrUtf16&) = delete;
    VmmgrUtf16& operator=(const VmmgrUtf16&) = delete;
    const VboxUtf16* get() const { return text_; }

private:
    VboxUtf16* text_ = nullptr;
};

// Converts an API string to UTF-8 and frees it; `fallback` when the conversion fails.
std::string vmmgrTakeUtf8(VboxUtf16* text, const char* fallback = "");

// Holds one API object reference and gives it back when it goes away.
template <typename T> class VmmgrRef
{
public:
    VmmgrRef() = default;
    explicit VmmgrRef(T* object)
        : object_(object)
    {
    }
    ~VmmgrRef() { reset(); }
    VmmgrRef(const VmmgrRef&) = delete;
    VmmgrRef& operator=(const VmmgrRef&) = delete;
    T* get() const { return object_; }
    T** out()
    {
        reset();
        return &object_;
    }
    T* take()
    {
        T* object = object_;
        object_ = nullptr;
        return object;
    }
    void reset()
    {
        if (object_)
            vmmgrCapi().release(object_);
        object_ = nullptr;
    }
    explicit operator bool() const { return object_ != nullptr; }

private:
    T* object_ = nullptr;
};

// Finds a registered machine by name; logs "FindMachine failed ..." on failure.
int vmmgrGlueFindMachine(const char* name, VmmgrRef<VboxMachine>& machine);
// Opens a medium (device type hard disk); logs "OpenMedium failed ..." with `what` naming
// the pointer in the message ("oldMedium" or "medium").
int vmmgrGlueOpenMedium(
    const char* path, uint32_t accessMode, bool newId, const char* what, VmmgrRef<VboxMedium>& medium);
