// A rectangle holding a column layout: children go into the layout, inside the padding.
import QtQuick 2.15
import QtQuick.Layouts 1.15

Rectangle {
    id: container

    default property alias content: layout.data
    property int padding: 0
    property int leftPadding: padding
    property int rightPadding: padding
    property int topPadding: padding
    property int bottomPadding: padding
    property alias spacing: layout.spacing
    property alias pMouseArea: mouseArea
    readonly property alias layout: layout

    color: "transparent"
    implicitWidth: layout.implicitWidth + leftPadding + rightPadding
    implicitHeight: layout.implicitHeight + topPadding + bottomPadding

    MouseArea {
        id: mouseArea
        anchors.fill: parent
        enabled: false
    }

    ColumnLayout {
        id: layout
        anchors.fill: parent
        anchors.leftMargin: container.leftPadding
        anchors.rightMargin: container.rightPadding
        anchors.topMargin: container.topPadding
        anchors.bottomMargin: container.bottomPadding
        spacing: 0
    }
}
