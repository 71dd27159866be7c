// The tool column at the right of the player window: the elements that fit its height, a "more"
// menu for the rest, the fixed Settings, Back, Home and Recents buttons and the collapse button.
import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Window 2.15

Rectangle {
    id: sidebar

    objectName: "sidebar"

    property var pMainWindow: null
    property bool pIsBootComplete: false
    readonly property int pElementSize: 32

    // Read by native code and set by the guest's volume reports.
    property int pCurrentVolumeLevel: 7
    property int pMaxVolumeLevel: 15
    property bool pIsMuted: false
    property bool pMouseCursorLocked: false
    property bool pIsMacroEnabled: true
    property bool pIsSyncEnable: false
    property bool pIsSyncColorAsset: false
    property bool pGameControlsEnabled: true
    property bool pIsGameControlsOverlayEnabled: uiBackend.confGetBool("wyr.key_controls_overlay_enabled")
    property bool pGamepadControlsPresent: false
    property bool pGameControlsGamepadSelected: false
    property bool pRunTrimAnimation: false
    property bool pIsEcoModeEnabled: false

    // Layout results.
    property int pShownElementCount: 0
    property bool pShowMore: false
    property int pBottomShownCount: 4

    // The elements in column order: id, icon, tooltip, shortcut name, enabled before boot.
    readonly property var pElements: {
        var list = [
            { id: "fullscreen", icon: "PlrFullscreen", tip: qsTr("Toggle fullscreen"), shortcut: "toggle_fullscreen",
              log: "ToggleFullscreen", always: false },
            { id: "volume", icon: pIsMuted ? "PlrVolumeMuted" : "PlrVolume", tip: "", shortcut: "", log: "Volume",
              always: false },
            { id: "lockCursor", icon: pMouseCursorLocked ? "PlrLockCursor" : "PlrUnlockCursor",
              tip: qsTr("Lock mouse cursor"), shortcut: "toggle_mouse_cursor_lock", log: "LockMouseCursor",
              always: false },
            { id: "gameControl", icon: "PlrGameControls", tip: qsTr("Game controls"), shortcut: "",
              log: "GameControls", always: false }
        ]
        if (uiBackend.confGetBool("wyr.feature.macros"))
            list.push({ id: "macro", icon: "PlrMacro", tip: qsTr("Open macro manager"),
                        shortcut: "open_macro_recorder", log: "OpenMacroManager", always: false })
        list.push(
            { id: "sync", icon: "PlrSync", tip: qsTr("Sync operations"), shortcut: "open_sync_operations",
              log: "OpenSyncOperationsWindow", always: false },
            { id: "memoryTrim", icon: "PlrTrimMemory", tip: qsTr("Trim memory"), shortcut: "trim_memory",
              log: "TrimMemory", always: false },
            { id: "installApk", icon: "PlrInstallApk", tip: qsTr("Install apk"), shortcut: "install_apk",
              log: "InstallApk", always: false },
            { id: "screenShot", icon: "PlrScreenshot", tip: qsTr("Take screenshot"), shortcut: "take_screenshot",
              log: "TakeScreenshot", always: false },
            { id: "mediaFolder", icon: "PlrMediaFolder", tip: qsTr("Open media folder"),
              shortcut: "open_media_folder", log: "OpenMediaFolder", always: true },
            { id: "rotate", icon: "PlrRotate", tip: qsTr("Rotate"), shortcut: "rotate", log: "Rotate", always: false },
            { id: "shake", icon: "PlrShake", tip: qsTr("Shake"), shortcut: "shake", log: "Shake", always: false },
            { id: "setLocation", icon: "PlrLocation", tip: qsTr("Set location"), shortcut: "open_location_provider",
              log: "SetLocation", always: false },
            { id: "mim", icon: "PlrMultiInstance", tip: qsTr("Multi-instance Manager"), shortcut: "open_mim",
              log: "MultiInstanceManager", always: true },
            { id: "ecoMode", icon: "PlrEcoMode", tip: qsTr("Eco mode"), shortcut: "toggle_eco_mode", log: "EcoMode",
              always: false })
        return list
    }
    readonly property var pBottomElements: [
        { id: "settings", icon: "PlrSettings", tip: qsTr("Settings"), shortcut: "open_settings", log: "Settings",
          always: true },
        { id: "back", icon: "PlrBack", tip: qsTr("Back"), shortcut: "go_back", log: "Back", always: false },
        { id: "home", icon: "PlrAndroidHome", tip: qsTr("Home"), shortcut: "go_home", log: "Home", always: false },
        { id: "recent", icon: "PlrRecent", tip: qsTr("Recents"), shortcut: "open_recent_apps", log: "RecentApps",
          always: false }
    ]

    signal collapseClicked()

    color: UiTheme.colors.primary90

    function fIsEnabled(element) {
        if (element.id === "macro")
            return pIsMacroEnabled
        if (element.id === "sync")
            return pIsBootComplete && pIsSyncEnable
        return element.always || pIsBootComplete
    }

    // Bottom buttons first, in the order Recents, Home, Back, Settings, while they fit; then as
    // many elements as whole places remain, the last place becoming "more" when some do not fit.
    function fReloadSidebarElements() {
        var left = height - collapseButton.height
        var bottom = 0
        while (bottom < pBottomElements.length && left >= pElementSize) {
            left -= pElementSize
            ++bottom
        }
        pBottomShownCount = bottom
        var places = Math.max(0, Math.floor(left / pElementSize))
        if (places >= pElements.length) {
            pShownElementCount = pElements.length
            pShowMore = bottom < pBottomElements.length
        } else {
            pShownElementCount = Math.max(0, places - 1)
            pShowMore = places > 0
        }
    }

    function fAct(elementId, button) {
        switch (elementId) {
        case "fullscreen": plrBackend.onFullscreenClicked(); break
        case "volume": fOpenVolumePopup(false); break
        case "lockCursor": plrBackend.onLockMouseCursorClicked(); break
        case "gameControl":
            if (button === Qt.RightButton)
                fOpenControlsEditorWindow()
            else
                fOpenGameControlsPopup()
            break
        case "macro": if (pMainWindow) pMainWindow.fOpenMacroManagerWindow(); break
        case "sync": if (pMainWindow) pMainWindow.fOpenSyncOperationsWindow(); break
        case "memoryTrim": fTrimMemoryClick(); break
        case "installApk": fHandleInstallApkBtnClicked(); break
        case "screenShot": fHandleScreenshotBtnClicked(); break
        case "mediaFolder": plrBackend.openMediaFolder(""); break
        case "rotate": plrBackend.onRotateClicked(); break
        case "shake": plrBackend.shake(); break
        case "setLocation": plrBackend.openLocationProvider(); break
        case "mim": plrBackend.launchMultiInstanceManager(); break
        case "ecoMode": fOpenEcoModePopup(); break
        case "settings": if (pMainWindow) pMainWindow.fOpenSettingsWindow(); break
        case "back": plrBackend.onBackClicked(); break
        case "home": plrBackend.onHomeClicked(); break
        case "recent": plrBackend.onRecentAppsClicked(); break
        }
    }

    function fPress(element, button) {
        // This press closed the element's popup: the click opens nothing.
        var item = elementItem(element.id)
        if (item && item.pPopupClosedByPress) {
            item.pPopupClosedByPress = false
            return
        }
        plrBackend.logUIAction("Sidebar", element.log)
        fAct(element.id, button)
    }

    function fInitVolume(isMute, vol, maxVol) {
        pIsMuted = isMute
        pCurrentVolumeLevel = vol
        pMaxVolumeLevel = maxVol
    }

    function fVolumeChangedCb(isMute, vol) {
        pIsMuted = isMute
        pCurrentVolumeLevel = vol
        if (ecoPopup.item)
            ecoPopup.item.pSoundOn = pIsEcoModeEnabled && !isMute
    }

    function fRequestMuteUnmute() {
        pIsMuted = !pIsMuted
        plrBackend.requestSetVolume(pIsMuted, pCurrentVolumeLevel, pMaxVolumeLevel)
    }

    function fShowPopupAt(popupWindow, elementId) {
        var item = elementItem(elementId)
        popupWindow.fShowLeftOf(item ? item : sidebar)
    }

    function elementItem(elementId) {
        for (var i = 0; i < elementColumn.children.length; ++i) {
            var child = elementColumn.children[i]
            if (child.pElementId === elementId && child.visible)
                return child
        }
        return null
    }

    // The popups are made from their files when they open, next to their element.
    function fCreatePopup(file, elementId) {
        return pMainWindow ? pMainWindow.fCreateFromFile(file, null, { "transientParent": pMainWindow,
                                                                       "pOpener": elementItem(elementId),
                                                                       "pSidebar": sidebar })
                           : null
    }

    function fOpenVolumePopup(startTimer) {
        if (volumePopup.item) {
            volumePopup.item.close()
            return
        }
        var popup = fCreatePopup("PlrVolumePopup.qml", "volume")
        if (!popup)
            return
        volumePopup.item = popup
        popup.closePopup.connect(function() { volumePopup.item = null })
        fShowPopupAt(popup, "volume")
        if (startTimer)
            popup.fStartCloseTimer()
    }

    function fOpenEcoModePopup() {
        if (ecoPopup.item) {
            ecoPopup.item.close()
            return
        }
        var popup = fCreatePopup("PlrEcoModePopup.qml", "ecoMode")
        if (!popup)
            return
        ecoPopup.item = popup
        popup.closePopup.connect(function() { ecoPopup.item = null })
        fShowPopupAt(popup, "ecoMode")
    }

    // The game-controls popup is a window of its own, so it shows above the guest display.
    function fOpenGameControlsPopup() {
        if (gameControlsPopup.item) {
            gameControlsPopup.item.close()
            return
        }
        if (typeof kmmBackend === "undefined" || !kmmBackend)
            return
        var component = Qt.createComponent("qrc:/KmmGameControlsPopup.qml")
        var popup = component.createObject(null, { "transientParent": pMainWindow, "pSidebar": sidebar,
                                                   "pOpener": elementItem("gameControl") })
        if (!popup) {
            console.warn("game-controls popup: " + component.errorString())
            return
        }
        gameControlsPopup.item = popup
        popup.closePopup.connect(function() { gameControlsPopup.item = null })
        fShowPopupAt(popup, "gameControl")
    }

    function fOpenScreenshotSavedPopup(filename) {
        if (screenshotPopup.item)
            screenshotPopup.item.close()
        var popup = pMainWindow ? pMainWindow.fCreateFromFile("PlrScreenshotSavedPopup.qml", null, {
                                      "transientParent": pMainWindow, "pOpener": elementItem("screenShot"),
                                      "pFileName": filename })
                                : null
        if (!popup)
            return
        screenshotPopup.item = popup
        popup.closePopup.connect(function() { screenshotPopup.item = null })
        fShowPopupAt(popup, "screenShot")
    }

    function fUpdateMacroBtnEnabled(enable) { pIsMacroEnabled = enable }
    function fToggleGameControlsState(isEnabled) { pGameControlsEnabled = isEnabled }
    function fToggleGameControlsVisibility(isVisible) { pIsGameControlsOverlayEnabled = isVisible }
    function fToggleGamepadControlsState(isSelected) { pGameControlsGamepadSelected = isSelected }
    // Made at the first opening and kept hidden between openings.
    property var pControlsEditorWindow: null
    function fOpenControlsEditorWindow() {
        if (!pMainWindow || typeof kmmBackend === "undefined" || !kmmBackend)
            return
        if (pControlsEditorWindow && pControlsEditorWindow.visible)
            return
        if (!pControlsEditorWindow)
            pControlsEditorWindow = Qt.createComponent("qrc:/KmmEditorWindow.qml").createObject(pMainWindow,
                { pSidebarWidth: sidebar.width })
        if (!pControlsEditorWindow)
            return
        pControlsEditorWindow.pSidebarWidth = sidebar.width
        pControlsEditorWindow.fOpen(pMainWindow)
    }
    function fTrimMemoryClick() {
        pRunTrimAnimation = true
        plrBackend.onTrimMemoryClicked()
    }
    function fHideTrimMemoryLoader() { pRunTrimAnimation = false }
    function fHandleInstallApkBtnClicked() {
        if (pMainWindow)
            pMainWindow.fChooseApkFiles()
    }
    // Without a media folder the user first says where screenshots go.
    function fHandleScreenshotBtnClicked() {
        var folder = uiBackend.confGetString("wyr.media_folder")
        if (folder !== "") {
            plrBackend.takeScreenshot(folder)
            return
        }
        if (mediaFolderDialog.item || !pMainWindow)
            return
        var dialog = pMainWindow.fCreateFromFile("PlrMediaFolderDialog.qml", null, { "transientParent": pMainWindow })
        if (!dialog)
            return
        mediaFolderDialog.item = dialog
        dialog.closed.connect(function() { mediaFolderDialog.item = null })
        dialog.show()
    }
    function fUpdateMouseCursorImage(locked) { pMouseCursorLocked = locked }

    onHeightChanged: fReloadSidebarElements()
    onPElementsChanged: fReloadSidebarElements()
    Component.onCompleted: fReloadSidebarElements()

    QtObject {
        id: volumePopup
        property var item: null
    }
    QtObject {
        id: ecoPopup
        property var item: null
    }
    QtObject {
        id: gameControlsPopup
        property var item: null
    }
    QtObject {
        id: screenshotPopup
        property var item: null
    }
    QtObject {
        id: mediaFolderDialog
        property var item: null
    }

    Column {
        id: elementColumn
        anchors.top: parent.top
        width: parent.width
        Repeater {
            model: sidebar.pElements
            delegate: PlrBarButton {
                property string pElementId: modelData.id
                visible: index < sidebar.pShownElementCount
                pIcon: modelData.icon
                pToolTip: modelData.tip
                pShortcutName: modelData.shortcut
                pHighlighted: (modelData.id === "ecoMode" && sidebar.pIsEcoModeEnabled)
                              || (modelData.id === "lockCursor" && sidebar.pMouseCursorLocked)
                enabled: sidebar.fIsEnabled(modelData)
                onClicked: sidebar.fPress(modelData, Qt.LeftButton)
                // A right click on game controls opens the controls editor.
                MouseArea {
                    anchors.fill: parent
                    acceptedButtons: Qt.RightButton
                    enabled: modelData.id === "gameControl" && parent.enabled
                    onClicked: sidebar.fPress(modelData, Qt.RightButton)
                }
            }
        }
        PlrBarButton {
            id: moreButton
            objectName: "moreButton"
            visible: sidebar.pShowMore
            pIcon: "PlrMore"
            pToolTip: qsTr("More")
            onClicked: sidebar.fOpenMoreMenu()
        }
    }

    Column {
        id: bottomColumn
        anchors.bottom: collapseButton.top
        width: parent.width
        Repeater {
            // Settings at the top of the group, Recents at the bottom.
            model: sidebar.pBottomElements
            delegate: PlrBarButton {
                visible: sidebar.pBottomElements.length - 1 - index < sidebar.pBottomShownCount
                pIcon: modelData.icon
                pToolTip: modelData.tip
                pShortcutName: modelData.shortcut
                enabled: sidebar.fIsEnabled(modelData)
                onClicked: sidebar.fPress(modelData, Qt.LeftButton)
            }
        }
    }

    PlrBarButton {
        id: collapseButton
        anchors.bottom: parent.bottom
        pIcon: "PlrCollapseSidebar"
        pToolTip: qsTr("Collapse sidebar")
        onClicked: {
            plrBackend.logUIAction("Sidebar", "CollapseSidebar")
            sidebar.collapseClicked()
        }
    }

    // The elements the column has no place for now, and the hidden bottom buttons.
    function fMoreElements() {
        return pElements.slice(pShownElementCount)
               .concat(pBottomElements.slice(0, pBottomElements.length - pBottomShownCount))
    }

    // The "more" menu: a window of its own left of the button, four elements per column.
    function fOpenMoreMenu() {
        if (moreButton.pPopupClosedByPress) {
            moreButton.pPopupClosedByPress = false
            return null
        }
        var menu = pMainWindow ? pMainWindow.fCreateFromFile("PlrSidebarMoreMenu.qml", null, {
                                     "transientParent": pMainWindow, "pOpener": moreButton, "pSidebar": sidebar,
                                     "pMoreElements": fMoreElements() })
                               : null
        if (menu)
            menu.fShowLeftOf(moreButton)
        return menu
    }
}
