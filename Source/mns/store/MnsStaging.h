// Events files on their way into the store. They are written into the macro folder's
// ".staging" folder under temporary names; placing one links it as the macro's events file (its
// staged name stays a second link to it) just before the index write, and once the index took
// the change the staged name goes. A placement over the events file of a macro it replaces
// first writes a note of the record the index is to take and keeps the replaced file as a
// second link beside the note: the index write decides which of the two files stays. A writer
// killed before that leaves a staged file the start finds (mnsSweepStaging): it removes the
// staged files of writers that are gone and every events file still linked to one that the
// index does not name, and of a replacement it puts the replaced file back only over the file
// that writer placed while the index holds the record as it was before; else what is in place
// (the writer's own store that landed, or a later one) stays.
#pragma once

#include <QJsonObject>
#include <QString>

#include <string>

#include "mns/store/MnsModel.h"

struct MnsIndexContent;

// One macro's events file from its write to the index write. Used by one thread at a time: the
// worker writes it, the GUI thread places, settles or takes it back.
struct MnsStagedEvents {
    std::string staged; // the written file under its temporary name; "" when none
    std::string placed; // once placed: the events file of the name
    std::string kept; // once placed: the file it replaced, as a second link ("" when none)
    std::string note; // with kept: the record the index is to take, for a start after a kill
};

// Writes the macro's events under a temporary name (any thread): 0, or (logged) a failure's code
// as mnsSaveMacroEventsFile gives it (-2: nothing written, too large); name only names the events
// in the log.
int mnsStageMacroEvents(const MnsMacro& macro, const QString& name, MnsStagedEvents* out);
// Makes the staged file the events file of name (a safe macro name), the file it replaces kept
// as a second link with a note of record, the record of name the index write that follows
// makes. 0, or -1 or the file system's code (logged) with the folder as it was.
int mnsPlaceStagedEvents(MnsStagedEvents& events, const QString& name, const QJsonObject& record);
// The index took the change: the staged and the replaced file's second names go, the note last.
void mnsSettleStagedEvents(MnsStagedEvents& events);
// The index did not take the change (or the events are not wanted): a placed file goes and the
// one it replaced comes back; the staged file goes. A replaced file that cannot come back stays
// with its note, and the placed file with its staged name, for the next start to put back.
void mnsTakeBackStagedEvents(MnsStagedEvents& events);

// Before an index write that drops the record of name: a second link of its events file in the
// staging folder, under a temporary name of this process. A writer killed between that write and
// the file's removal leaves the file named by no record but linked to a gone writer's staged
// file, which the start removes (mnsSweepStaging). "" when there is no events file, or the link
// could not be made (logged; such a kill then leaves the file behind).
std::string mnsLinkForRemoval(const QString& name);
// Once the index write was done or failed (and the events file removed or kept): the link goes.
void mnsDropRemovalLink(const std::string& link);

// The start's part (GUI thread, before the list is made): removes the staged files of writers
// that are gone, and each events file linked to one of them that the index does not name (a
// placement the index write never followed). Of a gone writer's replacement, what the index
// and the folder hold once the writer is known gone decide, under the index lock: the replaced
// file is put back only when the events file of the name is still the one that writer placed
// and the index holds the record of the name as it was before the writer's change; otherwise
// (the writer's index write landed, or another instance stored since) the replaced file goes.
// The number of events files removed or put back.
int mnsSweepStaging(const MnsIndexContent& index);
