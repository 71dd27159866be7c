// A free-look control on the key overlay: a keyboard with four direction keys, or a mouse
// with its key.
import QtQuick 2.15

Item {
    id: freeLook

    property real controlOpacity: 1.0
    property string pKeyText: ""
    property string pKeyUpText: ""
    property string pKeyLeftText: ""
    property string pKeyRightText: ""
    property string pKeyDownText: ""
    readonly property bool pKeyboard: pKeyText === ""

    opacity: controlOpacity
    width: pKeyboard ? 100 : 40
    height: width

    Image {
        anchors.fill: parent
        source: freeLook.pKeyboard ? "qrcAssets/overlay_keyboard.png" : "qrcAssets/overlay_mouse.png"
    }
    Text {
        visible: !freeLook.pKeyboard
        anchors.centerIn: parent
        text: freeLook.pKeyText
        color: UiTheme.colors.primary10
        font: UiTheme.fonts.buttonSmall
    }
    Repeater {
        model: freeLook.pKeyboard ? [
            { text: freeLook.pKeyUpText, cx: 0.5, cy: 0 }, { text: freeLook.pKeyLeftText, cx: 0, cy: 0.5 },
            { text: freeLook.pKeyRightText, cx: 1, cy: 0.5 }, { text: freeLook.pKeyDownText, cx: 0.5, cy: 1 } ] : []
        delegate: KmmOverlayKey {
            pKeyText: modelData.text
            pUnit: 24; pPadding: 16; pBorder: 1; pTextHeight: 21
            x: freeLook.width * modelData.cx - width / 2
            y: freeLook.height * modelData.cy - height / 2
        }
    }
}
