// A Script control in the editor: one key box and the button that opens the script editor.
import QtQuick 2.15
import QtQuick.Window 2.15

KmmEditorItemBase {
    id: item
    pType: "Script"
    pFixedWidth: 38
    pFixedHeight: 38
    fSettingsSpec: function() { return { title: qsTranslate("KmmEditor", "Script settings") } }
    fModels: function(gamepadTab) {
        return [[keyEntry(qsTranslate("KmmEditor", "Script key"), "key", gamepadTab)],
                [entry(qsTranslate("KmmEditor", "Script X"), pKmmControl.x, 1),
                 entry(qsTranslate("KmmEditor", "Script Y"), pKmmControl.y, 1)], [], []]
    }
    fWriteBack: function(values, gamepadTab) {
        writeBinding(values, qsTranslate("KmmEditor", "Script key"), "key", gamepadTab)
        writePosition(values, qsTranslate("KmmEditor", "Script X"), qsTranslate("KmmEditor", "Script Y"))
        writeOverlay(values)
    }
    function fOpenScriptEditor() {
        var editor = Window.window
        var component = Qt.createComponent("KmmScriptEditorWindow.qml")
        var window = component.createObject(editor, { pKmmControl: item.pKmmControl, x: editor.x, y: editor.y,
                                                      width: editor.width, height: editor.height })
        if (!window) {
            console.warn("KmmScriptEditorWindow.qml: " + component.errorString())
            return
        }
        window.show()
    }

    KmmEditorShape { asset: "Script" }
    KmmEditorTextEditBox {
        anchors.centerIn: parent
        pControl: item.pKmmControl
        pGamepadTab: item.pGamepadTab
        onBoxFocused: item.fBoxFocused()
    }
    Rectangle {
        width: 12; height: 12; radius: 2
        anchors.right: parent.right; anchors.bottom: parent.bottom
        z: 25
        color: "transparent"
        KmmEditorAsset { asset: "ScriptEdit" }
        MouseArea { anchors.fill: parent; onClicked: item.fOpenScriptEditor() }
    }
}
