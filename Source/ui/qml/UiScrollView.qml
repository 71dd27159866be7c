// A scroll view with the themed scroll bars.
import QtQuick 2.15
import QtQuick.Controls 2.15

ScrollView {
    id: control

    clip: true
    ScrollBar.vertical: UiScrollBar {
        parent: control
        x: control.mirrored ? 0 : control.width - width
        y: control.topPadding
        height: control.availableHeight
    }
    ScrollBar.horizontal: UiScrollBar {
        parent: control
        x: control.leftPadding
        y: control.height - height
        width: control.availableWidth
    }
}
