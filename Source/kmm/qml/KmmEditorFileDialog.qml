// The editor's file chooser: a path typed or corrected by the user, in the editor's window
// (the host offers no native file dialog to QML).
import QtQuick 2.15
import QtQuick.Controls 2.15

Rectangle {
    id: dialog

    property string pTitle: ""
    property string pFilter: ""
    property string pAcceptLabel: ""
    property alias pPath: pathField.text

    signal accepted(url file)

    function fOpen(path) {
        pathField.text = path
        visible = true
        pathField.forceActiveFocus()
    }

    visible: false
    z: 1000
    width: 360
    height: column.implicitHeight + 24
    radius: 6
    color: UiTheme.colors.primary80
    border.color: UiTheme.colors.primary50

    Column {
        id: column
        x: 12; y: 12
        width: parent.width - 24
        spacing: 8
        Text { text: dialog.pTitle; color: UiTheme.colors.primary10; font: UiTheme.fonts.titleSmall }
        Text { text: dialog.pFilter; color: UiTheme.colors.primary20; font: UiTheme.fonts.bodySmallest }
        TextField { id: pathField; width: parent.width; selectByMouse: true; onAccepted: acceptButton.clicked() }
        Row {
            anchors.right: parent.right
            spacing: 8
            UiButton {
                pSize: UiTheme.buttons.sizes.small; text: qsTranslate("KmmEditor", "Cancel"); onClicked: dialog.visible = false }
            UiButton {
                pSize: UiTheme.buttons.sizes.small
                id: acceptButton
                text: dialog.pAcceptLabel
                enabled: pathField.text.trim() !== ""
                onClicked: {
                    var path = pathField.text.trim()
                    dialog.visible = false
                    dialog.accepted(path.indexOf("file:") === 0 ? path : "file://" + path)
                }
            }
        }
    }
}
