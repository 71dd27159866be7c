// A control's key pill on the key overlay.
import QtQuick 2.15

KmmOverlayKey {
    property real controlOpacity: 1.0
    opacity: controlOpacity
}
