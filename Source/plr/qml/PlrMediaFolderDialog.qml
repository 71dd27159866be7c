// Asked on the first screenshot while no media folder is set: keep the current folder (shown
// as the notice, which "Use current" means whatever was refused meanwhile) or choose another one,
// which must be writable.
import QtQuick 2.15
import DialogButtonModelList 1.0
import DialogButtonModel 1.0
import PlrMediaFolderChoice 1.0
import UiFolderDialog 1.0

UiMessageDialog {
    id: mediaDialog
    objectName: "mediaFolderDialog"
    pDialogType: 1
    title: qsTranslate("PlrSidebar", "Open media folder")
    pDescription: qsTr("Your media will be automatically saved in the Android Gallery and in the folder below. You may choose a custom folder.")
    pNotice: plrBackend.getMediaFolder()

    // The chooser's answer: a writable folder the settings file takes is kept (and the screenshot
    // made there); another one leaves the prompt open with the reason in the description's place
    // (the prompt keeps the size it opened with), the stored folder in use and still shown.
    function fFolderChosen(folderUrl) {
        var err = choice.useFolder(folderUrl)
        if (err === 0) {
            close()
            return
        }
        pSubtitle = err < 0 ? qsTranslate("PlrPreferencesSetting",
                                          "Tallowmers does not have the required permissions to store in the folder you have selected")
                            : uiBackend.confNotSavedText(err)
        pDescription = ""
    }

    function fChooseCustom() {
        folderDialog.folder = choice.picturesFolder()
        folderDialog.open()
    }

    PlrMediaFolderChoice {
        id: choice
    }

    UiFolderDialog {
        id: folderDialog
        title: qsTranslate("PlrSidebar", "Open media folder")
        onAccepted: mediaDialog.fFolderChosen(folder)
    }

    pButtonsList: DialogButtonModelList {
        pButtons: [
            DialogButtonModel {
                pText: qsTr("Choose custom")
                pSize: UiTheme.buttons.sizes.medium
                pColor: UiTheme.buttons.colors.accent
                onClicked: mediaDialog.fChooseCustom()
            },
            DialogButtonModel {
                pText: qsTr("Use current")
                pSize: UiTheme.buttons.sizes.medium
                pColor: UiTheme.buttons.colors.secondary
                onClicked: {
                    plrBackend.takeScreenshot("")
                    mediaDialog.close()
                }
            }
        ]
    }
}
