// An image with a text beside it, clickable as a whole.
import QtQuick 2.15
import QtQuick.Controls 2.15

Control {
    id: control

    property string pText: ""
    property string pImageAsset: ""
    property int pImageWidth: 16
    property int pImageHeight: 16
    property color pBackgroundColor: "transparent"

    signal clicked()

    hoverEnabled: true
    padding: 4

    contentItem: Row {
        spacing: 8
        UiImage {
            anchors.verticalCenter: parent.verticalCenter
            visible: control.pImageAsset !== ""
            asset: control.pImageAsset
            pImageWidth: control.pImageWidth
            pImageHeight: control.pImageHeight
        }
        Text {
            anchors.verticalCenter: parent.verticalCenter
            text: control.pText
            font: UiTheme.fonts.bodyLarge
            color: control.hovered ? UiTheme.colors.primary10 : UiTheme.colors.primary20
        }
    }

    background: Rectangle { color: control.pBackgroundColor }

    MouseArea {
        anchors.fill: parent
        cursorShape: Qt.PointingHandCursor
        onClicked: control.clicked()
    }
}
