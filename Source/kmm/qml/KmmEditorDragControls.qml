// The palette of new controls: a tile per control kind that is dragged onto the game display.
// Pressing a tile makes the kind's item with a new control; releasing it beyond the display, or a
// press the window system takes away (a lost pointer grab), deletes that control again and leaves
// Save and Reset as they were.
import QtQuick 2.15
import QtQuick.Window 2.15
import "KmmEditorUtils.js" as Utils

Grid {
    id: palette

    property var pModel: []
    property var pEditorWindow: null

    columns: 3
    spacing: 4

    Repeater {
        model: palette.pModel
        Rectangle {
            id: tile
            objectName: "paletteTile" + modelData.type
            property var newItem: null
            property point pressAt
            // The editor's Save and Reset before the press.
            property bool saveWas: false
            property bool resetWas: false
            // A new control that never came onto the display was no edit.
            function discard(item) {
                var editor = palette.pEditorWindow
                item.fDelete()
                editor.pEnableSave = tile.saveWas
                editor.pEnableReset = tile.resetWas
            }
            width: 76; height: 90
            radius: 4
            color: tileMouse.containsMouse ? UiTheme.colors.primary70 : UiTheme.colors.primary80
            Item {
                anchors.horizontalCenter: parent.horizontalCenter
                y: 14; width: 36; height: 36
                KmmEditorAsset { asset: modelData.image }
            }
            Text {
                anchors.horizontalCenter: parent.horizontalCenter
                y: 56; width: parent.width - 4
                horizontalAlignment: Text.AlignHCenter; wrapMode: Text.Wrap
                // The table holds the text; a language change translates it anew.
                text: qsTranslate("KmmEditor", modelData.label)
                color: UiTheme.colors.primary10; font: UiTheme.fonts.bodySmallest
            }
            MouseArea {
                id: tileMouse
                anchors.fill: parent
                hoverEnabled: true
                cursorShape: pressed ? Qt.ClosedHandCursor : Qt.OpenHandCursor
                onPressed: {
                    var window = palette.pEditorWindow
                    // A swipe brings four controls; past the scheme's limit none is made (the
                    // editor says which limit).
                    var kmm = Utils.backend()
                    if (kmm && !kmm.controlsFit(modelData.type === "Swipe" ? 4 : 1))
                        return
                    var component = Qt.createComponent("KmmEditor" + modelData.type + ".qml")
                    var item = component.createObject(window.contentItem)
                    if (!item) {
                        console.warn("KmmEditor" + modelData.type + ".qml: " + component.errorString())
                        return
                    }
                    tile.newItem = item
                    tile.saveWas = window.pEnableSave
                    tile.resetWas = window.pEnableReset
                    tile.pressAt = mapToItem(null, mouse.x, mouse.y)
                    item.fCreateNewControl()
                    // The tile's window position, as it is: beyond the display until dragged onto it.
                    var at = tile.mapToItem(null, tile.width / 2, tile.height / 2)
                    item.fWritePoint(at.x, at.y)
                }
                onPositionChanged: {
                    if (!tile.newItem)
                        return
                    var at = mapToItem(null, mouse.x, mouse.y)
                    var start = tile.mapToItem(null, tile.width / 2, tile.height / 2)
                    tile.newItem.fMoveTo(start.x + at.x - tile.pressAt.x, start.y + at.y - tile.pressAt.y)
                }
                onReleased: {
                    var item = tile.newItem
                    tile.newItem = null
                    if (!item)
                        return
                    var rect = item.pRect
                    // Never brought over the display: the point still holds the window position.
                    if (item.pointX > 100 || item.pointX < 0 || Utils.pixelX(rect, item.pointX) > rect[0] + rect[2]) {
                        tile.discard(item)
                        return
                    }
                    if (modelData.type === "Swipe")
                        item.fWritePoint(item.pointX, item.pointY)
                    if (modelData.type === "Zoom")
                        item.fUpdateEndPoints()
                    item.fInEditableMode()
                }
                // No release follows: wherever the item got to, the drop never happened.
                onCanceled: {
                    var item = tile.newItem
                    tile.newItem = null
                    if (item)
                        tile.discard(item)
                }
            }
        }
    }
}
