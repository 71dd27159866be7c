// Committing a settings page's edits in one write, and telling a failed commit's kind and its words.
#include "ui/UiConfEdits.h"

#include <QCoreApplication>

#include <string>
#include <vector>

#include "conf/Conf.h"
#include "xpl/Xerr.h"
#include "xpl/Xlog.h"

// Carries a page's edits from a QVariantMap into the store, and turns a failure code into a kind
// and a sentence. uiCommitConfEdits lends its staging step to confCommitUnseenOrDrop, which runs
// it as part of the commit. The code that comes back can go to uiConfFailureOf, on which
// uiConfNotSavedText bases its wording.
XLOG_MODULE(XLOG_MOD_UI);

namespace
{

// Stages one edit with the setter of its property's type: 0, or the setter's refusal.
int stageEdit(const std::string& key, const QVariant& value)
{
    // The store's type decides, not the QVariant's: a JavaScript 4.0 for a CONF_TYPE_I32 key is
    // staged as 4.
    switch (confGetKeyType(key)) {
    case CONF_TYPE_BOOL:
        return confSetBool(key, value.toBool());
    case CONF_TYPE_I32:
        return confSetI32(key, value.toInt());
    case CONF_TYPE_I64:
        return confSetI64(key, value.toLongLong());
    case CONF_TYPE_LIST:
        return confSetListString(key, value.toString().toStdString());
    case CONF_TYPE_STRING:
        return confSetString(key, value.toString().toStdString());
    default:
        XLOGE("%s: %s names no writable property", __func__, key.c_str());
        return XERR_INVAL;
    }
}

} // namespace

int uiCommitConfEdits(const QVariantMap& edits)
{
    std::vector<std::string> keys;
    keys.reserve(size_t(edits.size()));
    for (auto edit = edits.constBegin(); edit != edits.constEnd(); ++edit)
        keys.push_back(edit.key().toStdString());
    // Nothing reads the page's values before the file holds them.
    const int err = confCommitUnseenOrDrop(keys, [&] {
        // Both loops walk the same unchanged map in key order, so keys[i] always belongs to the
        // current edit. The first refusal ends the staging and becomes the callback's result.
        size_t i = 0;
        for (auto edit = edits.constBegin(); edit != edits.constEnd(); ++edit, ++i)
            if (int refused = stageEdit(keys[i], edit.value()); refused != 0)
                return refused;
        return 0;
    });
    if (err != 0)
        XLOGE("%s: %zu settings not stored, err = %d", __func__, keys.size(), err);
    return err;
}

UiConfFailure uiConfFailureOf(int err)
{
    // An exceeded quota or file-size limit counts as a full disk, and a read-only file system as a
    // folder that cannot be written.
    switch (err) {
    case XERR_NOSPC:
    case XERR_DQUOT:
    case XERR_FBIG:
        return UiConfFailure::DiskFull;
    case XERR_ACCES:
    case XERR_PERM:
    case XERR_ROFS:
        return UiConfFailure::NotWritable;
    default:
        return UiConfFailure::Other;
    }
}

QString uiConfNotSavedText(int err)
{
    switch (uiConfFailureOf(err)) {
    case UiConfFailure::DiskFull:
        // The context and the English text together form the translation lookup key, so changing
        // either loses the existing translations.
        return QCoreApplication::translate("PlrSettingsPage",
            "Changes could not be saved: the disk is full. Free some space and try again.");
    case UiConfFailure::NotWritable:
        return QCoreApplication::translate(
            "PlrSettingsPage", "Changes could not be saved: the settings folder cannot be written to.");
    case UiConfFailure::Other:
        break;
    }
    return QCoreApplication::translate("PlrSettingsPage", "Changes could not be saved. Please try again.");
}
