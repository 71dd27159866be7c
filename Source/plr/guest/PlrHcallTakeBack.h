// Settings the guest took but the configuration file did not: the guest is given back the
// file's value, with the request that asked it for the change, so that what it runs is what
// the file holds. The guest answers that request as any other; its answer changes nothing.
#pragma once

#include <QString>

enum class PlrTakeBack {
    Locale,
    Adb,
};

// Any thread: queues the request (sent by the guest-call worker).
void plrTakeBackLocale(const QString& locale);
void plrTakeBackAdb(bool enable);
// The guest's answer of that kind is the one to a take-back (counted off): the guest answers
// in the order it was asked. Guest-call worker.
bool plrTakeBackAnswered(PlrTakeBack kind);
