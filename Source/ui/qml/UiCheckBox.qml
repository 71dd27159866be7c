// A themed check box.
import QtQuick 2.15
import QtQuick.Controls 2.15

CheckBox {
    id: control

    property QtObject pSize: UiTheme.checkBoxes.sizes.medium

    hoverEnabled: true
    padding: 0
    spacing: pSize.spacing
    font: pSize.font
    opacity: enabled ? 1.0 : 0.5

    indicator: UiCheckIndicator {
        x: control.leftPadding
        // From the control, not from the parent: a window the garbage collector ends takes the
        // indicator's parent away first.
        y: control.topPadding + (control.availableHeight - height) / 2
        pSize: control.pSize
        checked: control.checked
        hovered: control.hovered
    }

    contentItem: Text {
        leftPadding: control.indicator.width + control.spacing
        text: control.text
        font: control.font
        color: UiTheme.checkBoxes.colors.accent.text
        wrapMode: Text.Wrap
        verticalAlignment: Text.AlignVCenter
    }
}
