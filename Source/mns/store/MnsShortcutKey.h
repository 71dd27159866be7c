// Macro shortcuts as keys: the key a shortcut's text names, and when two shortcuts are one.
#pragma once

#include <QString>

// The key index a shortcut plays on, as the key dispatcher finds it (the language's key name,
// else the canonical one): -1 for an empty shortcut, 0 for a text that names no key. GUI thread:
// the key names follow the language.
int mnsShortcutKeyIndex(const QString& shortcut);
// Whether two shortcuts are one: the same text, or two texts of the same key. An empty shortcut
// is none and is never the same as another. Every check that a shortcut is free compares so.
bool mnsSameShortcut(const QString& a, const QString& b);
