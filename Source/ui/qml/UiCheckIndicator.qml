// The indicator image of a check box, radio button or toggle: the size's asset with "On" or
// "Off" and "_hover".
import QtQuick 2.15

Image {
    property QtObject pSize
    property bool checked: false
    property bool hovered: false

    width: pSize.iconWidth
    height: pSize.iconHeight
    sourceSize.width: pSize.iconWidth
    sourceSize.height: pSize.iconHeight
    source: "qrcAssets/" + pSize.iconAsset + (checked ? "On" : "Off") + (hovered ? "_hover" : "") + ".svg"
}
