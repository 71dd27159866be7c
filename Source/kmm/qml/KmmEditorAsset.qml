// An image of the editor's set ("qrcAssets"), drawn sharp at the size of its item.
import QtQuick 2.15

Image {
    property string asset: ""
    anchors.fill: parent
    source: asset !== "" ? "qrc:/qrcAssets/" + asset + ".svg" : ""
    sourceSize.width: Math.max(1, Math.ceil(width))
    sourceSize.height: Math.max(1, Math.ceil(height))
    fillMode: Image.PreserveAspectFit
}
