// The D-pad in the editor: a pad sized by its radius with four key boxes, or one stick box.
import QtQuick 2.15
import "KmmEditorUtils.js" as Utils

KmmEditorItemBase {
    id: item
    readonly property bool stickMode: pKmmControl && pKmmControl.gamepadStick !== "" && pGamepadTab
    pType: "Dpad"
    pSizeProp: "radius"
    pUnit: 26 * pRect[2] / 1280
    // On the gamepad tab only: the pad's D-pad or one of its sticks.
    fQuickPopup: function() {
        if (!pGamepadTab)
            return null
        var sticks = ["", "LeftStick", "RightStick"]
        return { title: qsTranslate("KmmEditor", "Control using"),
                 options: [{ label: qsTranslate("KmmEditor", "D-PAD") }, { label: qsTranslate("KmmEditor", "Left stick") },
                           { label: qsTranslate("KmmEditor", "Right stick") }],
                 selected: Math.max(0, sticks.indexOf(pKmmControl.gamepadStick)),
                 apply: function(index) { pKmmControl.gamepadStick = sticks[index] } }
    }
    fSettingsSpec: function() { return { title: qsTranslate("KmmEditor", "Dpad settings") } }
    fModels: function(gamepadTab) {
        var props = [entry("X", pKmmControl.x, 1), entry("Y", pKmmControl.y, 1),
                     entry(qsTranslate("KmmEditor", "Radius"), pKmmControl.radius, 1),
                     entry(qsTranslate("KmmEditor", "Radius 1"), pKmmControl.radius1, 1),
                     entry(qsTranslate("KmmEditor", "Radius 2"), pKmmControl.radius2, 1),
                     entry(qsTranslate("KmmEditor", "Speed"), pKmmControl.speed, 1),
                     entry(qsTranslate("KmmEditor", "Activation time"), pKmmControl.activationTime, 0),
                     entry(qsTranslate("KmmEditor", "Activation speed"), pKmmControl.activationSpeed, 1),
                     entry(qsTranslate("KmmEditor", "Dead zone radius"), pKmmControl.deadzoneRadius, 1)]
        if (gamepadTab)
            props.push(entry(qsTranslate("KmmEditor", "Gamepad stick"), pKmmControl.gamepadStick, 4))
        return [[keyEntry(qsTranslate("KmmEditor", "Up"), "keyUp", gamepadTab),
                 keyEntry(qsTranslate("KmmEditor", "Down"), "keyDown", gamepadTab),
                 keyEntry(qsTranslate("KmmEditor", "Left"), "keyLeft", gamepadTab),
                 keyEntry(qsTranslate("KmmEditor", "Right"), "keyRight", gamepadTab),
                 keyEntry(qsTranslate("KmmEditor", "Speed Modifier 1"), "keySpeedModifier1", gamepadTab),
                 keyEntry(qsTranslate("KmmEditor", "Speed Modifier 2"), "keySpeedModifier2", gamepadTab)],
                props, [], []]
    }
    fWriteBack: function(values, gamepadTab) {
        var keys = [["Up", "keyUp"], ["Down", "keyDown"], ["Left", "keyLeft"], ["Right", "keyRight"],
                    ["Speed Modifier 1", "keySpeedModifier1"], ["Speed Modifier 2", "keySpeedModifier2"]]
        for (var i = 0; i < keys.length; ++i)
            writeBinding(values, qsTranslate("KmmEditor", keys[i][0]), keys[i][1], gamepadTab)
        writePosition(values, "X", "Y")
        var numbers = [["Radius", "radius"], ["Radius 1", "radius1"], ["Radius 2", "radius2"], ["Speed", "speed"],
                       ["Activation time", "activationTime"], ["Activation speed", "activationSpeed"],
                       ["Dead zone radius", "deadzoneRadius"]]
        for (var n = 0; n < numbers.length; ++n)
            writeNumber(values, qsTranslate("KmmEditor", numbers[n][0]), numbers[n][1])
        var stick = values[qsTranslate("KmmEditor", "Gamepad stick")]
        if (stick !== undefined)
            pKmmControl.gamepadStick = String(stick)
        writeOverlay(values)
    }

    KmmEditorShape { asset: item.stickMode ? "LeftStick" : "EditorDpad" }
    KmmEditorDirectionBoxes {
        visible: !item.stickMode
        pControl: item.pKmmControl
        pGamepadTab: item.pGamepadTab
        onBoxFocused: item.fBoxFocused()
    }
    KmmEditorTextEditBox {
        anchors.centerIn: parent
        visible: item.stickMode
        pStickBox: true
        pKeyProp: "gamepadStick"
        pControl: item.pKmmControl
        pGamepadTab: item.pGamepadTab
        onBoxFocused: item.fBoxFocused()
    }
}
