// A themed push button: size and colour come from the theme's button groups.
import QtQuick 2.15
import QtQuick.Controls 2.15

Button {
    id: control

    property QtObject pSize: UiTheme.buttons.sizes.medium
    property QtObject pColor: UiTheme.buttons.colors.accent
    property string asset: ""
    property string extn: ".svg"

    readonly property QtObject colorState: control.pressed ? pColor.click : control.hovered ? pColor.hover : pColor.normal

    implicitHeight: pSize.height
    implicitWidth: Math.max(pSize.height, implicitContentWidth + leftPadding + rightPadding)
    leftPadding: pSize.horizontalPadding
    rightPadding: pSize.horizontalPadding
    topPadding: 0
    bottomPadding: 0
    font: pSize.font
    hoverEnabled: true
    opacity: enabled ? 1.0 : 0.4

    // The natural width is the icon and the whole text; a narrower button elides the text.
    contentItem: Item {
        readonly property real iconPart: icon.visible ? icon.width + (control.text !== "" ? control.pSize.spacing : 0) : 0
        implicitWidth: iconPart + label.implicitWidth
        implicitHeight: Math.max(icon.height, label.implicitHeight)

        Row {
            anchors.centerIn: parent
            spacing: icon.visible && control.text !== "" ? control.pSize.spacing : 0

            Image {
                id: icon
                visible: control.asset !== ""
                anchors.verticalCenter: parent.verticalCenter
                source: visible ? "qrcAssets/" + control.asset + control.extn : ""
                sourceSize.width: control.pSize.iconSize
                sourceSize.height: control.pSize.iconSize
                width: visible ? control.pSize.iconSize : 0
                height: control.pSize.iconSize
                fillMode: Image.PreserveAspectFit
            }
            Text {
                id: label
                anchors.verticalCenter: parent.verticalCenter
                width: Math.min(implicitWidth, Math.max(0, control.availableWidth - parent.parent.iconPart))
                text: control.text
                font: control.font
                color: control.colorState.textColor
                elide: Text.ElideRight
                verticalAlignment: Text.AlignVCenter
            }
        }
    }

    background: Rectangle {
        implicitHeight: control.pSize.height
        radius: control.pSize.radius
        color: control.colorState.background
    }
}
