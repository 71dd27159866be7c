// The macro manager: the stored macros with their shortcuts and actions, and the toolbar that
// records, merges, imports, exports and opens the macro folder. Its dialogs, toasts and child
// windows are windows of their own, so they show above the guest display.
import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Window 2.15
import DialogButtonModelList 1.0
import DialogButtonModel 1.0
import MergeConfigrationListModel 1.0
import UiFileDialog 1.0

Window {
    id: managerWindow
    objectName: "macroManagerWindow"

    property var pMacroViewModel: null
    // The macro that plays now ("" when none); its row shows Stop and Running.
    property string pRunningMacroName: ""
    readonly property bool pIsMacroRunning: pRunningMacroName !== ""
    readonly property int pCount: listView.count
    // The last toast shown and its time on screen, for whoever watches the window.
    property string pToastText: ""
    property int pToastDurationMs: 0
    property var pLoadingScreen: null
    property var pDialog: null
    property var pChildWindow: null
    // The progress of long macro work (an import, an export, a unify, a recording's save) that
    // takes over a second: shown while it goes on, with the share done when it is known (-1).
    property bool pProgressShown: false
    property int pProgressPercent: -1
    // Wide enough for the toolbar and the list's columns in the language shown.
    readonly property int pContentWidth: Math.ceil(Math.max(860, toolbar.implicitWidth + 48, listView.pMinWidth + 48))
    readonly property int pContentHeight: 520

    signal stopMacro()
    // A toast raised while the window is closed: the player window shows it, the user is there.
    signal toastWhileHidden(string text)

    title: qsTranslate("QObject", "%1 macro manager").arg("Tallowmers")
    flags: Qt.Window | Qt.FramelessWindowHint
    color: UiTheme.windowGround
    width: pContentWidth + 2 * shadow.shadowThickness
    height: pContentHeight + 2 * shadow.shadowThickness

    // The toast texts by message code.
    function fMessageText(code) {
        switch (code) {
        case 0: return qsTranslate("QObject", "The macro loop must be run atleast once")
        case 1: return qsTranslate("QObject", "No timer set to run macro")
        case 2: return qsTranslate("QObject", "A macro with same name already exists")
        case 3: return qsTranslate("QObject", "Please provide a name for the macro. Changes were not saved.")
        case 4: return qsTranslate("QObject", "Macro name cannot contain following characters") + " \\ / | ? * < > : \""
        case 5: return qsTranslate("QObject", "No operation was performed")
        case 6: return qsTranslate("QObject", "Please stop the currently running macro to launch another one")
        case 7: return qsTranslate("QObject", "%1 macros imported successfully.")
        case 8: return qsTranslate("QObject", "Macros exported successfully.")
        case 9: return qsTranslate("QObject", "Cannot import macro file")
        case 10: return qsTranslate("QObject", "This is a reserved file name")
        case 11: return qsTranslate("QObject", "%1 macro imported successfully.")
        case 12: return qsTranslate("QObject", "Macro unified successfully")
        case 13: return qsTranslate("QObject", "Macros could not be exported. Check that the folder can be written and has room.")
        case 14: return qsTranslate("QObject", "%1 macro could not be imported.")
        case 15: return qsTranslate("QObject", "%1 macros could not be imported.")
        case 16: return qsTranslate("QObject", "The recording was stopped: it reached the largest size a macro can have.")
        case 17: return qsTranslate("QObject", "The macro could not be unified: it would be larger than a macro can be.")
        case 18: return qsTranslate("QObject", "The recording could not be saved.")
        case 19: return qsTranslate("QObject", "This shortcut is already being used for another macro")
        }
        return ""
    }

    // As long as the other windows show a text of that length.
    function fShowToast(text) {
        if (!visible) {
            toastWhileHidden(text)
            return
        }
        pToastText = text
        pToastDurationMs = uiBackend.toastDurationMs(text)
        toast.fShow(text, pToastDurationMs)
    }

    function fShowProgress(shown, percent) {
        pProgressShown = shown === true
        pProgressPercent = Number(percent)
    }

    function fShowMacroMessageToast(code) {
        var text = fMessageText(Number(code))
        if (text !== "")
            fShowToast(text)
    }

    // A change the files did not take, and why when the code says it: the settings file says so
    // as the settings pages do; the macro folder names itself when it cannot be written to.
    function fShowMacroNotSavedToast(err, settingsFile) {
        var code = Number(err)
        if (code === 0)
            fShowMacroMessageToast(5)
        // The store's refusals of a change made on macros another instance changed since
        // (kMnsIndexGone, kMnsIndexRunsMissing, kMnsIndexChanged).
        else if (code === -10 || code === -12 || code === -13)
            fShowToast(qsTranslate("QObject", "Changes were not saved: the macros were changed in another instance."))
        else if (settingsFile !== true && uiBackend.confFailureKind(code) === 2)
            fShowToast(qsTranslate("QObject", "Changes could not be saved: the macro folder cannot be written to."))
        else
            fShowToast(uiBackend.confNotSavedText(code))
    }

    // A change of a macro that another instance deleted or renamed since: nothing was saved.
    function fShowMacroGoneToast(macroName) {
        fShowToast(qsTranslate("QObject", "Changes were not saved: the macro \"%1\" was changed or deleted in another instance.").arg(macroName))
    }

    // A delete refused because a merged macro that runs the macro cannot become a plain one.
    function fShowMacroNotDeletedToast(mergedName) {
        fShowToast(qsTranslate("QObject", "The macro was not deleted: the merged macro \"%1\" runs it and cannot become a plain macro.").arg(mergedName))
    }

    function fShowMacroImportSuccessToast(code, count) {
        var text = fMessageText(Number(code))
        if (text !== "")
            fShowToast(text.arg(count))
    }

    // How many macros an import stored, and how many it did not when any (none stored: only that).
    function fImportCountText(imported, failed) {
        var stored = fMessageText(Number(imported) === 1 ? 11 : 7).arg(imported)
        if (Number(failed) === 0)
            return stored
        var text = fMessageText(Number(failed) === 1 ? 14 : 15).arg(failed)
        return Number(imported) > 0 ? stored + " " + text : text
    }

    // An import that stored fewer macros than were ticked: how many were imported, if any, and
    // how many were not.
    function fShowMacroImportFailureToast(imported, failed) {
        fShowToast(fImportCountText(imported, failed))
    }

    // An import that stored macros without the shortcut they brought, which other macros hold:
    // the count, then their names.
    function fShowMacroImportWithoutShortcutsToast(imported, failed, names) {
        fShowToast(fImportCountText(imported, failed) + " "
                   + qsTranslate("QObject", "Shortcut already used by another macro, so imported without it: %1").arg(names))
    }

    // The import scan is done: the loading screen goes; rows to rename or files that cannot be
    // imported are shown to the user, otherwise everything valid is imported at once. With the
    // window closed meanwhile (by the user, or by Play) an import that needs the user's choice is
    // dropped and told so: a file that cannot be imported by its name, else as nothing done.
    function fImportMacros() {
        if (pLoadingScreen) {
            pLoadingScreen.close()
            pLoadingScreen.destroy()
            pLoadingScreen = null
        }
        var rename = mnsBackend.pRenameImportMacroModel
        var invalid = mnsBackend.pInValidImportMacroModel
        if ((rename && rename.rowCount() > 0) || (invalid && invalid.rowCount() > 0)) {
            if (visible) {
                fOpenChildWindow("MnsMacroImportWindow.qml", {})
                return
            }
            var unreadable = invalid && invalid.rowCount() > 0
            mnsBackend.clearImportMacroModels()
            fShowMacroMessageToast(unreadable ? 9 : 5)
        } else {
            mnsBackend.importMacros()
            mnsBackend.clearImportMacroModels()
        }
    }

    // Opens one of the macro windows of this folder over the manager; a window that cannot be
    // made is logged and nothing opens.
    function fOpenChildWindow(file, properties) {
        var component = Qt.createComponent(file)
        if (component.status !== Component.Ready) {
            console.info("macro window " + file + " unavailable: " + component.errorString())
            return null
        }
        properties.transientParent = managerWindow
        properties.visible = false
        var window = component.createObject(null, properties)
        if (!window) {
            console.info("macro window " + file + " could not be made")
            return null
        }
        uiLayout.layOutWindow(window)
        window.x = managerWindow.x + (managerWindow.width - window.width) / 2
        window.y = managerWindow.y + (managerWindow.height - window.height) / 2
        pChildWindow = window
        window.show()
        window.requestActivate()
        return window
    }

    function fRecordNewMacro() {
        mnsBackend.onMacroRecordClick()
        managerWindow.close()
    }

    // A new merged macro starts from an empty list that lives with the merge window.
    function fOpenMergeWindow() {
        fOpenChildWindow("MnsMergeMacroWindow.qml", {
                             "pEditMode": false,
                             "pMacroName": mnsBackend.getNewMacroName(),
                             "pListModel": newMergeList.createObject(null),
                             "pAllowedNames": pMacroViewModel.allowedMergeConfigrations(-1)
                         })
    }

    function fOpenMergeSettings(row, name) {
        var list = mnsBackend.getMergeConfigrationListModel(row)
        fOpenChildWindow("MnsMergeMacroWindow.qml", {
                             "pEditMode": true,
                             "pMacroId": pMacroViewModel.macroIdAt(row),
                             "pMacroName": name,
                             "pListModel": list,
                             "pAllowedNames": pMacroViewModel.allowedMergeConfigrations(row)
                         })
    }

    function fOpenSettings(row, name) {
        var window = fOpenChildWindow("MnsMacroSettingsWindow.qml", {
                                          "pSettings": pMacroViewModel.getMacroSettings(row),
                                          "pMacroName": name,
                                          "pStored": true
                                      })
        if (window)
            window.settingsSaved.connect(function(settings) { mnsBackend.onMacroSettingsSave(settings) })
    }

    function fOpenImportDialog() {
        fileDialog.open()
    }

    function fImportFiles(files) {
        if (files.length === 0)
            return
        if (!pLoadingScreen) {
            var component = Qt.createComponent("UiLoadingScreen.qml")
            pLoadingScreen = component.createObject(null, {
                                                        "transientParent": managerWindow,
                                                        "pText": qsTranslate("QObject", "Processing macros")
                                                    })
            if (pLoadingScreen) {
                pLoadingScreen.x = managerWindow.x + (managerWindow.width - pLoadingScreen.width) / 2
                pLoadingScreen.y = managerWindow.y + (managerWindow.height - pLoadingScreen.height) / 2
                pLoadingScreen.show()
            }
        }
        mnsBackend.setImportMacrosModel(files)
    }

    // Play refuses a loop that would run nothing.
    function fPlay(name, loopType, loopNumber, loopTime) {
        if (loopType === 0 && loopNumber < 1) {
            fShowMacroMessageToast(0)
            return false
        }
        if (loopType === 1 && loopTime < 1) {
            fShowMacroMessageToast(1)
            return false
        }
        mnsBackend.onMacroPlayClick(name)
        managerWindow.close()
        return true
    }

    // The name the row keeps after a rename to text: the new name, or the old one with a toast
    // saying why not.
    function fRename(row, oldName, text) {
        var name = text.trim()
        if (name === "") {
            fShowMacroMessageToast(3)
            return oldName
        }
        var code = mnsBackend.isMacroNameValid(name, row)
        if (code !== 0) {
            fShowMacroMessageToast(code)
            return oldName
        }
        // A rename the store refused keeps the old name (the backend showed why).
        if (name !== oldName && !mnsBackend.renameMacroWhenIdle(name, row))
            return oldName
        return name
    }

    // Delete, after the question that fits: a macro that merged macros run, or any macro while
    // the warning is wanted.
    function fDelete(name, isDependent) {
        if (isDependent === true) {
            fAsk(qsTranslate("QObject", "Delete a dependent macro?"), "", "", qsTranslate("QObject", "Delete anyway"),
                 qsTranslate("QObject", "Don’t delete"), name)
        } else if (uiBackend.confGetBool("wyr.show_macro_delete_warning")) {
            fAsk(qsTranslate("QObject", "Delete Macro"), qsTranslate("QObject", "Would you like to delete selected macro ?"),
                 qsTranslate("QObject", "Do not show again"), qsTranslate("QObject", "Delete"),
                 qsTranslate("QObject", "Cancel"), name)
        } else {
            mnsBackend.onMacroDeleteClick(name)
        }
    }

    function fAsk(title, description, checkText, yesText, noText, name) {
        if (pDialog)
            pDialog.close()
        pDialog = deleteDialog.createObject(null, {
                                                "transientParent": managerWindow,
                                                "title": title,
                                                "pDescription": description,
                                                "pCheckBoxText": checkText,
                                                "pYesText": yesText,
                                                "pNoText": noText,
                                                "pMacroName": name
                                            })
        if (pDialog)
            pDialog.show()
    }

    // The scan's loading screen goes with the window: a scan that ends while it is closed goes
    // on without it and is told in the player window.
    onVisibleChanged: {
        if (visible || !pLoadingScreen)
            return
        pLoadingScreen.close()
        pLoadingScreen.destroy()
        pLoadingScreen = null
    }

    // The window is kept hidden between openings (made anew it costs its scene graph every
    // time); each opening starts as a new window would: no toast, no row being renamed, the
    // list at its top.
    function fOpen() {
        pToastText = ""
        toast.fHide()
        for (var i = 0; i < listView.count; ++i) {
            var row = listView.view.itemAtIndex(i)
            if (row)
                row.pRenaming = false
        }
        listView.view.positionViewAtBeginning()
    }

    Component {
        id: newMergeList
        MergeConfigrationListModel {}
    }

    Component {
        id: deleteDialog
        UiMessageDialog {
            id: dialog
            objectName: "macroDeleteDialog"
            property string pMacroName: ""
            property string pYesText: ""
            property string pNoText: ""
            pDialogType: 1
            // Stored when ticked; a file that does not take it keeps the box as the file is.
            onCheckBoxClicked: {
                if (mnsBackend.storeDeleteWarning(!checked))
                    return
                dialog.pCheckBoxState = !checked
                dialog.pNotice = qsTranslate("QObject", "Your choice could not be saved: the settings file cannot be written.")
            }
            onClosed: if (managerWindow.pDialog === dialog) managerWindow.pDialog = null
            pButtonsList: DialogButtonModelList {
                pButtons: [
                    DialogButtonModel {
                        pText: dialog.pYesText
                        pSize: UiTheme.buttons.sizes.medium
                        pColor: UiTheme.buttons.colors.danger
                        onClicked: {
                            var name = dialog.pMacroName
                            dialog.close()
                            mnsBackend.deleteMacroInTurn(name)
                        }
                    },
                    DialogButtonModel {
                        pText: dialog.pNoText
                        pSize: UiTheme.buttons.sizes.medium
                        pColor: UiTheme.buttons.colors.secondary
                        onClicked: dialog.close()
                    }
                ]
            }
        }
    }

    UiFileDialog {
        id: fileDialog
        objectName: "macroFileDialog"
        fileMode: UiFileDialog.OpenFiles
        title: qsTranslate("QObject", "Select files")
        nameFilters: [ qsTranslate("QObject", "JSON files (*.json)") ]
        acceptLabel: qsTranslate("QObject", "Import")
        onAccepted: managerWindow.fImportFiles(fileUrls)
    }

    UiShadowContainer {
        id: shadow
        anchors.fill: parent

        Rectangle {
            id: frame
            objectName: "macroManagerFrame"
            width: managerWindow.pContentWidth
            height: managerWindow.pContentHeight
            color: UiTheme.colors.primary80
            border.color: UiTheme.colors.primary60

            Item {
                id: header
                x: 1
                y: 1
                width: parent.width - 2
                height: 48

                UiWindowMoveArea { anchors.fill: parent }
                UiText {
                    anchors.left: parent.left
                    anchors.leftMargin: 24
                    anchors.verticalCenter: parent.verticalCenter
                    text: managerWindow.title
                    font: UiTheme.fonts.titleLarge
                }
                Row {
                    anchors.right: parent.right
                    anchors.rightMargin: 16
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: 16
                    UiImageButton {
                        objectName: "macroHelpButton"
                        asset: "InfoIcon"
                        onClicked: uiBackend.openHelpArticle("Macro_Help")
                    }
                    UiImageButton {
                        objectName: "macroCloseButton"
                        asset: "CloseIcon"
                        onClicked: managerWindow.close()
                    }
                }
                Rectangle {
                    anchors.bottom: parent.bottom
                    width: parent.width
                    height: 1
                    color: UiTheme.colors.primary60
                }
            }

            Row {
                id: toolbar
                x: 24
                y: header.y + header.height + 12
                spacing: 8
                UiButton {
                    objectName: "macroRecordButton"
                    text: qsTranslate("QObject", "Record new macro")
                    enabled: !managerWindow.pIsMacroRunning
                    onClicked: managerWindow.fRecordNewMacro()
                }
                UiButton {
                    objectName: "macroMergeButton"
                    pColor: UiTheme.buttons.colors.tertiary
                    text: qsTranslate("QObject", "Merge macros")
                    enabled: managerWindow.pCount > 0
                    onClicked: managerWindow.fOpenMergeWindow()
                }
                UiButton {
                    objectName: "macroImportButton"
                    pColor: UiTheme.buttons.colors.tertiary
                    text: qsTranslate("QObject", "Import")
                    onClicked: managerWindow.fOpenImportDialog()
                }
                UiButton {
                    objectName: "macroExportButton"
                    pColor: UiTheme.buttons.colors.tertiary
                    text: qsTranslate("QObject", "Export")
                    enabled: managerWindow.pCount > 0
                    onClicked: managerWindow.fOpenChildWindow("MnsMacroExportWindow.qml", {})
                }
                UiButton {
                    objectName: "macroFolderButton"
                    pColor: UiTheme.buttons.colors.tertiary
                    text: qsTranslate("QObject", "Open folder")
                    onClicked: mnsBackend.onOpenMacroFolderClick()
                }
            }

            MnsMacroList {
                id: listView
                x: 24
                y: toolbar.y + toolbar.height + 16
                width: parent.width - 48
                height: parent.height - y - 24
                visible: count > 0
                pManager: managerWindow
                model: managerWindow.pMacroViewModel
            }

            Column {
                objectName: "macroEmptyList"
                anchors.centerIn: listView
                visible: listView.count === 0
                spacing: 12
                UiText {
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: qsTranslate("QObject", "No macros")
                    font: UiTheme.fonts.titleMedium
                }
                UiText {
                    width: 420
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.Wrap
                    text: qsTranslate("QObject",
                                      "Record or import macros to automate boring tasks in-game. You can also import macros from Tallowmers 4")
                    font: UiTheme.fonts.bodyMedium
                }
                Row {
                    anchors.horizontalCenter: parent.horizontalCenter
                    spacing: 8
                    UiButton {
                        objectName: "macroEmptyRecordButton"
                        text: qsTranslate("QObject", "Record")
                        enabled: !managerWindow.pIsMacroRunning
                        onClicked: managerWindow.fRecordNewMacro()
                    }
                    UiButton {
                        objectName: "macroEmptyImportButton"
                        pColor: UiTheme.buttons.colors.tertiary
                        text: qsTranslate("QObject", "Import")
                        onClicked: managerWindow.fOpenImportDialog()
                    }
                }
            }

            Rectangle {
                objectName: "macroProgress"
                visible: managerWindow.pProgressShown
                anchors.horizontalCenter: parent.horizontalCenter
                anchors.bottom: parent.bottom
                anchors.bottomMargin: 72
                width: 280
                height: progressColumn.implicitHeight + 24
                radius: 4
                color: UiTheme.colors.primary70
                border.color: UiTheme.colors.primary60

                Column {
                    id: progressColumn
                    anchors.centerIn: parent
                    spacing: 8
                    UiText {
                        anchors.horizontalCenter: parent.horizontalCenter
                        text: qsTranslate("QObject", "Processing macros")
                        font: UiTheme.fonts.bodyLarge
                    }
                    Rectangle {
                        objectName: "macroProgressBar"
                        visible: managerWindow.pProgressPercent >= 0
                        width: 240
                        height: 6
                        radius: 3
                        color: UiTheme.colors.primary60
                        Rectangle {
                            width: parent.width * Math.max(0, Math.min(100, managerWindow.pProgressPercent)) / 100
                            height: parent.height
                            radius: parent.radius
                            color: UiTheme.colors.primary10
                        }
                    }
                }
            }

            UiToast {
                id: toast
                objectName: "macroToast"
                pMaxWidth: frame.width - 48
                anchors.horizontalCenter: parent.horizontalCenter
                anchors.bottom: parent.bottom
                anchors.bottomMargin: 24
            }
        }
    }
}
