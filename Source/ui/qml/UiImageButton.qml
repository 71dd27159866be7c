// A button drawn by an image of the assets, with hover and click variants of the image.
import QtQuick 2.15
import QtQuick.Controls 2.15
import UiToolTipControl 1.0 as Tip

Button {
    id: control

    property string asset: ""
    property string extn: ".svg"
    property int pImageWidth: 16
    property int pImageHeight: 16
    property int pMouseCursor: Qt.PointingHandCursor
    property bool pImageAnimationRunning: false
    property bool pDisableClickAndHoveredState: false

    readonly property string stateSuffix: pDisableClickAndHoveredState ? ""
                                          : control.pressed ? "_click" : control.hovered ? "_hover" : ""

    hoverEnabled: true
    padding: 0
    implicitWidth: pImageWidth
    implicitHeight: pImageHeight
    opacity: enabled ? 1.0 : 0.4

    onHoveredChanged: Tip.UiToolTip.visible = hovered && !pressed
    onPressedChanged: if (pressed) Tip.UiToolTip.visible = false

    contentItem: Item {
        Image {
            anchors.centerIn: parent
            visible: !control.pImageAnimationRunning
            source: control.asset !== "" ? "qrcAssets/" + control.asset + control.stateSuffix + control.extn : ""
            sourceSize.width: control.pImageWidth
            sourceSize.height: control.pImageHeight
            fillMode: Image.PreserveAspectFit
        }
        Image {
            id: spinner
            anchors.centerIn: parent
            visible: control.pImageAnimationRunning
            source: "qrcAssets/SidebarLoader_white.svg"
            sourceSize.width: control.pImageWidth
            sourceSize.height: control.pImageHeight
            RotationAnimator on rotation {
                running: control.pImageAnimationRunning
                from: 0
                to: 360
                duration: 1000
                loops: Animation.Infinite
            }
        }
        MouseArea {
            anchors.fill: parent
            acceptedButtons: Qt.NoButton
            cursorShape: control.pMouseCursor
        }
    }

    background: Item {}
}
