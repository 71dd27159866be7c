// A themed progress bar, 6 pixels high.
import QtQuick 2.15
import QtQuick.Controls 2.15

ProgressBar {
    id: control

    property QtObject pColor: UiTheme.progressBars.normal

    implicitHeight: 6
    padding: 0

    background: Rectangle {
        implicitHeight: 6
        radius: 3
        color: control.pColor.background
    }
    contentItem: Item {
        implicitHeight: 6
        Rectangle {
            width: control.visualPosition * parent.width
            height: parent.height
            radius: 3
            color: control.pColor.foreground
        }
    }
}
