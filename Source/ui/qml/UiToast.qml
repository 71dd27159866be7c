// A short message that fades in, stays and fades out; fShow(text, duration).
import QtQuick 2.15

Rectangle {
    id: toast

    property bool pShowCross: false
    readonly property int fadeDuration: 300

    function fShow(text, duration) {
        message.text = text
        var total = Math.max(duration === undefined ? 3000 : duration, 2 * fadeDuration)
        stay.duration = total - 2 * fadeDuration
        show.restart()
    }

    function fHide() {
        show.stop()
        opacity = 0
    }

    visible: opacity > 0
    opacity: 0
    radius: 4
    color: UiTheme.colors.primary80
    border.color: UiTheme.colors.primary60
    implicitWidth: row.implicitWidth + 24
    implicitHeight: row.implicitHeight + 16

    Row {
        id: row
        anchors.centerIn: parent
        spacing: 12
        Text {
            id: message
            anchors.verticalCenter: parent.verticalCenter
            font: UiTheme.fonts.bodyLarge
            color: UiTheme.colors.primary10
        }
        UiImageButton {
            anchors.verticalCenter: parent.verticalCenter
            visible: toast.pShowCross
            asset: "CloseIcon"
            pImageWidth: 12
            pImageHeight: 12
            onClicked: toast.fHide()
        }
    }

    SequentialAnimation {
        id: show
        NumberAnimation { target: toast; property: "opacity"; to: 1; duration: toast.fadeDuration }
        PauseAnimation { id: stay; duration: 2400 }
        NumberAnimation { target: toast; property: "opacity"; to: 0; duration: toast.fadeDuration }
    }
}
