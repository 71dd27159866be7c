// A spin box over real numbers: values are held scaled by ten to the power of decimalPlaces.
import QtQuick 2.15
import QtQuick.Controls 2.15

SpinBox {
    id: control

    property int decimalPlaces: 1
    readonly property real factor: Math.pow(10, decimalPlaces)
    property real realValue: 0
    property real realFrom: 0
    property real realTo: 100
    property real realStepSize: 1

    from: Math.round(realFrom * factor)
    to: Math.round(realTo * factor)
    stepSize: Math.max(1, Math.round(realStepSize * factor))
    value: Math.round(realValue * factor)
    onValueModified: realValue = value / factor
    editable: true
    hoverEnabled: true
    implicitHeight: UiTheme.textFields.sizes.medium.height
    font: UiTheme.fonts.bodyLarge
    leftPadding: 8
    rightPadding: 24

    validator: DoubleValidator {
        bottom: Math.min(control.realFrom, control.realTo)
        top: Math.max(control.realFrom, control.realTo)
        decimals: control.decimalPlaces
        notation: DoubleValidator.StandardNotation
    }
    textFromValue: function(value, locale) {
        return Number(value / factor).toLocaleString(locale, 'f', decimalPlaces)
    }
    valueFromText: function(text, locale) {
        return Math.round(Number.fromLocaleString(locale, text) * factor)
    }

    contentItem: TextInput {
        text: control.textFromValue(control.value, control.locale)
        font: control.font
        color: UiTheme.colors.primary10
        selectionColor: UiTheme.colors.accentNormal
        selectedTextColor: UiTheme.colors.primary10
        verticalAlignment: Qt.AlignVCenter
        readOnly: !control.editable
        validator: control.validator
        inputMethodHints: Qt.ImhFormattedNumbersOnly
        selectByMouse: true
    }

    up.indicator: UiImage {
        x: control.width - width - 4
        y: control.height / 2 - height
        asset: control.up.hovered ? "UpArrow_hover" : "UpArrow"
        pImageWidth: 16
        pImageHeight: 14
    }
    down.indicator: UiImage {
        x: control.width - width - 4
        y: control.height / 2
        asset: control.down.hovered ? "DownArrow_hover" : "DownArrow"
        pImageWidth: 16
        pImageHeight: 14
    }

    background: Rectangle {
        color: UiTheme.colors.primary90
        border.color: control.activeFocus ? UiTheme.colors.accentHover
                      : control.hovered ? UiTheme.colors.accentNormal : UiTheme.colors.primary50
        border.width: 1
    }
}
