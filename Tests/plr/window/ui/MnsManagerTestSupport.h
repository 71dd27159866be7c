// What the macro manager window tests share: a private macro folder with a few stored macros,
// the engine started on the player window, and finding and clicking the windows' items.
#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QQuickItem>
#include <QQuickWindow>
#include <QString>

#include <string>

#include "common/TestUtil.h"

namespace mnstest
{

// An index record of a plain macro (loop type 0 once, unless changed by the caller).
QJsonObject record(const QString& name, const QString& created, const QString& shortcut = "");
// Writes the index and a one-key events file for every plain record into folder, then starts
// the macro engine on that folder with the player window as its QML root (once per program;
// later calls reload the list).
void useMacros(const std::string& folder, const QJsonArray& records);

QQuickWindow* managerWindow();
// Opens the manager (closing an open one first) and waits until it shows; null when it does not.
QQuickWindow* openManager();
// The top-level window with that object name that shows now, or null.
QQuickWindow* shownWindow(const char* objectName);

QQuickItem* rowItem(const QString& macroName, const char* objectName);
// A left click in the middle of the item, in its window.
void click(QQuickItem* item);
// Types text into the window's focus item, then presses Return.
void typeAndEnter(QQuickWindow* window, const QString& text);
// The window's picture against the reference of that name (see plrtest::matchesReference).
QString pictureProblem(QQuickWindow* window, const char* name);

} // namespace mnstest
