// Touch slots and the touch records the engine sends to the guest: the 16-slot touch array, its
// batches and its conversion to the guest's range. Called with the engine lock held.
#pragma once

#include <cstdint>

// The lowest free slot 0-15, or -1 when all are held. Does not take the slot.
int ImapTPAlloc();
// Writes (x, y), percent of the guest screen, turned for the orientation and scaled to
// 0..0x7FFF (optionally snapped to the guest pixel grid). Slots outside 0-15 and points that
// are not finite are ignored; coordinates beyond the screen are held at its edge.
void ImapTPSet(int slot, double x, double y, bool snap);
// Lifts the slot (when not -1) and sets the caller's slot to -1.
void ImapTPFree(int* slot);
// Sends the array when it changed since the last send; inside a batch the send waits for the
// batch's end (or for a change that would otherwise hide one of a slot's states or change the
// order in which touches go down and up).
void ImapTPSend();
// A batch (a timer tick): the sends asked for inside it go out as one record at its end, each
// slot passing through the same states; any other record to the guest goes after the touches
// asked for before it. Nests.
void imapTPBeginBatch();
void imapTPEndBatch();
// Sends the touches a batch holds back, now.
void imapTPFlush();
// Sends the array when the guest was last sent another one (a hold of guest input ended).
void imapTPCatchUp();
// Forgets what was sent (engine start: the guest's slots count as lifted).
void imapTPResetSent();
// Lifts every slot in memory without sending.
void imapTPLiftAll();
// The guest value (0..0x7FFF) of a point in percent: the conversion ImapTPSet applies.
// False for a point that is not finite.
bool imapTPConvert(double x, double y, bool snap, int32_t* outX, int32_t* outY);
