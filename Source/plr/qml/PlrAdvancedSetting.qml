// Advanced: the image's ABI, the Android debug bridge and the guest's input debugging.
// The guest must accept ADB and input-debugging changes; its answer arrives later.
import QtQuick 2.15
import QtQuick.Layouts 1.15

PlrSettingsPage {
    id: page
    objectName: "advanceSetting"

    property bool startTouchPoints: false
    property bool startPointerLocation: false
    readonly property bool togglesChanged: touchPointsToggle.checked !== startTouchPoints
                                           || pointerLocationToggle.checked !== startPointerLocation

    pUnstagedChanges: togglesChanged

    function fInit() {
        abiText.text = qsTr(uiBackend.getAbiList())
        adbToggle.text = qsTr("Connect to Android at 127.0.0.1:%1").arg(page.fGetInstanceI32("status.adb_port"))
        adbToggle.checked = page.fGetBool("wyr.enable_adb_access")
        startTouchPoints = plrBackend.getShowGuestTouchPoints()
        startPointerLocation = plrBackend.getShowGuestPointerLocation()
        touchPointsToggle.checked = startTouchPoints
        pointerLocationToggle.checked = startPointerLocation
    }

    function fOnQmlLoaded() { fLoadWith(fInit) }
    function fDiscardChanges() { fDiscardWith(fInit) }

    // The guest's answer to an ADB or input-debugging change; the player stored the ADB switch
    // the guest took. With stored false the file did not take it (err is the commit's code): the
    // guest was given the stored one back.
    function fAdvanceSettingChangedClbk(status, stored, err) {
        fForgetEdits()
        if (Number(status) === 0 && stored === false)
            fTellNotSaved(err)
        else if (Number(status) === 0)
            fToast(qsTr("Changes saved"))
        fLoadWith(fInit)
    }

    function fOnAppDataCleared(status) {
        if (Number(status) === 0) {
            fRestartPrompt("", null, false)
        } else {
            fToast(qsTr("Failed to switch abi"))
            fForgetEdits()
            fLoadWith(fInit)
        }
    }

    onSaveClicked: {
        if (togglesChanged)
            plrBackend.setEnableInputDebugging(touchPointsToggle.checked, pointerLocationToggle.checked)
        // The requests carry the values; the player stores the ADB switch once the guest took it.
        if (page.fEdited("wyr.enable_adb_access"))
            plrBackend.enableAdbAccess(page.fGetBool("wyr.enable_adb_access"))
        fForgetEdits()
        pEnableSave = false
    }

    PlrSettingsSection {
        pTitle: qsTr("Application binary interface (ABI)")
        pHelpArticle: "ABI_Help"
        UiText {
            id: abiText
            objectName: "abiText"
            color: UiTheme.colors.primary20
        }
    }

    PlrSettingsSection {
        pTitle: qsTr("Android debug bridge")
        UiToggleButton {
            Layout.fillWidth: true
            id: adbToggle
            objectName: "adbToggle"
            onToggled: {
                if (!page.pCompLoaded)
                    return
                page.fSetBool("wyr.enable_adb_access", checked)
                page.fUpdateEnableSave()
            }
        }
        UiText {
            Layout.fillWidth: true
            wrapMode: Text.Wrap
            text: qsTr("Only enable ADB when you need it: any program on this computer can then control Android.")
            font: UiTheme.fonts.bodySmall
            color: UiTheme.colors.warning
        }
    }

    PlrSettingsSection {
        pTitle: qsTr("Input debugging")
        UiToggleButton {
            Layout.fillWidth: true
            id: touchPointsToggle
            objectName: "touchPointsToggle"
            text: qsTr("Show visual feedback for taps")
        }
        UiToggleButton {
            Layout.fillWidth: true
            id: pointerLocationToggle
            objectName: "pointerLocationToggle"
            text: qsTr("Show pointer location for current touch data")
        }
    }
}
