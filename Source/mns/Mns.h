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
void mnsHandleMouse(int message, int x, int y, int wheel);
void mnsHandleImeText(const std::string& text);
// A real pad's analog values changed while its buttons did not: recorded while recording.
void mnsRecordGamepadAnalog(uint32_t packetNumber, uint16_t buttons, uint8_t leftTrigger, uint8_t rightTrigger,
                            int16_t leftX, int16_t leftY, int16_t rightX, int16_t rightY);
