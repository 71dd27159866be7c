// Unify of a merged macro as long work: its merged run is flattened from a copy of the list and
// written under a temporary name on the long-work thread; the GUI thread then makes it a plain
// macro in the list, puts the events file in place and writes the index.
#pragma once

#include <QString>

// Queues the unify of the merged macro of that name (GUI thread); its end is told ("Macro unified
// successfully", or why not). A macro whose steps or settings changed meanwhile is not unified
// (told as a change not saved).
void mnsUnifyInBackground(const QString& name);
