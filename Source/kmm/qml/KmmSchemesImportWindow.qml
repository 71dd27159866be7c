// The import window: the file's schemes with the names they take, ticked in the order the
// user wants them imported.
import QtQuick 2.15
import QtQuick.Window 2.15
import QtQuick.Controls 2.15
import "KmmEditorUtils.js" as Utils

Window {
    id: importWindow

    property var selection: []
    readonly property var invalidChars: ["\\", "/", "|", "?", "*", "<", ">", ":", "\""]

    function toggle(row, ticked) {
        var list = selection.filter(function(r) { return r !== row })
        if (ticked)
            list.push(row)
        selection = list
    }
    function validName(name) {
        if (name.trim() === "")
            return false
        for (var i = 0; i < invalidChars.length; ++i)
            if (name.indexOf(invalidChars[i]) >= 0)
                return false
        return true
    }

    // A see-through margin round the body where the screen shows it; elsewhere it would be a
    // black frame.
    readonly property int pMargin: UiTheme.translucentWindows ? 10 : 0

    objectName: "iSchemesImportWindow"
    title: qsTranslate("KmmEditor", "Schemes Import Window")
    flags: Qt.Dialog | Qt.FramelessWindowHint
    modality: Qt.ApplicationModal
    width: 320 + 2 * pMargin
    height: 296 + 2 * pMargin
    color: UiTheme.windowGround
    onClosing: importWindow.destroy()

    Rectangle {
        x: pMargin; y: pMargin
        width: 320; height: 296
        radius: pMargin > 0 ? 6 : 0
        color: UiTheme.colors.primary80
        border.color: UiTheme.colors.primary50

        Item {
            id: header
            x: 12; y: 8
            width: parent.width - 24; height: 28
            Text { anchors.verticalCenter: parent.verticalCenter; text: qsTranslate("KmmEditor", "Import Schemes"); color: UiTheme.colors.primary10; font: UiTheme.fonts.titleMedium }
            Text {
                anchors.right: parent.right; anchors.verticalCenter: parent.verticalCenter
                text: "\u00d7"; color: UiTheme.colors.primary10; font.pixelSize: 20
                MouseArea { anchors.fill: parent; onClicked: importWindow.close() }
            }
        }
        ListView {
            id: list
            x: 12
            anchors.top: header.bottom
            anchors.topMargin: 8
            anchors.bottom: footer.top
            width: parent.width - 24
            clip: true
            model: typeof kmmImportSchemesModel !== "undefined" ? kmmImportSchemesModel : null
            delegate: Column {
                width: list.width
                spacing: 2
                UiCheckBox {
                    id: tick
                    text: model.displayName
                    checked: importWindow.selection.indexOf(index) >= 0
                    onToggled: importWindow.toggle(index, checked)
                }
                Text {
                    visible: model.isRenameRequired
                    text: qsTranslate("KmmEditor", "Scheme will be imported as")
                    color: UiTheme.colors.warning; font: UiTheme.fonts.bodySmall
                }
                TextField {
                    visible: model.isRenameRequired
                    width: parent.width
                    text: model.updatedName
                    selectByMouse: true
                    onTextEdited: {
                        model.updatedName = text
                        model.isUpdatedNameValid = importWindow.validName(text)
                    }
                }
                Text {
                    visible: !model.isUpdatedNameValid
                    text: importWindow.validName(model.isRenameRequired ? model.updatedName : model.displayName)
                          ? qsTranslate("KmmEditor", "Scheme exists, enter a new name")
                          : qsTranslate("KmmEditor", "Error: Invalid scheme name")
                    color: UiTheme.colors.error; font: UiTheme.fonts.bodySmall
                }
            }
        }
        Row {
            id: footer
            x: 12
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 10
            spacing: 8
            UiButton {
                pSize: UiTheme.buttons.sizes.small
                text: qsTranslate("KmmEditor", "Select all")
                onClicked: {
                    var all = importWindow.selection.slice()
                    for (var i = 0; i < list.count; ++i)
                        if (all.indexOf(i) < 0)
                            all.push(i)
                    importWindow.selection = all
                }
            }
            UiButton {
                pSize: UiTheme.buttons.sizes.small
                objectName: "importButton"
                text: qsTranslate("KmmEditor", "Import")
                enabled: importWindow.selection.length > 0
                onClicked: {
                    var kmm = Utils.backend()
                    if (kmm && kmm.onImportClick(importWindow.selection))
                        importWindow.close()
                }
            }
        }
    }
}
