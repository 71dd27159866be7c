// What the file-exchange tests share: a main window whose QML functions record their calls,
// the shared folder, and the guest's view of host-to-guest messages.
#pragma once

#include <QQuickWindow>
#include <QStringList>

#include <cstdint>

#include "common/HangBound.h"
#include <string>
#include <vector>

namespace plrfilestest
{

// A main window published in the player context for the fixture's life; its QML functions
// record their calls as "name(arguments)".
class MainWindowFixture
{
public:
    MainWindowFixture();
    ~MainWindowFixture();
    QQuickWindow* window() const { return window_; }
    QStringList qmlCalls() const;
    // Waits (processing events) until a call starting with prefix was recorded.
    bool waitForCall(const QString& prefix, int limitMs = zqtest::hangBoundMs()) const;

private:
    QQuickWindow* window_ = nullptr;
};

// The shared folder as the player sees it (created when missing), and its entries' names.
std::string sharedFolder();
std::vector<std::string> sharedEntries();
// Removes everything from the shared folder.
void clearSharedFolder();

// A host-to-guest message: its opcode and its first string argument (when it has one).
struct GuestMessage {
    uint32_t opcode = 0;
    std::string text;
};
GuestMessage decodeGuestMessage(const std::vector<uint8_t>& bytes);

} // namespace plrfilestest
