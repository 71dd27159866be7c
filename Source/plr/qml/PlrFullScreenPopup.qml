// The hint over the player window: a message whose part in braces is drawn as a key cap. It
// shows for five seconds, 100 pixels below the window's top, and takes no focus. A message wider
// than the window (a portrait window) breaks between words so it stays inside.
import QtQuick 2.15
import QtQuick.Window 2.15

Window {
    id: popup

    objectName: "fullscreenHint"
    property string pMessage: ""
    readonly property var pParts: {
        var open = pMessage.indexOf("{")
        var close = pMessage.indexOf("}", open + 1)
        if (open < 0 || close < 0)
            return [pMessage, "", ""]
        return [pMessage.substring(0, open), pMessage.substring(open + 1, close), pMessage.substring(close + 1)]
    }

    // The words before the key cap and after it, each shown on its own so lines break between them.
    readonly property var pWordsBefore: pParts[0].split(" ").filter(function(w) { return w !== "" })
    readonly property var pWordsAfter: pParts[2].split(" ").filter(function(w) { return w !== "" })
    property int pMaxWidth: 100000

    function fShowMessage(leftMargin, rightMargin, closeIconVisible) {
        var parentWindow = popup.transientParent
        if (parentWindow) {
            var left = parentWindow.x + (leftMargin || 0)
            var span = parentWindow.width - (leftMargin || 0) - (rightMargin || 0)
            pMaxWidth = Math.max(120, span - 16)
            x = left + (span - width) / 2
            y = parentWindow.y + 100
        }
        show()
        closeTimer.restart()
    }

    function fClosePopup() {
        close()
    }

    // However it closes, the hint goes with its timer.
    onClosing: {
        closeTimer.stop()
        popup.destroy()
    }

    flags: Qt.Tool | Qt.FramelessWindowHint | Qt.WindowStaysOnTopHint | Qt.WindowDoesNotAcceptFocus
    color: UiTheme.windowGround
    width: body.implicitWidth
    height: body.implicitHeight

    Rectangle {
        id: body
        anchors.fill: parent
        implicitWidth: Math.min(row.pOneLineWidth, popup.pMaxWidth - 40) + 40
        implicitHeight: Math.max(48, row.implicitHeight + 20)
        radius: 6
        color: UiTheme.colors.overlayPrimary
        Flow {
            id: row
            // The width all words take on one line, spaces included: bound to every word's width
            // (a width known only after the first layout no longer breaks the line), rounded up
            // (text is as wide as a fraction of a pixel).
            readonly property real pOneLineWidth: {
                var total = 0
                var shown = 0
                for (var i = 0; i < children.length; ++i) {
                    var child = children[i]
                    if (!child.visible || child.width <= 0)
                        continue
                    total += child.width
                    ++shown
                }
                return Math.ceil(total + Math.max(0, shown - 1) * spacing)
            }
            anchors.centerIn: parent
            width: Math.min(pOneLineWidth, popup.pMaxWidth - 40)
            spacing: 6
            Repeater {
                model: popup.pWordsBefore
                delegate: Text {
                    height: 26
                    verticalAlignment: Text.AlignVCenter
                    text: modelData
                    font: UiTheme.fonts.bodyExtraLarge
                    color: UiTheme.colors.primary10
                }
            }
            Rectangle {
                visible: popup.pParts[1] !== ""
                width: key.implicitWidth + 16
                height: 26
                radius: 4
                color: UiTheme.colors.primary60
                border.color: UiTheme.colors.primary30
                Text {
                    id: key
                    anchors.centerIn: parent
                    text: popup.pParts[1]
                    font: UiTheme.fonts.titleSmall
                    color: UiTheme.colors.primary10
                }
            }
            Repeater {
                model: popup.pWordsAfter
                delegate: Text {
                    height: 26
                    verticalAlignment: Text.AlignVCenter
                    text: modelData
                    font: UiTheme.fonts.bodyExtraLarge
                    color: UiTheme.colors.primary10
                }
            }
        }
    }

    Timer {
        id: closeTimer
        interval: 5000
        onTriggered: popup.fClosePopup()
    }
}
