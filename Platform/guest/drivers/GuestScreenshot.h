// The guest's screenshot: a PNG picture of its display, saved in the folder it shares with the
// host, as the guest's system does when the host asks for one.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "GuestSim.h"

// The size of the simulated display, in pixels.
constexpr uint32_t kGuestScreenWidth = 1280;
constexpr uint32_t kGuestScreenHeight = 720;

// The display as a PNG: colour bars with a disc at every touch that is down.
std::vector<uint8_t> guestScreenshotPng(const GuestSim::InputShown& input);
// Writes the picture into folder as "Screenshot_<date>-<time>-<ms>.png" (wall clock): 0 and the
// file name, or an XERR code (no folder shared, not writable).
int guestSaveScreenshot(const std::string& folder, const GuestSim::InputShown& input, std::string* name);
