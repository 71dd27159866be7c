// Rotate in the editor: a ring sized by its radius with the anticlockwise and clockwise keys.
import QtQuick 2.15

KmmEditorItemBase {
    id: item
    pType: "Rotate"
    pSizeProp: "radius"
    pUnit: 28
    fSettingsSpec: function() { return { title: qsTranslate("KmmEditor", "Rotate settings") } }
    fModels: function(gamepadTab) {
        return [[keyEntry(qsTranslate("KmmEditor", "Clockwise"), "keyClock", gamepadTab),
                 keyEntry(qsTranslate("KmmEditor", "Anticlockwise"), "keyAntiClock", gamepadTab)],
                [entry(qsTranslate("KmmEditor", "Origin X"), pKmmControl.x, 1),
                 entry(qsTranslate("KmmEditor", "Origin Y"), pKmmControl.y, 1),
                 entry(qsTranslate("KmmEditor", "XRadius"), pKmmControl.radius, 1),
                 entry(qsTranslate("KmmEditor", "Starting angle"), pKmmControl.startingAngle, 1),
                 entry(qsTranslate("KmmEditor", "Speed"), pKmmControl.speed, 0),
                 entry(qsTranslate("KmmEditor", "Activation time"), pKmmControl.activationTime, 0),
                 entry(qsTranslate("KmmEditor", "Rotation tweaks"), pKmmControl.tweaks, 0)], [], []]
    }
    fWriteBack: function(values, gamepadTab) {
        writeBinding(values, qsTranslate("KmmEditor", "Clockwise"), "keyClock", gamepadTab)
        writeBinding(values, qsTranslate("KmmEditor", "Anticlockwise"), "keyAntiClock", gamepadTab)
        writePosition(values, qsTranslate("KmmEditor", "Origin X"), qsTranslate("KmmEditor", "Origin Y"))
        writeNumber(values, qsTranslate("KmmEditor", "XRadius"), "radius")
        writeNumber(values, qsTranslate("KmmEditor", "Starting angle"), "startingAngle")
        writeNumber(values, qsTranslate("KmmEditor", "Speed"), "speed")
        writeNumber(values, qsTranslate("KmmEditor", "Activation time"), "activationTime")
        writeNumber(values, qsTranslate("KmmEditor", "Rotation tweaks"), "tweaks")
        writeOverlay(values)
    }

    KmmEditorShape { asset: "EditorRotate" }
    KmmEditorTextEditBox {
        x: parent.width * 0.13 - width / 2; anchors.verticalCenter: parent.verticalCenter
        pKeyProp: "keyAntiClock"; pControl: item.pKmmControl; pGamepadTab: item.pGamepadTab
        onBoxFocused: item.fBoxFocused()
    }
    KmmEditorTextEditBox {
        x: parent.width * 0.87 - width / 2; anchors.verticalCenter: parent.verticalCenter
        pKeyProp: "keyClock"; pControl: item.pKmmControl; pGamepadTab: item.pGamepadTab
        onBoxFocused: item.fBoxFocused()
    }
}
