// Preferences: language, Discord, desktop shortcuts, the ESC key, the media folder and access
// to the host's picture and document folders. A language change waits for the guest.
import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import UiFolderDialog 1.0

PlrSettingsPage {
    id: page

    readonly property var locales: [
        ["en-US", "English (United States)"], ["ar-EG", "العربية (مصر)"], ["de-DE", "Deutsch (Deutschland)"],
        ["es-ES", "español (España, alfabetización internacional)"], ["fr-FR", "français (France)"],
        ["id-ID", "Indonesian (Indonesia)"], ["it-IT", "italiano (Italia)"], ["ja-JP", "日本語 (日本)"],
        ["ko-KR", "한국어(대한민국)"], ["pl-PL", "polski (Polska)"], ["pt-BR", "português (Brasil)"],
        ["ru-RU", "русский (Россия)"], ["th-TH", "ไทย (ไทย)"], ["tr-TR", "Türkçe (Türkiye)"],
        ["vi-VN", "Tiếng Việt (Việt Nam)"], ["zh-TW", "中文(台灣)"]
    ]
    readonly property var localeNames: locales.map(function(entry) { return entry[1] })

    function fLocaleIndex(locale) {
        for (var i = 0; i < locales.length; ++i)
            if (locales[i][0] === locale)
                return i
        return 0
    }

    function fInit() {
        languageCombo.currentIndex = fLocaleIndex(page.fGetString("wyr.locale"))
        discordToggle.checked = page.fGetBool("wyr.enable_discord_integration")
        desktopShortcutsCheck.checked = page.fGetBool("wyr.create_desktop_shortcuts")
        escFullscreenCheck.checked = page.fGetBool("wyr.enable_esc_fullscreen")
        escCursorCheck.checked = page.fGetBool("wyr.enable_esc_mousecursor")
        mediaFolderText.text = fEdited("wyr.media_folder") ? fGetString("wyr.media_folder") : plrBackend.getMediaFolder()
        windowsFoldersToggle.checked = fEdited("wyr.shared_folders")
                ? fGetList("wyr.shared_folders") === plrBackend.sharedFoldersValue(true)
                : plrBackend.canAccessWindowsFolder()
    }

    function fOnQmlLoaded() { fLoadWith(fInit) }
    function fDiscardChanges() { fDiscardWith(fInit) }
    function fReloadComboboxes() {
        var loaded = pCompLoaded
        pCompLoaded = false
        languageCombo.currentIndex = fLocaleIndex(page.fGetString("wyr.locale"))
        pCompLoaded = loaded
    }

    // The guest's answer to a language change, which the player stored (or, stored false, the
    // file did not take: err is the commit's code). The other preferences saved with it follow
    // the language: committed once it is stored, dropped with it.
    function fPreferenceSettingChangedClbk(status, stored, err) {
        if (Number(status) !== 0) {
            fForgetEdits()
            fLoadWith(fInit)
            fToast(qsTr("Failed to change language"))
        } else if (stored === false) {
            fForgetEdits()
            fLoadWith(fInit)
            fTellNotSaved(err)
        } else if (fCommitOrTell()) {
            fLoadWith(fInit)
            fToast(qsTr("Changes saved"))
        }
    }

    function fStageBool(key, value) {
        if (!pCompLoaded)
            return
        page.fSetBool(key, value)
        fUpdateEnableSave()
    }

    function fFolderChosen(url) {
        var path = uiBackend.localFilePath(url)
        if (path === "" || !plrBackend.isDirWritable(path)) {
            fToast(qsTr("Tallowmers does not have the required permissions to store in the folder you have selected"))
            return
        }
        page.fSetString("wyr.media_folder", path)
        mediaFolderText.text = path
        fUpdateEnableSave()
    }

    onSaveClicked: {
        if (page.fEdited("wyr.locale")) {
            // The request carries the language; the player stores it once the guest took it.
            var locale = page.fGetString("wyr.locale")
            fForgetEdit("wyr.locale")
            plrBackend.setPlayerLocale(locale)
        } else if (page.fEdited("wyr.enable_discord_integration")) {
            fCommitApplyWith(fInit, function() { plrBackend.discordSettingToggle() })
        } else if (page.fEdited("wyr.shared_folders")) {
            fRestartPrompt("", null, false)
        } else {
            fCommitWith(fInit)
        }
    }

    PlrSettingsSection {
        pTitle: qsTr("Language")
        UiComboBox {
            id: languageCombo
            objectName: "languageCombo"
            Layout.preferredWidth: 360
            model: page.localeNames
            onActivated: {
                if (!page.pCompLoaded)
                    return
                page.fSetString("wyr.locale", page.locales[currentIndex][0])
                page.fUpdateEnableSave()
            }
        }
    }

    PlrSettingsSection {
        pTitle: qsTr("General")
        UiToggleButton {
            Layout.fillWidth: true
            id: discordToggle
            objectName: "discordToggle"
            text: qsTr("Allow Tallowmers to connect with Discord")
            onToggled: page.fStageBool("wyr.enable_discord_integration", checked)
        }
        UiCheckBox {
            Layout.fillWidth: true
            id: desktopShortcutsCheck
            objectName: "desktopShortcutsCheck"
            text: qsTr("Create desktop shortcuts for apps after install")
            onToggled: page.fStageBool("wyr.create_desktop_shortcuts", checked)
        }
    }

    PlrSettingsSection {
        pTitle: qsTr("ESC key behavior")
        pHelpArticle: "ESC_Behavior_Help"
        UiCheckBox {
            Layout.fillWidth: true
            id: escFullscreenCheck
            objectName: "escFullscreenCheck"
            text: qsTr("Exit fullscreen")
            onToggled: page.fStageBool("wyr.enable_esc_fullscreen", checked)
        }
        UiCheckBox {
            Layout.fillWidth: true
            id: escCursorCheck
            objectName: "escCursorCheck"
            text: qsTr("Unlock mouse cursor")
            onToggled: page.fStageBool("wyr.enable_esc_mousecursor", checked)
        }
    }

    PlrSettingsSection {
        pTitle: qsTr("Media folder")
        RowLayout {
            Layout.fillWidth: true
            spacing: 12
            UiText {
                id: mediaFolderText
                objectName: "mediaFolderText"
                Layout.fillWidth: true
                color: UiTheme.colors.primary20
            }
            UiButton {
                objectName: "changePathButton"
                text: qsTr("Change path")
                pSize: UiTheme.buttons.sizes.small
                pColor: UiTheme.buttons.colors.tertiary
                onClicked: {
                    folderDialog.folder = uiBackend.localFileUrl(mediaFolderText.text)
                    folderDialog.open()
                }
            }
        }
        UiToggleButton {
            Layout.fillWidth: true
            id: windowsFoldersToggle
            objectName: "windowsFoldersToggle"
            text: qsTr("Enable Tallowmers to access Windows Pictures and Documents folders")
            onToggled: {
                if (!page.pCompLoaded)
                    return
                page.fSetList("wyr.shared_folders", plrBackend.sharedFoldersValue(checked))
                page.fUpdateEnableSave()
            }
        }
    }

    UiFolderDialog {
        id: folderDialog
        title: qsTr("Media folder")
        onAccepted: page.fFolderChosen(folder)
    }
}
