// Window procedures: where a message goes that no native event filter consumed.
#include <map>

#include "ui/input/UiMsgTranslator.h"

namespace
{

// GUI thread only, like the windows themselves.
std::map<UiHwnd, UiWindowProc>& procedures()
{
    static std::map<UiHwnd, UiWindowProc> table;
    return table;
}

} // namespace

void uiSetWindowProc(UiHwnd window, UiWindowProc proc)
{
    if (proc)
        procedures()[window] = std::move(proc);
    else
        procedures().erase(window);
}

bool uiHasWindowProc(UiHwnd window)
{
    return procedures().count(window) != 0;
}

bool uiCallWindowProc(const UiMsg& msg)
{
    auto it = procedures().find(msg.hwnd);
    if (it == procedures().end())
        return false;
    // A copy: the procedure may replace or remove itself while it runs.
    UiWindowProc proc = it->second;
    return proc(msg);
}
