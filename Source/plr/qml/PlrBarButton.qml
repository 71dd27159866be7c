// An icon button of the top bar and the side bar: the icon on a square that lights up while
// hovered, with a tooltip naming it and its keyboard shortcut.
import QtQuick 2.15
import QtQuick.Controls 2.15
import UiToolTipControl 1.0 as Tip

AbstractButton {
    id: control

    property string pIcon: ""
    property string pToolTip: ""
    property string pShortcutName: ""
    property int pSize: 32
    property int pIconSize: 20
    property bool pHighlighted: false
    property color pHoverColor: UiTheme.colors.primary60

    readonly property string shortcutText: {
        if (pShortcutName === "" || typeof uiBackend === "undefined")
            return ""
        return uiBackend.confGetString("wyr.shortcut." + pShortcutName)
    }

    implicitWidth: pSize
    implicitHeight: pSize
    hoverEnabled: true
    focusPolicy: Qt.NoFocus
    opacity: enabled ? 1.0 : 0.4

    // The shortcut is kept on one line: a long tooltip breaks before it, never inside it.
    Tip.UiToolTip.text: shortcutText !== "" ? pToolTip + " (" + shortcutText.replace(/ /g, "\u00a0") + ")"
                                            : pToolTip
    // Set when a press on this button closed the popup it had opened; the click of that press
    // then opens nothing. Cleared when the pointer leaves or the press is cancelled.
    property bool pPopupClosedByPress: false

    onHoveredChanged: {
        Tip.UiToolTip.visible = hovered && pToolTip !== ""
        if (!hovered)
            pPopupClosedByPress = false
    }
    onPressedChanged: if (pressed) Tip.UiToolTip.visible = false
    // A cancelled press makes no click: the mark for its click must not swallow the next one.
    onCanceled: pPopupClosedByPress = false

    background: Rectangle {
        color: control.pressed ? UiTheme.colors.primary50
               : control.hovered || control.pHighlighted ? control.pHoverColor : "transparent"
    }
    contentItem: Item {
        Image {
            anchors.centerIn: parent
            source: control.pIcon !== "" ? "plrAssets/" + control.pIcon + ".svg" : ""
            sourceSize.width: control.pIconSize
            sourceSize.height: control.pIconSize
            asynchronous: true
        }
    }
}
