// Calls of the main window's QML functions from native code: on the window or a named child,
// from any thread, through a seam tests replace to record them.
#pragma once

#include <QVariantList>

#include <functional>

class QObject;

// Test seam: where the front end's calls of QML functions on the main window go (null: queued
// calls on the main window when there is one). Called on the caller's thread; a call on a child
// of the window (plrCallMainWindowChild) arrives as "<child>.<function>".
using PlrQmlCall = std::function<void(const char* function, const QVariantList& args)>;
void plrSetQmlCallSink(PlrQmlCall sink);

// Calls a QML function by name on the main window (or on its child named child); nothing when
// the window or the child does not exist. Any thread: queued unless on the GUI thread (or
// handed to the sink, on the caller's thread).
void plrCallMainWindow(const char* function, const QVariantList& args = {});
void plrCallMainWindowChild(const char* child, const char* function, const QVariantList& args = {});
// The main window's child QML object with that object name; null when none.
QObject* plrFindMainWindowChild(const char* objectName);
// The main window as a QObject (QML functions and properties); null before bring-up.
QObject* plrMainWindowObject();
// Calls the QML function of target with up to four arguments, now; null target: nothing. GUI thread.
void plrInvokeQml(QObject* target, const char* function, const QVariantList& args);
