// Free look in the editor: one key for the mouse device type, four for the keyboard one.
import QtQuick 2.15

KmmEditorItemBase {
    id: item
    readonly property bool mouseDevice: pKmmControl && pKmmControl.deviceType === 1
    pType: "FreeLook"
    pFixedWidth: (mouseDevice ? 32 : 72) * 1.5
    pFixedHeight: pFixedWidth
    fQuickPopup: function() {
        return { title: qsTranslate("KmmEditor", "Free look control"),
                 options: [{ label: qsTranslate("KmmEditor", "Mouse") }, { label: qsTranslate("KmmEditor", "Keyboard") }],
                 selected: pKmmControl.deviceType === 1 ? 0 : 1,
                 apply: function(index) { pKmmControl.deviceType = index === 0 ? 1 : 0 } }
    }
    fSettingsSpec: function() { return { title: qsTranslate("KmmEditor", "Freelook settings") } }
    fModels: function(gamepadTab) {
        return [[keyEntry(qsTranslate("KmmEditor", "Key"), "key", gamepadTab),
                 keyEntry(qsTranslate("KmmEditor", "Key up"), "keyUp", gamepadTab),
                 keyEntry(qsTranslate("KmmEditor", "Key down"), "keyDown", gamepadTab),
                 keyEntry(qsTranslate("KmmEditor", "Key left"), "keyLeft", gamepadTab),
                 keyEntry(qsTranslate("KmmEditor", "Key right"), "keyRight", gamepadTab)],
                [entry("X", pKmmControl.x, 1), entry("Y", pKmmControl.y, 1),
                 entry(qsTranslate("KmmEditor", "Device type"), pKmmControl.deviceType, 0),
                 entry(qsTranslate("KmmEditor", "Swipe speed"), pKmmControl.speed, 1),
                 entry(qsTranslate("KmmEditor", "Edge reset delay"), pKmmControl.delay, 0)], [], []]
    }
    fWriteBack: function(values, gamepadTab) {
        var keys = [["Key", "key"], ["Key up", "keyUp"], ["Key down", "keyDown"], ["Key left", "keyLeft"],
                    ["Key right", "keyRight"]]
        for (var i = 0; i < keys.length; ++i)
            writeBinding(values, qsTranslate("KmmEditor", keys[i][0]), keys[i][1], gamepadTab)
        writePosition(values, "X", "Y")
        writeNumber(values, qsTranslate("KmmEditor", "Device type"), "deviceType")
        writeNumber(values, qsTranslate("KmmEditor", "Swipe speed"), "speed")
        writeNumber(values, qsTranslate("KmmEditor", "Edge reset delay"), "delay")
        writeOverlay(values)
    }
    function fInEditableMode() {
        if (mouseDevice)
            keyBoxes()[0].fStartTyping()
    }

    KmmEditorShape { asset: item.mouseDevice ? "EditorFreeLookMouse" : "EditorFreeLookKeyboard" }
    KmmEditorTextEditBox {
        anchors.centerIn: parent
        visible: item.mouseDevice
        pControl: item.pKmmControl; pGamepadTab: item.pGamepadTab
        onBoxFocused: item.fBoxFocused()
    }
    KmmEditorDirectionBoxes {
        visible: !item.mouseDevice
        pInset: 0.14
        pControl: item.pKmmControl
        pGamepadTab: item.pGamepadTab
        onBoxFocused: item.fBoxFocused()
    }
}
