// The settings of one macro, edited on a copy: how often and how long it repeats, the pause
// between runs, its speed, and what happens at the player's start and after a while. Save hands
// the copy back; closing a changed stored macro asks before the changes go.
import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Window 2.15
import DialogButtonModelList 1.0
import DialogButtonModel 1.0

Window {
    id: settingsWindow
    objectName: "macroSettingsWindow"

    // A copy of the macro's settings; its macroId names the macro a Save lands on.
    property var pSettings: null
    property string pMacroName: ""
    // A stored macro: closing compares the fields with the stored values.
    property bool pStored: false
    property var pDialog: null
    readonly property int pContentWidth: 480

    signal settingsSaved(var settings)

    // An integer field's value when its text is a whole number in [min, max], else NaN; an empty
    // text counts as emptyValue (NaN when empty is not allowed).
    function fFieldValue(text, min, max, emptyValue) {
        var t = text.trim()
        if (t === "")
            return emptyValue
        if (!/^[0-9]+$/.test(t))
            return NaN
        var n = Number(t)
        return n >= min && n <= max ? n : NaN
    }

    function fSpeedIndex(acceleration) {
        var index = Math.round((acceleration - 0.5) * 2)
        return Math.max(0, Math.min(9, index))
    }

    function fAcceleration(index) { return index / 2 + 0.5 }

    readonly property real pCount: fFieldValue(countField.text, 1, 99999, NaN)
    readonly property real pHours: fFieldValue(hoursField.text, 0, 99999, 0)
    readonly property real pMinutes: fFieldValue(minutesField.text, 0, 99999, 0)
    readonly property real pSeconds: fFieldValue(secondsField.text, 0, 99999, 0)
    readonly property real pIntervalMinutes: fFieldValue(intervalMinutesField.text, 0, 99999, 0)
    readonly property real pIntervalSeconds: fFieldValue(intervalSecondsField.text, 0, 99999, 0)
    readonly property real pRestartMinutes: fFieldValue(restartField.text, 1, 99999, NaN)
    readonly property bool pCanSave: !isNaN(pCount) && !isNaN(pRestartMinutes) && !isNaN(pHours) && !isNaN(pMinutes)
                                     && !isNaN(pSeconds) && !isNaN(pIntervalMinutes) && !isNaN(pIntervalSeconds)

    // The copy with the fields' values.
    function fCurrentSettings() {
        var s = pSettings
        s.loopType = loopTypeGroup.checkedButton ? loopTypeGroup.checkedButton.pLoopType : 0
        s.loopNumber = pCount
        s.loopTime = pHours * 3600 + pMinutes * 60 + pSeconds
        s.loopInterval = pIntervalMinutes * 60 + pIntervalSeconds
        s.acceleration = fAcceleration(speedBox.currentIndex)
        s.isRestartPlayer = restartCheck.checked
        s.restartPlayerAfterMinutes = pRestartMinutes
        s.isPlayOnStart = playOnStartCheck.checked
        s.isDoNotShowOnFinish = noWindowCheck.checked
        return s
    }

    function fLoad() {
        var s = pSettings
        if (!s)
            return
        var buttons = [repeatRadio, durationRadio, infiniteRadio]
        buttons[Math.max(0, Math.min(2, s.loopType))].checked = true
        countField.text = String(s.loopNumber)
        hoursField.text = String(Math.floor(s.loopTime / 3600))
        minutesField.text = String(Math.floor((s.loopTime % 3600) / 60))
        secondsField.text = String(s.loopTime % 60)
        intervalMinutesField.text = String(Math.floor(s.loopInterval / 60))
        intervalSecondsField.text = String(s.loopInterval % 60)
        speedBox.currentIndex = fSpeedIndex(s.acceleration)
        restartCheck.checked = s.isRestartPlayer
        restartField.text = String(s.restartPlayerAfterMinutes)
        playOnStartCheck.checked = s.isPlayOnStart
        noWindowCheck.checked = s.isDoNotShowOnFinish
    }

    function fSave() {
        if (!pCanSave)
            return
        var s = fCurrentSettings()
        pStored = false
        settingsSaved(s)
        settingsWindow.close()
    }

    // A stored macro whose fields no longer hold the stored values.
    function fChanged() {
        return pStored && !mnsBackend.pMacroViewModel.compareMacroSettings(fCurrentSettings())
    }

    // Closing a changed stored macro asks first.
    function fRequestClose() { settingsWindow.close() }

    title: (pMacroName !== "" ? pMacroName + " - " : "") + qsTranslate("QObject", "Settings")
    flags: Qt.Dialog | Qt.FramelessWindowHint
    modality: Qt.ApplicationModal
    color: UiTheme.windowGround
    width: pContentWidth + 2 * shadow.shadowThickness
    height: frame.height + 2 * shadow.shadowThickness

    Component.onCompleted: fLoad()
    onClosing: {
        if (fChanged()) {
            close.accepted = false
            if (!pDialog) {
                pDialog = discardDialog.createObject(null, { "transientParent": settingsWindow })
                if (pDialog)
                    pDialog.show()
            }
            return
        }
        settingsWindow.destroy()
    }

    Component {
        id: discardDialog
        UiMessageDialog {
            id: dialog
            objectName: "macroDiscardDialog"
            pDialogType: 1
            title: qsTranslate("QObject", "Tallowmers macro recorder")
            pDescription: qsTranslate("QObject", "Discard changes and close this window?")
            onClosed: if (settingsWindow.pDialog === dialog) settingsWindow.pDialog = null
            pButtonsList: DialogButtonModelList {
                pButtons: [
                    // The window edits a copy: discarding is closing without saving.
                    DialogButtonModel {
                        pText: qsTranslate("QObject", "Discard changes")
                        pSize: UiTheme.buttons.sizes.medium
                        pColor: UiTheme.buttons.colors.danger
                        onClicked: {
                            dialog.close()
                            settingsWindow.pStored = false
                            settingsWindow.close()
                        }
                    },
                    DialogButtonModel {
                        pText: qsTranslate("QObject", "No")
                        pSize: UiTheme.buttons.sizes.medium
                        pColor: UiTheme.buttons.colors.secondary
                        onClicked: dialog.close()
                    }
                ]
            }
        }
    }

    component NumberField: UiTextField {
        property real pValue: NaN
        property string pError: qsTranslate("QObject", "Enter a valid integer")
        width: 64
        pSize: UiTheme.textFields.sizes.small
        horizontalAlignment: TextInput.AlignHCenter
        pInputValidationState: isNaN(pValue) ? UiTextField.Error : UiTextField.Valid
        pOpenErrorTemplate: isNaN(pValue) && activeFocus
        pErrorTemplateContent: pError
    }

    component Label: UiText {
        anchors.verticalCenter: parent ? parent.verticalCenter : undefined
        font: UiTheme.fonts.bodyMedium
    }

    component Heading: UiText {
        font: UiTheme.fonts.titleSmall
        color: UiTheme.colors.primary20
    }

    ButtonGroup {
        id: loopTypeGroup
    }

    UiShadowContainer {
        id: shadow
        anchors.fill: parent

        Rectangle {
            id: frame
            width: settingsWindow.pContentWidth
            height: header.height + body.implicitHeight + 2
            color: UiTheme.colors.primary80
            border.color: UiTheme.colors.primary60

            Item {
                id: header
                x: 1
                y: 1
                width: parent.width - 2
                height: 48
                UiWindowMoveArea { anchors.fill: parent }
                UiText {
                    anchors.left: parent.left
                    anchors.leftMargin: 24
                    anchors.right: closeButton.left
                    anchors.rightMargin: 16
                    anchors.verticalCenter: parent.verticalCenter
                    text: settingsWindow.title
                    font: UiTheme.fonts.titleLarge
                }
                UiImageButton {
                    id: closeButton
                    objectName: "macroSettingsCloseButton"
                    anchors.right: parent.right
                    anchors.rightMargin: 16
                    anchors.verticalCenter: parent.verticalCenter
                    asset: "CloseIcon"
                    onClicked: settingsWindow.fRequestClose()
                }
                Rectangle {
                    anchors.bottom: parent.bottom
                    width: parent.width
                    height: 1
                    color: UiTheme.colors.primary60
                }
            }

            Column {
                id: body
                x: 24
                y: header.y + header.height
                width: parent.width - 48
                topPadding: 16
                bottomPadding: 20
                spacing: 10

                Heading { text: qsTranslate("QObject", "Repeat execution") }
                Row {
                    spacing: 8
                    height: 28
                    UiRadioButton {
                        id: repeatRadio
                        objectName: "macroRepeatRadio"
                        readonly property int pLoopType: 0
                        anchors.verticalCenter: parent.verticalCenter
                        ButtonGroup.group: loopTypeGroup
                        text: qsTranslate("QObject", "Repeat action")
                    }
                    NumberField {
                        id: countField
                        objectName: "macroCountField"
                        anchors.verticalCenter: parent.verticalCenter
                        pValue: settingsWindow.pCount
                        pError: qsTranslate("QObject", "Enter a valid integer greater than 0")
                    }
                    Label { text: qsTranslate("QObject", "time(s)") }
                }
                Row {
                    spacing: 8
                    height: 28
                    UiRadioButton {
                        id: durationRadio
                        objectName: "macroDurationRadio"
                        readonly property int pLoopType: 1
                        anchors.verticalCenter: parent.verticalCenter
                        ButtonGroup.group: loopTypeGroup
                        text: qsTranslate("QObject", "For a duration of")
                    }
                    NumberField {
                        id: hoursField
                        objectName: "macroHoursField"
                        anchors.verticalCenter: parent.verticalCenter
                        width: 56
                        pValue: settingsWindow.pHours
                        placeholderText: qsTranslate("QObject", "HH")
                    }
                    NumberField {
                        id: minutesField
                        objectName: "macroMinutesField"
                        anchors.verticalCenter: parent.verticalCenter
                        width: 56
                        pValue: settingsWindow.pMinutes
                        placeholderText: qsTranslate("QObject", "MM")
                    }
                    NumberField {
                        id: secondsField
                        objectName: "macroSecondsField"
                        anchors.verticalCenter: parent.verticalCenter
                        width: 56
                        pValue: settingsWindow.pSeconds
                        placeholderText: qsTranslate("QObject", "SS")
                    }
                }
                UiRadioButton {
                    id: infiniteRadio
                    objectName: "macroInfiniteRadio"
                    readonly property int pLoopType: 2
                    ButtonGroup.group: loopTypeGroup
                    text: qsTranslate("QObject", "Infinitely until stopped")
                }

                Heading { text: qsTranslate("QObject", "Interval between executions") }
                Row {
                    spacing: 8
                    height: 28
                    NumberField {
                        id: intervalMinutesField
                        objectName: "macroIntervalMinutesField"
                        anchors.verticalCenter: parent.verticalCenter
                        pValue: settingsWindow.pIntervalMinutes
                    }
                    Label { text: qsTranslate("QObject", "minutes") }
                    NumberField {
                        id: intervalSecondsField
                        objectName: "macroIntervalSecondsField"
                        anchors.verticalCenter: parent.verticalCenter
                        pValue: settingsWindow.pIntervalSeconds
                    }
                    Label { text: qsTranslate("QObject", "seconds") }
                }

                Heading { text: qsTranslate("QObject", "Playback speed") }
                UiComboBox {
                    id: speedBox
                    objectName: "macroSpeedBox"
                    width: 120
                    pSize: UiTheme.comboBoxes.sizes.small
                    model: ["0.5x", "1x", "1.5x", "2x", "2.5x", "3x", "3.5x", "4x", "4.5x", "5x"]
                }

                Heading { text: qsTranslate("QObject", "Other settings") }
                Row {
                    spacing: 8
                    height: 28
                    UiCheckBox {
                        id: restartCheck
                        objectName: "macroRestartCheck"
                        anchors.verticalCenter: parent.verticalCenter
                        text: qsTranslate("QObject", "After")
                    }
                    NumberField {
                        id: restartField
                        objectName: "macroRestartField"
                        anchors.verticalCenter: parent.verticalCenter
                        pValue: settingsWindow.pRestartMinutes
                        pError: qsTranslate("QObject", "Enter a valid integer greater than 0")
                    }
                    Label { text: qsTranslate("QObject", "minutes, restart Tallowmers") }
                }
                UiCheckBox {
                    id: playOnStartCheck
                    objectName: "macroPlayOnStartCheck"
                    text: qsTranslate("QObject", "Execute macro when player starts")
                }
                UiCheckBox {
                    id: noWindowCheck
                    objectName: "macroNoWindowCheck"
                    text: qsTranslate("QObject", "Don’t show macro window when execution finishes")
                }

                UiButton {
                    objectName: "macroSettingsSaveButton"
                    anchors.right: parent.right
                    text: qsTranslate("QObject", "Save")
                    enabled: settingsWindow.pCanSave
                    onClicked: settingsWindow.fSave()
                }
            }
        }
    }
}
