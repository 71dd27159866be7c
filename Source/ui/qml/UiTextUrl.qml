// A wrapped rich text whose links show the pointing hand.
import QtQuick 2.15

Text {
    wrapMode: Text.Wrap
    // Styled, not rich text: rich text ignores linkColor and draws links in the palette's dark blue.
    textFormat: Text.StyledText
    font: UiTheme.fonts.bodyLarge
    color: UiTheme.colors.primary20
    linkColor: UiTheme.colors.accentNormal

    MouseArea {
        anchors.fill: parent
        acceptedButtons: Qt.NoButton
        cursorShape: parent.hoveredLink !== "" ? Qt.PointingHandCursor : Qt.ArrowCursor
    }
}
