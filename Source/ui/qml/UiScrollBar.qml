// A 6-wide scroll bar, shown only when the content is longer than its view and only while it or
// its view is hovered or the view scrolls: a page that scrolls says so where the pointer is.
import QtQuick 2.15
import QtQuick.Controls 2.15

ScrollBar {
    id: control

    hoverEnabled: true
    padding: 0
    minimumSize: 0.1
    policy: ScrollBar.AsNeeded
    visible: size < 1.0
    // Set by a view that takes hover itself.
    property bool pViewHovered: false

    opacity: (hovered || pressed || active || pViewHovered) && size < 1.0 ? 1.0 : 0.0
    implicitWidth: orientation === Qt.Vertical ? 6 : 0
    implicitHeight: orientation === Qt.Horizontal ? 6 : 0

    contentItem: Rectangle {
        implicitWidth: 6
        implicitHeight: 6
        radius: 3
        color: control.pressed ? UiTheme.colors.primary30 : UiTheme.colors.primary40
    }
    background: Rectangle {
        color: UiTheme.colors.primary80
        radius: 3
    }

    Behavior on opacity { NumberAnimation { duration: 150 } }
}
