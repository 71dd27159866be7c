// The export window: the stored macros to tick, then the folder their files are written to; the
// macros are exported in the order in which they were ticked.
import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Window 2.15
import UiFolderDialog 1.0

Window {
    id: exportWindow
    objectName: "macroExportWindow"

    // The ticked names, in the order in which they were ticked.
    property var pChecked: []

    function fSetChecked(name, on) {
        var list = pChecked.filter(function(other) { return other !== name })
        if (on)
            list.push(name)
        pChecked = list
    }

    // Ticks the unticked rows in list order after those already ticked; or unticks all.
    function fCheckAll(on) {
        if (!on) {
            pChecked = []
            return
        }
        var list = pChecked.slice()
        for (var i = 0; i < rows.count; ++i) {
            var name = rows.itemAt(i) ? rows.itemAt(i).pName : ""
            if (name !== "" && list.indexOf(name) < 0)
                list.push(name)
        }
        pChecked = list
    }

    function fChooseFolder() {
        if (pChecked.length === 0)
            return
        folderDialog.open()
    }

    function fExport(folder) {
        mnsBackend.onMacroExport(folder, pChecked)
        close()
    }

    title: qsTranslate("QObject", "Export macro")
    flags: Qt.Dialog | Qt.FramelessWindowHint
    modality: Qt.ApplicationModal
    color: UiTheme.windowGround
    width: 420 + 2 * shadow.shadowThickness
    height: Math.min(520, header.height + list.implicitHeight + footer.height + 34) + 2 * shadow.shadowThickness

    onClosing: exportWindow.destroy()

    UiFolderDialog {
        id: folderDialog
        title: qsTranslate("QObject", "Select destination folder")
        onAccepted: exportWindow.fExport(folder)
    }

    UiShadowContainer {
        id: shadow
        anchors.fill: parent

        Rectangle {
            width: shadow.contentItem.width
            height: shadow.contentItem.height
            color: UiTheme.colors.primary80
            border.color: UiTheme.colors.primary60

            MnsWindowHeader {
                id: header
                x: 1
                y: 1
                width: parent.width - 2
                pTitle: exportWindow.title
                pNamePrefix: "export"
                onCloseClicked: exportWindow.close()
            }

            Flickable {
                x: 24
                anchors.top: header.bottom
                anchors.topMargin: 16
                anchors.bottom: footer.top
                anchors.bottomMargin: 16
                width: parent.width - 48
                contentHeight: list.implicitHeight
                clip: true
                boundsBehavior: Flickable.StopAtBounds
                ScrollBar.vertical: UiScrollBar {}

                Column {
                    id: list
                    width: parent.width - 12
                    spacing: 12
                    Repeater {
                        id: rows
                        model: mnsBackend.pMacroViewModel
                        delegate: UiCheckBox {
                            readonly property string pName: model.name
                            objectName: "exportCheck_" + model.name
                            width: list.width
                            text: model.name
                            checked: exportWindow.pChecked.indexOf(model.name) >= 0
                            onClicked: exportWindow.fSetChecked(pName, checked)
                        }
                    }
                }
            }

            Item {
                id: footer
                x: 1
                anchors.bottom: parent.bottom
                anchors.bottomMargin: 1
                width: parent.width - 2
                height: 64

                Rectangle {
                    width: parent.width
                    height: 1
                    color: UiTheme.colors.primary60
                }
                UiCheckBox {
                    objectName: "exportSelectAll"
                    x: 24
                    anchors.verticalCenter: parent.verticalCenter
                    enabled: rows.count > 0
                    text: qsTranslate("QObject", "Select all")
                    checked: rows.count > 0 && exportWindow.pChecked.length === rows.count
                    onClicked: exportWindow.fCheckAll(checked)
                }
                UiButton {
                    objectName: "exportButton"
                    anchors.right: parent.right
                    anchors.rightMargin: 24
                    anchors.verticalCenter: parent.verticalCenter
                    text: qsTranslate("QObject", "Export")
                    enabled: exportWindow.pChecked.length > 0
                    onClicked: exportWindow.fChooseFolder()
                }
            }
        }
    }
}
