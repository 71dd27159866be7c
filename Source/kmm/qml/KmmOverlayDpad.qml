// A direction pad on the key overlay: four keys around its centre, spread by its radius.
import QtQuick 2.15

Item {
    id: dpad

    property real controlOpacity: 1.0
    property string pKeyUpText: ""
    property string pKeyLeftText: ""
    property string pKeyRightText: ""
    property string pKeyDownText: ""
    property real pRadius: 10
    readonly property int pUnit: 27
    readonly property real pGameWidth: plrBackendWidth()

    function plrBackendWidth() {
        return typeof plrBackend !== "undefined" && plrBackend && plrBackend.glWinRect.length > 2
            ? plrBackend.glWinRect[2] : 0
    }

    opacity: controlOpacity
    width: pUnit + pRadius * (pGameWidth / 100)
    height: width

    KmmOverlayKey { pKeyText: dpad.pKeyUpText; anchors.horizontalCenter: parent.horizontalCenter; anchors.verticalCenter: parent.top }
    KmmOverlayKey { pKeyText: dpad.pKeyLeftText; anchors.verticalCenter: parent.verticalCenter; anchors.horizontalCenter: parent.left }
    KmmOverlayKey { pKeyText: dpad.pKeyRightText; anchors.verticalCenter: parent.verticalCenter; anchors.horizontalCenter: parent.right }
    KmmOverlayKey { pKeyText: dpad.pKeyDownText; anchors.horizontalCenter: parent.horizontalCenter; anchors.verticalCenter: parent.bottom }
}
