// A group of swipes from one start point in the editor: up to four direction controls, each
// with its key box, moved and sized together.
import QtQuick 2.15
import "KmmEditorUtils.js" as Utils

KmmEditorItemBase {
    id: item
    property QtObject pKmmControlUp: null
    property QtObject pKmmControlDown: null
    property QtObject pKmmControlLeft: null
    property QtObject pKmmControlRight: null
    readonly property var directions: [pKmmControlUp, pKmmControlDown, pKmmControlLeft, pKmmControlRight]
    readonly property real radius: !pKmmControl ? 0
        : Math.abs(pKmmControl.x1 - pKmmControl.x2) > 0 ? Math.abs(pKmmControl.x1 - pKmmControl.x2)
        : Math.abs(pKmmControl.y1 - pKmmControl.y2)
    readonly property real unit: pRect[3] > pRect[2] ? 20 * 9 / 16 : 20

    // The direction's end point from the start x, y and radius r.
    function place(control, index, x, y, r) {
        control.x1 = x
        control.y1 = y
        control.x2 = index === 2 ? Utils.round2(x - r) : index === 3 ? Utils.round2(x + r) : x
        control.y2 = index === 0 ? Utils.round2(y - r) : index === 1 ? Utils.round2(y + r) : y
    }
    function placeAll(x, y, r) {
        for (var i = 0; i < 4; ++i)
            if (directions[i])
                place(directions[i], i, x, y, r)
    }

    pKmmControl: pKmmControlUp || pKmmControlDown || pKmmControlLeft || pKmmControlRight
    pType: "Swipe"
    pXProp: "x1"
    pYProp: "y1"
    pFixedWidth: Math.max(radius * unit, 1)
    pFixedHeight: pFixedWidth
    fSettingsSpec: function() { return { title: qsTranslate("KmmEditor", "Swipe settings"), showOverlaySetting: false } }
    fModels: function(gamepadTab) {
        var labels = [qsTranslate("KmmEditor", "Swipe up"), qsTranslate("KmmEditor", "Swipe down"),
                      qsTranslate("KmmEditor", "Swipe left"), qsTranslate("KmmEditor", "Swipe right")]
        var keys = []
        for (var i = 0; i < 4; ++i)
            keys.push(entry(labels[i], directions[i] ? Utils.bindingOf(directions[i].key, gamepadTab ? 1 : 0) : "", 4))
        return [keys, [entry("X", pKmmControl.x1, 1), entry("Y", pKmmControl.y1, 1),
                       entry(qsTranslate("KmmEditor", "Radius"), Utils.round2(radius), 1),
                       entry(qsTranslate("KmmEditor", "Speed"), pKmmControl.speed, 1),
                       entry(qsTranslate("KmmEditor", "Swipe & hold"), pKmmControl.hold, 3)], [], []]
    }
    fWriteBack: function(values, gamepadTab) {
        var labels = ["Swipe up", "Swipe down", "Swipe left", "Swipe right"]
        var x = Math.min(Number(values["X"]), 100)
        var y = Math.min(Number(values["Y"]), 100)
        var r = Number(values[qsTranslate("KmmEditor", "Radius")])
        if (isNaN(x) || isNaN(y) || isNaN(r))
            return
        var speed = Number(values[qsTranslate("KmmEditor", "Speed")])
        var hold = values[qsTranslate("KmmEditor", "Swipe & hold")]
        for (var i = 0; i < 4; ++i) {
            var control = directions[i]
            if (!control)
                continue
            var key = values[qsTranslate("KmmEditor", labels[i])]
            if (key !== undefined)
                control.key = Utils.withBinding(control.key, gamepadTab ? 1 : 0, String(key))
            place(control, i, x, y, r)
            if (!isNaN(speed))
                control.speed = speed
            control.hold = hold === true || hold === "true"
        }
    }
    fWritePoint: function(px, py) {
        placeAll(px !== null ? px : pKmmControl.x1, py !== null ? py : pKmmControl.y1, radius)
    }
    function fDelete() {
        if (settingsWindow)
            settingsWindow.destroy()
        var kmm = Utils.backend()
        var present = directions.slice()
        for (var i = 0; i < 4; ++i)
            if (kmm && present[i])
                kmm.kmmEditorDeleteControl(present[i])
    }
    // Typing starts in the first direction the group has.
    function fInEditableMode() {
        var boxes = keyBoxes()
        for (var i = 0; i < boxes.length; ++i)
            if (boxes[i].pControl) {
                boxes[i].fStartTyping()
                return
            }
    }
    // A missing direction made at the group's start point, with its radius, speed and hold.
    function fMakeDirection(index) {
        var kmm = Utils.backend()
        var main = pKmmControl
        if (!kmm || !main || directions[index])
            return
        var types = ["SwipeUp", "SwipeDown", "SwipeLeft", "SwipeRight"]
        var x = main.x1
        var y = main.y1
        var r = radius
        if (!kmm.controlsFit(1))
            return
        kmm.getNewControl(item, types[index])
        var control = directions[index]
        if (!control)
            return
        place(control, index, x, y, r)
        control.speed = main.speed
        control.hold = main.hold
    }
    function fCreateNewControl() {
        var kmm = Utils.backend()
        if (!kmm)
            return
        var types = ["SwipeUp", "SwipeDown", "SwipeLeft", "SwipeRight"]
        var keys = ["Up", "Down", "Left", "Right"]
        for (var i = 0; i < 4; ++i) {
            kmm.getNewControl(item, types[i])
            directions[i].key = [keys[i], ""]
            place(directions[i], i, 0, 0, 10)
        }
    }

    KmmEditorShape { asset: "EditorSwipe" }
    Repeater {
        model: 4
        KmmEditorTextEditBox {
            readonly property var spots: [[0.5, 0.02, 0.5, 0], [0.5, 0.98, 0.5, 1], [0.02, 0.5, 0, 0.5], [0.98, 0.5, 1, 0.5]]
            x: item.width * spots[index][0] - width * spots[index][2]
            y: item.height * spots[index][1] - height * spots[index][3]
            pControl: item.directions[index]
            pGamepadTab: item.pGamepadTab
            onBoxFocused: item.fBoxFocused()
            onNeedControl: item.fMakeDirection(index)
        }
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
            var width = startRadius * item.unit + mapToItem(null, mouse.x, mouse.y).x - startX
            if (width <= 2 * item.unit)
                return
            var r = Utils.round2(width / item.unit)
            for (var i = 0; i < 4; ++i)
                if (item.directions[i])
                    item.place(item.directions[i], i, item.directions[i].x1, item.directions[i].y1, r)
        }
    }
}
