// A folder chooser for hosts without a native folder dialog: the folder's full path, typed in a
// window of its own above its transient parent.
import QtQuick 2.15
import QtQuick.Window 2.15

Window {
    id: dialog
    objectName: "folderPathDialog"

    readonly property string pPath: pathField.text.trim()
    // A full path, or a file address.
    readonly property bool pValid: pPath.charAt(0) === "/" || pPath.indexOf("file:/") === 0

    signal accepted(url folder)

    function fAccept() {
        if (!pValid)
            return
        var folder = pPath.indexOf("file:") === 0 ? pPath : "file://" + pPath
        close()
        accepted(folder)
    }

    flags: Qt.Dialog | Qt.FramelessWindowHint
    modality: Qt.ApplicationModal
    color: "transparent"
    width: 420 + 2 * shadow.shadowThickness
    height: 164 + 2 * shadow.shadowThickness

    onVisibleChanged: {
        if (visible && transientParent) {
            x = transientParent.x + (transientParent.width - width) / 2
            y = transientParent.y + (transientParent.height - height) / 2
            pathField.forceActiveFocus()
        }
    }
    onClosing: dialog.destroy()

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
                pTitle: dialog.title
                pNamePrefix: "folderPath"
                onCloseClicked: dialog.close()
            }
            UiTextField {
                id: pathField
                objectName: "folderPathField"
                x: 24
                anchors.top: header.bottom
                anchors.topMargin: 16
                width: parent.width - 48
                onAccepted: dialog.fAccept()
            }
            Row {
                anchors.right: parent.right
                anchors.rightMargin: 24
                anchors.bottom: parent.bottom
                anchors.bottomMargin: 16
                spacing: 12
                UiButton {
                    objectName: "folderPathCancel"
                    text: qsTranslate("QObject", "Cancel")
                    pColor: UiTheme.buttons.colors.secondary
                    onClicked: dialog.close()
                }
                UiButton {
                    objectName: "folderPathAccept"
                    text: qsTranslate("QObject", "Select folder")
                    enabled: dialog.pValid
                    onClicked: dialog.fAccept()
                }
            }
        }
    }
}
