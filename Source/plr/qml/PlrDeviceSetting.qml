// Device settings: the device profile and network provider the guest reports, from a list the
// cloud sends, and root access. The guest must accept each change: Save hands the choices to the
// player, which stores each one the guest accepts (whether or not this page is still open) and
// reports every answer here while the page is open.
import QtQuick 2.15
import QtQuick.Layouts 1.15

PlrSettingsPage {
    id: page
    objectName: "deviceProfile"

    property bool pRootOffered: false
    property bool pListsReceived: false
    property bool pFetchFailed: false
    property bool pHasProviders: true
    property var profileEntries: []
    property var providerEntries: []
    // The save in flight: how many answers it waits for, and what came back.
    property int expected: 0
    property int received: 0
    property int succeeded: 0
    property int notSavedErr: 0
    property string profileMessage: ""
    property string rootMessage: ""

    pSaveRowVisible: pListsReceived

    function fInit() {
        rootCheck.checked = page.fGetInstanceBool("enable_root_access")
        fSelectFromConfiguration()
    }

    function fSelectFromConfiguration() {
        profileCombo.currentIndex = fIndexOf(profileEntries, page.fGetInstanceString("device_profile_code"))
        providerCombo.currentIndex = fIndexOf(providerEntries, page.fGetInstanceString("device_carrier_code"))
    }

    function fIndexOf(entries, code) {
        for (var i = 0; i < entries.length; ++i)
            if (entries[i].code === code)
                return i
        return 0
    }

    function fOnQmlLoaded() {
        pRootOffered = plrBackend.getRootAccessEnabled()
        fLoadWith(fInit)
        plrBackend.getDeviceProfileList()
    }

    function fDiscardChanges() { fDiscardWith(fInit) }

    // Entries {text, code}; an empty "none" entry first when the current code is not listed.
    function fEntries(list, textKey, codeKey, current) {
        var entries = []
        var listed = false
        for (var i = 0; list && i < list.length; ++i) {
            var code = String(list[i][codeKey] || "")
            entries.push({ "text": String(list[i][textKey] || ""), "code": code })
            listed = listed || code === current
        }
        if (!listed)
            entries.unshift({ "text": "", "code": "" })
        return entries
    }

    function fSetDeviceProfile(json) {
        var reply = json
        if (typeof json === "string") {
            try {
                reply = JSON.parse(json)
            } catch (e) {
                fDeviceProfileReceiveFailed()
                return
            }
        }
        var providers = reply ? reply["ca_selector_list"] : null
        pCompLoaded = false
        profileEntries = fEntries(reply ? reply["device_profile_list"] : null, "display_name", "pcode",
                                  page.fGetInstanceString("device_profile_code"))
        providerEntries = fEntries(providers, "display_name", "ca_selector",
                                   page.fGetInstanceString("device_carrier_code"))
        pHasProviders = Array.isArray(providers) && providers.length > 0
        fSelectFromConfiguration()
        pFetchFailed = false
        pListsReceived = true
        pCompLoaded = true
    }

    function fDeviceProfileReceiveFailed() {
        pListsReceived = false
        pFetchFailed = true
    }

    function fRetry() {
        pFetchFailed = false
        plrBackend.getDeviceProfileList()
    }

    function fPick(key, entries, index) {
        if (!pCompLoaded || !pListsReceived || index < 0 || index >= entries.length)
            return
        page.fSetInstanceString(key, entries[index].code)
        fUpdateEnableSave()
    }

    onSaveClicked: {
        fResetAnswers()
        var profileChanged = page.fInstanceEdited("device_profile_code")
                || page.fInstanceEdited("device_carrier_code")
        var rootChanged = pRootOffered && page.fInstanceEdited("enable_root_access")
        var profile = page.fGetInstanceString("device_profile_code")
        var provider = page.fGetInstanceString("device_carrier_code")
        var root = page.fGetInstanceBool("enable_root_access")
        // The requests carry the values and the player holds them until the guest answers: the
        // page keeps nothing, so a closed window loses nothing.
        fForgetEdits()
        // Only requests actually sent are waited for.
        var sendProfile = profileChanged && (profile !== "" || provider !== "")
        if (sendProfile)
            ++expected
        if (rootChanged)
            ++expected
        if (sendProfile)
            plrBackend.setDeviceProfile(profile, provider)
        if (rootChanged)
            plrBackend.setEnableRootAccess(root)
        fLoadWith(fInit)
    }

    function fResetAnswers() {
        expected = 0
        received = 0
        succeeded = 0
        notSavedErr = 0
        profileMessage = ""
        rootMessage = ""
    }

    // The player's report of the guest's answer: status 0 when the guest took the change, stored
    // when the file holds what the guest runs (err: why not). Answers to requests of an earlier
    // opening or of a rule are told at once; the ones this Save waits for, together.
    function fDeviceProfileSettingChangedClbk(status, stored, err) {
        profileMessage = Number(status) !== 0 ? qsTr("Failed to switch device profile")
                                              : qsTr("Device profile changes saved")
        fAnswerReceived(status, stored, err)
    }

    function fDeviceRootSettingChangedClbk(status, stored, err) {
        rootMessage = Number(status) !== 0 ? qsTr("Failed to enable root access")
                                           : qsTr("Root access changes saved")
        fAnswerReceived(status, stored, err)
    }

    function fAnswerReceived(status, stored, err) {
        if (stored !== true && notSavedErr === 0)
            notSavedErr = Number(err)
        if (Number(status) === 0 && stored === true)
            ++succeeded
        ++received
        // What the file holds now, the page's own edits kept.
        fLoadWith(fInit)
        if (received < expected)
            return
        var message = succeeded === received ? qsTr("Changes saved")
                    : [profileMessage, rootMessage].filter(function(text) { return text !== "" }).join("\n")
        // Nothing the guest took is lost without a word: the file's refusal says why.
        if (notSavedErr !== 0)
            message = fNotSavedText(notSavedErr)
        fToast(message)
        fResetAnswers()
    }

    component Spinner: UiImage {
        asset: "Loader_bright"
        pImageWidth: 24
        pImageHeight: 24
        RotationAnimation on rotation {
            running: parent.visible
            from: 0
            to: 360
            duration: 1000
            loops: Animation.Infinite
        }
    }

    PlrSettingsSection {
        pTitle: qsTr("Device profile")
        Spinner {
            objectName: "profileSpinner"
            visible: !page.pListsReceived && !page.pFetchFailed
        }
        UiComboBox {
            id: profileCombo
            objectName: "profileCombo"
            Layout.preferredWidth: 360
            visible: page.pListsReceived
            model: page.profileEntries
            textRole: "text"
            onActivated: page.fPick("device_profile_code", page.profileEntries, currentIndex)
        }
        UiText {
            Layout.fillWidth: true
            visible: !page.pFetchFailed
            wrapMode: Text.Wrap
            text: qsTr("Changing this will delete Android framework data")
            font: UiTheme.fonts.bodySmall
            color: UiTheme.colors.warning
        }
        RowLayout {
            objectName: "profileErrorRow"
            Layout.fillWidth: true
            visible: page.pFetchFailed
            spacing: 12
            UiText {
                Layout.fillWidth: true
                wrapMode: Text.Wrap
                text: qsTr("There was an error fetching the profiles. Please make sure your internet connection is working.")
                color: UiTheme.colors.primary20
            }
            UiButton {
                objectName: "retryButton"
                text: qsTr("Try again")
                pSize: UiTheme.buttons.sizes.small
                pColor: UiTheme.buttons.colors.tertiary
                onClicked: page.fRetry()
            }
        }
    }

    Rectangle {
        Layout.fillWidth: true
        height: 1
        visible: page.pHasProviders && !page.pFetchFailed
        color: UiTheme.colors.primary60
    }

    PlrSettingsSection {
        pTitle: qsTr("Network provider")
        visible: page.pHasProviders && !page.pFetchFailed
        Spinner {
            visible: !page.pListsReceived
        }
        UiComboBox {
            id: providerCombo
            objectName: "providerCombo"
            Layout.preferredWidth: 360
            visible: page.pListsReceived
            model: page.providerEntries
            textRole: "text"
            onActivated: page.fPick("device_carrier_code", page.providerEntries, currentIndex)
        }
    }

    Rectangle {
        Layout.fillWidth: true
        height: 1
        visible: page.pRootOffered
        color: UiTheme.colors.primary60
    }

    PlrSettingsSection {
        pTitle: qsTr("Root Access")
        visible: page.pRootOffered
        UiCheckBox {
            Layout.fillWidth: true
            id: rootCheck
            objectName: "rootCheck"
            text: qsTr("Enable root access")
            onToggled: {
                if (!page.pCompLoaded)
                    return
                page.fSetInstanceBool("enable_root_access", checked)
                page.fUpdateEnableSave()
            }
        }
        UiText {
            Layout.fillWidth: true
            wrapMode: Text.Wrap
            text: qsTr("Root access lets apps change the system. Only enable it if you trust the apps you install.")
            font: UiTheme.fonts.bodySmall
            color: UiTheme.colors.warning
        }
    }
}
