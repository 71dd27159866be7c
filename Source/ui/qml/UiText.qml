// A text that elides, and shows its whole text as a tooltip while hovered and cut short.
import QtQuick 2.15
import UiToolTipControl 1.0 as Tip

Text {
    id: label

    property alias pMouseArea: mouseArea

    elide: Text.ElideRight
    font: UiTheme.fonts.bodyLarge
    color: UiTheme.colors.primary10

    Tip.UiToolTip.text: label.text

    MouseArea {
        id: mouseArea
        anchors.fill: parent
        hoverEnabled: true
        acceptedButtons: Qt.NoButton
        onContainsMouseChanged: label.Tip.UiToolTip.visible = containsMouse && label.truncated
    }
}
