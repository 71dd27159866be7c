// A soft glow round a rounded rectangle that fills this item. The software renderer has no
// shaders; there the glow is drawn as a few translucent rounded outlines.
import QtQuick 2.15

Item {
    id: effect

    property color color: "#66000000"
    property real glowRadius: 5
    property real spread: 0.0
    property real cornerRadius: 10
    property bool cached: false

    readonly property bool shaderAvailable: GraphicsInfo.api !== GraphicsInfo.Software
                                            && GraphicsInfo.api !== GraphicsInfo.Unknown

    ShaderEffect {
        anchors.fill: parent
        visible: effect.shaderAvailable
        property vector2d itemSize: Qt.vector2d(width, height)
        property real glowRadius: effect.glowRadius
        property real cornerRadius: effect.cornerRadius
        property real spread: effect.spread
        property color color: effect.color
        fragmentShader: "qrc:/shaders/rectangularglow.frag"
    }

    // Rings from the outer edge inwards, growing more opaque towards the content.
    Repeater {
        id: rings
        readonly property int band: Math.max(1, Math.round(effect.glowRadius + effect.cornerRadius))
        model: effect.shaderAvailable ? 0 : band
        Rectangle {
            x: index
            y: index
            width: effect.width - 2 * index
            height: effect.height - 2 * index
            radius: rings.band - index + 2
            color: "transparent"
            border.width: 1
            border.color: Qt.rgba(effect.color.r, effect.color.g, effect.color.b,
                                  effect.color.a * Math.pow((index + 1) / rings.band, 2.2 - effect.spread) * 0.35)
        }
    }
}
