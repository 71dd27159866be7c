// A rotation control on the key overlay: an arrow and a key on each side.
import QtQuick 2.15

Item {
    id: rotate

    property real controlOpacity: 1.0
    property string pKeyClockwiseText: ""
    property string pKeyCounterClockwiseText: ""
    property real pRadius: 6
    readonly property int pUnit: 27
    readonly property real pGameWidth: typeof plrBackend !== "undefined" && plrBackend
                                       && plrBackend.glWinRect.length > 2 ? plrBackend.glWinRect[2] : 0

    opacity: controlOpacity
    width: pUnit + pRadius * (pGameWidth / 100)
    height: width / 2

    Image {
        anchors.left: parent.left
        height: parent.height
        width: height
        visible: rotate.pKeyCounterClockwiseText !== ""
        source: "qrcAssets/overlay_left_arrow.png"
    }
    Image {
        anchors.right: parent.right
        height: parent.height
        width: height
        visible: rotate.pKeyClockwiseText !== ""
        source: "qrcAssets/overlay_right_arrow.png"
    }
    KmmOverlayKey {
        id: counterClockwise
        pKeyText: rotate.pKeyCounterClockwiseText
        pUnit: 24; pPadding: 16; pBorder: 1
        pTextHeight: 21
        anchors.verticalCenter: parent.verticalCenter
        x: -(width / 2 - 2)
    }
    KmmOverlayKey {
        pKeyText: rotate.pKeyClockwiseText
        pUnit: 24; pPadding: 16; pBorder: 1
        pTextHeight: 21
        anchors.verticalCenter: parent.verticalCenter
        x: parent.width - width / 2 - 2
    }
}
