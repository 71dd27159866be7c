// Macro shortcuts (Alt+Shift+<key> plays or stops a macro), shortcut capture for the manager
// and the start-up macro.
#include <QCoreApplication>
#include <QPointer>
#include <QWindow>

#include "imap/Imap.h"
#include "mns/MnsState.h"
#include "mns/list/MnsMacroViewModel.h"
#include "mns/store/MnsShortcutKey.h"
#include "mns/store/MnsStore.h"
#include "ui/Ui.h"
#include "ui/dialogs/UiDialogModels.h"
#include "xpl/Xlog.h"

XLOG_MODULE(XLOG_MOD_MNS);

namespace
{

QObject* themeEntry(std::initializer_list<const char*> path)
{
    QObject* object = uiGetTheme();
    for (const char* name : path)
        object = object ? object->property(name).value<QObject*>() : nullptr;
    return object;
}

// The one "Cannot run multiple macros" dialog; it forgets itself when it closes.
void showMultipleMacrosDialog()
{
    MnsState& s = mnsState();
    if (s.multipleMacrosDialog)
        return;
    UiDialogWindow* dialog = uiCreateMessageDialog(UI_DIALOG_SIMPLE_NARROW,
        QCoreApplication::translate("MnsShortcut", "Cannot run multiple macros").toStdString(), "", "",
        QCoreApplication::translate("MnsShortcut", "Only a single macro can be played at a time")
            .toStdString(),
        "", qobject_cast<QWindow*>(s.qmlRoot.data()));
    if (!dialog) {
        XLOGE("%s: the dialog could not be made", __func__);
        return;
    }
    auto* button = new UiDialogButtonModel(dialog);
    button->setSize(themeEntry({ "buttons", "sizes", "medium" }));
    button->setColor(themeEntry({ "buttons", "colors", "accent" }));
    button->setText(QCoreApplication::translate("MnsShortcut", "Okay"));
    QPointer<UiDialogWindow> guard(dialog);
    QObject::connect(button, &UiDialogButtonModel::clicked, dialog, [guard] {
        if (guard)
            guard->close();
    });
    QObject::connect(dialog, &UiDialogWindow::closed, dialog, [guard] {
        mnsState().multipleMacrosDialog = nullptr;
        if (guard)
            guard->deleteLater();
    });
    dialog->buttonsList()->appendButton(button);
    s.multipleMacrosDialog = dialog;
    dialog->show();
}

} // namespace

bool mnsHandleShortcutKey(int keyIndex, bool ctrl, bool alt, bool shift)
{
    MnsState& s = mnsState();
    if (!s.shortcutsEnabled)
        return false;
    if (s.shortcutEditing) {
        s.capturedShortcutKey = uiGetKeyName(unsigned(keyIndex));
        return false;
    }
    if (!alt || !shift || keyIndex <= 0 || !s.macroList)
        return false;
    const MnsMacroViewModel& list = *s.macroList;
    int row = 0;
    while (row < list.count() && mnsShortcutKeyIndex(list.at(row).Shortcut) != keyIndex)
        ++row;
    if (row >= list.count())
        return false;
    // Typed into a modal window over the player: the keys are that window's, and nothing may
    // start or stop in the game under it.
    if (imapGuestInputHeld()) {
        XLOGI("%s: macro shortcut not taken while a modal window is open", __func__);
        return false;
    }
    std::string playing;
    {
        std::lock_guard lock(s.mutex);
        playing = s.recorderState == Playing ? s.playingName : std::string();
    }
    if (playing.empty()) {
        mnsInvokeQml("fCloseMacroManagerWindow");
        mnsPlayMacro(list.at(row).Name.toStdString());
        return true;
    }
    const int playingRow = list.indexOfMacro(QString::fromStdString(playing));
    if (playingRow < list.count() && mnsShortcutKeyIndex(list.at(playingRow).Shortcut) == keyIndex) {
        mnsInvokeQml("fStopMacro");
        return true;
    }
    showMultipleMacrosDialog();
    return true;
}

void mnsSetShortcutEditingMode(bool on)
{
    mnsState().shortcutEditing = on;
}

void mnsEnableShortcuts(bool on)
{
    mnsState().shortcutsEnabled = on;
}

std::string mnsGetShortcutKeyPressed()
{
    return mnsState().capturedShortcutKey;
}

void mnsPlayStartupMacro()
{
    const std::string name = mnsStartupMacro();
    if (name.empty())
        return;
    // The list lives on the GUI thread: the name is looked up there. Only the macro of that name
    // plays, the one the list marks; a name no stored macro has (a record the index refused, a
    // macro removed by hand) is told as a macro that cannot be read.
    mnsRunOnGuiThread([name] {
        const QString wanted = QString::fromStdString(name);
        const MnsMacroViewModel& list = *mnsState().macroList;
        const int row = list.indexOfMacro(wanted);
        if (row >= list.count()) {
            XLOGE("%s: %s is no stored macro; nothing plays", "mnsPlayStartupMacro", name.c_str());
            mnsInvokeQml("fShowMacroNotReadToast", { wanted });
            return;
        }
        XLOGI("%s: %s", "mnsPlayStartupMacro", name.c_str());
        mnsPlayMacro(list.at(row).Name.toStdString());
    });
}
