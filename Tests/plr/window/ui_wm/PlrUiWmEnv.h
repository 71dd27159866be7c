// What the window-manager tests share: pictures of the screen as the X server shows it (every
// window, native child windows included), and real input.
#pragma once

#include <QImage>
#include <QPoint>
#include <QRect>
#include <QStringList>

class QObject;
class QQuickItem;
class QWindow;

namespace plrwm
{

// The screen's picture of rect (global coordinates), as the X server composes it.
QImage grabScreen(const QRect& rect);

// The screen's picture of rect once it is at rest: every exposed window of the program swapped
// a frame since the last grab, and two grabs in a row are alike (the window manager places and
// draws its frames on its own time and tells this client nothing). A null image when it did not
// come to rest within the hang bound.
QImage stillScreen(const QRect& rect);

// A visible top-level window of the application with that object name, or null.
QWindow* topLevelWindow(const char* objectName);

// The global rectangle of an item.
QRect globalRect(const QQuickItem* item);

// Real pointer input through the X server: a move, then clicks of button 1 at a global point.
void click(QPoint point, int count = 1);
void moveTo(QPoint point);
// A real key press and release (an xdotool key name) into the window that has the focus.
void key(const QString& name);

// Compares a picture with Tests/fixtures/plrui/<name>.png as the window tests do; empty when
// they match, else why.
QString matches(const QImage& picture, const QString& name);

} // namespace plrwm
