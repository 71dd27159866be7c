// The controls editor window: laid over the player window, the game display on the left under a
// tinted canvas that carries the control items, the panel on the right with the schemes, the
// palette of new controls and the Save and Reset actions.
import QtQuick 2.15
import QtQuick.Window 2.15
import QtQuick.Controls 2.15
import UiFileDialog 1.0
import UiLiveImage 1.0
import "KmmEditorUtils.js" as Utils

Window {
    id: editorWin

    property int pKmmEditorPanelWidth: 260
    property int pSidebarWidth: 0
    property bool pLoaded: false
    property var schemeModel: []
    property int schemeIdx: -1
    property int pBuiltinIndex: 0
    property bool pEnableReset: false
    property bool pEnableSave: false
    property bool pUpdateCfgInProgress: false
    // A step of an import or a save runs off the GUI thread (native code sets it to "import" or
    // "save", "" once it ended): the editor waits for it under its cover.
    property string pBusy: ""
    // What a save does once its file is written: "toast" (Save), "close" (the close prompt's
    // Save changes) or "" (Reset).
    property string pAfterSave: ""
    property var pSchemeExportWindow: null
    property var pSchemeImportWindow: null
    property int pDeleteSchemeIndex: -1
    property string pDeleteSchemeName: ""
    property var pGeneratedCanvasTap: null
    property var pChildWinList: []
    property var pRoot: null
    // The player window's screen. A QML window's screen is a new object at every read, kept by
    // that window for as long as it lives: read once, and again when the window changes screens.
    property var pRootScreen: null
    property bool pOpening: false
    // The palette's tiles, from the control types' table (set as the editor starts).
    property var pPalette: []
    readonly property var invalidChars: ["\\", "/", "|", "?", "*", "<", ">", ":", "\""]
    // A screen that does not composite shows the see-through canvas black: there the canvas lies
    // on the picture the game display showed as the editor opened or last switched schemes.
    readonly property bool pOpaqueGround: typeof uiTranslucentWindows !== "undefined" && !uiTranslucentWindows

    // ---- called by the side bar and by native code -------------------------------------------
    // The window is kept hidden between openings (made anew it costs its scene graph every
    // time); each opening starts as a new window would.
    function fOpen(root) {
        // Taking the ground processes events: a second opening meanwhile is the same one.
        if (pOpening)
            return
        pOpening = true
        if (pRoot !== root)
            pRootScreen = null
        pRoot = root
        fReset()
        var kmm = Utils.backend()
        // Without the key overlay's keys, and before the player window moves beside the panel.
        if (pOpaqueGround) {
            if (kmm)
                kmm.toggleOverlayVisibility(false, false)
            fTakeGround()
        }
        if (kmm)
            kmm.kmmEditorStart()
        takeSchemes(kmm ? kmm.editorSchemes : [-1, [], 0])
        place()
        show()
        requestActivate()
        pOpening = false
        if (kmm && kmm.gamepadTabSelected && typeof uiBackend !== "undefined"
                && !uiBackend.confGetBool("wyr.gamepad_editing_onboarding_done")) {
            fOpenGamepadInfoPopup()
            // Not stored, the notice shows again at the next opening; the user is told why.
            var err = kmm.setGamepadOnboardingDone()
            if (err !== 0)
                fShowErrorMessageToast(kmm.notSavedText(err))
        }
    }
    function fReset() {
        dialog.visible = false
        gamepadInfo.visible = false
        topToast.fHide()
        bottomToast.fHide()
        pEnableSave = false
        pEnableReset = false
        pUpdateCfgInProgress = false
        pBusy = ""
        pAfterSave = ""
        pDeleteSchemeIndex = -1
        pDeleteSchemeName = ""
        panelFlick.contentY = 0
        tabs.fReadGamepadState()
        if (typeof plrBackend !== "undefined" && plrBackend)
            plrBackend.enableShortcuts(false)
    }
    function fDestroyChildWindows() {
        var list = pChildWinList
        for (var i = list.length - 1; i >= 0; --i)
            if (list[i] && list[i].contentItem)
                list[i].close()
        pChildWinList = []
    }
    function fShowErrorMessageToast(text) {
        pUpdateCfgInProgress = false
        topToast.fShow(String(text), fToastDuration(String(text)))
    }
    // Long enough to read the message.
    function fToastDuration(text) {
        var kmm = Utils.backend()
        return kmm ? kmm.toastDuration(text) : 2000
    }
    function fReinitWindow() {
        pEnableSave = false
        pEnableReset = false
        var kmm = Utils.backend()
        if (kmm)
            takeSchemes(kmm.editorSchemes)
    }
    function fSetModelAndIndex(model, index, builtInCount) {
        schemeModel = model
        schemeIdx = index
        pBuiltinIndex = builtInCount
    }
    function fOpenGamepadInfoPopup() { gamepadInfo.visible = true }
    // A save's end: with its file written, the editor says so or closes, as the save was asked.
    function fSaveEnded(written) {
        var after = pAfterSave
        pAfterSave = ""
        if (!written)
            return
        if (after === "close") {
            closeEditor()
        } else if (after === "toast") {
            var text = qsTranslate("KmmEditor", "Changes saved")
            bottomToast.fShow(text, fToastDuration(text))
        }
    }
    // The chosen file was read: its schemes are offered, or the user is told why not (reason: a
    // limit of the files' readers it passes; empty for a file of an older version).
    function fImportFileRead(offered, reason) {
        if (offered) {
            // A window of the editor's: the window manager raises the window it belongs to
            // with it, and the player window raised would hide the editor.
            var component = Qt.createComponent("KmmSchemesImportWindow.qml")
            pSchemeImportWindow = component.createObject(editorWin)
            if (pSchemeImportWindow)
                pSchemeImportWindow.show()
            return
        }
        if (reason) {
            showDialog(qsTranslate("KmmEditor", "Cannot import this file"), reason,
                [{ text: qsTranslate("KmmEditor", "Okay"), action: function() {} }])
            return
        }
        showDialog(qsTranslate("KmmEditor", "Incompatible control scheme"),
            qsTranslate("KmmEditor", "You can only import and use Control Schemes exported from Tallowmers version 4.180 and above."),
            [{ text: qsTranslate("KmmEditor", "Learn why"), action: function() { if (typeof uiBackend !== "undefined") uiBackend.openHelpArticle("invalid_scheme") } },
             { text: qsTranslate("KmmEditor", "Okay"), action: function() {} }])
    }
    // The scheme chosen in the panel becomes the one edited, over the game as it is now.
    function fSwitchScheme(name) {
        var kmm = Utils.backend()
        if (kmm)
            kmm.schemeChanged(name)
        if (pOpaqueGround && visible && pRoot)
            fRetakeGround()
    }

    // ---- helpers ---------------------------------------------------------------------------
    function fTakeGround() {
        var rect = Utils.displayRect(editorWin)
        groundPicture.takeScreenArea(Qt.rect(pRoot.x + rect[0], pRoot.y + rect[1], rect[2], rect[3]))
    }
    // The editor covers the game display: it steps aside while the screen is read, and the key
    // overlay stays hidden.
    function fRetakeGround() {
        var kmm = Utils.backend()
        if (kmm)
            kmm.toggleOverlayVisibility(false, false)
        hide()
        fTakeGround()
        place()
        show()
        requestActivate()
    }
    // Over the player window, the panel in place of its side bar; the player window may still
    // be moving to its place beside the editor, so the editor follows it. The display stays
    // where the player window shows it, and the editor never runs past the screen's available
    // area (a window system would move it, and the player with it): the panel then covers the
    // display's right edge.
    function place() {
        if (!pRoot)
            return
        if (!pRootScreen)
            pRootScreen = pRoot.screen
        var screen = pRootScreen
        var right = screen ? Math.min(screen.virtualX + screen.width, screen.desktopAvailableWidth) : Infinity
        var bottom = screen ? Math.min(screen.virtualY + screen.height, screen.desktopAvailableHeight) : Infinity
        x = pRoot.x
        y = pRoot.y
        width = Math.max(pKmmEditorPanelWidth, Math.min(pRoot.width - pSidebarWidth + pKmmEditorPanelWidth, right - pRoot.x))
        height = Math.min(pRoot.height, bottom - pRoot.y)
    }
    function takeSchemes(list) { fSetModelAndIndex(list[1], list[0], list[2]) }
    function showDialog(title, text, buttons, checkText) {
        dialog.pTitle = title
        dialog.pText = text
        dialog.pButtons = buttons
        dialog.pCheckText = checkText || ""
        dialog.visible = true
    }
    function nameError(oldName, newName, row) {
        var name = newName.trim()
        if (name === "")
            return qsTranslate("KmmEditor", "Error: Invalid scheme name")
        for (var i = 0; i < invalidChars.length; ++i)
            if (name.indexOf(invalidChars[i]) >= 0)
                return qsTranslate("KmmEditor", "Error: Scheme name cannot contain") + "\n" + invalidChars.join(" ")
        // Names are one scheme's whatever their letter case, as the merge and the copies' names
        // take them.
        var lower = name.toLowerCase()
        for (var at = 0; at < schemeModel.length; ++at)
            if (at !== row && schemeModel[at].toLowerCase() === lower)
                return qsTranslate("KmmEditor", "Error: Invalid scheme name")
        return ""
    }
    function renameScheme(row, newName) {
        var oldName = schemeModel[row]
        var name = newName.trim()
        var error = nameError(oldName, newName, row)
        if (error !== "") {
            fShowErrorMessageToast(error)
            return
        }
        if (name === oldName)
            return
        var kmm = Utils.backend()
        if (kmm)
            takeSchemes(kmm.onSchemeNameChanged(oldName, name))
    }
    function deleteScheme(row) {
        var kmm = Utils.backend()
        if (!kmm)
            return
        var current = schemeIdx
        var model = kmm.deleteScheme(schemeModel, schemeModel[row], row)
        schemeModel = model
        schemeIdx = row < current ? current - 1 : row === current ? 0 : current
    }
    function askDelete(row) {
        pDeleteSchemeIndex = row
        pDeleteSchemeName = schemeModel[row]
        if (typeof uiBackend !== "undefined" && !uiBackend.confGetBool("wyr.show_scheme_delete_warning")) {
            deleteScheme(row)
            return
        }
        showDialog(qsTranslate("KmmEditor", "Delete scheme"),
                   qsTranslate("KmmEditor", "Are you sure you want to delete this control scheme?"),
                   [{ text: qsTranslate("KmmEditor", "Delete"), action: function() { deleteScheme(pDeleteSchemeIndex) } },
                    { text: qsTranslate("KmmEditor", "Cancel"), action: function() {} }],
                   qsTranslate("KmmEditor", "Do not show again"))
    }
    function closeEditor() {
        fDestroyChildWindows()
        editorWin.close()
    }
    function askClose() {
        if (!pEnableSave) {
            closeEditor()
            return
        }
        showDialog(qsTranslate("KmmEditor", "Tallowmers game controls"),
                   qsTranslate("KmmEditor", "Would you like to save changes to the game controls and close?"),
                   [{ text: qsTranslate("KmmEditor", "Save changes"), action: function() {
                        var kmm = Utils.backend()
                        pEnableSave = false
                        // The editor closes at the save's end; a refused save leaves it open with
                        // its changes.
                        pAfterSave = "close"
                        if (kmm)
                            kmm.kmmEditorSave()
                        else
                            fSaveEnded(true)
                     } },
                    { text: qsTranslate("KmmEditor", "Discard"), action: function() { closeEditor() } }])
    }
    function save() {
        var kmm = Utils.backend()
        pEnableSave = false
        pEnableReset = true
        fDestroyChildWindows()
        // Told at the save's end, once the file is written.
        pAfterSave = "toast"
        if (kmm)
            kmm.kmmEditorSaveAndReload()
        else
            fSaveEnded(true)
    }
    // A left click on the free canvas: a Tap under the pointer, or the unbound one made last goes.
    function canvasClicked(mouseX, mouseY) {
        var kmm = Utils.backend()
        if (!kmm)
            return
        var tap = pGeneratedCanvasTap
        if (tap && tap.pDeleteOnFocusLoss) {
            tap.fBoxFocusLost()
            pGeneratedCanvasTap = null
            canvas.forceActiveFocus()
            return
        }
        var rect = Utils.displayRect(editorWin)
        var px = Utils.percentX(rect, mouseX)
        var py = Utils.percentY(rect, mouseY)
        if (isNaN(px) || isNaN(py) || !kmm.controlsFit(1))
            return
        var component = Qt.createComponent("KmmEditorTap.qml")
        var item = component.createObject(editorWin.contentItem)
        if (!item)
            return
        item.fCreateNewControl()
        item.pKmmControl.x = px
        item.pKmmControl.y = py
        item.pDeleteOnFocusLoss = true
        pGeneratedCanvasTap = item
        item.fInEditableMode()
    }

    objectName: "controlsEditorWin"
    title: "Tallowmers Keymap Editor"
    flags: Qt.Window | Qt.FramelessWindowHint
    modality: Qt.ApplicationModal
    color: UiTheme.windowGround

    onClosing: {
        // Closed before the editing copy goes, as the close button closes them.
        fDestroyChildWindows()
        var kmm = Utils.backend()
        if (kmm)
            kmm.kmmEditorClose()
        if (typeof plrBackend !== "undefined" && plrBackend)
            plrBackend.enableShortcuts(true)
        // What a new window would not have: an unbound canvas Tap.
        if (pGeneratedCanvasTap) {
            pGeneratedCanvasTap.destroy()
            pGeneratedCanvasTap = null
        }
    }
    Component.onCompleted: pLoaded = true

    // Under the canvas where the screen does not composite: the player window's colour, and the
    // game's picture scaled to where the display now is.
    Rectangle {
        id: ground
        visible: editorWin.pOpaqueGround
        anchors.fill: canvas
        color: UiTheme.colors.primary80
        Item {
            readonly property var pDisplay: Utils.displayRect(editorWin)
            x: pDisplay[0]; y: pDisplay[1]
            width: pDisplay[2]; height: pDisplay[3]
            UiLiveImage {
                id: groundPicture
                objectName: "editorGround"
                anchors.fill: parent
                // The size the picture is drawn at.
                width: parent.width
                height: parent.height
            }
        }
    }
    Rectangle {
        id: canvas
        anchors.left: parent.left
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        anchors.right: panel.left
        color: Qt.rgba(8 / 255, 10 / 255, 31 / 255, 0.6)
        MouseArea {
            anchors.fill: parent
            onReleased: if (mouse.button === Qt.LeftButton) editorWin.canvasClicked(mouse.x, mouse.y)
        }
        Row {
            id: tabs
            objectName: "editorTabs"
            anchors.horizontalCenter: parent.horizontalCenter
            y: 8
            z: 50
            // Read at each opening: the connection state has no change signal.
            property bool gamepadConnected: false
            function fReadGamepadState() {
                var kmm = Utils.backend()
                gamepadConnected = kmm !== null && kmm.gamepadConnectedState
                if (kmm)
                    kmm.gamepadTabSelected = gamepadConnected
            }
            Repeater {
                model: [{ label: qsTranslate("KmmEditor", "Keyboard and mouse"), gamepad: false },
                        { label: qsTranslate("KmmEditor", "Gamepad"), gamepad: true }]
                Rectangle {
                    readonly property bool selected: Utils.backend() !== null && Utils.backend().gamepadTabSelected === modelData.gamepad
                    width: 130; height: 25
                    color: UiTheme.colors.primary90
                    opacity: modelData.gamepad && !tabs.gamepadConnected ? 0.5 : 1
                    Text { anchors.centerIn: parent; text: modelData.label; color: UiTheme.colors.primary10; font: UiTheme.fonts.bodySmall }
                    Rectangle { anchors.bottom: parent.bottom; width: parent.width; height: 2; visible: parent.selected; color: UiTheme.colors.accentNormal }
                    MouseArea {
                        anchors.fill: parent
                        onClicked: {
                            var kmm = Utils.backend()
                            if (kmm && parent.opacity === 1)
                                kmm.gamepadTabSelected = modelData.gamepad
                        }
                    }
                }
            }
        }
        Rectangle {
            id: gamepadInfo
            visible: false
            z: 60
            width: 228; height: infoText.implicitHeight + 16
            anchors.horizontalCenter: tabs.horizontalCenter
            anchors.horizontalCenterOffset: 65
            anchors.top: tabs.bottom
            anchors.topMargin: 6
            radius: 4
            color: UiTheme.colors.primary80
            Text { id: infoText; x: 8; y: 8; width: parent.width - 16; wrapMode: Text.Wrap; text: qsTranslate("KmmEditor", "Create or edit your gamepad controls here."); color: UiTheme.colors.primary10; font: UiTheme.fonts.bodySmall }
            MouseArea { anchors.fill: parent; onClicked: gamepadInfo.visible = false }
        }
    }

    Rectangle {
        id: panel
        width: editorWin.pKmmEditorPanelWidth
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        color: UiTheme.colors.primary90

        // The schemes and the palette scroll; the actions stay in reach at the bottom.
        Flickable {
            id: panelFlick
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.top: parent.top
            anchors.bottom: actions.top
            anchors.margins: 12
            contentHeight: panelColumn.implicitHeight
            clip: true
            // In the panel's margin, off the buttons at the content's right edge.
            ScrollBar.vertical: ScrollBar {
                parent: panel
                anchors.top: panelFlick.top
                anchors.bottom: panelFlick.bottom
                anchors.left: panelFlick.right
                anchors.leftMargin: 2
                width: 8
                policy: ScrollBar.AsNeeded
            }
            Column {
                id: panelColumn
                width: parent.width
                spacing: 10

                Item {
                    objectName: "editorHeader"
                    width: parent.width; height: 28
                    Text { anchors.verticalCenter: parent.verticalCenter; text: qsTranslate("KmmEditor", "Controls editor"); color: UiTheme.colors.primary10; font: UiTheme.fonts.titleMedium }
                    Row {
                        anchors.right: parent.right; anchors.verticalCenter: parent.verticalCenter
                        spacing: 10
                        PanelIcon { glyph: "?"; tip: qsTranslate("KmmEditor", "Help"); onClicked: if (typeof uiBackend !== "undefined") uiBackend.openHelpArticle("advanced_game_control") }
                        PanelIcon { glyph: "\u00d7"; tip: qsTranslate("KmmEditor", "Close"); objectName: "closeButton"; onClicked: editorWin.askClose() }
                    }
                }
                Text { text: qsTranslate("KmmEditor", "Control scheme"); color: UiTheme.colors.primary20; font: UiTheme.fonts.titleSmallest }
                Flow {
                    width: parent.width
                    spacing: 6
                    UiButton {
                        objectName: "updateControlsButton"
                        pSize: UiTheme.buttons.sizes.small
                        text: qsTranslate("KmmEditor", "Update controls")
                        visible: !editorWin.pUpdateCfgInProgress
                        onClicked: editorWin.showDialog(qsTranslate("KmmEditor", "Update control schemes"),
                            qsTranslate("KmmEditor", "All control schemes provided by Tallowmers will be updated. Any edits made previously will be removed."),
                            [{ text: qsTranslate("KmmEditor", "Update"), action: function() {
                                   editorWin.pUpdateCfgInProgress = true
                                   var kmm = Utils.backend()
                                   if (kmm)
                                       kmm.onUpdateCfgClicked()
                               } },
                             { text: qsTranslate("KmmEditor", "Cancel"), action: function() {} }])
                    }
                    BusyIndicator { visible: editorWin.pUpdateCfgInProgress; running: visible; width: 28; height: 28 }
                    UiButton {
                        pSize: UiTheme.buttons.sizes.small
                        text: qsTranslate("KmmEditor", "Import")
                        onClicked: importDialog.open()
                    }
                    UiButton {
                        pSize: UiTheme.buttons.sizes.small
                        objectName: "exportButton"
                        text: qsTranslate("KmmEditor", "Export")
                        enabled: editorWin.schemeModel.length > 0
                        onClicked: {
                            var kmm = Utils.backend()
                            var model = kmm ? kmm.exportSchemesModel : [[], ""]
                            var component = Qt.createComponent("KmmSchemesExportWindow.qml")
                            // The editor's own window, as the import window: shown, a modal
                            // window has the window manager raise the window it belongs to, and
                            // the player window raised would hide the editor.
                            editorWin.pSchemeExportWindow = component.createObject(editorWin,
                                { pModel: model[0], pPackage: model[1] })
                            if (editorWin.pSchemeExportWindow)
                                editorWin.pSchemeExportWindow.show()
                        }
                    }
                    UiButton {
                        pSize: UiTheme.buttons.sizes.small
                        text: qsTranslate("KmmEditor", "Open folder")
                        onClicked: { var kmm = Utils.backend(); if (kmm) kmm.onOpenUserfilesFolderClick() }
                    }
                }
                KmmEditorSchemeBox {
                    id: schemeBox
                    width: parent.width
                    pEditor: editorWin
                }
                Text { text: qsTranslate("KmmEditor", "Add controls"); color: UiTheme.colors.primary20; font: UiTheme.fonts.titleSmallest }
                Text {
                    width: parent.width; wrapMode: Text.Wrap
                    text: qsTranslate("KmmEditor", "Drag the actions on the screen to bind keys. Right click to fine-tune settings.")
                    color: UiTheme.colors.primary20; font: UiTheme.fonts.bodySmallest
                }
                KmmEditorDragControls {
                    id: paletteGrid
                    pEditorWindow: editorWin
                    pModel: editorWin.pPalette
                }
            }
        }
        Column {
            id: actions
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            anchors.margins: 12
            spacing: 10
            Text { text: qsTranslate("KmmEditor", "Current configuration actions"); color: UiTheme.colors.primary20; font: UiTheme.fonts.titleSmallest }
            Row {
                spacing: 8
                UiButton {
                    pSize: UiTheme.buttons.sizes.small
                    objectName: "resetButton"
                    text: qsTranslate("KmmEditor", "Reset")
                    enabled: editorWin.pEnableReset
                    opacity: enabled ? 1 : 0.4
                    onClicked: {
                        editorWin.fDestroyChildWindows()
                        editorWin.showDialog(qsTranslate("KmmEditor", "Reset to default"),
                            qsTranslate("KmmEditor", "The selected scheme will reset to the default scheme provided by Tallowmers, all your changes will be lost."),
                            [{ text: qsTranslate("KmmEditor", "Reset"), action: function() {
                                   editorWin.pEnableSave = false
                                   editorWin.pEnableReset = false
                                   editorWin.pAfterSave = ""
                                   var kmm = Utils.backend()
                                   if (kmm)
                                       kmm.kmmEditorResetAndReload()
                               } },
                             { text: qsTranslate("KmmEditor", "Cancel"), action: function() {} }])
                    }
                }
                UiButton {
                    pSize: UiTheme.buttons.sizes.small
                    objectName: "saveButton"
                    text: qsTranslate("KmmEditor", "Save")
                    enabled: editorWin.pEnableSave
                    opacity: enabled ? 1 : 0.4
                    onClicked: editorWin.save()
                }
            }
        }
        UiToast {
            id: bottomToast
            objectName: "editorBottomToast"
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 60
            pMaxWidth: parent.width - 16
        }
    }

    // The editor's messages: over the game, below the tab row and the gamepad notice, where they
    // leave the panel's title row and its buttons in reach and have the canvas's width to wrap in
    // (the panel's, should the canvas be narrower).
    UiToast {
        id: topToast
        objectName: "editorToast"
        readonly property Item pArea: canvas.width >= panel.width ? canvas : panel
        x: pArea.x + (pArea.width - width) / 2
        y: (gamepadInfo.visible ? gamepadInfo.y + gamepadInfo.height : tabs.y + tabs.height) + 12
        // Above the editor's prompt too: a choice made in it may be told.
        z: 1001
        pMaxWidth: Math.min(480, pArea.width - 16)
    }

    UiFileDialog {
        id: importDialog
        objectName: "schemeImportChooser"
        fileMode: UiFileDialog.OpenFile
        title: "Select files"
        nameFilters: [ "Cfg files (*.cfg)" ]
        acceptLabel: qsTranslate("KmmEditor", "Import")
        onAccepted: {
            // The file is read off the GUI thread; fImportFileRead tells how it went.
            var kmm = Utils.backend()
            if (!kmm || !kmm.getImportSchemesModel(fileUrls[0]))
                editorWin.fImportFileRead(false, "")
        }
    }

    // While an import's or a save's step runs: nothing in the editor takes input, and after a
    // moment the user sees what is under way.
    Rectangle {
        id: busyCover
        objectName: "editorBusy"
        property bool pShown: false
        visible: editorWin.pBusy !== ""
        z: 900
        anchors.fill: parent
        color: pShown ? "#80000000" : "transparent"
        focus: visible
        Keys.onPressed: event.accepted = true
        onVisibleChanged: pShown = false
        MouseArea {
            anchors.fill: parent
            hoverEnabled: true
            acceptedButtons: Qt.AllButtons
            onWheel: wheel.accepted = true
        }
        Timer {
            interval: 400
            running: busyCover.visible && !busyCover.pShown
            onTriggered: busyCover.pShown = true
        }
        Rectangle {
            visible: busyCover.pShown
            anchors.centerIn: parent
            width: busyText.implicitWidth + 32
            height: busyText.implicitHeight + 24
            radius: 6
            color: UiTheme.colors.primary80
            border.color: UiTheme.colors.primary50
            Text {
                id: busyText
                objectName: "editorBusyText"
                anchors.centerIn: parent
                text: editorWin.pBusy === "save" ? qsTranslate("KmmEditor", "Saving game controls...")
                                                 : qsTranslate("KmmEditor", "Importing schemes...")
                color: UiTheme.colors.primary10
                font: UiTheme.fonts.bodyMedium
            }
        }
    }

    // A message with its buttons, over the editor.
    Rectangle {
        id: dialog
        property string pTitle: ""
        property string pText: ""
        property string pCheckText: ""
        property var pButtons: []
        visible: false
        z: 1000
        anchors.fill: parent
        color: "#80000000"
        MouseArea { anchors.fill: parent }
        Rectangle {
            anchors.centerIn: parent
            width: 360
            height: dialogColumn.implicitHeight + 32
            radius: 6
            color: UiTheme.colors.primary80
            border.color: UiTheme.colors.primary50
            Column {
                id: dialogColumn
                x: 16; y: 16
                width: parent.width - 32
                spacing: 12
                Text { width: parent.width; wrapMode: Text.Wrap; text: dialog.pTitle; color: UiTheme.colors.primary10; font: UiTheme.fonts.titleMedium }
                Text { width: parent.width; wrapMode: Text.Wrap; text: dialog.pText; color: UiTheme.colors.primary20; font: UiTheme.fonts.bodyMedium }
                UiCheckBox {
                    objectName: "dialogCheck"
                    visible: dialog.pCheckText !== ""
                    text: dialog.pCheckText
                    // Stored at once; a choice the file did not take is taken back: the box
                    // shows what the file still holds.
                    onToggled: {
                        var kmm = Utils.backend()
                        if (!kmm)
                            return
                        var err = kmm.setSchemeDeleteWarning(!checked)
                        if (err === 0)
                            return
                        checked = !checked
                        editorWin.fShowErrorMessageToast(kmm.notSavedText(err))
                    }
                }
                Row {
                    anchors.right: parent.right
                    spacing: 8
                    Repeater {
                        model: dialog.pButtons
                        UiButton {
                            objectName: "dialogButton" + index
                            pSize: UiTheme.buttons.sizes.small
                            text: modelData.text
                            // The model's copy of an entry loses its functions: the action
                            // comes from the list itself, and runs after the dialog hides, as
                            // it may show another one.
                            onClicked: {
                                var action = dialog.pButtons[index].action
                                dialog.visible = false
                                action()
                            }
                        }
                    }
                }
            }
        }
    }

    Connections {
        target: editorWin.pRoot
        function onScreenChanged() {
            editorWin.pRootScreen = null
            editorWin.place()
        }
        function onXChanged() { editorWin.place() }
        function onYChanged() { editorWin.place() }
        function onWidthChanged() { editorWin.place() }
        function onHeightChanged() { editorWin.place() }
    }

    component PanelIcon: Text {
        property string glyph: ""
        property string tip: ""
        signal clicked()
        text: glyph
        color: UiTheme.colors.primary10
        font.pixelSize: 18
        MouseArea { id: iconMouse; anchors.fill: parent; hoverEnabled: true; onClicked: parent.clicked() }
        ToolTip.visible: iconMouse.containsMouse
        ToolTip.text: tip
    }
}
