// What the key-mapping windows tell the user: the words for a change that did not reach its file,
// with the reason, and how long a message stays to be read.
#include <QCoreApplication>

#include <algorithm>

#include "kmm/Kmm.h"
#include "xpl/Xerr.h"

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

int kmmToastDurationMs(const QString& text)
{
    const qint64 wanted = kFadesMs + kNoticeMs + qint64(kPerCharacterMs) * text.trimmed().size();
    return static_cast<int>(std::clamp<qint64>(wanted, kFloorMs, kCapMs));
}

QString kmmNotSavedText(int err)
{
    switch (err) {
    case XERR_ACCES:
    case XERR_PERM:
    case XERR_ROFS:
        return QCoreApplication::translate(
            "KmmEditor", "Your changes could not be saved: the folder cannot be written.");
    case XERR_NOSPC:
    case XERR_DQUOT:
        return QCoreApplication::translate("KmmEditor", "Your changes could not be saved: the disk is full.");
    case XERR_FBIG:
        return QCoreApplication::translate(
            "KmmEditor", "Your changes could not be saved: the game controls would be too large to load.");
    default:
        return QCoreApplication::translate("KmmEditor", "Your changes could not be saved.");
    }
}
