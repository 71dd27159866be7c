// The host's SDL2, loaded by its shared-object name on first use.
#include "imap/host/ImapSdlApi.h"

#include <mutex>

#include "xpl/Xlog.h"
#include "xpl/proc/Xlib.h"

// Resolves SDL2's functions at run time into one table that callers share, so a host lacking the
// library yields null.
XLOG_MODULE(XLOG_MOD_IMAP);

namespace
{

constexpr char kSdlLibrary[] = "libSDL2-2.0.so.0";

const ImapSdlApi* load()
{
    // Static, so the table outlives this call.
    static Xlib library;
    static ImapSdlApi api;
    if (library.loadHost(kSdlLibrary) != 0)
        return nullptr;
    // One unresolved function rejects the whole table.
    bool complete = true;
#define IMAP_SDL_RESOLVE(name)                                                                               \
    api.name = reinterpret_cast<decltype(api.name)>(library.resolve(#name));                                 \
    complete = complete && api.name != nullptr;
    IMAP_SDL_FUNCTIONS(IMAP_SDL_RESOLVE)
#undef IMAP_SDL_RESOLVE
    return complete ? &api : nullptr;
}

} // namespace

const ImapSdlApi* imapSdlApi()
{
    static std::once_flag once;
    static const ImapSdlApi* api = nullptr;
    // A failed load is remembered too and not retried.
    std::call_once(once, [] { api = load(); });
    return api;
}
