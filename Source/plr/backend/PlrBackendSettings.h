// What the guest, graphics and device-settings slots of the player backend share with the
// guest's completion handlers.
#pragma once

#include <QByteArray>

// The cloud's answer to the device-profile list, handed to the open Device settings page
// ("fSetDeviceProfile" with the body, or "fDeviceProfileReceiveFailed"). Any thread: the page
// is looked up and called on the GUI thread; nothing happens while it is not open.
void plrOnDeviceProfileListReply(int status, const QByteArray& body);
