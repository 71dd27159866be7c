// Content with a glow round it; the content is inset by the shadow's thickness.
import QtQuick 2.15

Item {
    id: container

    default property alias content: contentArea.data
    property real glowRadius: 5
    property real cornerRadius: 10
    // Without a compositing window system the see-through glow would show as a black frame.
    property bool shadowVisibility: typeof uiTranslucentWindows === "undefined" || uiTranslucentWindows
    readonly property real shadowThickness: shadowVisibility ? glowRadius + cornerRadius : 0
    property color shadowColor: "#80000000"
    readonly property alias contentItem: contentArea

    implicitWidth: contentArea.childrenRect.width + 2 * shadowThickness
    implicitHeight: contentArea.childrenRect.height + 2 * shadowThickness

    UiDropShadowEffect {
        anchors.fill: parent
        visible: container.shadowVisibility
        glowRadius: container.glowRadius
        cornerRadius: container.cornerRadius
        color: container.shadowColor
    }

    Item {
        id: contentArea
        anchors.fill: parent
        anchors.margins: container.shadowThickness
    }
}
