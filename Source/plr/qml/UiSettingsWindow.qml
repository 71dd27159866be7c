// The settings window: a modal frameless window with the tab column at its left and one page
// per tab at its right. Each page holds its own edits until its Save; leaving a tab or closing
// the window while a page holds edits asks whether to drop them.
import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import QtQuick.Window 2.15
import DialogButtonModelList 1.0
import DialogButtonModel 1.0

Window {
    id: settingsWindow
    objectName: "settingsWindow"

    property int pCurrentTabIndex: 0
    property int pNewTabIndex: 0
    property string pParentWindow: "plr"
    property string pShortcutsId: "shortcuts"
    property var pSettingsItems: null
    property bool pGamepadDetectionEnabled: uiBackend.confGetBool("wyr.enable_gamepad_detection")
    property var pToast: null
    property var pPrompt: null
    readonly property real shadowThickness: shadow.shadowThickness
    readonly property int pHeaderHeight: 48
    readonly property int pTabColumnWidth: 180
    readonly property int pPageWidth: 548
    readonly property int pPageHeight: Math.max(360, Math.min(570, 0.85 * height - pHeaderHeight))

    signal showRestartLoader()
    signal gamepadDetectionEnabled()
    // Closed: the window is hidden and kept for the next opening (fOpen).
    signal windowClosed()

    title: qsTr("Settings")
    flags: Qt.Window | Qt.FramelessWindowHint
    modality: Qt.ApplicationModal
    color: UiTheme.windowGround

    function fElements() {
        return pSettingsItems ? pSettingsItems.pSettingElements : []
    }
    // The repeaters count the pages instead of taking the list: a language change evaluates
    // every binding again, and a list made afresh would make every tab and page again, the
    // open pages lost.
    readonly property int pElementCount: pSettingsItems ? pSettingsItems.pSettingElements.length : 0

    // Calls a page function only on the pages that define it.
    function fCallPages(name, args) {
        var elements = fElements()
        for (var i = 0; i < elements.length; ++i) {
            var page = elements[i].pComponentObj
            if (page && typeof page[name] === "function")
                page[name].apply(page, args || [])
        }
    }

    // The loaded pages holding edits of their own.
    function fChangedPages() {
        var changed = []
        var elements = fElements()
        for (var i = 0; i < elements.length; ++i) {
            var page = elements[i].pComponentObj
            if (page && typeof page.fHasChanges === "function" && page.fHasChanges())
                changed.push(page)
        }
        return changed
    }

    // Whether one of the pages' last Save failed.
    function fAnySaveFailed(pages) {
        return pages.some(function(page) { return page.pSaveFailed === true })
    }

    function fChangeSelectedSetting(newIndex) {
        pNewTabIndex = newIndex
        if (newIndex === pCurrentTabIndex)
            return
        var page = fCurrentPage()
        if (page && typeof page.fHasChanges === "function" && page.fHasChanges())
            fShowPrompt(tabDiscardPrompt, { "pNotSaved": page.pSaveFailed === true })
        else
            fSwitchSettingPanel()
    }

    function fSwitchSettingPanel() {
        if (pNewTabIndex === pCurrentTabIndex)
            return
        pCurrentTabIndex = pNewTabIndex
        var elements = fElements()
        var element = pCurrentTabIndex < elements.length ? elements[pCurrentTabIndex] : null
        fEnableShortcutsEditingMode(element !== null && element.pButtonId === pShortcutsId)
    }

    function fShowToast(message) {
        if (pToast)
            pToast.fClosePopup()
        var component = Qt.createComponent("UiToastPopup.qml")
        pToast = component.createObject(null, { "pToastMessage": message, "pDuration": uiBackend.toastDurationMs(message),
                                               "transientParent": settingsWindow })
        if (!pToast)
            return
        var toast = pToast
        toast.closing.connect(function() { if (pToast === toast) pToast = null })
        toast.fShowMessage(0)
    }

    // The guest's answers; stored is false when the guest took a change the file did not (it was
    // given back), and err the commit's failure code.
    function fPreferenceSettingChangedClbk(status, stored, err) {
        fCallPages("fPreferenceSettingChangedClbk", [status, stored, err])
    }
    function fAdvanceSettingChangedClbk(status, stored, err) {
        fCallPages("fAdvanceSettingChangedClbk", [status, stored, err])
    }
    function fRefreshAudioSettingModels(refreshOutputModel) {
        fCallPages("fRefreshAudioSettingModels", [refreshOutputModel])
    }
    function fReloadSettingComboboxes() { fCallPages("fReloadComboboxes", []) }

    function fPlrResetSettingsObjects() {
        fEnableShortcutsEditingMode(false)
        plrBackend.enableShortcuts(true)
        plrBackend.clearSettingsWindowObject()
    }

    function fEnableShortcutsEditingMode(enable) {
        plrBackend.shortcutsEditingMode(enable)
    }

    function fCurrentPage() {
        var elements = fElements()
        return pCurrentTabIndex < elements.length ? elements[pCurrentTabIndex].pComponentObj : null
    }

    // One prompt at a time; a new one replaces the last.
    function fShowPrompt(component, properties) {
        if (pPrompt)
            pPrompt.close()
        properties["transientParent"] = settingsWindow
        pPrompt = component.createObject(null, properties)
        if (!pPrompt)
            return null
        var prompt = pPrompt
        prompt.closed.connect(function() { if (pPrompt === prompt) pPrompt = null })
        prompt.show()
        return prompt
    }

    // The restart prompt for keys that apply only at start. prepare runs once the commit took the
    // changes, before the restart; instanceChanged tells the launcher about the instance's new
    // configuration.
    function fShowRestartPrompt(page, notice, prepare, instanceChanged) {
        return fShowPrompt(restartPrompt, { "pNotice": notice || "", "pPage": page, "pPrepare": prepare || null,
                                            "pInstanceChanged": instanceChanged === true })
    }

    function fRestartNow(page, prepare, instanceChanged) {
        // A restart would start with the old values: the window stays, its changes staged, and
        // nothing of them reaches the host.
        if (!page.fCommitOrTell())
            return
        if (prepare)
            prepare()
        settingsWindow.hide()
        showRestartLoader()
        if (instanceChanged)
            plrBackend.instanceConfigChanged()
        plrBackend.restartPlayer()
    }

    function fCheckGamepadDetection() {
        if (!pGamepadDetectionEnabled && uiBackend.confGetBool("wyr.enable_gamepad_detection")) {
            pGamepadDetectionEnabled = true
            gamepadDetectionEnabled()
        }
    }

    // Each opening starts as a new window would: the first tab, every page made afresh from the
    // configuration. The window itself is kept between openings, so it opens without making its
    // scene graph again.
    function fOpen() {
        pCurrentTabIndex = 0
        pNewTabIndex = 0
        pGamepadDetectionEnabled = uiBackend.confGetBool("wyr.enable_gamepad_detection")
        // The first page is made before the window shows; the others are incubated once its
        // first frame is out, a little every frame, ready before a user can pick their tab.
        fLoadPage(pageRepeater.itemAt(pCurrentTabIndex), fElements()[pCurrentTabIndex])
        pLoadOtherPages = true
        plrBackend.setSettingsWindowObject()
        plrBackend.enableShortcuts(false)
    }

    function fCloseWindow() {
        fCheckGamepadDetection()
        var changed = fChangedPages()
        if (changed.length > 0) {
            fShowPrompt(closeDiscardPrompt, { "pNotSaved": fAnySaveFailed(changed) })
            return false
        }
        if (pToast)
            pToast.fClosePopup()
        fPlrResetSettingsObjects()
        settingsWindow.hide()
        // The pages end with the opening, as they did with a window of their own.
        var elements = fElements()
        for (var i = 0; i < pageRepeater.count; ++i) {
            pageRepeater.itemAt(i).source = ""
            elements[i].pComponentObj = null
        }
        windowClosed()
        return true
    }

    // A restart asked for outside the window (a game rule's) while pages hold unsaved edits asks
    // the close's question first; "Discard Changes" closes the window and restarts. true when it
    // asked, false when nothing would be lost (the caller restarts).
    function fAskBeforeRestart() {
        var changed = fChangedPages()
        if (!settingsWindow.visible || changed.length === 0)
            return false
        settingsWindow.raise()
        settingsWindow.requestActivate()
        fShowPrompt(closeDiscardPrompt, { "pNotSaved": fAnySaveFailed(changed),
                                          "pThen": function() { plrBackend.restartPlayer() } })
        return true
    }

    function fLoadPage(loader, element) {
        var args = element.pComponentArgs
        var properties = { "pSettingsWindow": settingsWindow }
        if (args && typeof args === "object")
            for (var key in args)
                properties[key] = args[key]
        loader.setSource(element.pQmlSource, properties)
    }

    property bool pLoadOtherPages: false
    onFrameSwapped: {
        if (!pLoadOtherPages)
            return
        pLoadOtherPages = false
        var elements = fElements()
        for (var i = 0; i < pageRepeater.count; ++i) {
            var loader = pageRepeater.itemAt(i)
            if (loader.source == "") {
                loader.asynchronous = true
                fLoadPage(loader, elements[i])
            }
        }
    }

    onClosing: function(close) {
        close.accepted = false
        fCloseWindow()
    }


    UiShadowContainer {
        id: shadow
        anchors.fill: parent

        Rectangle {
            id: frame
            width: shadow.contentItem.width
            height: shadow.contentItem.height
            color: UiTheme.colors.primary80
            border.color: UiTheme.colors.primary60

            // Header: the title, dragging the window, and the close button.
            Item {
                id: header
                x: 1
                y: 1
                width: parent.width - 2
                height: settingsWindow.pHeaderHeight

                UiWindowMoveArea { anchors.fill: parent }
                UiText {
                    anchors.left: parent.left
                    anchors.leftMargin: 24
                    anchors.verticalCenter: parent.verticalCenter
                    text: settingsWindow.title
                    font: UiTheme.fonts.titleLarge
                }
                UiImageButton {
                    objectName: "settingsCloseButton"
                    anchors.right: parent.right
                    anchors.rightMargin: 16
                    anchors.verticalCenter: parent.verticalCenter
                    asset: "CloseIcon"
                    pImageWidth: 16
                    pImageHeight: 16
                    onClicked: settingsWindow.fCloseWindow()
                }
                Rectangle {
                    anchors.bottom: parent.bottom
                    width: parent.width
                    height: 1
                    color: UiTheme.colors.primary60
                }
            }

            // The tab column.
            Rectangle {
                id: tabColumn
                x: 1
                y: header.y + header.height
                width: settingsWindow.pTabColumnWidth
                height: parent.height - y - 1
                color: UiTheme.colors.primary90

                Column {
                    anchors.fill: parent
                    anchors.topMargin: 12
                    Repeater {
                        model: settingsWindow.pElementCount
                        UiSettingsButton {
                            objectName: "settingsTab" + index
                            width: tabColumn.width
                            pSettingBtnText: settingsWindow.fElements()[index].pButtonText
                            pSelected: index === settingsWindow.pCurrentTabIndex
                            pSettingBtnColor: pSelected ? UiTheme.colors.primary70 : "transparent"
                            pSettingIdx: index
                            onSettingClicked: settingsWindow.fChangeSelectedSetting(index)
                        }
                    }
                }
            }

            // One loader per page; pages keep their state while tabs change.
            Item {
                id: pageArea
                anchors.left: tabColumn.right
                anchors.right: parent.right
                anchors.top: tabColumn.top
                anchors.bottom: parent.bottom
                anchors.bottomMargin: 1

                Repeater {
                    id: pageRepeater
                    model: settingsWindow.pElementCount
                    Loader {
                        id: pageLoader
                        objectName: "settingsLoader" + index
                        x: 32
                        y: 16
                        // The page takes the width there is, at least its own, so the longer
                        // languages fit.
                        width: Math.max(settingsWindow.pPageWidth, pageArea.width - 64)
                        height: Math.min(settingsWindow.pPageHeight, pageArea.height - 32)
                        visible: index === settingsWindow.pCurrentTabIndex
                        onLoaded: {
                            settingsWindow.fElements()[index].pComponentObj = item
                            if (typeof item.fOnQmlLoaded === "function")
                                item.fOnQmlLoaded()
                        }
                    }
                }
            }
        }
    }

    // pNotSaved: the changes are there because their Save failed.
    component DiscardPrompt: UiMessageDialog {
        property bool pNotSaved: false
        pDialogType: 0
        title: qsTr("Discard Changes")
    }

    Component {
        id: tabDiscardPrompt
        DiscardPrompt {
            id: prompt
            objectName: "tabDiscardPrompt"
            pDescription: pNotSaved ? qsTr("Your changes on this tab could not be saved. Discard them and leave this tab?")
                                    : qsTr("Are you sure you want to discard changes and leave this tab?")
            pButtonsList: DialogButtonModelList {
                pButtons: [
                    DialogButtonModel {
                        pText: qsTr("Discard Changes")
                        pSize: UiTheme.buttons.sizes.medium
                        pColor: UiTheme.buttons.colors.danger
                        onClicked: {
                            var page = settingsWindow.fCurrentPage()
                            if (page && typeof page.fDiscardChanges === "function")
                                page.fDiscardChanges()
                            settingsWindow.fSwitchSettingPanel()
                            prompt.close()
                        }
                    },
                    DialogButtonModel {
                        pText: qsTr("No")
                        pSize: UiTheme.buttons.sizes.medium
                        pColor: UiTheme.buttons.colors.secondary
                        onClicked: {
                            settingsWindow.pNewTabIndex = settingsWindow.pCurrentTabIndex
                            prompt.close()
                        }
                    }
                ]
            }
        }
    }

    Component {
        id: closeDiscardPrompt
        DiscardPrompt {
            id: prompt
            objectName: "closeDiscardPrompt"
            // What follows the window's close once the changes are discarded (a restart).
            property var pThen: null
            pDescription: pNotSaved ? qsTr("Some of your changes could not be saved. Discard them and close the settings?")
                                    : qsTr("Are you sure you want to discard your changes and close the settings?")
            pButtonsList: DialogButtonModelList {
                pButtons: [
                    DialogButtonModel {
                        pText: qsTr("Discard Changes")
                        pSize: UiTheme.buttons.sizes.medium
                        pColor: UiTheme.buttons.colors.danger
                        onClicked: {
                            var changed = settingsWindow.fChangedPages()
                            for (var i = 0; i < changed.length; ++i)
                                if (typeof changed[i].fDiscardChanges === "function")
                                    changed[i].fDiscardChanges()
                            var then = prompt.pThen
                            prompt.close()
                            if (settingsWindow.fCloseWindow() && then)
                                then()
                        }
                    },
                    DialogButtonModel {
                        pText: qsTr("No")
                        pSize: UiTheme.buttons.sizes.medium
                        pColor: UiTheme.buttons.colors.secondary
                        onClicked: prompt.close()
                    }
                ]
            }
        }
    }

    Component {
        id: restartPrompt
        UiMessageDialog {
            id: prompt
            objectName: "restartPrompt"
            property var pPage: null
            property var pPrepare: null
            property bool pInstanceChanged: false
            pDialogType: 1
            title: qsTr("Restart Tallowmers")
            pDescription: qsTr("Some of the changes need Tallowmers to restart. Do you want to restart now?")
            pButtonsList: DialogButtonModelList {
                pButtons: [
                    DialogButtonModel {
                        pText: qsTr("Restart Now")
                        pSize: UiTheme.buttons.sizes.medium
                        pColor: UiTheme.buttons.colors.accent
                        onClicked: {
                            settingsWindow.fRestartNow(prompt.pPage, prompt.pPrepare, prompt.pInstanceChanged)
                            prompt.close()
                        }
                    },
                    DialogButtonModel {
                        pText: qsTr("Discard Changes")
                        pSize: UiTheme.buttons.sizes.medium
                        pColor: UiTheme.buttons.colors.secondary
                        onClicked: {
                            if (prompt.pPage && typeof prompt.pPage.fDiscardChanges === "function")
                                prompt.pPage.fDiscardChanges()
                            prompt.close()
                        }
                    }
                ]
            }
        }
    }
}
