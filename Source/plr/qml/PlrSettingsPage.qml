// The frame of every settings page: a scrolling column of sections above a footer with a note
// and the "Save changes" button. Controls stage changes only once pCompLoaded is set, so that
// filling them from the configuration stages nothing.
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
    default property alias content: column.data

    signal saveClicked()

    function fUpdateEnableSave() {
        pEnableSave = (uiBackend.confIsModified() || pUnstagedChanges) && pInputsValid
    }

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

    // Fills the controls with init while staging is off.
    function fLoadWith(init) {
        pCompLoaded = false
        init()
        pCompLoaded = true
        fUpdateEnableSave()
    }

    function fDiscardWith(init) {
        uiBackend.confDiscard()
        fLoadWith(init)
        fSwitchPanel()
    }

    // Tells the user that the file did not take the changes; what stays staged Save tries again.
    function fTellNotSaved() {
        fUpdateEnableSave()
        fToast(qsTr("Changes could not be saved. Make sure the disk has free space and try again."))
    }

    // Commits the staged changes; false when the file could not take them: the user is told,
    // and the changes stay staged and the page as it is, so Save can be tried again.
    function fCommitOrTell() {
        if (uiBackend.confCommit() === 0)
            return true
        fTellNotSaved()
        return false
    }

    function fCommitWith(init, message) { return fCommitApplyWith(init, null, message) }

    // Commits, then hands the running player what the file took (apply, when given): after a
    // failed commit the game goes on as the file is, whatever the page has staged.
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
