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
        speakerCombo.currentIndex = outputModel ? outputModel.selectedIndex : -1
        microphoneCombo.currentIndex = inputModel ? inputModel.selectedIndex : -1
    }

    function fOnQmlLoaded() { fLoadWith(fInit) }
    function fDiscardChanges() { fDiscardWith(fInit) }

    // The lists were rebuilt: show their new rows and drop what was staged against the old ones.
    function fRefreshAudioSettingModels(refreshOutputModel) {
        pCompLoaded = false
        if (refreshOutputModel) {
            speakerCombo.model = null
            speakerCombo.model = outputModel
            speakerCombo.currentIndex = outputModel ? outputModel.selectedIndex : -1
        } else {
            microphoneCombo.model = null
            microphoneCombo.model = inputModel
            microphoneCombo.currentIndex = inputModel ? inputModel.selectedIndex : -1
        }
        uiBackend.confDiscard()
        pCompLoaded = true
        pEnableSave = false
    }

    function fStage(key, combo) {
        if (!pCompLoaded)
            return
        uiBackend.confSetString(key, combo.currentIndex <= 0 ? "" : combo.currentText)
        fUpdateEnableSave()
    }

    onSaveClicked: {
        var speakerRow = uiBackend.confIsPropModified("wyr.speaker_device") ? speakerCombo.currentIndex : -1
        var microphoneRow = uiBackend.confIsPropModified("wyr.microphone_device") ? microphoneCombo.currentIndex : -1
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
