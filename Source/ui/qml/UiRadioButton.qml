// A themed radio button.
import QtQuick 2.15
import QtQuick.Controls 2.15

RadioButton {
    id: control

    property QtObject pSize: UiTheme.radioButtons.sizes.medium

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
        wrapMode: Text.WordWrap
        leftPadding: control.indicator.width + control.spacing
        text: control.text
        font: control.font
        color: UiTheme.radioButtons.colors.accent.text
        verticalAlignment: Text.AlignVCenter
    }
}
