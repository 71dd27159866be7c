// A key box: shows one binding of a control on the editor's tab and takes a new one from the
// keyboard (a key or a pair), a mouse button or the wheel over it, or a gamepad button.
import QtQuick 2.15
import "KmmEditorUtils.js" as Utils

Rectangle {
    id: box

    property QtObject pControl: null
    property string pKeyProp: "key"
    property bool pGamepadTab: false
    // Edits a gamepad stick setting (a text property) instead of a key pair.
    property bool pStickBox: false
    // Shows the binding but takes none.
    property bool pReadOnly: false
    property string pendingCombo: ""
    property string lastCombo: ""

    signal updateKey(string binding)
    signal boxFocused()
    // A box of a control that does not exist yet (a missing swipe direction) took the focus.
    signal needControl()

    readonly property int tab: pGamepadTab ? 1 : 0
    readonly property string pBinding: !pControl ? ""
        : pStickBox ? (pControl[pKeyProp] || "") : Utils.bindingOf(pControl[pKeyProp], tab)

    function fSetBinding(value) {
        if (!pControl || pReadOnly)
            return
        if (pStickBox)
            pControl[pKeyProp] = value
        else
            pControl[pKeyProp] = Utils.withBinding(pControl[pKeyProp], tab, value)
        updateKey(value)
    }
    // A gamepad key into this box when it has focus on the gamepad tab; true when taken.
    function fAssignGamepadKey(keyName) {
        if (!pGamepadTab || !activeFocus || pReadOnly)
            return false
        if (pStickBox) {
            var stick = Utils.stickOf(keyName)
            if (stick !== "")
                fSetBinding(stick)
            return true
        }
        fSetBinding(keyName)
        return true
    }
    function fStartTyping() { forceActiveFocus() }
    // The name of a key when the player's key capture does not know it (letters and digits).
    function fallbackName(event) {
        var text = event.text.toUpperCase()
        return /^[A-Z0-9]$/.test(text) ? text : ""
    }

    width: Math.max(24, label.implicitWidth + 12)
    height: 18
    radius: 9
    color: activeFocus ? UiTheme.colors.accentNormal : UiTheme.colors.primary80
    border.color: UiTheme.colors.primary10
    border.width: 1
    activeFocusOnTab: false

    onActiveFocusChanged: {
        if (!activeFocus)
            return
        if (!pControl)
            needControl()
        boxFocused()
    }

    Text {
        id: label
        anchors.centerIn: parent
        text: box.pStickBox ? (box.pBinding === "LeftStick" ? "LS" : box.pBinding === "RightStick" ? "RS" : "")
                            : Utils.bindingText(box.pBinding, box.pGamepadTab)
        color: UiTheme.colors.primary10
        font: UiTheme.fonts.bodyExtraSmall
    }

    Keys.onPressed: {
        event.accepted = true
        if (event.key === 0 || event.key === Qt.Key_Escape || event.key === Qt.Key_Backspace || event.isAutoRepeat
                || pGamepadTab || pReadOnly)
            return
        var kmm = Utils.backend()
        var combo = kmm ? kmm.getCurrentCombo() : ""
        pendingCombo = combo !== "" ? combo : fallbackName(event)
    }
    Keys.onReleased: {
        event.accepted = true
        if (pGamepadTab || event.isAutoRepeat || pReadOnly)
            return
        if (pendingCombo !== "") {
            fSetBinding(pendingCombo)
            lastCombo = pendingCombo
        } else if (lastCombo !== "" && event.key !== Qt.Key_Backspace) {
            // The second key of a pair released: the pair stays bound.
            fSetBinding(lastCombo)
            lastCombo = ""
        }
        pendingCombo = ""
    }

    MouseArea {
        anchors.fill: parent
        acceptedButtons: Qt.AllButtons
        // A left press starts typing; the other buttons and the wheel bind only while the box
        // types. Otherwise they go on to the item, whose right press opens its settings.
        onPressed: {
            if (mouse.button !== Qt.LeftButton && !box.activeFocus) {
                mouse.accepted = false
                return
            }
            box.forceActiveFocus()
            if (box.pGamepadTab || box.pReadOnly)
                return
            var names = {}
            names[Qt.RightButton] = "MouseRButton"
            names[Qt.MiddleButton] = "MouseMButton"
            names[Qt.BackButton] = "MouseXButton1"
            names[Qt.ForwardButton] = "MouseXButton2"
            if (names[mouse.button] !== undefined)
                box.fSetBinding(names[mouse.button])
        }
        onWheel: {
            if (!box.activeFocus) {
                wheel.accepted = false
                return
            }
            if (!box.pGamepadTab && !box.pReadOnly)
                box.fSetBinding(wheel.angleDelta.y > 0 ? "MouseWheelUp" : "MouseWheelDown")
        }
    }
}
