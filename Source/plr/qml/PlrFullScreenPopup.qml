// The hint over the player window: a message whose part in braces is drawn as a key cap. It
// shows for five seconds, 100 pixels below the window's top, and takes no focus.
import QtQuick 2.15
import QtQuick.Window 2.15

Window {
    id: popup

    property string pMessage: ""
    readonly property var pParts: {
        var open = pMessage.indexOf("{")
        var close = pMessage.indexOf("}", open + 1)
        if (open < 0 || close < 0)
            return [pMessage, "", ""]
        return [pMessage.substring(0, open), pMessage.substring(open + 1, close), pMessage.substring(close + 1)]
    }

    function fShowMessage(leftMargin, rightMargin, closeIconVisible) {
        var parentWindow = popup.transientParent
        if (parentWindow) {
            var left = parentWindow.x + (leftMargin || 0)
            var span = parentWindow.width - (leftMargin || 0) - (rightMargin || 0)
            x = left + (span - width) / 2
            y = parentWindow.y + 100
        }
        show()
        closeTimer.restart()
    }

    function fClosePopup() {
        closeTimer.stop()
        close()
        popup.destroy()
    }

    flags: Qt.Tool | Qt.FramelessWindowHint | Qt.WindowStaysOnTopHint | Qt.WindowDoesNotAcceptFocus
    color: "transparent"
    width: body.implicitWidth
    height: body.implicitHeight

    Rectangle {
        id: body
        anchors.fill: parent
        implicitWidth: row.implicitWidth + 40
        implicitHeight: 48
        radius: 6
        color: UiTheme.colors.overlayPrimary
        Row {
            id: row
            anchors.centerIn: parent
            spacing: 6
            Text {
                anchors.verticalCenter: parent.verticalCenter
                text: popup.pParts[0]
                font: UiTheme.fonts.bodyExtraLarge
                color: UiTheme.colors.primary10
            }
            Rectangle {
                anchors.verticalCenter: parent.verticalCenter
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
            Text {
                anchors.verticalCenter: parent.verticalCenter
                text: popup.pParts[2]
                font: UiTheme.fonts.bodyExtraLarge
                color: UiTheme.colors.primary10
            }
        }
    }

    Timer {
        id: closeTimer
        interval: 5000
        onTriggered: popup.fClosePopup()
    }
}
