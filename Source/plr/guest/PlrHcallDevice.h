// The device settings the guest must take before the file holds them: the device profile (with
// its network provider) and root access. The player, not the settings window, holds each request
// until the guest answers, so a late answer lands on what was asked whether or not the window
// is still open, and only the request's own keys are stored or given back.
#pragma once

#include <string>

// The Device page's choice: stored once the guest took it. Any thread; the request is queued.
void plrAskDeviceProfile(const std::string& profile, const std::string& carrier);
void plrAskRootAccess(bool enable);
// A game rule's profile the file already holds: a refusal gives the file back formerProfile,
// which the guest still runs. Any thread.
void plrAskRuleDeviceProfile(
    const std::string& profile, const std::string& carrier, const std::string& formerProfile);

// The guest's answers, in the order it was asked (guest-call worker): the accepted choice is
// stored alone (a file that does not take it gives the guest the stored value back), a refused
// rule's profile is taken back out of the file, and the user is told on the Device page when it
// is open, else in the player window. The launcher hears of the instance's configuration only
// when the file changed.
void plrOnDeviceProfileAnswered(int status);
void plrOnRootAccessAnswered(int status);

// Forgets every request waiting for its answer, as a guest that starts afresh would. Tests only.
void plrForgetDeviceRequests();
