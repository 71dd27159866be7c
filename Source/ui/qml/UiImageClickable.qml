// An image that takes presses only on its visible pixels (unless click-through is off).
import QtQuick 2.15

UiImage {
    id: image

    property bool pAllowClickThrough: true

    signal pressed(var mouse)
    signal positionChanged(var mouse)
    signal released(var mouse)

    MouseArea {
        anchors.fill: parent
        onPressed: {
            if (image.pAllowClickThrough
                    && !uiBackend.isTransparentClickAccepted(image.source, width, height, mouse.x, mouse.y)) {
                mouse.accepted = false
                return
            }
            image.pressed(mouse)
        }
        onPositionChanged: image.positionChanged(mouse)
        onReleased: image.released(mouse)
    }
}
