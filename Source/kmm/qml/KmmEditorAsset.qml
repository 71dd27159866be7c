// An image of the editor's set ("qrcAssets"), drawn sharp at the size of its item. It is
// rasterised at the size the item settles on: the sizes an item passes through within one turn
// of the event loop (a control written field by field while it is dragged) load nothing.
import QtQuick 2.15

Image {
    property string asset: ""
    property size pRasterSize: Qt.size(0, 0)

    function fRaster() {
        pRasterSize = Qt.size(Math.ceil(width), Math.ceil(height))
    }

    anchors.fill: parent
    source: asset !== "" && pRasterSize.width > 0 && pRasterSize.height > 0 ? "qrc:/qrcAssets/" + asset + ".svg" : ""
    sourceSize: pRasterSize
    fillMode: Image.PreserveAspectFit
    onWidthChanged: Qt.callLater(fRaster)
    onHeightChanged: Qt.callLater(fRaster)
    Component.onCompleted: fRaster()
}
