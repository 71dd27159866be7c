// The script editor: the game stays visible on the left, the script's commands are edited in
// the side panel and checked by the engine's parser before they are stored.
import QtQuick 2.15
import QtQuick.Window 2.15
import QtQuick.Controls 2.15
import "KmmEditorUtils.js" as Utils

Window {
    id: scriptEditor

    property QtObject pKmmControl: null

    // The engine's verdict on the text sent by Done.
    function fScriptValidated(isValid) {
        if (!isValid) {
            toast.fShow(qsTranslate("KmmEditor", "Invalid list of Script commands."), 3000)
            return
        }
        if (pKmmControl)
            pKmmControl.commands = commandArea.text.split("\n")
        scriptEditor.close()
    }
    function fCopyPointerLocation(text) {
        commandArea.insert(commandArea.cursorPosition, " " + text)
    }
    function fDeactiveScripCommandArea() {
        commandArea.focus = false
        panel.forceActiveFocus()
    }

    objectName: "scriptEditor"
    title: "Tallowmers Script Editor"
    flags: Qt.Tool | Qt.FramelessWindowHint
    modality: Qt.ApplicationModal
    color: UiTheme.windowGround
    onClosing: {
        var kmm = Utils.backend()
        if (kmm)
            kmm.kmmEditorSetVisibility(true)
        scriptEditor.destroy()
    }
    Component.onCompleted: {
        commandArea.text = pKmmControl && pKmmControl.commands ? Array.from(pKmmControl.commands).join("\n") : ""
        commandArea.cursorPosition = commandArea.length
        var kmm = Utils.backend()
        if (kmm)
            kmm.kmmEditorSetVisibility(false)
    }

    Rectangle {
        anchors.left: parent.left
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        anchors.right: panel.left
        color: Qt.rgba(8 / 255, 10 / 255, 31 / 255, 0.6)
    }
    Rectangle {
        id: panel
        width: 260
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        color: UiTheme.colors.primary90
        focus: true

        Column {
            x: 12; y: 12
            width: parent.width - 24
            spacing: 10
            Item {
                width: parent.width; height: 24
                Text { anchors.verticalCenter: parent.verticalCenter; text: qsTranslate("KmmEditor", "Script editor"); color: UiTheme.colors.primary10; font: UiTheme.fonts.titleMedium }
                Text {
                    anchors.right: parent.right; anchors.verticalCenter: parent.verticalCenter
                    text: "\u00d7"; color: UiTheme.colors.primary10; font.pixelSize: 20
                    MouseArea { anchors.fill: parent; onClicked: scriptEditor.close() }
                }
            }
            Text {
                width: parent.width; wrapMode: Text.Wrap
                text: qsTranslate("KmmEditor", "Create your customized script that performs a set of actions at the click of a button")
                color: UiTheme.colors.primary20; font: UiTheme.fonts.bodySmall
            }
            Rectangle {
                width: parent.width
                height: scriptEditor.height - 220
                color: UiTheme.colors.primary100
                border.color: UiTheme.colors.primary50
                ScrollView {
                    anchors.fill: parent
                    TextArea {
                        id: commandArea
                        color: UiTheme.colors.primary10
                        font: UiTheme.fonts.bodySmall
                        wrapMode: TextEdit.NoWrap
                        selectByMouse: true
                        onActiveFocusChanged: {
                            var kmm = Utils.backend()
                            if (activeFocus && kmm)
                                kmm.kmmEditorHideScriptTooltip()
                        }
                        MouseArea {
                            anchors.fill: parent
                            acceptedButtons: Qt.RightButton
                            onPressed: {
                                var at = mapToItem(null, mouse.x, mouse.y)
                                contextMenu.x = Math.min(at.x, scriptEditor.width - contextMenu.width)
                                contextMenu.y = at.y
                                contextMenu.open()
                            }
                        }
                    }
                }
            }
            Text {
                text: "<a href='#'>" + qsTranslate("KmmEditor", "Script guide") + "</a>"
                linkColor: UiTheme.colors.accentNormal
                font: UiTheme.fonts.bodySmall
                onLinkActivated: if (typeof uiBackend !== "undefined") uiBackend.openHelpArticle("keymapping_script_faq")
            }
            UiButton {
                pSize: UiTheme.buttons.sizes.small
                text: qsTranslate("KmmEditor", "Done")
                onClicked: {
                    var kmm = Utils.backend()
                    if (kmm)
                        kmm.kmmEditorValidateScriptCommands(commandArea.text)
                }
            }
        }
        UiToast {
            id: toast
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 40
            pMaxWidth: parent.width - 16
        }
    }
    Menu {
        id: contextMenu
        MenuItem {
            text: qsTranslate("KmmEditor", "Cut") + "\t" + qsTranslate("KmmEditor", "Ctrl + X")
            enabled: commandArea.selectedText !== ""
            onTriggered: commandArea.cut()
        }
        MenuItem {
            text: qsTranslate("KmmEditor", "Copy") + "\t" + qsTranslate("KmmEditor", "Ctrl + C")
            enabled: commandArea.selectedText !== ""
            onTriggered: commandArea.copy()
        }
        MenuItem {
            text: qsTranslate("KmmEditor", "Paste") + "\t" + qsTranslate("KmmEditor", "Ctrl + V")
            enabled: Utils.backend() !== null && Utils.backend().clipboardText !== ""
            onTriggered: commandArea.paste()
        }
    }
}
