// A read-only text that becomes editable; the image button at its right saves and locks it.
import QtQuick 2.15
import UiToolTipControl 1.0 as Tip

Item {
    id: control

    property string pAsset: "SaveIcon"
    property var pTextFieldProperties: ({})
    property bool pReadOnly: true
    property alias text: field.text
    readonly property alias textField: field

    signal clicked()

    implicitWidth: field.implicitWidth
    implicitHeight: field.implicitHeight

    Component.onCompleted: {
        for (var key in pTextFieldProperties)
            field[key] = pTextFieldProperties[key]
    }

    UiTextField {
        id: field
        anchors.fill: parent
        readOnly: control.pReadOnly
        rightPadding: UiTheme.textImageField.normal.imageWidth + 2 * UiTheme.textImageField.normal.rightPadding
        background: Rectangle {
            color: control.pReadOnly ? "transparent" : UiTheme.colors.primary90
            border.color: control.pReadOnly ? "transparent" : UiTheme.textImageField.normal.border
            border.width: UiTheme.textImageField.normal.borderWidth
        }
    }

    UiImageButton {
        anchors.right: parent.right
        anchors.rightMargin: UiTheme.textImageField.normal.rightPadding
        anchors.verticalCenter: parent.verticalCenter
        visible: !control.pReadOnly
        asset: control.pAsset
        pImageWidth: UiTheme.textImageField.normal.imageWidth
        pImageHeight: UiTheme.textImageField.normal.imageHeight
        Tip.UiToolTip.text: qsTr("Save")
        onClicked: {
            control.pReadOnly = true
            control.clicked()
        }
    }
}
