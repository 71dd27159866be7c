// Shared helpers of the editor's QML: display geometry, rounding and how bindings are shown.

// The guest display's rectangle [x, y, width, height] in the editor window; the whole window
// when the player backend does not say.
function displayRect(window) {
    if (typeof plrBackend !== "undefined" && plrBackend && plrBackend.glWinRect
            && plrBackend.glWinRect.length === 4 && plrBackend.glWinRect[2] > 0)
        return plrBackend.glWinRect
    return [0, 0, window ? window.width - 260 : 0, window ? window.height : 0]
}

function round2(value) {
    var sign = value < 0 ? -1 : 1
    return sign * Math.round(Math.abs(value) * 100) / 100
}

// Percent of the display of a window coordinate; NaN for a display without an extent.
function percentX(rect, x) { return rect[2] > 0 ? round2((x - rect[0]) * 100 / rect[2]) : NaN }
function percentY(rect, y) { return rect[3] > 0 ? round2((y - rect[1]) * 100 / rect[3]) : NaN }
function pixelX(rect, percent) { return rect[0] + percent * rect[2] / 100 }
function pixelY(rect, percent) { return rect[1] + percent * rect[3] / 100 }
// Strictly inside the display horizontally or vertically.
function insideX(rect, x) { return x > rect[0] && x < rect[0] + rect[2] }
function insideY(rect, y) { return y > rect[1] && y < rect[1] + rect[3] }

function backend() { return (typeof kmmBackend !== "undefined") ? kmmBackend : null }

var mouseNames = {
    "MouseRButton": QT_TRANSLATE_NOOP("KmmEditor", "Right Click"),
    "MouseLButton": QT_TRANSLATE_NOOP("KmmEditor", "Left Click"),
    "MouseMButton": QT_TRANSLATE_NOOP("KmmEditor", "Middle Click"),
    "MouseXButton1": QT_TRANSLATE_NOOP("KmmEditor", "X button1"),
    "MouseXButton2": QT_TRANSLATE_NOOP("KmmEditor", "X button2")
}

// How a stored binding is shown on the tab: mouse buttons by name, gamepad keys by their labels,
// keyboard combinations in the user's layout.
function bindingText(binding, gamepadTab) {
    if (!binding)
        return ""
    if (mouseNames[binding] !== undefined)
        return qsTranslate("KmmEditor", mouseNames[binding])
    var kmm = backend()
    if (gamepadTab)
        return kmm ? kmm.getKeyList(binding) : binding
    if (typeof plrBackend !== "undefined" && plrBackend)
        return plrBackend.getDisplayComboFromNameCombo(binding)
    return kmm ? kmm.getKeyList(binding) : binding
}

// A stick box takes any direction of a stick as the stick.
function stickOf(keyName) {
    if (keyName.indexOf("GamepadLStick") === 0)
        return "LeftStick"
    if (keyName.indexOf("GamepadRStick") === 0)
        return "RightStick"
    return ""
}

// A key pair with entry `tab` (0 keyboard, 1 gamepad) replaced.
function withBinding(pair, tab, value) {
    var result = [pair && pair.length > 0 ? pair[0] : "", pair && pair.length > 1 ? pair[1] : ""]
    result[tab] = value
    return result
}

function bindingOf(pair, tab) { return pair && pair.length > tab ? pair[tab] : "" }

