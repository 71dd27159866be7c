// The title bar of the frameless player window: logo, title, version, image label, Android
// buttons, macro and sync status, help and menu, and the window buttons.
import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import QtQuick.Window 2.15

Rectangle {
    id: topbar

    objectName: "topbar"

    property var pMainWindow: null
    property bool pIsBootComplete: false
    property bool pIsRawMode: false
    property bool pSidebarHidden: false
    readonly property bool pIsMaximized: pMainWindow !== null && pMainWindow.visibility === Window.Maximized

    // Macro and sync state, set by the main window's macro functions.
    property bool pMacroControlVisible: false
    property bool pMacroRecordingInProcess: false
    property bool pMacroTimerRunning: false
    property string pMacroIterationText: ""
    property string pCurrentRunningMacroName: ""
    property string pCurrentRunningDependentMacroName: ""
    property bool pMacroPaused: false
    property bool pSyncControlVisible: false
    property bool pSyncPaused: false
    property bool pSyncSource: false // pause and stop are the source's
    property bool pSyncImageRotationRunning: false

    // The app in front, for the feedback question on close.
    property string pTopActivityAppPackage: ""
    property string pTopActivityAppLabel: ""
    property bool pShowFeedbackPopup: false

    property string pImageName: "N32"
    readonly property int pIconSize: 32

    signal expandSidebarClicked()

    color: UiTheme.colors.primary90

    function fSetImageName(imageName) {
        pImageName = imageName
        fReloadTopbarElements()
    }

    // Hides the macro control and stops the recording or playback.
    function fStopMacro() {
        pMacroControlVisible = false
        pMacroPaused = false
        if (typeof mnsBackend !== "undefined")
            mnsBackend.onMacroStopped()
    }

    // Only switches the sync pause icon: the engine calls it while holding its lock, so it must
    // not call back.
    function fPauseResumeSync() {
        pSyncPaused = !pSyncPaused
    }

    function fShowFeedbackPopup(appPackage, appLabel, showFeedbackPopup) {
        pTopActivityAppPackage = appPackage
        pTopActivityAppLabel = appLabel
        pShowFeedbackPopup = showFeedbackPopup
    }

    // Optional elements are shown in this order while the width left holds them; the first that
    // does not fit and every later one are hidden.
    function fReloadTopbarElements() {
        var optional = [macroDetails, syncGroup, menuButton, titleText, versionText, imageLabel, homeButton,
                        recentButton, helpButton, rawWarningButton]
        var left = topbar.width - fixedWidth()
        var fits = true
        for (var i = 0; i < optional.length; ++i) {
            var element = optional[i]
            if (!element.pWanted) {
                element.pFits = true
                continue
            }
            var needed = element.implicitWidth + row.spacing
            fits = fits && left > needed
            element.pFits = fits
            if (fits)
                left -= needed
        }
    }

    function fixedWidth() {
        var width = logo.width + row.anchors.leftMargin + 4 * pIconSize + 8
        if (expandButton.visible)
            width += pIconSize
        if (macroButtons.visible)
            width += macroButtons.implicitWidth
        return width
    }

    function displayName() {
        return plrBackend.title !== "" ? plrBackend.title : "Tallowmers"
    }

    function fShowClosePlrMsg() {
        if (pShowFeedbackPopup && pTopActivityAppPackage !== ""
                && !plrBackend.checkInFeedbackPopupIgnoredList(pTopActivityAppPackage)) {
            var noted = plrBackend.addToFeedbackPopupIgnoredList(pTopActivityAppPackage)
            var title = pTopActivityAppLabel !== ""
                        ? qsTr("Enjoyed playing %1 on %2?").arg(pTopActivityAppLabel).arg(displayName())
                        : qsTr("Enjoyed playing on %1?").arg(displayName())
            fShowDialog("PlrFeedbackDialog.qml", {
                "title": title, "pSubtitle": qsTr("Tell us about your experience. We're listening!"),
                "pNotice": noted ? "" : qsTr("This question will be asked again: the settings file cannot be written."),
                "transientParent": pMainWindow, "pPackage": pTopActivityAppPackage, "pDisplayName": displayName() })
            return
        }
        fShowDialog("PlrCloseDialog.qml", {
            "title": qsTr("Close %1").arg(displayName()),
            "pDescription": qsTr("Would you like to exit %1 ?").arg(displayName()),
            "transientParent": pMainWindow })
    }

    // The dialogs and menus of the bar are made from their files when they open.
    function fShowDialog(file, properties) {
        var dialog = pMainWindow ? pMainWindow.fCreateFromFile(file, null, properties) : null
        if (dialog)
            dialog.show()
    }

    onWidthChanged: fReloadTopbarElements()
    onPIsBootCompleteChanged: fReloadTopbarElements()
    onPIsRawModeChanged: fReloadTopbarElements()
    onPSidebarHiddenChanged: fReloadTopbarElements()
    onPMacroControlVisibleChanged: {
        pMacroPaused = false
        fReloadTopbarElements()
    }
    onPSyncControlVisibleChanged: fReloadTopbarElements()

    // The empty area moves the window once the pointer has moved a few pixels while pressed, so
    // a double click still reaches the bar (a system move started at the press hands the pointer
    // to the window manager); a double click maximizes or restores the window.
    MouseArea {
        id: dragArea
        anchors.fill: parent
        property point pressPoint
        property bool moving: false
        property bool manualMove: false
        onPressed: {
            pressPoint = Qt.point(mouse.x, mouse.y)
            moving = false
        }
        onPositionChanged: {
            if (!pressed)
                return
            if (!moving) {
                if (Math.abs(mouse.x - pressPoint.x) < Qt.styleHints.startDragDistance
                        && Math.abs(mouse.y - pressPoint.y) < Qt.styleHints.startDragDistance)
                    return
                moving = true
                if (topbar.pIsMaximized)
                    plrBackend.setWindowMaximizedState(false)
                manualMove = !pMainWindow.startSystemMove()
            }
            if (manualMove) {
                pMainWindow.x += mouse.x - pressPoint.x
                pMainWindow.y += mouse.y - pressPoint.y
            }
        }
        onReleased: moving = false
        onDoubleClicked: {
            if (pMainWindow.visibility === Window.Windowed) {
                plrBackend.logUIAction("Topbar", "Maximize")
                plrBackend.onMaximizeClicked()
            } else {
                plrBackend.logUIAction("Topbar", "Restore")
                plrBackend.onRestoreClicked()
            }
        }
    }

    RowLayout {
        id: row
        anchors.fill: parent
        anchors.leftMargin: 8
        spacing: 6

        Image {
            id: logo
            source: "plrAssets/PlrLogo.svg"
            sourceSize.width: 20
            sourceSize.height: 20
            asynchronous: true
            Layout.preferredWidth: 20
            Layout.preferredHeight: 20
        }
        Text {
            id: titleText
            property bool pWanted: text !== ""
            property bool pFits: true
            visible: pWanted && pFits
            text: plrBackend.title
            font: UiTheme.fonts.titleSmall
            color: UiTheme.colors.primary10
        }
        Text {
            id: versionText
            property bool pWanted: text !== ""
            property bool pFits: true
            visible: pWanted && pFits
            text: plrBackend.version
            font: UiTheme.fonts.bodySmall
            color: UiTheme.colors.primary30
        }
        Rectangle {
            id: imageLabel
            property bool pWanted: topbar.pImageName !== ""
            property bool pFits: true
            visible: pWanted && pFits
            implicitWidth: imageText.implicitWidth + 10
            implicitHeight: 16
            radius: 3
            color: UiTheme.colors.primary60
            Text {
                id: imageText
                anchors.centerIn: parent
                text: topbar.pImageName
                font: UiTheme.fonts.bodySmallest
                color: UiTheme.colors.primary20
            }
        }
        PlrBarButton {
            id: homeButton
            property bool pWanted: true
            property bool pFits: true
            visible: pWanted && pFits
            pIcon: "PlrAndroidHome"
            pToolTip: qsTr("Home")
            enabled: topbar.pIsBootComplete
            onClicked: {
                plrBackend.logUIAction("Topbar", "Home")
                plrBackend.onHomeClicked()
            }
        }
        PlrBarButton {
            id: recentButton
            property bool pWanted: true
            property bool pFits: true
            visible: pWanted && pFits
            pIcon: "PlrRecent"
            pToolTip: qsTr("Recent apps")
            enabled: topbar.pIsBootComplete
            onClicked: {
                plrBackend.logUIAction("Topbar", "RecentApps")
                plrBackend.onRecentAppsClicked()
            }
        }
        Row {
            id: macroDetails
            property bool pWanted: topbar.pMacroControlVisible
            property bool pFits: true
            visible: pWanted && pFits
            spacing: 4
            Layout.alignment: Qt.AlignVCenter
            Image {
                anchors.verticalCenter: parent.verticalCenter
                source: "plrAssets/PlrMacro.svg"
                sourceSize.width: 16
                sourceSize.height: 16
                asynchronous: true
            }
            Text {
                anchors.verticalCenter: parent.verticalCenter
                text: topbar.pMacroIterationText !== "" ? topbar.pMacroIterationText : topbar.pCurrentRunningMacroName
                font: UiTheme.fonts.bodySmall
                color: topbar.pMacroRecordingInProcess ? UiTheme.colors.dangerNormal : UiTheme.colors.primary10
            }
        }
        Row {
            id: macroButtons
            visible: topbar.pMacroControlVisible
            PlrBarButton {
                objectName: "macroPauseButton"
                visible: topbar.pMacroRecordingInProcess
                pIcon: topbar.pMacroPaused ? "PlrResume" : "PlrPause"
                pToolTip: qsTr("Play/Pause")
                onClicked: {
                    plrBackend.logUIAction("Topbar", "PlayPauseMacro")
                    topbar.pMacroPaused = !topbar.pMacroPaused
                    if (typeof mnsBackend !== "undefined")
                        mnsBackend.onMacroPaused()
                }
            }
            PlrBarButton {
                objectName: "topbarMacroStop"
                pIcon: "PlrClose"
                pToolTip: qsTr("Stop")
                onClicked: {
                    plrBackend.logUIAction("Topbar", "StopMacro")
                    topbar.fStopMacro()
                }
            }
        }
        Row {
            id: syncGroup
            property bool pWanted: topbar.pSyncControlVisible
            property bool pFits: true
            visible: pWanted && pFits
            PlrBarButton {
                objectName: "topbarSyncIndicator"
                pIcon: "PlrSync"
                pToolTip: qsTr("Sync operations")
                opacity: topbar.pSyncPaused ? 0.5 : 1
            }
            PlrBarButton {
                objectName: "topbarSyncPause"
                visible: topbar.pSyncSource
                pIcon: topbar.pSyncPaused ? "PlrSyncResume" : "PlrSyncPause"
                pToolTip: topbar.pSyncPaused ? qsTranslate("MnsSyncOperationWindow", "Resume syncing") : qsTranslate("MnsSyncOperationWindow", "Pause syncing")
                onClicked: {
                    if (typeof mnsBackend !== "undefined")
                        mnsBackend.onSyncPaused()
                }
            }
            PlrBarButton {
                objectName: "topbarSyncStop"
                visible: topbar.pSyncSource
                pIcon: "PlrSyncStop"
                pToolTip: qsTranslate("MnsSyncOperationWindow", "Stop syncing")
                onClicked: {
                    if (typeof mnsBackend !== "undefined")
                        mnsBackend.onSyncStopped()
                }
            }
        }
        PlrBarButton {
            id: rawWarningButton
            property bool pWanted: topbar.pIsRawMode
            property bool pFits: true
            visible: pWanted && pFits
            pIcon: "PlrWarning"
            pToolTip: qsTr("Critical performance warning")
            onClicked: {
                plrBackend.logUIAction("Topbar", "RawModeWarning")
                if (pMainWindow)
                    pMainWindow.fShowRawModeWarning()
            }
        }
        Item {
            Layout.fillWidth: true
        }
        PlrBarButton {
            id: helpButton
            objectName: "helpButton"
            property bool pWanted: true
            property bool pFits: true
            visible: pWanted && pFits
            pIcon: "PlrHelp"
            pToolTip: qsTr("Help and support")
            onClicked: {
                plrBackend.logUIAction("Topbar", "HelpAndSupport")
                topbar.fPopupMenu(topbar.fHelpMenuEntries(), helpButton)
            }
        }
        PlrBarButton {
            id: menuButton
            objectName: "menuButton"
            property bool pWanted: true
            property bool pFits: true
            visible: pWanted && pFits
            pIcon: "PlrMenu"
            pToolTip: qsTr("Menu")
            onClicked: {
                plrBackend.logUIAction("Topbar", "HamburgerMenu")
                topbar.fPopupMenu(topbar.fHamburgerMenuEntries(), menuButton)
            }
        }
        PlrBarButton {
            pIcon: "PlrMinimize"
            pToolTip: qsTr("Minimize")
            onClicked: {
                plrBackend.logUIAction("Topbar", "Minimize")
                pMainWindow.showMinimized()
            }
        }
        PlrBarButton {
            visible: !topbar.pIsMaximized
            pIcon: "PlrMaximize"
            pToolTip: qsTr("Maximize")
            onClicked: {
                plrBackend.logUIAction("Topbar", "Maximize")
                plrBackend.onMaximizeClicked()
            }
        }
        PlrBarButton {
            visible: topbar.pIsMaximized
            pIcon: "PlrRestore"
            pToolTip: qsTr("Restore")
            onClicked: {
                plrBackend.logUIAction("Topbar", "Restore")
                plrBackend.onRestoreClicked()
            }
        }
        PlrBarButton {
            pIcon: "PlrClose"
            pToolTip: qsTr("Close")
            pHoverColor: UiTheme.colors.dangerNormal
            onClicked: {
                plrBackend.logUIAction("Topbar", "Close")
                topbar.fShowClosePlrMsg()
            }
        }
        PlrBarButton {
            id: expandButton
            visible: topbar.pSidebarHidden
            pIcon: "PlrExpandSidebar"
            pToolTip: qsTr("Expand sidebar")
            onClicked: {
                plrBackend.logUIAction("Topbar", "ExpandSidebar")
                topbar.expandSidebarClicked()
            }
        }
    }

    // The menus are windows of their own, made when opened: entries and checks show the state
    // of the moment.
    function fPopupMenu(entries, button) {
        if (button.pPopupClosedByPress) {
            button.pPopupClosedByPress = false
            return null
        }
        var menu = pMainWindow.fCreateFromFile("UiMenuWindow.qml", null, { "transientParent": pMainWindow,
                                                                           "pEntries": entries, "pOpener": button })
        if (menu)
            menu.fShowBelow(button)
        return menu
    }

    function fHelpMenuEntries() {
        return [
            { text: qsTr("Support FAQs"), action: function() {
                plrBackend.logUIAction("Topbar", "SupportFAQs")
                uiBackend.openHelpArticle("faq")
            } },
            { text: qsTr("Report a problem"), action: function() {
                plrBackend.logUIAction("Topbar", "ReportAProblem")
                uiBackend.runLogCollector("-instance=" + plrBackend.getVmName())
            } }
        ]
    }

    function fHamburgerMenuEntries() {
        return [
            { text: qsTr("Settings"), action: function() {
                plrBackend.logUIAction("Topbar", "HamburgerSettings")
                if (pMainWindow)
                    pMainWindow.fOpenSettingsWindow()
            } },
            { text: qsTr("Pin to top"), checkable: true, checked: uiBackend.confGetInstanceBool("pin_to_top"),
              action: function(checked) { pMainWindow.fApplyPinToTop(checked, true) } }
        ]
    }
}
