// A themed switch; its tooltip shows while the indicator is hovered.
import QtQuick 2.15
import QtQuick.Controls 2.15
import UiToolTipControl 1.0 as Tip

Switch {
    id: control

    property QtObject pSize: UiTheme.toggleButtons.sizes.medium

    hoverEnabled: true
    padding: 0
    spacing: pSize.spacing
    font: pSize.font
    opacity: enabled ? 1.0 : 0.5

    indicator: UiCheckIndicator {
        id: indicator
        x: control.leftPadding
        // From the control, not from the parent: a window the garbage collector ends takes the
        // indicator's parent away first.
        y: control.topPadding + (control.availableHeight - height) / 2
        pSize: control.pSize
        checked: control.checked
        hovered: indicatorArea.containsMouse

        MouseArea {
            id: indicatorArea
            anchors.fill: parent
            hoverEnabled: true
            acceptedButtons: Qt.NoButton
            onContainsMouseChanged: control.Tip.UiToolTip.visible = containsMouse
        }
    }

    contentItem: Text {
        wrapMode: Text.WordWrap
        leftPadding: control.indicator.width + control.spacing
        text: control.text
        font: control.font
        color: UiTheme.toggleButtons.colors.accent.text
        verticalAlignment: Text.AlignVCenter
    }
}
