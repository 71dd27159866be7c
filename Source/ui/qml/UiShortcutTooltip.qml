// A tooltip that also lists shortcuts: each entry {text, value} shows its text followed by the
// shortcut stored under "wyr.shortcut." + value, in parentheses. At most 250 wide.
import QtQuick 2.15
import QtQuick.Window 2.15

Window {
    id: tip

    property string toolTipText: ""
    property var shortcutMap: []
    readonly property QtObject pSize: UiTheme.tooltips.sizes.accent
    readonly property QtObject pColor: UiTheme.tooltips.colors.accent
    readonly property int maxWidth: 250

    function lineFor(entry) {
        var text = entry && entry.text ? entry.text : ""
        if (!entry || !entry.value)
            return text
        var combo = uiBackend.confGetString("wyr.shortcut." + entry.value)
        if (combo === "")
            return text
        var shown = "(" + plrBackend.getDisplayComboFromNameCombo(combo) + ")"
        return text !== "" ? text + " " + shown : shown
    }

    flags: Qt.ToolTip | Qt.FramelessWindowHint | Qt.WindowStaysOnTopHint | Qt.WindowDoesNotAcceptFocus
    color: UiTheme.windowGround
    width: Math.min(lines.implicitWidth + 2 * pSize.padding, maxWidth) + 2 * shadow.shadowThickness
    height: lines.implicitHeight + 2 * pSize.padding + 2 * shadow.shadowThickness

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

            Column {
                id: lines
                x: tip.pSize.padding
                y: tip.pSize.padding
                spacing: 2

                Text {
                    visible: tip.toolTipText !== ""
                    width: Math.min(implicitWidth, tip.maxWidth - 2 * tip.pSize.padding)
                    text: tip.toolTipText
                    font: tip.pSize.font
                    color: tip.pColor.text
                    wrapMode: Text.Wrap
                }
                Repeater {
                    model: tip.shortcutMap
                    Text {
                        readonly property string line: tip.lineFor(modelData)
                        visible: line !== ""
                        width: Math.min(implicitWidth, tip.maxWidth - 2 * tip.pSize.padding)
                        text: line
                        font: tip.pSize.font
                        color: tip.pColor.text
                        wrapMode: Text.Wrap
                    }
                }
            }
        }
    }
}
