// The frame of every settings page: a scrolling column of sections above a footer with a note
// and the "Save changes" button.
//
// A page holds its edits itself (fSet*): nothing reaches the configuration, which the game, the
// guest and the other pages read, before Save commits the page's edits in one write. A Save the
// file does not take leaves the configuration as the file is; the page keeps the edits in its
// controls, Save lit, for the next try. Controls record edits only once pCompLoaded is set, so
// that filling them records nothing. The page reads its values through fGet*: its edit, else
// the stored value.
import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15

Item {
    id: page

    property string pParentWindow: "plr"
    property var pSettingsWindow: null
    property bool pCompLoaded: false
    property bool pEnableSave: false
    // Narrowed by a page's own input checks.
    property bool pInputsValid: true
    // Changes a page keeps outside the configuration.
    property bool pUnstagedChanges: false
    property bool pSaveRowVisible: true
    property string pFooterText: ""
    // The edits not saved yet: full key -> value.
    property var pEdits: ({})
    property int pEditCount: 0
    // The last Save of the edits held now failed.
    property bool pSaveFailed: false
    default property alias content: column.data

    signal saveClicked()

    // ---- Edits ----

    function fInstanceKey(name) { return uiBackend.confInstanceKey(name) }

    function fRecord(key, value, stored) {
        var edits = pEdits
        if (value === stored)
            delete edits[key]
        else
            edits[key] = value
        pEdits = edits
        pEditCount = Object.keys(edits).length
        if (pEditCount === 0)
            pSaveFailed = false
    }
    function fSetBool(key, value) { fRecord(key, !!value, uiBackend.confGetBool(key)) }
    function fSetI32(key, value) { fRecord(key, Math.round(Number(value)), uiBackend.confGetI32(key)) }
    function fSetString(key, value) { fRecord(key, String(value), uiBackend.confGetString(key)) }
    function fSetList(key, value) { fRecord(key, String(value), uiBackend.confGetListString(key)) }
    function fSetInstanceBool(name, value) { fSetBool(fInstanceKey(name), value) }
    function fSetInstanceI32(name, value) { fSetI32(fInstanceKey(name), value) }
    function fSetInstanceString(name, value) { fSetString(fInstanceKey(name), value) }

    function fEdited(key) { return pEdits.hasOwnProperty(key) }
    function fInstanceEdited(name) { return fEdited(fInstanceKey(name)) }
    function fGetBool(key) { return fEdited(key) ? pEdits[key] : uiBackend.confGetBool(key) }
    function fGetI32(key) { return fEdited(key) ? pEdits[key] : uiBackend.confGetI32(key) }
    function fGetString(key) { return fEdited(key) ? pEdits[key] : uiBackend.confGetString(key) }
    function fGetList(key) { return fEdited(key) ? pEdits[key] : uiBackend.confGetListString(key) }
    function fGetInstanceBool(name) { return fGetBool(fInstanceKey(name)) }
    function fGetInstanceI32(name) { return fGetI32(fInstanceKey(name)) }
    function fGetInstanceString(name) { return fGetString(fInstanceKey(name)) }

    // Drops the edit of one key, or every edit.
    function fForgetEdit(key) { fRecord(key, undefined, undefined) }
    function fForgetEdits() {
        pEdits = ({})
        pEditCount = 0
        pSaveFailed = false
    }

    // Whether the page holds changes of its own (what Save would store).
    function fHasChanges() { return pEditCount > 0 || pUnstagedChanges }

    function fUpdateEnableSave() {
        pEnableSave = fHasChanges() && pInputsValid
    }

    // ---- The window ----

    function fToast(message) {
        if (pSettingsWindow)
            pSettingsWindow.fShowToast(message)
    }

    function fSwitchPanel() {
        if (pSettingsWindow)
            pSettingsWindow.fSwitchSettingPanel()
    }

    function fRestartPrompt(notice, prepare, instanceChanged) {
        if (pSettingsWindow)
            pSettingsWindow.fShowRestartPrompt(page, notice, prepare, instanceChanged)
    }

    // ---- Load, discard, save ----

    // Fills the controls with init while recording is off.
    function fLoadWith(init) {
        pCompLoaded = false
        init()
        pCompLoaded = true
        fUpdateEnableSave()
    }

    function fDiscardWith(init) {
        fForgetEdits()
        fLoadWith(init)
        fSwitchPanel()
    }

    // Why the file did not take a change, from the commit's code (undefined: not known).
    function fNotSavedText(err) {
        return uiBackend.confNotSavedText(err === undefined ? 0 : Number(err))
    }

    // Tells the user that the file did not take the changes.
    function fTellNotSaved(err) {
        fUpdateEnableSave()
        fToast(fNotSavedText(err))
    }

    // Commits the page's edits; false when the file could not take them: the user is told, the
    // configuration stays as the file is, and the page keeps its edits so Save can try again.
    function fCommitOrTell() {
        var err = uiBackend.confCommitEdits(pEdits)
        if (err === 0) {
            fForgetEdits()
            return true
        }
        pSaveFailed = pEditCount > 0
        fTellNotSaved(err)
        return false
    }

    function fCommitWith(init, message) { return fCommitApplyWith(init, null, message) }

    // Commits, then hands the running player what the file took (apply, when given): after a
    // failed commit the game goes on as the file is.
    function fCommitApplyWith(init, apply, message) {
        if (!fCommitOrTell())
            return false
        if (apply)
            apply()
        fLoadWith(init)
        fToast(message === undefined ? qsTr("Changes saved") : message)
        return true
    }

    onPInputsValidChanged: fUpdateEnableSave()
    onPUnstagedChangesChanged: if (pCompLoaded) fUpdateEnableSave()
    onPEditCountChanged: if (pCompLoaded) fUpdateEnableSave()

    UiScrollView {
        id: scroll
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.bottom: footer.top
        anchors.bottomMargin: 8
        contentWidth: availableWidth

        ColumnLayout {
            id: column
            // Whole pixels: the software renderer leaves seams at fractional edges.
            width: Math.floor(scroll.availableWidth - 12)
            spacing: 16
        }
    }

    Item {
        id: footer
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        height: 48

        Rectangle {
            width: parent.width
            height: 1
            color: UiTheme.colors.primary60
        }
        UiText {
            anchors.left: parent.left
            anchors.right: saveButton.left
            anchors.rightMargin: 12
            anchors.verticalCenter: parent.verticalCenter
            anchors.verticalCenterOffset: 4
            text: page.pFooterText
            // A long note takes two lines rather than being cut.
            elide: Text.ElideNone
            wrapMode: Text.WordWrap
            maximumLineCount: 2
            font: UiTheme.fonts.bodySmall
            color: UiTheme.colors.primary30
        }
        UiButton {
            id: saveButton
            objectName: "saveButton"
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            anchors.verticalCenterOffset: 4
            visible: page.pSaveRowVisible
            enabled: page.pEnableSave
            text: qsTr("Save changes")
            asset: "SaveIcon"
            onClicked: page.saveClicked()
        }
    }
}
