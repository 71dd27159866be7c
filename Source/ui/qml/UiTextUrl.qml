// A wrapped rich text whose links show the pointing hand.
import QtQuick 2.15

Text {
    wrapMode: Text.Wrap
    textFormat: Text.RichText
    font: UiTheme.fonts.bodyLarge
    color: UiTheme.colors.primary20
    linkColor: UiTheme.colors.accentNormal

    MouseArea {
        anchors.fill: parent
        acceptedButtons: Qt.NoButton
        cursorShape: parent.hoveredLink !== "" ? Qt.PointingHandCursor : Qt.ArrowCursor
    }
}
