// The macro subsystem as the player core and the front end call it.
#pragma once

#include <cstdint>
#include <string>

class QQuickWindow;

// Starts the macro subsystem; main does not test the result.
int mnsInit(const std::string& instanceName, QQuickWindow* mainWindow);

// The macro taps on the road of host input: each hands the event to the input mapper first
// (whose result is not used). Recording and mirroring to other instances come with macros.
void mnsHandleKey(int code, bool down);
// A mouse message at window pixels, also given as percent of the window (what a recording
// keeps).
void mnsHandleMouse(int message, int x, int y, float xPercent, float yPercent, int wheel);
void mnsHandleImeText(const std::string& text);
// A real pad's analog values changed while its buttons did not: recorded while recording.
void mnsRecordGamepadAnalog(uint32_t packetNumber, uint16_t buttons, uint8_t leftTrigger, uint8_t rightTrigger,
                            int16_t leftX, int16_t leftY, int16_t rightX, int16_t rightY);

// Test seam: sees every tap before the input mapper does; null removes it. Set it while no
// input arrives (between tests).
struct MnsTapObserver {
    virtual ~MnsTapObserver() = default;
    virtual void key(int code, bool down) {}
    virtual void mouse(int message, int x, int y, float xPercent, float yPercent, int wheel) {}
    virtual void imeText(const std::string& text) {}
};
void mnsSetTapObserver(MnsTapObserver* observer);

// Pauses or resumes the synchronisation of other instances' input (nothing to do until the
// macro layer mirrors input).
void mnsSyncPauseResume();
