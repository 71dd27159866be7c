// The key overlay: a transparent window over the guest display that input passes through. It
// takes the player window's screen when it is made.
import QtQuick 2.15
import QtQuick.Window 2.15

Window {
    title: "Tallowmers Keymap Overlay"
    color: "transparent"
    flags: Qt.Tool | Qt.FramelessWindowHint | Qt.WindowTransparentForInput
}
