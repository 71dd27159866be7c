// A scroll view with the themed scroll bars.
import QtQuick 2.15
import QtQuick.Controls 2.15

ScrollView {
    id: control

    clip: true
    hoverEnabled: true
    ScrollBar.vertical: UiScrollBar {
        parent: control
        pViewHovered: control.hovered
        x: control.mirrored ? 0 : control.width - width
        y: control.topPadding
        height: control.availableHeight
    }
    ScrollBar.horizontal: UiScrollBar {
        parent: control
        pViewHovered: control.hovered
        x: control.leftPadding
        y: control.height - height
        width: control.availableWidth
    }
}
