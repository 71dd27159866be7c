// The order in which the stores of the game controls land: the editor's Save, Reset and import, a
// scheme or a sensitivity chosen in the game-controls popup, the cloud's merge.
//
// Each store takes its place when it is asked for (on the thread that asks: the GUI thread for
// the user's actions, so the places follow the order the user acted in) and runs once every
// earlier place ended. Nothing else then writes the package's file or makes a configuration
// active between a store's check of the active generation, its write and its activation, and
// the later action lands last, in the file and in the game alike.
//
// Two instances of one data folder share the package's files: a turn's work runs holding the
// files' lock between processes (KmmFilesLock.h), after the active configuration was brought to
// what the files hold now (another instance may have stored since it was read: kmmSyncActiveInTurn),
// so each store decides on the files as they are and lands on them by what it changes.
//
// Lock order: a turn, then the files' lock, then imapLock; a turn never waits with imapLock held.
// A turn waits only for earlier stores, whose work is the files and the engine lock. The work run
// in a turn never takes another place and waits for it; kmmStoreNow called inside a turn runs its
// work there, as part of it.
#pragma once

#include <cstdint>
#include <functional>

// A place in the order (any thread).
uint64_t kmmStoreTakePlace();
// Waits until every place before `place` ended, runs work on the calling thread, then ends the
// place. Every place taken must be run, or later ones wait for good.
void kmmStoreRunInTurn(uint64_t place, const std::function<void()>& work);
// Takes a place now, then runs work in its turn on a new thread named thread (at most 15
// characters, a literal) that nobody joins (kmmEditorRunOffGui). Any thread.
void kmmStoreQueue(const char* thread, std::function<void()> work);
// Takes a place and runs work in its turn on the calling thread (inside a turn: at once).
void kmmStoreNow(const std::function<void()>& work);
