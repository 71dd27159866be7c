// What the guest, graphics and device-settings slots of the player backend share with the
// guest's completion handlers.
#pragma once

#include <QByteArray>

// The guest's answer to the last adb-access request: on success (0) the value asked is stored
// in "wyr.enable_adb_access" and committed; otherwise the configuration is left alone. Any thread.
void plrOnAdbAccessAnswered(int status);

// The cloud's answer to the device-profile list, handed to the open Device settings page
// ("fSetDeviceProfile" with the body, or "fDeviceProfileReceiveFailed"). Any thread: the page
// is looked up and called on the GUI thread; nothing happens while it is not open.
void plrOnDeviceProfileListReply(int status, const QByteArray& body);
