// A themed combo box; entries whose visibility role is false are hidden from the list.
import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Window 2.15

ComboBox {
    id: control

    property QtObject pSize: UiTheme.comboBoxes.sizes.medium
    property QtObject pColor: UiTheme.comboBoxes.colors.accent
    property string pVisibilityRole: ""

    implicitHeight: pSize.height
    font: pSize.font
    hoverEnabled: true
    leftPadding: pSize.padding

    function entryVisible(index) {
        if (pVisibilityRole === "" || !model)
            return true
        var entry = Array.isArray(model) ? model[index] : (model.get ? model.get(index) : null)
        return !entry || entry[pVisibilityRole] === undefined || entry[pVisibilityRole]
    }

    delegate: ItemDelegate {
        width: control.width
        height: control.entryVisible(index) ? control.pSize.height : 0
        visible: height > 0
        highlighted: control.highlightedIndex === index
        contentItem: Text {
            text: control.textRole ? (Array.isArray(control.model) ? modelData[control.textRole] : model[control.textRole])
                                   : modelData
            font: control.font
            color: control.pColor.textField
            elide: Text.ElideRight
            verticalAlignment: Text.AlignVCenter
        }
        background: Rectangle {
            color: control.currentIndex === index ? control.pColor.dropDownSelection
                   : highlighted ? control.pColor.dropDownHighlight : "transparent"
        }
    }

    indicator: Item {
        x: control.width - width
        width: control.pSize.indicatorWidth
        height: control.height
        UiImage {
            anchors.centerIn: parent
            asset: control.pSize.indicatorAsset
            pImageWidth: control.pSize.indicatorImageSize
            pImageHeight: control.pSize.indicatorImageSize
            rotation: control.popup.visible ? 180 : 0
        }
    }

    contentItem: Text {
        rightPadding: control.pSize.indicatorWidth
        text: control.displayText
        font: control.font
        color: control.pColor.textField
        elide: Text.ElideRight
        verticalAlignment: Text.AlignVCenter
    }

    background: Rectangle {
        color: control.pColor.normal.background
        border.color: control.hovered || control.popup.visible ? control.pColor.hover.border : control.pColor.normal.border
        border.width: 1
    }

    popup: Popup {
        y: control.height
        width: control.width
        padding: 1
        implicitHeight: Math.min(contentItem.implicitHeight + 2, control.pSize.dropDownMaxHeight,
                                 control.Window.window ? control.Window.window.height : control.pSize.dropDownMaxHeight)
        contentItem: ListView {
            clip: true
            implicitHeight: contentHeight
            model: control.popup.visible ? control.delegateModel : null
            currentIndex: control.highlightedIndex
            ScrollBar.vertical: UiScrollBar {}
        }
        background: Rectangle {
            color: control.pColor.dropDownBackground
            border.color: control.pColor.normal.border
        }
    }
}
