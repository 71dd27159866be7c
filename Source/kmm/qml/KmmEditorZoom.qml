// Zoom in the editor: the centre of its two end points, sized by their distance, with the zoom
// in and zoom out keys; every move and size change recomputes the end points.
import QtQuick 2.15
import "KmmEditorUtils.js" as Utils

KmmEditorItemBase {
    id: item
    // Horizontal when both end points share y, vertical otherwise.
    property bool horizontal: false
    property real radius: 20
    property bool loading: false
    pType: "Zoom"
    pFixedWidth: Math.max(radius * 20, 1)
    pFixedHeight: pFixedWidth
    pResizable: false
    fSettingsSpec: function() { return { title: qsTranslate("KmmEditor", "Zoom settings"), showOverlaySetting: false } }
    fModels: function(gamepadTab) {
        return [[keyEntry(qsTranslate("KmmEditor", "Zoom in"), "keyIn", gamepadTab),
                 keyEntry(qsTranslate("KmmEditor", "Zoom out"), "keyOut", gamepadTab),
                 keyEntry(qsTranslate("KmmEditor", "Modifier key"), "keyModifier", gamepadTab)],
                [entry("X", pKmmControl.x, 1), entry("Y", pKmmControl.y, 1),
                 entry(qsTranslate("KmmEditor", "Amplitude"), pKmmControl.amplitude, 1),
                 entry(qsTranslate("KmmEditor", "Speed"), pKmmControl.speed, 1),
                 entry(qsTranslate("KmmEditor", "Acceleration"), pKmmControl.acceleration, 1),
                 entry(qsTranslate("KmmEditor", "Mode"), pKmmControl.mode, 0),
                 entry(qsTranslate("KmmEditor", "Reset delay"), pKmmControl.resetDelay, 0),
                 entry(qsTranslate("KmmEditor", "Override"), pKmmControl.override, 3)], [], []]
    }
    fWriteBack: function(values, gamepadTab) {
        writeBinding(values, qsTranslate("KmmEditor", "Zoom in"), "keyIn", gamepadTab)
        writeBinding(values, qsTranslate("KmmEditor", "Zoom out"), "keyOut", gamepadTab)
        writeBinding(values, qsTranslate("KmmEditor", "Modifier key"), "keyModifier", gamepadTab)
        writePosition(values, "X", "Y")
        var numbers = [["Amplitude", "amplitude"], ["Speed", "speed"], ["Acceleration", "acceleration"],
                       ["Mode", "mode"], ["Reset delay", "resetDelay"]]
        for (var i = 0; i < numbers.length; ++i)
            writeNumber(values, qsTranslate("KmmEditor", numbers[i][0]), numbers[i][1])
        writeBool(values, qsTranslate("KmmEditor", "Override"), "override")
        fUpdateEndPoints()
    }
    fWritePoint: function(px, py) {
        if (px !== null) pKmmControl.x = px
        if (py !== null) pKmmControl.y = py
        fUpdateEndPoints()
    }
    function fLoadEndPoints() {
        var c = pKmmControl
        var flat = c.y1 === c.y2 && c.x1 !== c.x2
        var r = flat ? Utils.round2(Math.abs(c.x2 - c.x1) / 2) : Utils.round2(Math.abs(c.y2 - c.y1) / 2)
        var cx = c.x1 === -1 && c.x2 === -1 ? -1 : flat ? c.x1 + r : c.x1
        var cy = c.y1 === -1 && c.y2 === -1 ? -1 : flat ? c.y1 : c.y1 + r
        loading = true
        horizontal = flat
        radius = r > 0 ? r : 20
        c.x = cx
        c.y = cy
        loading = false
    }
    function fUpdateEndPoints() {
        var c = pKmmControl
        if (horizontal) {
            c.x1 = Utils.round2(Math.abs(c.x - radius)); c.x2 = Utils.round2(Math.abs(c.x + radius))
            c.y1 = c.y; c.y2 = c.y
        } else {
            c.y1 = Utils.round2(Math.abs(c.y - radius)); c.y2 = Utils.round2(Math.abs(c.y + radius))
            c.x1 = c.x; c.x2 = c.x
        }
    }
    function fLoadControlProp(gamepadTab) {
        pGamepadTab = gamepadTab
        fLoadEndPoints()
    }
    onRadiusChanged: if (pKmmControl && !loading) fUpdateEndPoints()

    KmmEditorShape { asset: "EditorZoom" }
    KmmEditorTextEditBox {
        anchors.horizontalCenter: parent.horizontalCenter
        y: parent.height * 0.015
        pKeyProp: "keyIn"; pControl: item.pKmmControl; pGamepadTab: item.pGamepadTab
        onBoxFocused: item.fBoxFocused()
    }
    KmmEditorTextEditBox {
        anchors.horizontalCenter: parent.horizontalCenter
        y: parent.height * 0.985 - height
        pKeyProp: "keyOut"; pControl: item.pKmmControl; pGamepadTab: item.pGamepadTab
        onBoxFocused: item.fBoxFocused()
    }
    MouseArea {
        property real startX
        property real startRadius
        width: 10; height: 10
        anchors.right: parent.right; anchors.bottom: parent.bottom
        z: 25
        cursorShape: Qt.SizeFDiagCursor
        onPressed: { startX = mapToItem(null, mouse.x, mouse.y).x; startRadius = item.radius }
        onPositionChanged: {
            var width = startRadius * 20 + mapToItem(null, mouse.x, mouse.y).x - startX
            if (width > 40)
                item.radius = Utils.round2(width / 20)
        }
    }
}
