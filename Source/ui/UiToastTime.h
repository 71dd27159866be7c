// How long a toast shows its text: long enough to notice and read it, whatever window shows it.
#pragma once

#include <QString>

// The toast's whole time on screen in milliseconds, its fade in and out (0.3 s each) included: a
// second to notice it and a slow reader's pace for each character, from 2 s up to 12 s. Blanks
// round the text are not read. Any thread.
int uiToastDurationMs(const QString& text);
