// A merged macro flattened on the long-work thread from a copy of the list: its flattened run
// written under a temporary name and the record that run plays with. The GUI thread puts them in
// place only while the macro's row is still the one that was flattened.
#pragma once

#include <QJsonObject>
#include <QString>

#include "mns/store/MnsModel.h"
#include "mns/store/MnsStaging.h"

class MnsMacroViewModel;

struct MnsFlattenedCopy {
    enum Outcome {
        Done,
        NoMacro, // the copy has no row of that name
        TooLarge, // the run passes what a macro or its file may hold
        Unreadable, // a part cannot be read, or a step names no stored macro
        NotWritten, // the events could not be written
    };
    QString name;
    QJsonObject before; // the row's record (index form) as the copy holds it
    Outcome outcome = NoMacro;
    int err = 0; // NotWritten: the write's code (mnsStageMacroEvents)
    MnsStagedEvents events; // staged when Done
    MnsMacroInfo info; // when Done: the record as the flattened run plays it
};

// Flattens the merged macro of that name in the copy and stages its events (the long-work
// thread; the copy is read by no other thread meanwhile). who names the work in the log.
MnsFlattenedCopy mnsFlattenCopy(MnsMacroViewModel& copy, const QString& name, const char* who);
// Whether the list's row of the flattened macro is still the one that was flattened, its steps
// and its settings alike (GUI thread).
bool mnsStillAsFlattened(const MnsMacroViewModel& list, const MnsFlattenedCopy& flattened);
// The row takes the flattened record and is no longer a dependent of any macro (GUI thread; the
// row is there, mnsStillAsFlattened). The record it had is returned.
MnsMacroInfo mnsTakeFlattenedRecord(MnsMacroViewModel& list, MnsFlattenedCopy& flattened);
// Gives the row the record it had before mnsTakeFlattenedRecord (GUI thread).
void mnsGiveBackRecord(MnsMacroViewModel& list, MnsMacroInfo record);
// The index change that makes the flattened macro plain (record: its row now): it lands only on
// the merged macro that was flattened, its steps as they were flattened.
struct MnsIndexChange mnsFlattenedChange(const MnsFlattenedCopy& flattened, const MnsMacroInfo& record);
