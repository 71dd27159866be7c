// Small window-system services: raw mouse input, cursor visibility, aspect-keeping window
// sizes and Qt's modifier word.
#include <cmath>

#include "ui/Ui.h"
#include "xpl/Xerr.h"
#include "xpl/Xlog.h"

// Passes raw mouse and cursor requests to the host, computes window sizes that keep the display
// area's aspect, and unpacks Qt's modifier bits. The cursor's last requested state is remembered
// here, and both size functions round insets by the same rule.
XLOG_MODULE(XLOG_MOD_UI);

namespace
{

// GUI thread only.
bool g_cursorShown = true;

// An inset in physical pixels, rounded half away from zero on its own.
double physical(int inset, double devicePixelRatio)
{
    return std::round(inset * devicePixelRatio);
}

} // namespace

int uiEnableRawMouseInput(UiHwnd window, bool enable)
{
    int err = uiHostRegisterRawMouse(enable ? window : 0, enable);
    if (err == 0)
        return 0;
    int code = xerrFromWin32(err);
    XLOGE("%s: enable %d: RegisterRawInputDevices failed: err %d", "uiEnableRawMouseInput", enable, code);
    return code;
}

int uiShowCursor(bool show)
{
    // The host stacks its override cursors, so a repeated hide would need as many shows to undo;
    // only a change is passed on.
    if (show != g_cursorShown)
        uiHostShowCursor(show);
    g_cursorShown = show;
    return 0;
}

double uiWindowHeightForWidth(double width, int leftInset, int rightInset, int topInset, int bottomInset,
    double aspect, double devicePixelRatio)
{
    // With aspect 2, ratio 1.5, width 1030 and insets 10, 10, 30, 10: 1030 - 15 - 15 = 1000,
    // halved is 500, plus 45 and 15 gives 560.
    double display = width - physical(leftInset, devicePixelRatio) - physical(rightInset, devicePixelRatio);
    return std::floor(display / aspect) + physical(topInset, devicePixelRatio)
        + physical(bottomInset, devicePixelRatio);
}

double uiWindowWidthForHeight(double height, int leftInset, int rightInset, int topInset, int bottomInset,
    double aspect, double devicePixelRatio)
{
    double display = height - physical(topInset, devicePixelRatio) - physical(bottomInset, devicePixelRatio);
    return std::floor(display * aspect) + physical(leftInset, devicePixelRatio)
        + physical(rightInset, devicePixelRatio);
}

// Bits 25 to 28 are Qt's Shift, Ctrl, Alt and Meta: 0x06000000 sets shift and ctrl.
void uiModifiersFromQt(int modifiers, bool* ctrl, bool* alt, bool* shift, bool* meta)
{
    *ctrl = (modifiers >> 26) & 1;
    *alt = (modifiers >> 27) & 1;
    *shift = (modifiers >> 25) & 1;
    *meta = (modifiers >> 28) & 1;
}
