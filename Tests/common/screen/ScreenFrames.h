// The screen looked at once per change the X server makes to it: every window's drawing and every
// change of the window tree wakes the look, so a test sees each picture a user could have seen
// while something happens, without a clock.
#pragma once

#include <QImage>

#include <chrono>
#include <functional>
#include <memory>

#include "common/HangBound.h"

namespace zqtest
{

// Watches every window of $DISPLAY (those made later too) on a connection of its own.
class ScreenFrames
{
public:
    ScreenFrames();
    ~ScreenFrames();
    ScreenFrames(const ScreenFrames&) = delete;
    ScreenFrames& operator=(const ScreenFrames&) = delete;

    // Whether the display opened and reports drawing (the DAMAGE extension).
    bool ok() const;
    // Hands look the screen (grabScreen) now and again after each change the X server reports,
    // until look returns true; false when the limit passes first. A change that happens while
    // look runs wakes the next look, so none slips between two looks.
    bool watch(const std::function<bool(const QImage&)>& look, std::chrono::milliseconds limit = hangBound());

private:
    struct State;
    std::unique_ptr<State> state_;
};

} // namespace zqtest
