// Macro shortcuts compared as the keys they play on.
#include "mns/store/MnsShortcutKey.h"

#include "ui/Ui.h"

int mnsShortcutKeyIndex(const QString& shortcut)
{
    // An empty shortcut is no key: it must never match the "Undefined" index 0.
    return shortcut.isEmpty() ? -1 : int(uiGetKeyIndex(shortcut.toStdString()));
}

bool mnsSameShortcut(const QString& a, const QString& b)
{
    if (a.isEmpty() || b.isEmpty())
        return false;
    if (a == b)
        return true;
    const int key = mnsShortcutKeyIndex(a);
    return key > 0 && key == mnsShortcutKeyIndex(b);
}
