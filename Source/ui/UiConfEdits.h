// A settings page's edits reach the configuration store in one action, its Save: until then the
// page holds them, so the game, the guest and the other windows read only what the file holds.
#pragma once

#include <QString>
#include <QVariantMap>

// Stages every edit (full key -> value of the property's type: a bool, a number, a text; a
// list as its joined text) and commits exactly those keys in one write. 0 once the file holds
// them, else the failure's code; then none of them stays staged (every getter reads the file's
// values) and nothing else staged was written. A key that names no property, or a value the
// file cannot hold, stages nothing and is that code.
int uiCommitConfEdits(const QVariantMap& edits);

// What a failed commit's code means for the user's message.
enum class UiConfFailure : int {
    Other = 0,
    DiskFull = 1, // no room (or no quota) left for the file
    NotWritable = 2, // the file's folder or file system refuses writes
};
UiConfFailure uiConfFailureOf(int err);
// What the user is told when the file did not take a change: why, where the code says it.
QString uiConfNotSavedText(int err);
