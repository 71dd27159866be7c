// An image from the assets, drawn at a given source size, keeping its aspect.
import QtQuick 2.15

Image {
    property string asset: ""
    property string extn: ".svg"
    property int pImageWidth: 16
    property int pImageHeight: 16

    source: asset !== "" ? "qrcAssets/" + asset + extn : ""
    sourceSize.width: pImageWidth
    sourceSize.height: pImageHeight
    fillMode: Image.PreserveAspectFit
    opacity: enabled ? 1.0 : 0.5
}
