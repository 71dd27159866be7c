// What the key-mapping whole-process tests share: xdotool on the private display, the player's
// windows as the X server shows them, the player's log after a point and the guest's input
// records.
#pragma once

#include <QImage>
#include <QRect>
#include <QString>
#include <QStringList>

#include <chrono>
#include <cstdint>
#include <functional>
#include <string>

#include "E2eHarness.h"

namespace kmme2e
{

using e2e::xdotool;
// The program's X server that the players show on.
const zqtest::Xvfb& desktop();
// The first visible window of that title, once the X server shows one; "" after the hang bound.
QString visibleWindow(const QString& name);
// Whether a window of that title is visible now.
bool isVisible(const QString& name);
// Looks at the X server's window state until the condition holds; false after the limit.
bool waitForWindowState(
    const std::function<bool()>& condition, std::chrono::milliseconds limit = zqtest::hangBound());
// Waits until no window of that title is visible; false after the limit.
bool waitUntilHidden(const QString& name, std::chrono::milliseconds limit = zqtest::hangBound());
QRect geometry(const QString& window);
// The screen as the X server shows it (the root window), once holds(it) is true; a null picture
// after the limit.
QImage screenWhen(
    const std::function<bool(const QImage&)>& holds, std::chrono::milliseconds limit = zqtest::hangBound());
// Whether the guest's picture shows in area: its yellow colour bar.
bool gameShown(const QImage& screen, const QRect& area);
void move(const QPoint& at);

// Where the player's log ends now: a mark for the lines an action makes.
size_t logMark(const e2e::PlayerEnv& env);
// The position just past the first line at or after from that holds text, once the player logged
// it; npos after the limit.
size_t waitForLogAfter(const e2e::PlayerEnv& env, size_t from, const std::string& text,
    std::chrono::milliseconds limit = zqtest::hangBound());

} // namespace kmme2e
