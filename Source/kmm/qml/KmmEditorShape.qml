// The drawn body of an editor item: a ring with a label, standing in for the type's image.
import QtQuick 2.15

Rectangle {
    property string pLabel: ""
    property bool pRound: true
    anchors.fill: parent
    radius: pRound ? width / 2 : 6
    color: "#55FFFFFF"
    border.color: "white"
    border.width: 2
    Text {
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 2
        anchors.horizontalCenter: parent.horizontalCenter
        text: parent.pLabel
        color: "white"
        font: UiTheme.fonts.bodySmallest
        visible: parent.height > 40
    }
}
