// What the key-mapping windows tell the user: the words for a change that did not reach its file,
// with the reason, and for a file or an action refused at a limit of the files' readers.
#include <QCoreApplication>

#include "imap/Imap.h"
#include "imap/load/ImapLoad.h"
#include "kmm/Kmm.h"
#include "xpl/Xerr.h"

namespace
{

// Turns error codes and the verdicts of the file reader into translated sentences. A refused save
// goes through kmmRefusedText, which falls back on kmmNotSavedText, and a refused import has its
// own wording. Both share the helpers for counts past a limit. No state is kept, and nothing is
// shown here: callers get the text, and an empty one means there is nothing to tell.
QString schemeName(const ImapCfgVerdict& refusal)
{
    return QString::fromStdString(refusal.schemeName);
}

// A count past its limit told: text (marked for translation) takes the scheme's name first where
// a scheme's controls are counted, then the count and the limit.
QString countPastLimit(const char* text, const ImapCfgVerdict& refusal)
{
    // The text arrives in a variable, where the translation tools cannot see it. Callers therefore
    // mark the literal with QT_TRANSLATE_NOOP, in the same "KmmEditor" context that is looked up
    // here.
    const QString translated = QCoreApplication::translate("KmmEditor", text);
    // Each arg call fills the lowest number still open, so the order of the calls must follow %1,
    // %2 and %3 in the text.
    if (refusal.refusal == ImapCfgRefusal::TooManyControls)
        return translated.arg(schemeName(refusal)).arg(refusal.count).arg(kImapMaxControlsPerScheme);
    // Every other refusal is treated as a count of schemes and needs a text with just two places.
    return translated.arg(refusal.count).arg(kImapMaxSchemesPerFile);
}

// Megabytes with one decimal, as a size is shown.
QString megabytes(double bytes)
{
    // Divides by 1048576 as a double, so the fraction survives: 1572864 bytes give "1.5".
    return QString::number(bytes / double(1 << 20), 'f', 1);
}

} // namespace

// Groups the codes by what the user can do about them.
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
    // Also the answer that kmmRefusedText borrows for the refusals it has no words for.
    case XERR_FBIG:
        return QCoreApplication::translate(
            "KmmEditor", "Your changes could not be saved: the game controls would be too large to load.");
    // Any other code still gets a sentence, only without a reason.
    default:
        return QCoreApplication::translate("KmmEditor", "Your changes could not be saved.");
    }
}

// For changes made in the app. It returns a failure text even for a verdict of None, so callers
// must check for a refusal first, as kmmMergeRefusedText does.
QString kmmRefusedText(const ImapCfgVerdict& refusal)
{
    switch (refusal.refusal) {
    case ImapCfgRefusal::TooManySchemes:
        return countPastLimit(
            QT_TRANSLATE_NOOP("KmmEditor",
                "Your changes could not be saved: there would be %1 control schemes, and at "
                "most %2 can be loaded."),
            refusal);
    case ImapCfgRefusal::TooManyControls:
        return countPastLimit(
            QT_TRANSLATE_NOOP("KmmEditor",
                "Your changes could not be saved: the scheme \"%1\" would hold %2 controls, and "
                "at most %3 can be loaded."),
            refusal);
    case ImapCfgRefusal::ControlRefused:
        // The verdict counts controls from 0 and the user from 1, so index 0 is shown as control
        // 1.
        return QCoreApplication::translate(
            "KmmEditor", "Your changes could not be saved: control %1 of the scheme \"%2\" cannot be loaded.")
            .arg(refusal.control + 1)
            .arg(schemeName(refusal));
    default:
        return kmmNotSavedText(XERR_FBIG);
    }
}

// Unlike kmmRefusedText, this accepts a verdict without a refusal and answers it with an empty
// text.
QString kmmImportRefusedText(const ImapCfgVerdict& refusal)
{
    switch (refusal.refusal) {
    case ImapCfgRefusal::None:
        return {};
    // For this refusal count holds bytes, not schemes or controls.
    case ImapCfgRefusal::TooLarge:
        return QCoreApplication::translate(
            "KmmEditor", "This file cannot be imported: it is %1 MB, and at most %2 MB can be loaded.")
            .arg(megabytes(double(refusal.count)))
            .arg(megabytes(double(kImapMaxCfgBytes)));
    case ImapCfgRefusal::TooManySchemes:
        return countPastLimit(
            QT_TRANSLATE_NOOP("KmmEditor",
                "This file cannot be imported: it holds %1 control schemes, and at most %2 can "
                "be loaded."),
            refusal);
    case ImapCfgRefusal::TooManyControls:
        return countPastLimit(
            QT_TRANSLATE_NOOP("KmmEditor",
                "This file cannot be imported: its scheme \"%1\" holds %2 controls, and at most "
                "%3 can be loaded."),
            refusal);
    case ImapCfgRefusal::TooComplex:
        return QCoreApplication::translate(
            "KmmEditor", "This file cannot be imported: it holds more than the game controls can load.");
    case ImapCfgRefusal::ControlRefused:
        return QCoreApplication::translate(
            "KmmEditor", "This file cannot be imported: control %1 of its scheme \"%2\" cannot be loaded.")
            .arg(refusal.control + 1)
            .arg(schemeName(refusal));
    // Both leave the switch for the text at the end. With no default label, the compiler can warn
    // when a new refusal is not handled here.
    case ImapCfgRefusal::NotJson:
    case ImapCfgRefusal::NotCfg:
        break;
    }
    return QCoreApplication::translate(
        "KmmEditor", "This file cannot be imported: it holds no game controls.");
}

// schemes is the total an import would lead to; it is ignored when importing is false.
QString kmmTooManySchemesText(size_t schemes, bool importing)
{
    if (!importing)
        return QCoreApplication::translate("KmmEditor",
            "The game controls of an app can hold at most %1 control schemes. Delete one before you add "
            "another.")
            .arg(kImapMaxSchemesPerFile);
    return QCoreApplication::translate("KmmEditor",
        "The game controls of an app can hold at most %1 control schemes: importing these would make %2. "
        "Tick fewer, or delete schemes first.")
        .arg(kImapMaxSchemesPerFile)
        .arg(schemes);
}

QString kmmTooManyControlsText()
{
    return QCoreApplication::translate(
        "KmmEditor", "A scheme can hold at most %1 controls. Delete one before you add another.")
        .arg(kImapMaxControlsPerScheme);
}

// Empty when the merge was not refused, so the caller can test the text itself.
QString kmmMergeRefusedText(const ImapCfgVerdict& refusal)
{
    if (!refusal.refused())
        return {};
    // The limit the editor names when a scheme would pass it: the user makes room the same way.
    if (refusal.refusal == ImapCfgRefusal::TooManySchemes)
        return kmmTooManySchemesText(refusal.count, false);
    return kmmRefusedText(refusal);
}
