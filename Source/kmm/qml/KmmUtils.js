// Key texts on the key overlay: names drawn as pictures, names shown translated, the rest as
// they are.
.pragma library

var keyImages = ["MouseLButton", "MouseRButton", "MouseMButton", "Left", "Up", "Right", "Down",
                 "GamepadDpadUp", "GamepadDpadDown", "GamepadDpadLeft", "GamepadDpadRight"]

var keysTranslationMap = {
    "Space": QT_TRANSLATE_NOOP("KmmOverlay", "Space"),
    "MouseXButton1": QT_TRANSLATE_NOOP("KmmOverlay", "X button1"),
    "MouseXButton2": QT_TRANSLATE_NOOP("KmmOverlay", "X button2"),
    "MouseWheelUp": QT_TRANSLATE_NOOP("KmmOverlay", "MouseWheelUp"),
    "MouseWheelDown": QT_TRANSLATE_NOOP("KmmOverlay", "MouseWheelDown")
}

function isImageKey(text) {
    return keyImages.indexOf(text) !== -1
}

function imageSource(text) {
    return isImageKey(text) ? "qrcAssets/Imap_" + text + ".png" : ""
}

function displayText(text) {
    if (keysTranslationMap.hasOwnProperty(text))
        return qsTranslate("KmmOverlay", keysTranslationMap[text])
    return text
}
