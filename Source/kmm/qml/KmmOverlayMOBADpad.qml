// A MOBA joystick on the key overlay.
import QtQuick 2.15

Image {
    property real controlOpacity: 1.0
    opacity: controlOpacity
    width: 65
    height: 65
    source: "qrcAssets/Imap_MOBADpad.png"
}
