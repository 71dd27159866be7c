// Tilt in the editor: a square sized by its radius with the four tilt keys.
import QtQuick 2.15

KmmEditorItemBase {
    id: item
    pType: "Tilt"
    pSizeProp: "radius"
    pUnit: pRect[3] > pRect[2] ? 20 * 9 / 16 : 20
    pMinUnits: 4
    fSettingsSpec: function() { return { title: qsTranslate("KmmEditor", "Tilt settings"), showOverlaySetting: false } }
    fModels: function(gamepadTab) {
        return [[keyEntry(qsTranslate("KmmEditor", "Up"), "keyUp", gamepadTab),
                 keyEntry(qsTranslate("KmmEditor", "Down"), "keyDown", gamepadTab),
                 keyEntry(qsTranslate("KmmEditor", "Left"), "keyLeft", gamepadTab),
                 keyEntry(qsTranslate("KmmEditor", "Right"), "keyRight", gamepadTab)],
                [entry(qsTranslate("KmmEditor", "Tilt X"), pKmmControl.x, 1),
                 entry(qsTranslate("KmmEditor", "Tilt Y"), pKmmControl.y, 1),
                 entry(qsTranslate("KmmEditor", "Tilt radius"), pKmmControl.radius, 1),
                 entry(qsTranslate("KmmEditor", "Speed"), pKmmControl.speed, 1),
                 entry(qsTranslate("KmmEditor", "Max tilt angle"), pKmmControl.maxAngle, 0),
                 entry(qsTranslate("KmmEditor", "Auto reset"), pKmmControl.autoReset, 3)], [], []]
    }
    fWriteBack: function(values, gamepadTab) {
        var keys = [["Up", "keyUp"], ["Down", "keyDown"], ["Left", "keyLeft"], ["Right", "keyRight"]]
        for (var i = 0; i < keys.length; ++i)
            writeBinding(values, qsTranslate("KmmEditor", keys[i][0]), keys[i][1], gamepadTab)
        writePosition(values, qsTranslate("KmmEditor", "Tilt X"), qsTranslate("KmmEditor", "Tilt Y"))
        writeNumber(values, qsTranslate("KmmEditor", "Tilt radius"), "radius")
        writeNumber(values, qsTranslate("KmmEditor", "Speed"), "speed")
        writeNumber(values, qsTranslate("KmmEditor", "Max tilt angle"), "maxAngle")
        writeBool(values, qsTranslate("KmmEditor", "Auto reset"), "autoReset")
    }

    KmmEditorShape { asset: "EditorTilt" }
    KmmEditorDirectionBoxes {
        pInset: 0.12
        pControl: item.pKmmControl
        pGamepadTab: item.pGamepadTab
        onBoxFocused: item.fBoxFocused()
    }
}
