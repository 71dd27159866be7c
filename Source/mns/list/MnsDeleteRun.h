// The delete of a macro as long work: the merged macros that run it are flattened from a copy of
// the list on the long-work thread; the GUI thread then makes them plain macros over their new
// events files, deletes the macro and writes the index once.
#pragma once

#include <QString>

// Queues the delete of the macro of that name (GUI thread); a macro no merged macro runs is
// deleted as soon as its turn comes. The delete is refused and nothing changes when a merged
// macro that runs it cannot become a plain one (told with that macro's name), when a flattened
// run or the index cannot be written or the macros that run it changed meanwhile (told as a
// change not saved), or when the settings file does not take the start-up macro's change.
void mnsDeleteInBackground(const QString& name);
