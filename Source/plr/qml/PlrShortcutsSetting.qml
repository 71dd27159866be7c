// Shortcuts: one field per player shortcut. While this tab is current the player captures key
// presses as combinations instead of running shortcuts; a field takes the captured one.
import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import DialogButtonModelList 1.0
import DialogButtonModel 1.0

PlrSettingsPage {
    id: page
    objectName: "shortcutSettings"

    // [category, key, label]; labels and categories are translated when shown.
    readonly property var table: [
        [QT_TR_NOOP("Window actions"), "wyr.shortcut.toggle_fullscreen", QT_TR_NOOP("Toggle fullscreen")],
        ["", "wyr.shortcut.open_settings", QT_TR_NOOP("Open Settings")],
        [QT_TR_NOOP("System actions"), "wyr.shortcut.increase_volume", QT_TR_NOOP("Increase volume")],
        ["", "wyr.shortcut.decrease_volume", QT_TR_NOOP("Decrease volume")],
        ["", "wyr.shortcut.mute_unmute", QT_TR_NOOP("Mute/Unmute")],
        ["", "wyr.shortcut.take_screenshot", QT_TR_NOOP("Take screenshot")],
        [QT_TR_NOOP("Android actions"), "wyr.shortcut.go_home", QT_TR_NOOP("Home")],
        ["", "wyr.shortcut.go_back", QT_TR_NOOP("Back")],
        ["", "wyr.shortcut.shake", QT_TR_NOOP("Shake")],
        ["", "wyr.shortcut.rotate", QT_TR_NOOP("Rotate")],
        ["", "wyr.shortcut.open_recent_apps", QT_TR_NOOP("Recent apps")],
        [QT_TR_NOOP("Game controls"), "wyr.shortcut.enable_disable_game_controls", QT_TR_NOOP("Toggle game controls")],
        ["", "wyr.shortcut.open_controls_editor", QT_TR_NOOP("Controls editor")],
        ["", "wyr.shortcut.toggle_eco_mode", QT_TR_NOOP("Eco mode")],
        ["", "wyr.shortcut.show_hide_on_screen_controls", QT_TR_NOOP("Show/Hide on-screen controls")],
        ["", "wyr.shortcut.toggle_mouse_cursor_lock", QT_TR_NOOP("Lock/unlock mouse cursor")],
        [QT_TR_NOOP("Miscellaneous"), "wyr.shortcut.open_media_folder", QT_TR_NOOP("Open media folder")],
        ["", "wyr.shortcut.open_macro_recorder", QT_TR_NOOP("Open macro manager")],
        ["", "wyr.shortcut.open_mim", QT_TR_NOOP("Multi-instance manager")],
        ["", "wyr.shortcut.open_sync_operations", QT_TR_NOOP("Sync operations")],
        ["", "wyr.shortcut.install_apk", QT_TR_NOOP("Install APK")],
        ["", "wyr.shortcut.play_pause_sync_operations", QT_TR_NOOP("Play/pause sync operations")],
        ["", "wyr.shortcut.trim_memory", QT_TR_NOOP("Trim memory")],
        ["", "wyr.shortcut.open_location_provider", QT_TR_NOOP("Set location")],
        ["", "wyr.shortcut.screen_translate", QT_TR_NOOP("Screen translation")]
    ]
    property var entries: []
    property bool pHasDuplicates: false
    // Held while it is open: a prompt nothing refers to is the garbage collector's, even shown.
    property var pRestorePrompt: null

    pInputsValid: !pHasDuplicates

    function fAllKeys() {
        return table.map(function(row) { return row[1] })
    }

    // Rebuilds every field from the configuration.
    function fInit() {
        var macros = page.fGetBool("wyr.feature.macros")
        var list = []
        for (var i = 0; i < table.length; ++i) {
            if (table[i][1] === "wyr.shortcut.open_macro_recorder" && !macros)
                continue
            var stored = uiBackend.confGetString(table[i][1])
            var combo = page.fGetString(table[i][1])
            list.push({ "category": table[i][0], "key": table[i][1], "label": table[i][2], "stored": stored,
                        "combo": combo, "display": plrBackend.getDisplayComboFromNameCombo(combo) })
        }
        pHasDuplicates = false
        entries = []
        entries = list
    }

    function fOnQmlLoaded() { fLoadWith(fInit) }
    function fDiscardChanges() { fDiscardWith(fInit) }
    function fReloadShortcutsForTranslations() { fLoadWith(fInit) }

    function fFields() {
        var fields = []
        for (var i = 0; i < fieldRepeater.count; ++i) {
            var item = fieldRepeater.itemAt(i)
            if (item)
                fields.push(item.field)
        }
        return fields
    }

    // Marks every field whose combination another field also holds; a field that turns invalid
    // stages its starting value, one that turns valid again its combination.
    function fCheckDuplicates() {
        var fields = fFields()
        var duplicates = false
        for (var i = 0; i < fields.length; ++i) {
            var combo = fields[i].pCombo
            var clash = false
            for (var j = 0; combo !== "" && j < fields.length && !clash; ++j)
                clash = j !== i && fields[j].pCombo === combo
            if (clash !== fields[i].pInvalid) {
                fields[i].pInvalid = clash
                page.fSetString(fields[i].pKey, clash ? fields[i].pStart : combo)
            }
            duplicates = duplicates || clash
        }
        pHasDuplicates = duplicates
        fUpdateEnableSave()
    }

    function fComboChanged(field) {
        if (!pCompLoaded)
            return
        page.fSetString(field.pKey, field.pCombo.trim())
        fCheckDuplicates()
    }

    onSaveClicked: {
        if (!fCommitOrTell())
            return
        plrBackend.updateShortcutList()
        fLoadWith(fInit)
        fToast(qsTr("Changes saved"))
    }

    PlrSettingsSection {
        pTitle: qsTr("Keyboard shortcuts")
        pHelpText: qsTr("Type a sequence of keys to assign it as a shortcut for the relevant action")

        Repeater {
            id: fieldRepeater
            model: page.entries
            ColumnLayout {
                property alias field: field
                Layout.fillWidth: true
                spacing: 6
                UiText {
                    visible: modelData.category !== ""
                    Layout.topMargin: index > 0 ? 10 : 0
                    text: qsTr(modelData.category)
                    font: UiTheme.fonts.titleExtraSmall
                    color: UiTheme.colors.primary20
                }
                RowLayout {
                    Layout.fillWidth: true
                    spacing: 12
                    UiText {
                        Layout.preferredWidth: 300
                        text: qsTr(modelData.label)
                    }
                    UiTextField {
                        id: field
                        objectName: "shortcut " + modelData.key
                        property string pKey: modelData.key
                        property string pCombo: modelData.combo
                        property string pStart: modelData.stored
                        property bool pInvalid: false
                        Layout.preferredWidth: 200
                        text: modelData.display
                        readOnly: true
                        inputMethodHints: Qt.ImhNoPredictiveText | Qt.ImhSensitiveData
                        pInputValidationState: pInvalid ? UiTextField.Error : UiTextField.Valid
                        pOpenErrorTemplate: pInvalid && activeFocus
                        pErrorTemplateContent: qsTr("This shortcut is already being used for another action")

                        Keys.onShortcutOverride: event.accepted = true
                        Keys.onPressed: {
                            event.accepted = true
                            if (event.isAutoRepeat)
                                return
                            if (event.key === Qt.Key_Backspace || event.key === Qt.Key_Delete) {
                                text = ""
                                pCombo = ""
                            } else if (event.key === Qt.Key_Control || event.key === Qt.Key_Alt
                                       || event.key === Qt.Key_Shift) {
                                return
                            } else {
                                var combo = plrBackend.getShortcutCombo()
                                var display = plrBackend.getDisplayComboFromNameCombo(combo)
                                if (display === "")
                                    return
                                text = display
                                pCombo = combo
                            }
                            page.fComboChanged(field)
                        }
                    }
                }
            }
        }
    }

    RowLayout {
        Layout.fillWidth: true
        Item { Layout.fillWidth: true }
        UiButton {
            objectName: "restoreDefaultButton"
            text: qsTr("Restore default")
            pSize: UiTheme.buttons.sizes.small
            pColor: UiTheme.buttons.colors.tertiary
            onClicked: {
                if (page.pRestorePrompt)
                    page.pRestorePrompt.close()
                page.pRestorePrompt = restorePrompt.createObject(null, { "transientParent": page.pSettingsWindow })
                if (page.pRestorePrompt)
                    page.pRestorePrompt.show()
            }
        }
    }

    Component {
        id: restorePrompt
        UiMessageDialog {
            id: prompt
            objectName: "restoreShortcutsPrompt"
            pDialogType: 1
            title: qsTr("Restore defaults")
            pDescription: qsTr("Are you sure you want to restore the shortcuts to their default keys?")
            pButtonsList: DialogButtonModelList {
                pButtons: [
                    DialogButtonModel {
                        pText: qsTr("Restore defaults")
                        pSize: UiTheme.buttons.sizes.medium
                        pColor: UiTheme.buttons.colors.danger
                        onClicked: {
                            // Shows what the file holds: the defaults, or the stored keys when
                            // the file did not take them.
                            var err = plrBackend.revertDefaultShortcuts(page.fAllKeys())
                            page.fForgetEdits()
                            page.fLoadWith(page.fInit)
                            if (err !== 0)
                                page.fTellNotSaved(err)
                            prompt.close()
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
}
