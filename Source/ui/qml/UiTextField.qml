// A themed text field with a validation state and an optional error popup above it.
import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Window 2.15

TextField {
    id: control

    enum InputValidation { Valid, Warning, Error }

    property QtObject pSize: UiTheme.textFields.sizes.medium
    property QtObject pColor: UiTheme.textFields.colors.accent
    property int pInputValidationState: UiTextField.Valid
    property bool pOpenErrorTemplate: false
    property string pErrorTemplateContent: ""

    readonly property QtObject colorState: pInputValidationState === UiTextField.Error ? pColor.error
                                           : pInputValidationState === UiTextField.Warning ? pColor.warning
                                           : control.activeFocus ? pColor.active
                                           : control.hovered ? pColor.hover : pColor.normal

    implicitHeight: pSize.height
    leftPadding: pSize.padding
    rightPadding: pSize.padding
    topPadding: 0
    bottomPadding: 0
    verticalAlignment: TextInput.AlignVCenter
    font: pSize.font
    color: pColor.text
    placeholderTextColor: pColor.placeholder
    selectionColor: pColor.selection
    selectedTextColor: pColor.selectionText
    selectByMouse: true
    hoverEnabled: true

    background: Rectangle {
        color: control.colorState.background
        border.color: control.colorState.border
        border.width: 1
    }

    // Above the field, on top, never taking the focus from it.
    Window {
        id: errorPopup
        flags: Qt.ToolTip | Qt.FramelessWindowHint | Qt.WindowStaysOnTopHint | Qt.WindowDoesNotAcceptFocus
        color: "transparent"
        visible: control.pOpenErrorTemplate && control.pErrorTemplateContent !== "" && control.visible
        width: Math.min(200, errorText.implicitWidth + 16)
        height: errorText.implicitHeight + 12
        x: control.Window.window ? control.Window.window.x + control.mapToItem(null, 0, 0).x : 0
        y: control.Window.window ? control.Window.window.y + control.mapToItem(null, 0, 0).y - height - 4 : 0

        Rectangle {
            anchors.fill: parent
            color: UiTheme.colors.dangerDark
            border.color: UiTheme.colors.dangerNormal
            radius: 2
            Text {
                id: errorText
                anchors.fill: parent
                anchors.margins: 6
                anchors.leftMargin: 8
                width: 184
                text: control.pErrorTemplateContent
                wrapMode: Text.Wrap
                font: UiTheme.fonts.bodySmall
                color: UiTheme.colors.dangerNormal
            }
        }
    }
}
