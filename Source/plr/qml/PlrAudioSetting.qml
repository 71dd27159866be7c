// Audio: the speaker and microphone the player uses; row 0 of each list is the host's default.
import QtQuick 2.15
import QtQuick.Layouts 1.15

PlrSettingsPage {
    id: page
    objectName: "audioSetting"

    readonly property var outputModel: typeof plrOutputDevicesModel !== "undefined" ? plrOutputDevicesModel : null
    readonly property var inputModel: typeof plrInputDevicesModel !== "undefined" ? plrInputDevicesModel : null

    function fInit() {
        plrBackend.setAudioModelIndices()
        speakerCombo.model = outputModel
        microphoneCombo.model = inputModel
        fSelectRow(speakerCombo, outputModel, "wyr.speaker_device")
        fSelectRow(microphoneCombo, inputModel, "wyr.microphone_device")
    }

    // Shows the page's choice of the list (key), else the stored device the list selected. A
    // chosen device the list no longer holds is no choice any more.
    function fSelectRow(combo, model, key) {
        var row = model ? model.selectedIndex : -1
        if (fEdited(key)) {
            var chosen = fGetString(key)
            var at = chosen === "" ? 0 : combo.find(chosen)
            if (at >= 0)
                row = at
            else
                fForgetEdit(key)
        }
        combo.currentIndex = row
    }

    function fOnQmlLoaded() { fLoadWith(fInit) }
    function fDiscardChanges() { fDiscardWith(fInit) }

    // A list was rebuilt (devices came or went): it shows its new rows with the same choice.
    function fRefreshAudioSettingModels(refreshOutputModel) {
        pCompLoaded = false
        if (refreshOutputModel) {
            speakerCombo.model = null
            speakerCombo.model = outputModel
            fSelectRow(speakerCombo, outputModel, "wyr.speaker_device")
        } else {
            microphoneCombo.model = null
            microphoneCombo.model = inputModel
            fSelectRow(microphoneCombo, inputModel, "wyr.microphone_device")
        }
        pCompLoaded = true
        fUpdateEnableSave()
    }

    function fStage(key, combo) {
        if (!pCompLoaded)
            return
        page.fSetString(key, combo.currentIndex <= 0 ? "" : combo.currentText)
        fUpdateEnableSave()
    }

    onSaveClicked: {
        var speakerRow = page.fEdited("wyr.speaker_device") ? speakerCombo.currentIndex : -1
        var microphoneRow = page.fEdited("wyr.microphone_device") ? microphoneCombo.currentIndex : -1
        fCommitApplyWith(fInit, function() {
            if (speakerRow >= 0)
                plrBackend.setSpeakerDevice(speakerRow)
            if (microphoneRow >= 0)
                plrBackend.setMicrophoneDevice(microphoneRow)
        })
    }

    PlrSettingsSection {
        pTitle: qsTr("Speakers")
        UiComboBox {
            id: speakerCombo
            objectName: "speakerCombo"
            Layout.preferredWidth: 360
            textRole: "modelData"
            onActivated: page.fStage("wyr.speaker_device", speakerCombo)
        }
    }

    PlrSettingsSection {
        pTitle: qsTr("Microphone")
        UiComboBox {
            id: microphoneCombo
            objectName: "microphoneCombo"
            Layout.preferredWidth: 360
            textRole: "modelData"
            onActivated: page.fStage("wyr.microphone_device", microphoneCombo)
        }
    }
}
