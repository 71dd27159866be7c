// The Tap control in the editor: a white disc with one key box.
import QtQuick 2.15
import "KmmEditorUtils.js" as Utils

KmmEditorItemBase {
    id: item
    pType: "Tap"
    pFixedWidth: 36
    pFixedHeight: 36
    fSettingsSpec: function() { return { title: qsTranslate("KmmEditor", "Tap settings") } }
    fModels: function(gamepadTab) {
        return [[keyEntry(qsTranslate("KmmEditor", "Tap key"), "key", gamepadTab)],
                [entry("X", pKmmControl.x, 1), entry("Y", pKmmControl.y, 1)], [], []]
    }
    fWriteBack: function(values, gamepadTab) {
        writeBinding(values, qsTranslate("KmmEditor", "Tap key"), "key", gamepadTab)
        writePosition(values, "X", "Y")
        writeOverlay(values)
    }

    Rectangle {
        anchors.centerIn: parent
        width: 26; height: 26; radius: 13
        color: "#CCFFFFFF"
        border.color: UiTheme.colors.accentNormal
    }
    KmmEditorTextEditBox {
        anchors.centerIn: parent
        pControl: item.pKmmControl
        pGamepadTab: item.pGamepadTab
        onBoxFocused: item.fBoxFocused()
        onActiveFocusChanged: if (!activeFocus) item.fBoxFocusLost()
    }
}
