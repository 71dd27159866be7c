// Gamepad: whether the player connects with gamepads and whether games reach them directly.
import QtQuick 2.15
import QtQuick.Layouts 1.15

PlrSettingsPage {
    id: page
    objectName: "gamepadSetting"

    function fInit() {
        detectionToggle.checked = fGetBool("wyr.enable_gamepad_detection")
        // Stored 2, 1, 0 for Auto, On, Off.
        nativeCombo.currentIndex = Math.max(0, Math.min(2, 2 - fGetI32("wyr.enable_native_gamepad")))
    }

    function fOnQmlLoaded() { fLoadWith(fInit) }
    function fDiscardChanges() { fDiscardWith(fInit) }

    onSaveClicked: {
        var detectionChanged = fEdited("wyr.enable_gamepad_detection")
        var modeChanged = fEdited("wyr.enable_native_gamepad")
        fCommitApplyWith(fInit, function() {
            if (detectionChanged)
                plrBackend.plrGamepadDetectionToggle(uiBackend.confGetBool("wyr.enable_gamepad_detection"))
            else if (modeChanged)
                plrBackend.plrSetNativeGamepadMode(uiBackend.confGetI32("wyr.enable_native_gamepad"))
        })
    }

    PlrSettingsSection {
        pTitle: qsTr("Gamepad detection")
        UiToggleButton {
            Layout.fillWidth: true
            id: detectionToggle
            objectName: "gamepadDetectionToggle"
            text: qsTr("Allow Tallowmers to connect with your gamepad")
            onToggled: {
                if (!page.pCompLoaded)
                    return
                page.fSetBool("wyr.enable_gamepad_detection", checked)
            }
        }
    }

    PlrSettingsSection {
        pTitle: qsTr("Allow games direct access to your gamepad")
        pHelpArticle: "native_gamepad_help"
        enabled: detectionToggle.checked
        UiComboBox {
            id: nativeCombo
            objectName: "nativeGamepadCombo"
            Layout.preferredWidth: 240
            model: [qsTr("Auto"), qsTr("On"), qsTr("Off")]
            onActivated: {
                if (!page.pCompLoaded)
                    return
                page.fSetI32("wyr.enable_native_gamepad", 2 - currentIndex)
            }
        }
    }
}
