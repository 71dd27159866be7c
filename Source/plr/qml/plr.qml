// The player window: frameless, the top bar over the guest display, the side bar at its right,
// the boot screen until the first app shows. The native input window lies over the display area
// at the insets this window hands to native code.
//
// The window itself needs nothing but Qt Quick, so its first frame waits for no more: it shows
// the frame, the bars' ground and the black display area. The bars, the boot screen and all that
// is built from Qt Quick Controls are PlrWindowContent.qml, which native code has the window make
// right after that frame (fMakeContent) and before anything reaches the window's functions.
import QtQuick 2.15
import QtQuick.Window 2.15
import UiWindowEdges 1.0

Window {
    id: mainWindow

    property int pBorderWidth: 1
    property int pSidebarWidth: 32
    property bool pIsBootComplete: false
    property bool pIsEcoModeEnabled: false
    property bool pSidebarVisibleBeforeFullscreen: true
    property bool pIsMacroRunning: false
    property bool isRawMode: false
    property bool pIsShowMaximizedCalled: false
    property int pPreviousWindowState: 2
    property int pWindowStateBeforeMinimized: -1
    property bool pIsFullscreen: false

    // Child windows, each null while not open.
    // Guarded: reads null once the window destroys itself.
    property QtObject pSettingsWindow: null // while open
    property QtObject pSettingsWindowKept: null
    property var pLoadingScreen: null
    property var pFullscreenHint: null
    property var pToast: null
    property var pGamepadMessage: null
    property QtObject pMacroManagerWindow: null // while open
    property QtObject pMacroManagerWindowKept: null
    property var pSyncWindow: null
    // This instance's role in input synchronisation, as the engine reports it.
    property bool pSyncSource: false
    property bool pSyncTarget: false
    property var pScreenTranslateWindow: null
    property var pLaunchWindow: null
    // The settings window's pages, made when the settings window first opens.
    property var pSettingsPages: null

    readonly property int pTopbarHeight: 32

    // The content's parts the functions below reach, set when the content is made.
    property Item topbar: null
    property Item sidebar: null
    property Loader bootLoader: null

    x: 10
    y: 10
    width: 960
    height: 540
    flags: Qt.Window | Qt.FramelessWindowHint | Qt.WindowMinMaxButtonsHint
    color: UiTheme.colors.primary80
    title: plrBackend.title

    // ---- Layout handed to native code -------------------------------------------------------

    function fSetUiParams(sidebarVisible) {
        plrBackend.setBackendUiParams(pBorderWidth, pTopbarHeight + pBorderWidth,
                                      pBorderWidth + (sidebarVisible ? pSidebarWidth : 0), pBorderWidth,
                                      6 * pTopbarHeight + 50 + 2 * pBorderWidth)
    }

    function leaveFullscreenLayout() {
        pIsShowMaximizedCalled = false
        if (pIsFullscreen) {
            sidebar.visible = pSidebarVisibleBeforeFullscreen
            pIsFullscreen = false
        }
        fSetUiParams(sidebar.visible)
        if (pFullscreenHint)
            pFullscreenHint.fClosePopup()
    }

    function fUiShowNormal() {
        leaveFullscreenLayout()
        showNormal()
    }

    function fUiShowMaximized() {
        leaveFullscreenLayout()
        showMaximized()
        pIsShowMaximizedCalled = true
        if (Screen.width === width && Screen.height === height)
            plrBackend.setMainWindowGeometryOnMaximized(x, y, width, height)
    }

    function fUiShowFullscreen() {
        pIsShowMaximizedCalled = false
        plrBackend.setBackendUiParams(0, 0, 0, 0, 6 * pTopbarHeight + 2 * pBorderWidth)
        pSidebarVisibleBeforeFullscreen = sidebar.visible
        pIsFullscreen = true
        sidebar.visible = false
        showFullScreen()
        if (!pFullscreenHint)
            fShowHint(qsTr("Press {%1} to exit fullscreen").arg(
                          plrBackend.getDisplayComboFromNameCombo(uiBackend.confGetString("wyr.shortcut.toggle_fullscreen"))))
    }

    function fShowSidebar() {
        if (!fStoreInstanceBoolOrTell("show_sidebar", true))
            return
        sidebar.visible = true
        fSetUiParams(true)
        if (visibility !== Window.Maximized)
            width += pSidebarWidth
        plrBackend.onSidebarVisibilityChanged()
        topbar.fReloadTopbarElements()
    }

    function fHideSidebar() {
        if (!fStoreInstanceBoolOrTell("show_sidebar", false))
            return
        sidebar.visible = false
        fSetUiParams(false)
        if (visibility !== Window.Maximized)
            width -= pSidebarWidth
        plrBackend.onSidebarVisibilityChanged()
        topbar.fReloadTopbarElements()
    }

    // ---- Changes the user makes outside the settings window --------------------------------

    // The settings pages' words for a change the file did not take, with why where the commit's
    // code (err) says it.
    function fTellNotSaved(err) {
        fShowToast(uiBackend.confNotSavedText(err === undefined ? 0 : Number(err)))
    }

    // Stores one choice in the action: edits maps full keys to values (uiBackend.confCommitEdits).
    // When the file does not take them, nothing reads them as stored, and the user is told: false.
    function fStoreOrTell(edits) {
        var err = uiBackend.confCommitEdits(edits)
        if (err === 0)
            return true
        fTellNotSaved(err)
        return false
    }

    function fStoreInstanceBoolOrTell(name, value) {
        var edits = {}
        edits[uiBackend.confInstanceKey(name)] = value
        return fStoreOrTell(edits)
    }

    // ---- Boot ----------------------------------------------------------------------------

    function fUiHideBootProgressBar() {
        if (pIsBootComplete)
            return
        if (bootLoader.item)
            bootLoader.item.fBootComplete()
        pIsBootComplete = true
        bootLoader.active = false
        fPreloadChildWindows()
        // The gamepad notice is offered at boot only for a pad already connected.
        if (typeof kmmBackend !== "undefined" && kmmBackend && kmmBackend.gamepadConnectedState)
            fGamepadDetectionMessage()
    }

    // A start that failed stops the boot screen where it stands: it no longer says it starts.
    function fUiEndBootOnFailure() {
        if (!pIsBootComplete && bootLoader.item)
            bootLoader.item.fBootFailed()
    }

    // The windows the shortcuts open compile their types on the loader thread once the guest
    // booted, off the user's way, so their first opening only makes objects.
    property var pPreloadedWindows: []
    function fPreloadChildWindows() {
        pPreloadedWindows = ["UiSettingsWindow.qml", "PlrSettingsItems.qml", "MnsMacroManagerWindow.qml",
                             "qrc:/KmmEditorWindow.qml"].map(function(file) {
                                 return Qt.createComponent(file, Component.Asynchronous)
                             })
    }

    function fUpdateForRawMode() { isRawMode = true }

    function fChangeBootPromotion(imagePath, buttonText, buttonClickMessage) {
        if (bootLoader.item)
            bootLoader.item.fSetBootPromotion(imagePath, buttonText, buttonClickMessage)
    }

    function fSetDefaultAppSpecificBootBanner(fileName, title, appDetails) {
        if (bootLoader.item)
            bootLoader.item.fSetDefaultAppSpecificBootBanner(fileName, title, appDetails)
    }

    function fSetImageName(imageName) { topbar.fSetImageName(imageName) }

    // ---- Hints, toasts and dialogs -----------------------------------------------------------

    // Dialogs and child windows come from files of their own, compiled and made when first
    // needed: the first frame waits for none of them. Null when the file gives no object.
    function fCreateFromFile(file, parent, properties) {
        var component = Qt.createComponent(file)
        if (component.status !== Component.Ready) {
            console.warn(file + ": " + component.errorString())
            return null
        }
        var object = component.createObject(parent, properties)
        if (object && !parent && object.transientParent !== undefined)
            fKeepWindow(object)
        return object
    }

    // A window made without a parent belongs to JavaScript, and the garbage collector destroys it
    // once nothing refers to it, shown or not: a question whose opener keeps no reference would
    // vanish by itself, at a moment no user chose. Each is kept until it hides.
    property var pKeptWindows: []
    function fKeepWindow(window) {
        pKeptWindows.push(window)
        window.visibleChanged.connect(function() {
            if (window.visible)
                return
            var at = pKeptWindows.indexOf(window)
            if (at >= 0)
                pKeptWindows.splice(at, 1)
        })
    }

    function fShowHint(message) {
        if (pFullscreenHint)
            pFullscreenHint.fClosePopup()
        var component = Qt.createComponent("PlrFullScreenPopup.qml")
        pFullscreenHint = component.createObject(null, { "pMessage": message, "transientParent": mainWindow })
        if (!pFullscreenHint)
            return
        pFullscreenHint.closing.connect(function() { pFullscreenHint = null })
        pFullscreenHint.fShowMessage(0, 0, false)
    }

    function fUiShowPanControlTooltip(panKey) {
        fShowHint(qsTr("Press {%1} to use mouse for look around.").arg(panKey))
    }

    function fUiEnableMouseCursorLock(enabled) {
        sidebar.fUpdateMouseCursorImage(enabled)
        if (enabled && !pFullscreenHint) {
            fShowHint(qsTr("Press {%1} to unlock mouse cursor").arg(
                          plrBackend.getDisplayComboFromNameCombo(
                              uiBackend.confGetString("wyr.shortcut.toggle_mouse_cursor_lock"))))
        } else if (pFullscreenHint) {
            pFullscreenHint.fClosePopup()
        }
    }

    function fToggleEcoMode(enable) {
        pIsEcoModeEnabled = enable
        sidebar.pIsEcoModeEnabled = enable
    }

    // The one of the player's windows that lies on top: the controls editor while it is open (it
    // is modal), else this window.
    function fTopWindow() {
        var editor = sidebar ? sidebar.pControlsEditorWindow : null
        return editor && editor.visible ? editor : mainWindow
    }

    // The toast lies under the middle of this window but belongs to the window on top: a window
    // manager stacks a window together with the one it belongs to (openbox raises the owner with
    // a modal window and stacks a window's tree by its owner), so a toast of this window could
    // bring it over the controls editor; one of the window on top can only lift that one.
    function fShowToast(message) {
        if (pToast)
            pToast.fClosePopup()
        var component = Qt.createComponent("UiToastPopup.qml")
        pToast = component.createObject(null, { "pToastMessage": message, "pDuration": uiBackend.toastDurationMs(message),
                                               "transientParent": fTopWindow(), "pOver": mainWindow })
        if (!pToast)
            return
        pToast.closing.connect(function() { pToast = null })
        pToast.fShowMessage(sidebar.visible ? pSidebarWidth : 0)
    }

    function fShowDialog(type, title, description, buttonText, image) {
        var dialog = fCreateFromFile("PlrOkDialog.qml", null, {
            "pDialogType": type, "title": title, "pDescription": description, "pButtonText": buttonText,
            "pDialogImageSource": image || "", "transientParent": mainWindow })
        if (dialog)
            dialog.show()
        return dialog
    }

    function fShowInstallingApp() { fShowToast(qsTr("Installing App")) }
    function fShowInstallApkFailureMsg() {
        fShowDialog(1, qsTr("Installation error"),
                    qsTr("Unfortunately, this app could not be installed. Please verify the installation file before trying again."),
                    qsTr("Ok"))
    }
    function fShowImportSuccessPopup() { fShowToast(qsTr("File(s) imported to Media Manager")) }
    function fShowPartialImportFailedPopup() { fShowToast(qsTr("Error importing some files. Check Media Manager to review")) }
    function fShowAllImportFailedPopup() { fShowToast(qsTr("Error importing files to Media Manager")) }
    function fShowImportFolderUnsupportedPopup() { fShowToast(qsTr("Error: Importing a folder is not supported")) }
    function fShowScreenshotNotSavedPopup(mediaFolder) {
        fShowToast(mediaFolder === "" ? qsTr("The screenshot could not be saved: no media folder is set")
                                      : qsTr("The screenshot could not be saved to %1").arg(uiBackend.pathInText(mediaFolder)))
    }
    function fShowMemoryTrimmedToast(mbMemory) {
        sidebar.fHideTrimMemoryLoader()
        fShowToast(qsTr("%1 MB memory freed up").arg(mbMemory))
    }
    function fHideTrimMemoryLoader() { sidebar.fHideTrimMemoryLoader() }
    function fUpdateMouseCursorImage(locked) { sidebar.fUpdateMouseCursorImage(locked) }

    function fGamepadDetectionMessage() {
        if (!pIsBootComplete || pGamepadMessage || !uiBackend.confGetBool("wyr.enable_gamepad_detection"))
            return
        var defaultInstance = plrBackend.getVmName().indexOf("_") < 0
        if (defaultInstance && uiBackend.confGetBool("wyr.show_gamepad_detection_message")) {
            pGamepadMessage = fCreateFromFile("PlrGamepadDialog.qml", null, { "transientParent": mainWindow })
            if (pGamepadMessage) {
                pGamepadMessage.closed.connect(function() { pGamepadMessage = null })
                pGamepadMessage.show()
            }
        } else {
            fShowToast(qsTr("Gamepad connected"))
        }
    }

    function fShowRawModeWarning() {
        var dialog = fCreateFromFile("PlrRawModeDialog.qml", null, { "transientParent": mainWindow })
        if (dialog)
            dialog.show()
    }

    // ---- Child windows -----------------------------------------------------------------------

    function fOpenSettingsWindow() {
        if (pSettingsWindow)
            return
        var window = fSettingsWindowKept()
        if (!window)
            return
        pSettingsWindow = window
        window.fOpen()
        fPlaceSettingsWindow(window)
        window.show()
        window.requestActivate()
    }

    // The settings window, made at its first opening and kept hidden between openings (a window
    // made anew costs its scene graph every time).
    function fSettingsWindowKept() {
        if (pSettingsWindowKept)
            return pSettingsWindowKept
        if (!pSettingsPages)
            pSettingsPages = fCreateFromFile("PlrSettingsItems.qml", mainWindow, {})
        // Made a child of this window, so native code finds it by its object name.
        var window = fCreateFromFile("UiSettingsWindow.qml", mainWindow, { "pParentWindow": "plr",
                                     "pSettingsItems": pSettingsPages, "transientParent": mainWindow,
                                     "visible": false })
        if (!window)
            return null
        window.showRestartLoader.connect(fShowRestartLoader)
        window.gamepadDetectionEnabled.connect(function() { if (pIsBootComplete) fGamepadDetectionMessage() })
        window.windowClosed.connect(function() { pSettingsWindow = null })
        pSettingsWindowKept = window
        return window
    }

    // Centred on this window, at least 840 x 475 inside its shadow, kept on this window's screen.
    function fPlaceSettingsWindow(window) {
        var s = 2 * window.shadowThickness
        window.width = Math.max(width, 840) + s
        window.height = Math.max(height, 475) + s
        var left = x + (width - window.width) / 2
        var top = y + (height - window.height) / 2
        var screenX = Screen.virtualX, screenY = Screen.virtualY
        if (left < screenX)
            left = x < screenX ? screenX : x - s / 2
        if (top < screenY)
            top = y < screenY ? screenY : y - s / 2
        if (visibility !== Window.Maximized) {
            if (left + window.width > screenX + Screen.width)
                left = screenX + Screen.width - window.width
            if (top + window.height > screenY + Screen.height)
                top = screenY + Screen.height - window.height
        }
        window.x = Math.round(left)
        window.y = Math.round(top)
    }

    function fShowRestartLoader() {
        if (pLoadingScreen)
            return
        var component = Qt.createComponent("UiLoadingScreen.qml")
        pLoadingScreen = component.createObject(null, { "transientParent": mainWindow })
        if (!pLoadingScreen)
            return
        pLoadingScreen.x = x + (width - pLoadingScreen.width) / 2
        pLoadingScreen.y = y + (height - pLoadingScreen.height) / 2
        pLoadingScreen.show()
    }

    // One manager window at a time, bound to the current macro list; not while recording.
    function fOpenMacroManagerWindow() {
        if (pMacroManagerWindow || !sidebar.pIsMacroEnabled || typeof mnsBackend === "undefined")
            return
        if (!mnsBackend.onOpenMacroManagerWindow()) {
            fShowHint(qsTranslate("QObject", "Please stop the recording first"))
            return
        }
        var window = fMacroManagerWindowKept()
        if (!window)
            return
        pMacroManagerWindow = window
        window.fOpen()
        window.x = x + (width - window.width) / 2
        window.y = y + (height - window.height) / 2
        window.show()
        window.requestActivate()
    }
    // The macro manager, made at its first opening and kept hidden between openings.
    function fMacroManagerWindowKept() {
        if (pMacroManagerWindowKept)
            return pMacroManagerWindowKept
        var component = Qt.createComponent("MnsMacroManagerWindow.qml")
        if (component.status !== Component.Ready) {
            console.info("macro manager unavailable: " + component.errorString())
            return null
        }
        var window = component.createObject(null, {
                                                "transientParent": mainWindow,
                                                "visible": false,
                                                "pMacroViewModel": mnsBackend.pMacroViewModel,
                                                "pRunningMacroName": Qt.binding(function() {
                                                    return mainWindow.pIsMacroRunning && !topbar.pMacroRecordingInProcess
                                                           ? topbar.pCurrentRunningMacroName : ""
                                                })
                                            })
        if (!window)
            return null
        window.stopMacro.connect(fStopMacro)
        window.toastWhileHidden.connect(fShowToast)
        window.closing.connect(function() { if (pMacroManagerWindow === window) pMacroManagerWindow = null })
        pMacroManagerWindowKept = window
        return window
    }
    // One sync window at a time, opened with the current sync state; not on a target.
    function fOpenSyncOperationsWindow() {
        if (pSyncTarget)
            return
        if (pSyncWindow) {
            pSyncWindow.raise()
            pSyncWindow.requestActivate()
            return
        }
        var component = Qt.createComponent("MnsSyncOperationWindow.qml")
        if (component.status !== Component.Ready) {
            console.warn("sync window unavailable: " + component.errorString())
            return
        }
        var window = component.createObject(mainWindow, { "transientParent": mainWindow, "visible": false,
                                                          "pSyncing": pSyncSource })
        if (!window)
            return
        pSyncWindow = window
        uiLayout.layOutWindow(window)
        window.x = x + (width - window.width) / 2
        window.y = y + (height - window.height) / 2
        window.show()
        window.requestActivate()
    }
    // Made a child of this window, so native code finds it by its object name. The guest
    // display is taken before the window covers it; nothing is taken without the window.
    function fOpenScreenTranslateWindow() {
        if (pScreenTranslateWindow)
            return
        var window = fCreateFromFile("PlrScreenTranslateWindow.qml", mainWindow, { "transientParent": mainWindow,
                                     "visible": false })
        if (!window)
            return
        pScreenTranslateWindow = window
        window.closing.connect(function() { pScreenTranslateWindow = null })
        plrBackend.getTranslatedImage()
        window.fOpen(mainWindow)
    }
    // An answer that finds the window closed is dropped.
    function fTranslatedImageResponse(success) {
        if (pScreenTranslateWindow)
            pScreenTranslateWindow.fShowResponse(success)
    }
    // True when the intro shows (native code then takes the guest's request as answered).
    function fOpenLaunchQyvWindow() {
        if (!pLaunchWindow) {
            pLaunchWindow = fCreateFromFile("PlrLaunchQyvWindow.qml", null, { "transientParent": mainWindow })
            if (!pLaunchWindow)
                return false
            pLaunchWindow.closePopup.connect(function() { pLaunchWindow = null })
            pLaunchWindow.fShowOver(mainWindow)
        }
        return pLaunchWindow.visible
    }
    function fShowSettingToast(message) {
        if (pSettingsWindow && pSettingsWindow.fShowToast)
            pSettingsWindow.fShowToast(message)
    }
    // One APK chooser at a time: the shortcut reaches the window while the dialog is open.
    property var pApkChooser: null
    function fChooseApkFiles() {
        if (pApkChooser)
            return
        pApkChooser = fCreateFromFile("PlrApkChooser.qml", mainWindow, { "parentWindow": mainWindow })
        if (!pApkChooser)
            return
        pApkChooser.finished.connect(function() { pApkChooser = null })
        pApkChooser.open()
    }

    // ---- Macro and sync controls of the top bar ---------------------------------------------

    function fStopMacro() { topbar.fStopMacro() }
    function fPauseResumeSync() { topbar.fPauseResumeSync() }
    function fTopbarMacroControlVisibility(visible, isMacroRecording, enableTimer) {
        pIsMacroRunning = visible
        topbar.pMacroControlVisible = visible
        topbar.pMacroRecordingInProcess = isMacroRecording
        topbar.pMacroTimerRunning = enableTimer
        if (!visible)
            topbar.pMacroIterationText = ""
    }
    function fTopbarMacroControlNameUpdate(macroName, dependentName) {
        topbar.pCurrentRunningMacroName = macroName
        topbar.pCurrentRunningDependentMacroName = dependentName
    }
    function fOrdinal(count) {
        var n = Number(count)
        var lastTwo = n % 100
        if (lastTwo < 11 || lastTwo > 13) {
            switch (n % 10) {
            case 1: return n + "st"
            case 2: return n + "nd"
            case 3: return n + "rd"
            }
        }
        return n + "th"
    }
    function fTopbarMacroControlIterationUpdate(count) {
        topbar.pMacroIterationText = qsTr("%1 time").arg(fOrdinal(count))
    }
    // The engine's messages for the manager: the manager makes their texts, and hands them to
    // this window while it is closed (toastWhileHidden), so work that ends then is told here.
    function fMacroManager() {
        return pMacroManagerWindow ? pMacroManagerWindow : fMacroManagerWindowKept()
    }
    function fShowMacroMessageToast(code) {
        var manager = fMacroManager()
        if (manager)
            manager.fShowMacroMessageToast(code)
    }
    function fShowMacroNotSavedToast(err, settingsFile) {
        var manager = fMacroManager()
        if (manager)
            manager.fShowMacroNotSavedToast(err, settingsFile)
    }
    function fShowMacroGoneToast(macroName) {
        var manager = fMacroManager()
        if (manager)
            manager.fShowMacroGoneToast(macroName)
    }
    function fShowMacroNotDeletedToast(mergedName) {
        var manager = fMacroManager()
        if (manager)
            manager.fShowMacroNotDeletedToast(mergedName)
    }
    function fShowMacroImportSuccessToast(code, count) {
        var manager = fMacroManager()
        if (manager)
            manager.fShowMacroImportSuccessToast(code, count)
    }
    function fShowMacroImportFailureToast(imported, failed) {
        var manager = fMacroManager()
        if (manager)
            manager.fShowMacroImportFailureToast(imported, failed)
    }
    function fShowMacroImportWithoutShortcutsToast(imported, failed, names) {
        var manager = fMacroManager()
        if (manager)
            manager.fShowMacroImportWithoutShortcutsToast(imported, failed, names)
    }
    // A macro that did not play because its events could not be read: the manager shows it when
    // it is open, the player window otherwise.
    function fShowMacroNotReadToast(macroName) {
        var text = qsTr("The macro \"%1\" could not be read, so it did not play.").arg(macroName)
        if (pMacroManagerWindow)
            pMacroManagerWindow.fShowToast(text)
        else
            fShowToast(text)
    }
    // The progress of long macro work: the manager keeps it while hidden, so an opening shows it.
    function fShowMacroProgress(shown, percent) {
        if (pMacroManagerWindowKept)
            pMacroManagerWindowKept.fShowProgress(shown, percent)
    }
    // The import scan's end: the manager goes on with the import, open or closed.
    function fImportMacros() {
        var manager = fMacroManager()
        if (manager)
            manager.fImportMacros()
    }
    function fCloseMacroManagerWindow() { if (pMacroManagerWindow) pMacroManagerWindow.close() }
    function fUpdateSyncUiState(visible, source) {
        pSyncSource = visible && source
        pSyncTarget = visible && !source
        topbar.pSyncControlVisible = visible
        topbar.pSyncSource = pSyncSource
        topbar.pSyncPaused = false
        sidebar.pIsSyncColorAsset = visible
        if (pSyncWindow)
            pSyncWindow.fSetSyncState(pSyncSource)
    }
    function fCloseSyncWindow() { if (pSyncWindow) pSyncWindow.close() }

    // ---- Window state ------------------------------------------------------------------------

    onVisibilityChanged: {
        plrBackend.setWindowMinimizedState(visibility === Window.Minimized)
        if (visibility === Window.Minimized) {
            pWindowStateBeforeMinimized = pPreviousWindowState
        } else {
            pPreviousWindowState = visibility
        }
        if (visibility === Window.FullScreen && pIsShowMaximizedCalled) {
            pIsShowMaximizedCalled = false
            visibility = Window.Maximized
        }
        if (pWindowStateBeforeMinimized === Window.Maximized
                && (visibility === Window.Windowed || visibility === Window.FullScreen)) {
            pWindowStateBeforeMinimized = -1
            fUiShowMaximized()
        }
        if (visibility === Window.Hidden && pLoadingScreen) {
            pLoadingScreen.close()
            pLoadingScreen.destroy()
            pLoadingScreen = null
        }
    }

    onClosing: {
        close.accepted = false
        if (topbar)
            topbar.fShowClosePlrMsg()
    }

    function fApplyPinToTop(pinned, store) {
        if (store && !fStoreInstanceBoolOrTell("pin_to_top", pinned))
            return
        if (pinned)
            flags |= Qt.WindowStaysOnTopHint
        else
            flags &= ~Qt.WindowStaysOnTopHint
        plrBackend.setPinToTop(pinned)
    }

    // ---- Content ---------------------------------------------------------------------------

    // Makes the content at once; it takes its parts' places in the first frame's look.
    function fMakeContent() {
        if (!content.item)
            content.setSource("PlrWindowContent.qml", { "mainWindow": mainWindow })
    }

    Component.onCompleted: {
        fSetUiParams(uiBackend.confGetInstanceBool("show_sidebar"))
        fApplyPinToTop(uiBackend.confGetInstanceBool("pin_to_top"), false)
    }

    // The first frame's look: the content's frame, bars and display area in their places.
    Rectangle {
        id: firstLook
        readonly property bool pSidebarShown: uiBackend.confGetInstanceBool("show_sidebar")
        anchors.fill: parent
        visible: !content.item
        color: "transparent"
        border.width: mainWindow.pBorderWidth
        border.color: UiTheme.colors.primary60

        Rectangle {
            x: mainWindow.pBorderWidth
            y: mainWindow.pBorderWidth
            width: parent.width - 2 * mainWindow.pBorderWidth
                   - (firstLook.pSidebarShown ? mainWindow.pSidebarWidth : 0)
            height: mainWindow.pTopbarHeight
            color: UiTheme.colors.primary90
        }
        Rectangle {
            x: mainWindow.pBorderWidth
            y: mainWindow.pBorderWidth + mainWindow.pTopbarHeight
            width: parent.width - 2 * mainWindow.pBorderWidth
                   - (firstLook.pSidebarShown ? mainWindow.pSidebarWidth : 0)
            height: parent.height - 2 * mainWindow.pBorderWidth - mainWindow.pTopbarHeight
            color: "black"
        }
        Rectangle {
            visible: firstLook.pSidebarShown
            x: parent.width - mainWindow.pBorderWidth - mainWindow.pSidebarWidth
            y: mainWindow.pBorderWidth
            width: mainWindow.pSidebarWidth
            height: parent.height - 2 * mainWindow.pBorderWidth
            color: UiTheme.colors.primary90
        }
    }

    Loader {
        id: content
        anchors.fill: parent
    }

    // The last device column and row, which the software scene graph leaves out at a fractional
    // scale: the border there, as the other scene graphs draw it; the display area's black when
    // fullscreen takes the border away.
    UiWindowEdges {
        anchors.fill: parent
        color: mainWindow.pIsFullscreen ? "black" : UiTheme.colors.primary60
    }
}
