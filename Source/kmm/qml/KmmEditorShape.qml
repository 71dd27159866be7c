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
    // Below a ring (inside it, the label would cross its edge where the ring narrows); inside
    // the foot of a box. Outlined, as the game shows under it.
    Text {
        anchors.top: parent.pRound ? parent.bottom : undefined
        anchors.bottom: parent.pRound ? undefined : parent.bottom
        anchors.margins: 2
        anchors.horizontalCenter: parent.horizontalCenter
        text: parent.pLabel
        color: "white"
        style: Text.Outline
        styleColor: "#CC000000"
        font: UiTheme.fonts.bodySmallest
        visible: parent.height > 40
    }
}
