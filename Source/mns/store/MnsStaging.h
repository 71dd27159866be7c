// Events files on their way into the store: written under a temporary name that the start's
// sweep of dead writers' files removes (so a kill before the index names them leaves nothing a
// later start keeps), put in place just before the index write, and taken back when it fails.
#pragma once

#include <QString>

#include <string>

#include "mns/store/MnsModel.h"

// One macro's events file from its write to the index write. Used by one thread at a time: the
// worker writes it, the GUI thread places, settles or takes it back.
struct MnsStagedEvents {
    std::string staged; // the written file under its temporary name; "" once placed or dropped
    std::string placed; // once placed: the events file of name
    std::string kept; // once placed: the file it replaced, under a temporary name ("" when none)
};

// Writes the macro's events under a temporary name in the macro folder (any thread): 0, -1
// (logged) or -2 (logged, nothing written) as mnsSaveMacroEventsFile; name only names the
// events in the log.
int mnsStageMacroEvents(const MnsMacro& macro, const QString& name, MnsStagedEvents* out);
// Puts the staged file in place as the events file of name (a safe macro name), the file it
// replaces kept aside under a temporary name. 0, or -1 (logged) with the folder as it was.
int mnsPlaceStagedEvents(MnsStagedEvents& events, const QString& name);
// The index took the change: the replaced file goes.
void mnsSettleStagedEvents(MnsStagedEvents& events);
// The index did not take the change (or the events are not wanted): a placed file goes and the
// one it replaced comes back; a file not placed goes.
void mnsTakeBackStagedEvents(MnsStagedEvents& events);
