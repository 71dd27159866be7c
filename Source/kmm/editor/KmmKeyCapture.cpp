// Key capture for the editor: the keyboard keys and gamepad buttons held while it listens, as
// key combinations, and the gamepad connection state.
#include <QMetaObject>
#include <QObject>
#include <QStringList>
#include <QVariant>

#include <algorithm>
#include <vector>

#include "imap/Imap.h"
#include "kmm/Kmm.h"
#include "kmm/KmmSeams.h"
#include "kmm/KmmState.h"
#include "xpl/Xlog.h"

XLOG_MODULE(XLOG_MOD_KMM);

namespace
{

// UI key indices that never become part of a combination.
constexpr int kKeyUndefined = 0;
constexpr int kKeyEsc = 14;
const QString kJoin = QStringLiteral(" + ");

// GUI thread only.
bool g_editing = false;
std::vector<int> g_pressedKeys;
// Engine thread, under imapLock.
std::vector<QString> g_pressedGamepadKeys;

// "" for none, the one name, or the last two joined (the earlier first).
QString comboOf(const QStringList& names)
{
    if (names.size() < 2)
        return names.isEmpty() ? QString() : names.front();
    return names[names.size() - 2] + kJoin + names.back();
}

template <typename T> void eraseFirst(std::vector<T>& list, const T& value)
{
    const auto it = std::find(list.begin(), list.end(), value);
    if (it != list.end())
        list.erase(it);
}

} // namespace

void kmmKeyCaptureReset()
{
    g_editing = false;
    g_pressedKeys.clear();
    imapLock();
    g_pressedGamepadKeys.clear();
    imapUnlock();
}

void kmmSetEditing(bool editing)
{
    g_editing = editing;
}

bool kmmOnKeyDown(int keyIndex, bool repeat, bool ctrl, bool alt, bool shift, bool win)
{
    if (!g_editing)
        return false;
    if (std::find(g_pressedKeys.begin(), g_pressedKeys.end(), keyIndex) != g_pressedKeys.end())
        return false;
    // A held modifier is a key of the list itself; only the Windows key keeps a press out.
    if (keyIndex == kKeyUndefined || keyIndex == kKeyEsc || win)
        return false;
    g_pressedKeys.push_back(keyIndex);
    return false;
}

bool kmmOnKeyUp(int keyIndex)
{
    if (g_editing)
        eraseFirst(g_pressedKeys, keyIndex);
    return false;
}

void kmmClearPressedKeys()
{
    g_pressedKeys.clear();
}

QString kmmGetCurrentCombo()
{
    QStringList names;
    for (int index : g_pressedKeys)
        names.push_back(QString::fromStdString(kmmKeyName(index)));
    return comboOf(names);
}

QString kmmLastKeyOf(const QString& combo)
{
    const QStringList keys = combo.split(QLatin1Char('+'), Qt::SkipEmptyParts);
    return keys.isEmpty() ? QString() : keys.back().trimmed();
}

void kmmOnGamepadKey(const std::string& name, int pressed)
{
    if (name == "GamepadStart" || name == "GamepadBack")
        return;
    const QString button = QString::fromStdString(name);
    QStringList held;
    {
        imapLock();
        const auto it = std::find(g_pressedGamepadKeys.begin(), g_pressedGamepadKeys.end(), button);
        const bool known = it != g_pressedGamepadKeys.end();
        if (known && pressed == 0) {
            g_pressedGamepadKeys.erase(it);
            imapUnlock();
            return;
        }
        if (!known && pressed == 1)
            g_pressedGamepadKeys.push_back(button);
        held = QStringList(g_pressedGamepadKeys.begin(), g_pressedGamepadKeys.end());
        imapUnlock();
    }
    if (!held.isEmpty())
        kmmReportGamepadCombo(comboOf(held));
}

void kmmOnGamepadConnectionChanged(bool connected)
{
    if (connected != kmmGamepadConnected.load() && !connected) {
        // The side bar goes back to keyboard controls; the call runs on the GUI thread.
        QObject* root = kmmGetRootObject();
        if (QObject* sidebar = root ? root->findChild<QObject*>(QStringLiteral("sidebar")) : nullptr) {
            QMetaObject::invokeMethod(
                sidebar, "fToggleGamepadControlsState", Qt::AutoConnection, Q_ARG(QVariant, QVariant(false)));
        }
    }
    kmmGamepadConnected = connected;
}
