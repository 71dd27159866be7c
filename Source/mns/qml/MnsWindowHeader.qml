// The header of a macro window: its title, an optional help button and the close button; a
// press on it moves the window.
import QtQuick 2.15
import QtQuick.Window 2.15

Item {
    id: header

    property string pTitle: ""
    // The help article the help button opens; no help button when empty.
    property string pHelpArticle: ""
    // Prefix of the buttons' object names.
    property string pNamePrefix: ""

    signal closeClicked()

    height: 48

    UiWindowMoveArea { anchors.fill: parent }
    UiText {
        anchors.left: parent.left
        anchors.leftMargin: 24
        anchors.right: buttons.left
        anchors.rightMargin: 16
        anchors.verticalCenter: parent.verticalCenter
        text: header.pTitle
        font: UiTheme.fonts.titleLarge
    }
    Row {
        id: buttons
        anchors.right: parent.right
        anchors.rightMargin: 16
        anchors.verticalCenter: parent.verticalCenter
        spacing: 16
        UiImageButton {
            objectName: header.pNamePrefix + "HelpButton"
            visible: header.pHelpArticle !== ""
            asset: "InfoIcon"
            pImageWidth: 16
            pImageHeight: 16
            onClicked: uiBackend.openHelpArticle(header.pHelpArticle)
        }
        UiImageButton {
            objectName: header.pNamePrefix + "CloseButton"
            asset: "CloseIcon"
            pImageWidth: 16
            pImageHeight: 16
            onClicked: header.closeClicked()
        }
    }
    Rectangle {
        anchors.bottom: parent.bottom
        width: parent.width
        height: 1
        color: UiTheme.colors.primary60
    }
}
