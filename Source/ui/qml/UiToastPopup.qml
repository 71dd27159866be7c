// A toast in a tool window of its own, under the middle of its transient parent; it closes
// and destroys itself pDuration milliseconds after its first frame reached the screen.
import QtQuick 2.15
import QtQuick.Window 2.15

Window {
    id: popup

    property string pToastMessage: ""
    // How long it shows, from its first frame: long enough to read the message (the front end
    // sets uiBackend.toastDurationMs of it).
    property int pDuration: 2000
    property alias pToastTimer: closeTimer
    property bool pShown: false // its first frame was swapped
    // The window it shows under (null: its transient parent): the owner the window manager
    // stacks it with may be another window of the program.
    property var pOver: null

    // Shows the toast under the middle of pOver, moved widthOffset pixels left.
    function fShowMessage(widthOffset) {
        var parentWindow = pOver || popup.transientParent
        if (parentWindow) {
            x = parentWindow.x + parentWindow.width / 2 - width / 2 - (widthOffset || 0)
            y = parentWindow.y + parentWindow.height * 0.85
        }
        show()
    }

    function fClosePopup() {
        closeTimer.stop()
        close()
        popup.destroy()
    }

    // What it says names its window too, for whatever reads window titles (a screen reader).
    title: pToastMessage
    // Its time counts from the first frame, not from show(): a window's first frame can
    // come seconds late (a busy machine, a software renderer), and a toast closed before it is
    // never seen. The signal comes from the render thread; QML runs the handler on this one.
    onFrameSwapped: {
        if (!pShown) {
            pShown = true
            closeTimer.start()
        }
    }

    flags: Qt.Tool | Qt.FramelessWindowHint | Qt.WindowStaysOnTopHint | Qt.WindowDoesNotAcceptFocus
    color: UiTheme.windowGround
    width: body.implicitWidth
    height: body.implicitHeight

    Rectangle {
        id: body
        anchors.fill: parent
        implicitWidth: text.implicitWidth + 32
        implicitHeight: text.implicitHeight + 16
        radius: 4
        color: UiTheme.colors.primary80
        border.color: UiTheme.colors.primary60
        Text {
            id: text
            anchors.centerIn: parent
            text: popup.pToastMessage
            font: UiTheme.fonts.bodyLarge
            color: UiTheme.colors.primary10
        }
    }

    Timer {
        id: closeTimer
        interval: popup.pDuration
        onTriggered: popup.fClosePopup()
    }
}
