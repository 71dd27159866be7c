// How long a toast shows its text.
#include "ui/UiToastTime.h"

#include <algorithm>

namespace
{

// A toast's fade in and fade out (UiToast's fadeDuration, twice).
constexpr int kFadesMs = 600;
// Time to notice the message, and to read each character at a slow reader's pace (about 14
// characters a second).
constexpr int kNoticeMs = 1000;
constexpr int kPerCharacterMs = 70;
// A word or two still stays two seconds; a long translation does not hold the screen for long.
constexpr int kFloorMs = 2000;
constexpr int kCapMs = 12000;

} // namespace

int uiToastDurationMs(const QString& text)
{
    const qint64 wanted = kFadesMs + kNoticeMs + qint64(kPerCharacterMs) * text.trimmed().size();
    return static_cast<int>(std::clamp<qint64>(wanted, kFloorMs, kCapMs));
}
