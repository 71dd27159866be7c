// The small "restarting" window: a spinner and a text, 192 by 109 plus its shadow.
import QtQuick 2.15
import QtQuick.Window 2.15

Window {
    id: screen

    property string pText: qsTr("Restarting")
    property bool pImageAnimationRunning: visible

    title: "Tallowmers Loading"
    flags: Qt.Window | Qt.FramelessWindowHint
    color: UiTheme.windowGround
    width: 192 + 2 * shadow.shadowThickness
    height: 109 + 2 * shadow.shadowThickness

    UiShadowContainer {
        id: shadow
        anchors.fill: parent

        Rectangle {
            width: 192
            height: 109
            radius: 4
            color: UiTheme.colors.primary70

            // The garbage collector ends a window made without a parent after it closes, and takes
            // the column's children from it first: their bindings must not need it.
            Column {
                anchors.centerIn: parent
                spacing: 12
                Image {
                    anchors.horizontalCenter: parent ? parent.horizontalCenter : undefined
                    source: "qrcAssets/Loader_bright.svg"
                    sourceSize.width: 32
                    sourceSize.height: 32
                    RotationAnimator on rotation {
                        running: screen.pImageAnimationRunning
                        from: 0
                        to: 360
                        duration: 1000
                        loops: Animation.Infinite
                    }
                }
                Text {
                    anchors.horizontalCenter: parent ? parent.horizontalCenter : undefined
                    text: screen.pText
                    font: UiTheme.fonts.bodyLarge
                    color: UiTheme.colors.primary10
                }
            }
        }
    }
}
