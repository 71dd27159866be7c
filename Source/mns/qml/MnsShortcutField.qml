// A macro's shortcut key field: while it has the focus the engine captures the key pressed;
// Backspace or Delete clears the shortcut, a key another macro uses is refused, and leaving the
// field keeps a valid choice.
import QtQuick 2.15

UiTextField {
    id: field

    property int pRow: -1
    // The row's stored shortcut and the one being chosen.
    property string pShortcut: ""
    property string pPending: pShortcut
    property bool pValid: true

    signal shortcutChosen(string shortcut)

    // The keys that choose nothing on their own.
    function fIsModifier(key) {
        return key === Qt.Key_Control || key === Qt.Key_Alt || key === Qt.Key_Shift || key === Qt.Key_CapsLock
               || key === Qt.Key_Meta || key === Qt.Key_Super_L || key === Qt.Key_Super_R
    }

    function fKeyPressed(event) {
        event.accepted = true
        if (event.isAutoRepeat)
            return
        var key = event.key
        if (key === Qt.Key_Backspace || key === Qt.Key_Delete) {
            pPending = ""
            pValid = true
        } else if (key === Qt.Key_Return || key === Qt.Key_Enter) {
            field.focus = false
        } else if (fIsModifier(key) || key === Qt.Key_Tab || key === Qt.Key_Backtab || key === Qt.Key_Escape
                   || key === Qt.Key_Space) {
            return
        } else {
            pPending = mnsBackend.getShortcutKeyPressed()
            pValid = pPending === pShortcut || mnsBackend.validateShortcut(pPending)
        }
    }

    function fFinish() {
        if (pValid)
            shortcutChosen(pPending)
        pPending = Qt.binding(function() { return field.pShortcut })
        pValid = true
        mnsBackend.setEditingShortcutMode(false)
    }

    readOnly: true
    pSize: UiTheme.textFields.sizes.small
    text: pPending === "" ? "" : plrBackend.getDisplayComboFromNameCombo(pPending)
    pInputValidationState: pValid ? UiTextField.Valid : UiTextField.Error
    pOpenErrorTemplate: !pValid && activeFocus
    pErrorTemplateContent: qsTranslate("QObject", "This shortcut is already being used for another macro")

    onActiveFocusChanged: {
        if (activeFocus)
            mnsBackend.setEditingShortcutMode(true)
        else
            fFinish()
    }
    Keys.onPressed: fKeyPressed(event)
}
