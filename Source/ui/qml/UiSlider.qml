// A themed slider with optional value texts under it.
import QtQuick 2.15
import QtQuick.Controls 2.15

Slider {
    id: control

    property QtObject pSize: UiTheme.sliders.sizes.medium
    property QtObject pColor: UiTheme.sliders.colors.accent
    property string pRecommendedValueText: ""
    property string pSelectedValueText: ""
    property bool pRangeValueVisibility: false

    hoverEnabled: true
    padding: 0
    implicitHeight: pSize.handleSize + (valueRow.visible ? valueRow.implicitHeight + 4 : 0)

    background: Item {
        x: control.leftPadding
        y: control.topPadding
        width: control.availableWidth
        height: control.pSize.handleSize

        Rectangle {
            anchors.verticalCenter: parent.verticalCenter
            width: parent.width
            height: control.pSize.barHeight
            color: control.enabled ? control.pColor.bar : control.pColor.barDisabled
            Rectangle {
                width: control.visualPosition * parent.width
                height: parent.height
                color: control.enabled ? control.pColor.fill : control.pColor.fillDisabled
            }
        }
    }

    handle: Rectangle {
        x: control.leftPadding + control.visualPosition * (control.availableWidth - width)
        y: control.topPadding
        width: control.pSize.handleSize
        height: control.pSize.handleSize
        radius: width / 2
        color: control.enabled ? control.pColor.handle : control.pColor.handleDisabled
        border.color: control.enabled ? control.pColor.handleBorder : control.pColor.handleDisabled
        border.width: control.pressed || control.hovered ? 3 : 2
    }

    Item {
        id: valueRow
        visible: control.pRangeValueVisibility || control.pSelectedValueText !== "" || control.pRecommendedValueText !== ""
        y: control.pSize.handleSize + 4
        width: control.width
        implicitHeight: fromText.implicitHeight

        Text {
            id: fromText
            visible: control.pRangeValueVisibility
            text: control.from
            font: control.pSize.valueFont
            color: control.pColor.valueText
        }
        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            text: control.pSelectedValueText !== "" ? control.pSelectedValueText : control.pRecommendedValueText
            font: control.pSize.valueFont
            color: control.pSelectedValueText !== "" ? control.pColor.valueText : control.pColor.recommendedValueText
        }
        Text {
            anchors.right: parent.right
            visible: control.pRangeValueVisibility
            text: control.to
            font: control.pSize.valueFont
            color: control.pColor.valueText
        }
    }
}
