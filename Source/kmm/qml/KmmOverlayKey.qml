// One key of a control on the key overlay: a pill with the key's text, or the key's picture.
import QtQuick 2.15
import "KmmUtils.js" as KmmUtils

Item {
    id: key

    property string pKeyText: ""
    // Pill sizes: width for a text of one character and the padding around longer ones.
    property int pUnit: 27
    property int pPadding: 20
    property int pTextHeight: pUnit
    property real pBorder: 1.5
    readonly property bool pIsImage: KmmUtils.isImageKey(pKeyText)
    property bool pMouseSized: false

    width: pMouseSized ? 21 : pIsImage ? 27 : label.text.length === 1 ? pUnit : label.implicitWidth + pPadding
    height: pMouseSized ? 27 : pIsImage ? 27 : pTextHeight
    visible: pKeyText !== ""

    Rectangle {
        anchors.centerIn: parent
        width: key.pMouseSized ? 15 : key.pIsImage ? parent.width - 8 : parent.width
        height: key.pMouseSized ? 19 : key.pIsImage ? parent.height - 8 : parent.height
        radius: height / 2
        color: UiTheme.colors.primary100
        border.color: UiTheme.colors.primary10
        border.width: key.pIsImage ? 0 : key.pBorder
    }
    Image {
        anchors.fill: parent
        visible: key.pIsImage
        source: KmmUtils.imageSource(key.pKeyText)
        fillMode: Image.PreserveAspectFit
        onSourceChanged: key.pMouseSized = key.pKeyText.indexOf("Mouse") === 0
    }
    Text {
        id: label
        anchors.centerIn: parent
        visible: !key.pIsImage
        text: KmmUtils.displayText(key.pKeyText)
        color: UiTheme.colors.primary10
        font: UiTheme.fonts.buttonSmall
    }
}
