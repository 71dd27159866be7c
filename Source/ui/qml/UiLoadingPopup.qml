// An application-modal frameless window with a spinner and a text, while long work runs.
import QtQuick 2.15
import QtQuick.Window 2.15

Window {
    id: popup

    property string pText: qsTr("Loading")

    flags: Qt.Dialog | Qt.FramelessWindowHint
    modality: Qt.ApplicationModal
    color: UiTheme.windowGround
    width: Math.max(200, body.implicitWidth)
    height: body.implicitHeight

    onVisibleChanged: {
        if (visible && transientParent) {
            x = transientParent.x + (transientParent.width - width) / 2
            y = transientParent.y + (transientParent.height - height) / 2
        }
    }

    Rectangle {
        id: body
        anchors.fill: parent
        implicitWidth: row.implicitWidth + 48
        implicitHeight: row.implicitHeight + 32
        radius: 4
        color: UiTheme.colors.primary70
        border.color: UiTheme.colors.primary60

        Row {
            id: row
            anchors.centerIn: parent
            spacing: 16
            Image {
                anchors.verticalCenter: parent.verticalCenter
                source: "qrcAssets/Loader_bright.svg"
                sourceSize.width: 32
                sourceSize.height: 32
                RotationAnimator on rotation {
                    running: popup.visible
                    from: 0
                    to: 360
                    duration: 1000
                    loops: Animation.Infinite
                }
            }
            Text {
                anchors.verticalCenter: parent.verticalCenter
                text: popup.pText
                font: UiTheme.fonts.bodyLarge
                color: UiTheme.colors.primary10
            }
        }
    }
}
