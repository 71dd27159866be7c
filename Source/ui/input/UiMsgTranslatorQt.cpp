// Qt's window events as Windows-shaped messages, passed through the native event filters.
#include "ui/input/UiMsgTranslator.h"

#include <QAbstractEventDispatcher>
#include <QCursor>
#include <QDir>
#include <QDropEvent>
#include <QEnterEvent>
#include <QFileSystemWatcher>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QResizeEvent>
#include <QUrl>
#include <QWheelEvent>
#include <QWindow>

#include <algorithm>
#include <bitset>

#include "ui/UiLibState.h"
#include "ui/dialogs/UiFileChooser.h"
#include "ui/host/UiHost.h"

namespace
{

// Keys held, by scan code and extended flag: a press of a held key is a repeat.
// GUI thread only, as the whole translator.
std::bitset<512> g_physicalDown;

// The top-level window that last had the focus, for WM_ACTIVATE.
// GUI thread only.
UiHwnd g_activeTopLevel = 0;

uint32_t physicalIndex(const UiKeyCode& code)
{
    return (code.scanCode & 0xFF) | (code.extended ? 0x100 : 0);
}

UiHwnd hwndOf(QWindow* window)
{
    return window && window->handle() ? static_cast<UiHwnd>(window->winId()) : 0;
}

UiMsg message(QWindow* window, uint32_t id, uintptr_t wParam, intptr_t lParam)
{
    UiMsg msg;
    msg.hwnd = hwndOf(window);
    msg.message = id;
    msg.wParam = wParam;
    msg.lParam = lParam;
    return msg;
}

// The message's cursor position: where the pointer was, in physical pixels.
void setPoint(UiMsg& msg, QWindow* window, QPointF global)
{
    qreal dpr = window ? window->devicePixelRatio() : 1.0;
    msg.ptX = qRound(global.x() * dpr);
    msg.ptY = qRound(global.y() * dpr);
}

// Where the pointer was at the last pointer event of this application's windows (screen,
// device-independent pixels); seeded once when the translator is installed. A key message
// carries it instead of asking the X server (a synchronous round trip on the key path).
//
// No reader of a key message's point exists today: the input window and the main window's
// filter read the point of mouse moves and left presses only (IME candidate position, the
// resize band), and those carry their event's own point. Over one of our windows every pointer
// move reaches this filter before a later key, so the cached point is the server's answer; with
// the pointer outside, we get no motion and it is the point where the pointer last was over our
// windows, which is also where any window-relative use of it would clamp to.
// GUI thread only.
QPointF g_lastPointer;

void setPointerPoint(UiMsg& msg, QWindow* window, QPointF global)
{
    g_lastPointer = global;
    setPoint(msg, window, global);
}

// Shift, Ctrl and Alt as generic keys: down while either side is.
constexpr struct {
    uint32_t generic, left, right;
    Qt::KeyboardModifier modifier;
    // clang-format off
} kModifierPairs[] = {
    { VK_SHIFT, VK_LSHIFT, VK_RSHIFT, Qt::ShiftModifier },
    { VK_CONTROL, VK_LCONTROL, VK_RCONTROL, Qt::ControlModifier },
    { VK_MENU, VK_LMENU, VK_RMENU, Qt::AltModifier },
};
// clang-format on

void setKey(const UiKeyCode& code, bool down)
{
    for (const auto& pair : kModifierPairs) {
        if (code.virtualKey != pair.generic)
            continue;
        uiHostSetKeyDown(code.sideKey, down);
        uiHostSetKeyDown(pair.generic, uiHostIsKeyDown(pair.left) || uiHostIsKeyDown(pair.right));
        return;
    }
    uiHostSetKeyDown(code.virtualKey, down);
}

// A modifier pressed or released while another program had the keyboard shows in Qt's
// modifiers; the key state follows them for every modifier other than the event's own key.
void syncModifiers(Qt::KeyboardModifiers modifiers, uint32_t ownKey)
{
    for (const auto& pair : kModifierPairs) {
        if (pair.generic == ownKey)
            continue;
        bool held = modifiers.testFlag(pair.modifier);
        if (!held) {
            uiHostSetKeyDown(pair.left, false);
            uiHostSetKeyDown(pair.right, false);
            uiHostSetKeyDown(pair.generic, false);
        } else if (!uiHostIsKeyDown(pair.generic)) {
            uiHostSetKeyDown(pair.left, true);
            uiHostSetKeyDown(pair.generic, true);
        }
    }
    if (ownKey != VK_LWIN && ownKey != VK_RWIN && !modifiers.testFlag(Qt::MetaModifier)) {
        uiHostSetKeyDown(VK_LWIN, false);
        uiHostSetKeyDown(VK_RWIN, false);
    }
}

void translateKey(QWindow* window, QKeyEvent* event, std::vector<UiMsg>& out)
{
    UiKeyCode code = uiKeyCodeOf(*event);
    if (code.virtualKey == 0)
        return;
    bool press = event->type() == QEvent::KeyPress;
    syncModifiers(event->modifiers(), code.virtualKey);
    uint32_t physical = physicalIndex(code);
    bool wasDown = g_physicalDown.test(physical) || event->isAutoRepeat();
    // A press shows the key down already; a release still shows it down (Alt's own release is a
    // system key message).
    if (press)
        setKey(code, true);
    bool alt = uiHostIsKeyDown(VK_MENU);
    bool system = (alt && !uiHostIsKeyDown(VK_CONTROL)) || code.virtualKey == VK_F10;
    g_physicalDown.set(physical, press);
    if (!press)
        setKey(code, false);

    uint32_t lParam = 1u | (code.scanCode & 0xFF) << 16;
    if (code.extended)
        lParam |= kUiKeyExtended;
    if (system && alt)
        lParam |= kUiKeyContext;
    if (!press || wasDown)
        lParam |= kUiKeyPrevious;
    if (!press)
        lParam |= kUiKeyTransition;
    uint32_t id = press ? (system ? WM_SYSKEYDOWN : WM_KEYDOWN) : (system ? WM_SYSKEYUP : WM_KEYUP);
    UiMsg key = message(window, id, code.virtualKey, static_cast<intptr_t>(lParam));
    key.time = static_cast<uint32_t>(event->timestamp());
    setPoint(key, window, g_lastPointer);
    out.push_back(key);
    if (!press)
        return;
    for (QChar unit : event->text()) {
        UiMsg character = key;
        character.message = system ? WM_SYSCHAR : WM_CHAR;
        character.wParam = unit.unicode();
        out.push_back(character);
    }
}

uint32_t mouseFlags(Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers)
{
    uint32_t flags = 0;
    flags |= buttons.testFlag(Qt::LeftButton) ? MK_LBUTTON : 0;
    flags |= buttons.testFlag(Qt::RightButton) ? MK_RBUTTON : 0;
    flags |= buttons.testFlag(Qt::MiddleButton) ? MK_MBUTTON : 0;
    flags |= buttons.testFlag(Qt::BackButton) ? MK_XBUTTON1 : 0;
    flags |= buttons.testFlag(Qt::ForwardButton) ? MK_XBUTTON2 : 0;
    flags |= modifiers.testFlag(Qt::ShiftModifier) ? MK_SHIFT : 0;
    flags |= modifiers.testFlag(Qt::ControlModifier) ? MK_CONTROL : 0;
    return flags;
}

// The extra buttons are numbered from 1 (back), 2 (forward) upwards, as Windows' high word.
uint32_t extraButtonNumber(Qt::MouseButton button)
{
    uint32_t number = 1;
    for (uint32_t bit = Qt::BackButton; bit && bit != static_cast<uint32_t>(button); bit <<= 1)
        ++number;
    return number;
}

void translateMouse(QWindow* window, QMouseEvent* event, std::vector<UiMsg>& out)
{
    // Windows sends a plain press for the second click of a double click; Qt already sent it.
    if (event->type() == QEvent::MouseButtonDblClick)
        return;
    bool press = event->type() == QEvent::MouseButtonPress;
    uint32_t flags = mouseFlags(event->buttons(), event->modifiers());
    uint32_t id = WM_MOUSEMOVE;
    if (event->type() != QEvent::MouseMove) {
        switch (event->button()) {
        case Qt::LeftButton:
            id = press ? WM_LBUTTONDOWN : WM_LBUTTONUP;
            break;
        case Qt::RightButton:
            id = press ? WM_RBUTTONDOWN : WM_RBUTTONUP;
            break;
        case Qt::MiddleButton:
            id = press ? WM_MBUTTONDOWN : WM_MBUTTONUP;
            break;
        default:
            id = press ? WM_XBUTTONDOWN : WM_XBUTTONUP;
            flags |= extraButtonNumber(event->button()) << 16;
            break;
        }
    }
    qreal dpr = window->devicePixelRatio();
    QPointF local = event->localPos() * dpr;
    UiMsg msg = message(window, id, flags, uiMakeLParam(qRound(local.x()), qRound(local.y())));
    msg.time = static_cast<uint32_t>(event->timestamp());
    setPointerPoint(msg, window, event->screenPos());
    out.push_back(msg);
}

void translateWheel(QWindow* window, QWheelEvent* event, std::vector<UiMsg>& out)
{
    uint32_t flags = mouseFlags(event->buttons(), event->modifiers());
    qreal dpr = window->devicePixelRatio();
    QPointF global = event->globalPosition() * dpr;
    intptr_t lParam = uiMakeLParam(qRound(global.x()), qRound(global.y()));
    QPoint delta = event->angleDelta();
    auto push = [&](uint32_t id, int amount) {
        UiMsg msg = message(
            window, id, flags | (static_cast<uint32_t>(static_cast<uint16_t>(amount)) << 16), lParam);
        msg.time = static_cast<uint32_t>(event->timestamp());
        setPointerPoint(msg, window, event->globalPosition());
        out.push_back(msg);
    };
    if (delta.y() != 0)
        push(WM_MOUSEWHEEL, delta.y());
    if (delta.x() != 0)
        push(WM_MOUSEHWHEEL, delta.x());
}

void translateResize(QWindow* window, QResizeEvent* event, std::vector<UiMsg>& out)
{
    uint32_t kind = SIZE_RESTORED;
    if (window->windowStates().testFlag(Qt::WindowMinimized))
        kind = SIZE_MINIMIZED;
    else if (window->windowStates().testFlag(Qt::WindowMaximized))
        kind = SIZE_MAXIMIZED;
    qreal dpr = window->devicePixelRatio();
    QSize size = event->size();
    out.push_back(message(
        window, WM_SIZE, kind, uiMakeLParam(qRound(size.width() * dpr), qRound(size.height() * dpr))));
}

// The input method's strings of the window it last composed in.
// GUI thread only.
struct ImeStrings {
    UiHwnd window = 0;
    bool composing = false;
    std::u16string composition;
    std::u16string result;
} g_ime;

// An input method's event as Windows' composition messages: the start when text first shows,
// each change of the composition string, the result with its characters, the end once no
// composition is left.
void translateInputMethod(QWindow* window, QInputMethodEvent* event, std::vector<UiMsg>& out)
{
    UiHwnd hwnd = hwndOf(window);
    if (g_ime.window != hwnd) {
        g_ime = ImeStrings();
        g_ime.window = hwnd;
    }
    std::u16string preedit = event->preeditString().toStdU16String();
    std::u16string commit = event->commitString().toStdU16String();
    if (!g_ime.composing && (!preedit.empty() || !commit.empty())) {
        g_ime.composing = true;
        out.push_back(message(window, WM_IME_STARTCOMPOSITION, 0, 0));
    }
    if (!commit.empty()) {
        g_ime.result = commit;
        g_ime.composition.clear();
        out.push_back(message(window, WM_IME_COMPOSITION, commit.front(), GCS_RESULTSTR));
        for (char16_t unit : commit)
            out.push_back(message(window, WM_IME_CHAR, unit, 1));
    }
    if (!preedit.empty() && preedit != g_ime.composition) {
        g_ime.composition = preedit;
        out.push_back(message(window, WM_IME_COMPOSITION, preedit.back(), GCS_COMPSTR));
    }
    if (g_ime.composing && preedit.empty()) {
        g_ime.composing = false;
        g_ime.composition.clear();
        out.push_back(message(window, WM_IME_ENDCOMPOSITION, 0, 0));
    }
}

// Local files dragged over a window that accepts them may be dropped; the drop is WM_DROPFILES
// with a handle to the paths. Drags over other windows are left to the windows' own handling.
bool hasLocalFiles(const QMimeData* data)
{
    if (!data || !data->hasUrls())
        return false;
    for (const QUrl& url : data->urls())
        if (!uiLocalFilePathOfUrl(url).empty())
            return true;
    return false;
}

// The window system hands a drag to the top-level window; a shown child window under the
// point that accepts files is where it goes.
QWindow* dropTarget(QWindow* window, QPoint pos)
{
    if (uiDragAcceptsFiles(hwndOf(window)))
        return window;
    for (QWindow* child : window->findChildren<QWindow*>(QString(), Qt::FindDirectChildrenOnly))
        if (child->isVisible() && child->geometry().contains(pos))
            return dropTarget(child, pos - child->position());
    return nullptr;
}

void translateDrag(QWindow* topLevel, QDropEvent* event, std::vector<UiMsg>& out)
{
    QWindow* window = dropTarget(topLevel, event->pos());
    if (!window)
        return;
    if (!hasLocalFiles(event->mimeData())) {
        event->ignore();
        return;
    }
    event->setDropAction(Qt::CopyAction);
    event->accept();
    if (event->type() != QEvent::Drop)
        return;
    std::vector<std::string> paths;
    for (const QUrl& url : event->mimeData()->urls())
        if (std::string path = uiLocalFilePathOfUrl(url); !path.empty())
            paths.push_back(std::move(path));
    out.push_back(message(window, WM_DROPFILES, uiMakeDrop(std::move(paths)), 0));
}

QWindow* topLevelOf(QWindow* window)
{
    while (window && window->parent())
        window = window->parent();
    return window;
}

// The application's window that receiver is, or null. Told by address alone, without a call
// on the receiver: Qt hands every object of the thread to the filter, and the sanitizer's type
// check of a call on a type it has not met yet probes the object's memory through a pipe, which
// fails in a process out of descriptors (a flood of peers) and would end the player on a sound
// object. A window's QObject part is its first base, so both pointers hold the same address,
// and the window is taken from the list, never cast from the receiver.
QWindow* applicationWindow(const QObject* receiver)
{
    const QWindowList windows = QGuiApplication::allWindows(); // shared, not copied
    const auto found = std::find_if(windows.cbegin(), windows.cend(), [receiver](QWindow* window) {
        return static_cast<const void*>(window) == static_cast<const void*>(receiver);
    });
    return found == windows.cend() ? nullptr : *found;
}

// Installed on the application: every event of a window passes here before the window sees it.
class UiMsgTranslator : public QObject
{
public:
    UiMsgTranslator()
    {
        g_lastPointer = QCursor::pos();
        auto* app = static_cast<QGuiApplication*>(QCoreApplication::instance());
        connect(app, &QGuiApplication::focusWindowChanged, this, &UiMsgTranslator::onFocusWindowChanged);
        connect(app, &QGuiApplication::applicationStateChanged, this, &UiMsgTranslator::onApplicationState);
        // Input devices come and go as nodes of /dev/input.
        if (QDir("/dev/input").exists()) {
            auto* watcher = new QFileSystemWatcher(QStringList { "/dev/input" }, this);
            connect(watcher, &QFileSystemWatcher::directoryChanged, this,
                [] { uiDispatchMsg(message(nullptr, WM_DEVICECHANGE, DBT_DEVNODES_CHANGED, 0)); });
        }
        app->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* receiver, QEvent* event) override
    {
        QWindow* window = applicationWindow(receiver);
        if (!window)
            return false;
        // A window with a procedure takes every key itself, as it would on a host without
        // application shortcuts (the player's own come from the key messages): taking the
        // override spares each press the lookup in Qt's shortcut map.
        if (event->type() == QEvent::ShortcutOverride && uiHasWindowProc(hwndOf(window))) {
            event->accept();
            return true;
        }
        std::vector<UiMsg> messages = uiTranslateEvent(window, event);
        bool handled = false;
        for (const UiMsg& msg : messages) {
            bool taken = false;
            if (uiDispatchMsg(msg))
                taken = true; // consumed: neither the window nor the rest of the messages see it
            else
                handled = uiCallWindowProc(msg) || handled;
            if (msg.message == WM_DROPFILES && !(handled || taken))
                uiDragFinish(static_cast<UiDrop>(msg.wParam));
            if (taken)
                return true;
        }
        // A drag a window took for its files is not offered to the top-level window's own
        // drag handling, which would refuse it.
        if (event->type() == QEvent::DragEnter || event->type() == QEvent::DragMove)
            return static_cast<QDropEvent*>(event)->isAccepted();
        return handled;
    }

private:
    void onFocusWindowChanged(QWindow* focus)
    {
        UiHwnd top = hwndOf(topLevelOf(focus));
        if (top == g_activeTopLevel)
            return;
        if (g_activeTopLevel) {
            UiMsg off = message(nullptr, WM_ACTIVATE, WA_INACTIVE, static_cast<intptr_t>(top));
            off.hwnd = g_activeTopLevel;
            uiDispatchMsg(off);
        }
        UiHwnd previous = g_activeTopLevel;
        g_activeTopLevel = top;
        if (top) {
            UiMsg on = message(nullptr, WM_ACTIVATE, WA_ACTIVE, static_cast<intptr_t>(previous));
            on.hwnd = top;
            uiDispatchMsg(on);
        }
    }

    void onApplicationState(Qt::ApplicationState state)
    {
        bool active = state == Qt::ApplicationActive;
        for (QWindow* window : QGuiApplication::topLevelWindows())
            if (window->handle())
                uiDispatchMsg(message(window, WM_ACTIVATEAPP, active ? 1 : 0, 0));
    }
};

} // namespace

std::vector<UiMsg> uiTranslateEvent(QWindow* window, QEvent* event)
{
    std::vector<UiMsg> out;
    if (!window)
        return out;
    switch (event->type()) {
    case QEvent::Enter:
        g_lastPointer = static_cast<QEnterEvent*>(event)->screenPos();
        break;
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
        translateKey(window, static_cast<QKeyEvent*>(event), out);
        break;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
        translateMouse(window, static_cast<QMouseEvent*>(event), out);
        break;
    case QEvent::Wheel:
        translateWheel(window, static_cast<QWheelEvent*>(event), out);
        break;
    case QEvent::FocusIn:
        out.push_back(message(window, WM_SETFOCUS, 0, 0));
        break;
    case QEvent::FocusOut:
        out.push_back(message(window, WM_KILLFOCUS, 0, 0));
        break;
    // A modal window disables the windows it blocks, as Windows disables a dialog's owner: the
    // moment it shows and until it hides, whatever the window system does with the focus.
    case QEvent::WindowBlocked:
        out.push_back(message(window, WM_ENABLE, 0, 0));
        break;
    case QEvent::WindowUnblocked:
        out.push_back(message(window, WM_ENABLE, 1, 0));
        break;
    case QEvent::Resize:
        translateResize(window, static_cast<QResizeEvent*>(event), out);
        break;
    case QEvent::InputMethod:
        translateInputMethod(window, static_cast<QInputMethodEvent*>(event), out);
        break;
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::Drop:
        translateDrag(window, static_cast<QDropEvent*>(event), out);
        break;
    default:
        break;
    }
    return out;
}

std::u16string uiImeGetCompositionString(UiHwnd window, uint32_t selector)
{
    if (window != g_ime.window)
        return {};
    if (selector == GCS_COMPSTR)
        return g_ime.composition;
    if (selector == GCS_RESULTSTR)
        return g_ime.result;
    return {};
}

bool uiDispatchMsg(const UiMsg& msg)
{
    QAbstractEventDispatcher* dispatcher
        = QAbstractEventDispatcher::instance(QCoreApplication::instance()->thread());
    if (!dispatcher)
        return false;
    UiMsg copy = msg;
    long result = 0;
    return dispatcher->filterNativeEvent(kUiMsgEventType, &copy, &result);
}

void uiInstallMsgTranslator()
{
    static UiMsgTranslator* translator = nullptr;
    if (!translator)
        translator = new UiMsgTranslator();
}
