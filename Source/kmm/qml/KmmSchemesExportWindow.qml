// The export window: the editor's schemes to tick, then the file they are written to.
import QtQuick 2.15
import QtQuick.Window 2.15
import QtQuick.Controls 2.15
import UiFileDialog 1.0
import "KmmEditorUtils.js" as Utils

Window {
    id: exportWindow

    property var pModel: []
    property string pPackage: ""
    property var ticked: []

    // A see-through margin round the body where the screen shows it; elsewhere it would be a
    // black frame.
    readonly property int pMargin: UiTheme.translucentWindows ? 10 : 0

    objectName: "iSchemesExportWindow"
    title: "Export schemes window"
    flags: Qt.Dialog | Qt.FramelessWindowHint
    modality: Qt.ApplicationModal
    width: 240 + 2 * pMargin
    height: Math.max(200, 130 + pModel.length * 28) + 2 * pMargin
    color: UiTheme.windowGround
    onClosing: exportWindow.destroy()

    Rectangle {
        x: pMargin; y: pMargin
        width: parent.width - 2 * pMargin; height: parent.height - 2 * pMargin
        radius: pMargin > 0 ? 6 : 0
        color: UiTheme.colors.primary80
        border.color: UiTheme.colors.primary50
        Column {
            x: 12; y: 8
            width: parent.width - 24
            spacing: 4
            Item {
                width: parent.width; height: 28
                Text { anchors.verticalCenter: parent.verticalCenter; text: qsTranslate("KmmEditor", "Export schemes"); color: UiTheme.colors.primary10; font: UiTheme.fonts.titleMedium }
                Text {
                    anchors.right: parent.right; anchors.verticalCenter: parent.verticalCenter
                    text: "\u00d7"; color: UiTheme.colors.primary10; font.pixelSize: 20
                    MouseArea { anchors.fill: parent; onClicked: exportWindow.close() }
                }
            }
            Repeater {
                model: exportWindow.pModel
                UiCheckBox {
                    text: modelData
                    checked: exportWindow.ticked.indexOf(modelData) >= 0
                    onToggled: {
                        var list = exportWindow.ticked.filter(function(n) { return n !== modelData })
                        if (checked)
                            list.push(modelData)
                        exportWindow.ticked = list
                    }
                }
            }
            Row {
                spacing: 8
                UiButton {
                    pSize: UiTheme.buttons.sizes.small; text: qsTranslate("KmmEditor", "Select all"); onClicked: exportWindow.ticked = exportWindow.pModel.slice() }
                UiButton {
                    pSize: UiTheme.buttons.sizes.small
                    text: qsTranslate("KmmEditor", "Export")
                    enabled: exportWindow.ticked.length > 0
                    onClicked: saveDialog.open()
                }
            }
        }
    }
    // Proposes the package's name with ".cfg": the dialog would take a package's last part for a
    // suffix and replace it by the filter's. A name typed without a suffix gets ".cfg".
    UiFileDialog {
        id: saveDialog
        objectName: "schemeExportChooser"
        fileMode: UiFileDialog.SaveFile
        title: "Save as"
        nameFilters: [ "Cfg files (*.cfg)" ]
        acceptLabel: qsTranslate("KmmEditor", "Save")
        fileName: exportWindow.pPackage + ".cfg"
        defaultSuffix: "cfg"
        onAccepted: {
            var kmm = Utils.backend()
            if (kmm)
                kmm.onSchemesExport(fileUrls[0], exportWindow.ticked)
            exportWindow.close()
        }
    }
}
