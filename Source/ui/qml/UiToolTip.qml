// The tooltip window of UiToolTip: a text on the accent tooltip colours, at most 160 wide.
import QtQuick 2.15
import QtQuick.Window 2.15

Window {
    id: tip

    property string toolTipText: ""
    property var shortcutMap: []
    readonly property QtObject pSize: UiTheme.tooltips.sizes.accent
    readonly property QtObject pColor: UiTheme.tooltips.colors.accent

    flags: Qt.ToolTip | Qt.FramelessWindowHint | Qt.WindowStaysOnTopHint | Qt.WindowDoesNotAcceptFocus
    color: UiTheme.windowGround
    width: Math.min(label.implicitWidth + 2 * pSize.padding, pSize.maxWidth) + 2 * shadow.shadowThickness
    height: label.implicitHeight + 2 * pSize.padding + 2 * shadow.shadowThickness

    UiShadowContainer {
        id: shadow
        anchors.fill: parent
        glowRadius: 2
        cornerRadius: 2

        Rectangle {
            width: tip.width - 2 * shadow.shadowThickness
            height: tip.height - 2 * shadow.shadowThickness
            radius: 2
            color: tip.pColor.background
            border.color: tip.pColor.border

            Text {
                id: label
                x: tip.pSize.padding
                y: tip.pSize.padding
                width: Math.min(implicitWidth, tip.pSize.maxWidth - 2 * tip.pSize.padding)
                text: tip.toolTipText
                font: tip.pSize.font
                color: tip.pColor.text
                wrapMode: Text.Wrap
            }
        }
    }
}
