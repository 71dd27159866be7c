// A short message that fades in, stays and fades out; fShow(text, duration). A message wider than
// pMaxWidth wraps inside it. Its time counts from the first frame its window shows after fShow,
// as a toast window's does: a busy window's next frame can come late, and the time until then
// would be lost to the reader.
import QtQuick 2.15
import QtQuick.Window 2.15

Rectangle {
    id: toast

    property bool pShowCross: false
    // The widest the toast grows; its text wraps to stay inside.
    property real pMaxWidth: Infinity
    readonly property int fadeDuration: 300

    // fShow was called and its window has not shown a frame since.
    property bool pAwaitingFrame: false

    // Each message as fShow takes it (the same text twice is told twice).
    signal shown(string text)

    function fShow(text, duration) {
        message.text = text
        shown(text)
        var total = Math.max(duration === undefined ? 3000 : duration, 2 * fadeDuration)
        stay.duration = total - 2 * fadeDuration
        var window = toast.Window.window
        if (!window) {
            show.restart()
            return
        }
        show.stop()
        pAwaitingFrame = true
        window.update()
    }

    function fHide() {
        show.stop()
        pAwaitingFrame = false
        opacity = 0
    }

    // The signal comes from the render thread; QML runs the handler on this one.
    Connections {
        target: toast.pAwaitingFrame ? toast.Window.window : null
        function onFrameSwapped() {
            toast.pAwaitingFrame = false
            show.restart()
        }
    }

    visible: opacity > 0
    opacity: 0
    radius: 4
    color: UiTheme.colors.primary80
    border.color: UiTheme.colors.primary60
    // Laid out by bindings, not a positioner: the toast has its size as soon as it has its text.
    implicitWidth: message.width + (cross.visible ? cross.width + 12 : 0) + 24
    implicitHeight: Math.max(message.height, cross.visible ? cross.height : 0) + 16

    Text {
        id: message
        objectName: "toastText"
        x: 12
        anchors.verticalCenter: parent.verticalCenter
        // Its natural width up to what the toast leaves it; a word wider than that breaks.
        width: Math.min(implicitWidth, toast.pMaxWidth - 24 - (cross.visible ? cross.width + 12 : 0))
        wrapMode: Text.Wrap
        horizontalAlignment: Text.AlignHCenter
        font: UiTheme.fonts.bodyLarge
        color: UiTheme.colors.primary10
    }
    UiImageButton {
        id: cross
        anchors.left: message.right
        anchors.leftMargin: 12
        anchors.verticalCenter: parent.verticalCenter
        visible: toast.pShowCross
        asset: "CloseIcon"
        pImageWidth: 12
        pImageHeight: 12
        onClicked: toast.fHide()
    }

    SequentialAnimation {
        id: show
        NumberAnimation { target: toast; property: "opacity"; to: 1; duration: toast.fadeDuration }
        PauseAnimation { id: stay; objectName: "toastStay"; duration: 2400 }
        NumberAnimation { target: toast; property: "opacity"; to: 0; duration: toast.fadeDuration }
    }
}
