// The warning that the guest runs on one processor core without hardware-assisted virtualization.
import QtQuick 2.15
import DialogButtonModelList 1.0
import DialogButtonModel 1.0

UiMessageDialog {
    id: rawModeDialog
    pDialogType: 3
    pDialogImageSource: "qrc:/qrcAssets/ErrorBanner.svg"
    title: qsTranslate("plr", "Critical performance warning")
    pDescription: qsTranslate("plr", "Tallowmers is currently limited to using 1 CPU core since hardware-assisted virtualization is disabled.")
    pButtonsList: DialogButtonModelList {
        pButtons: [
            DialogButtonModel {
                pText: qsTranslate("plr", "View solution")
                pSize: UiTheme.buttons.sizes.medium
                pColor: UiTheme.buttons.colors.accent
                onClicked: {
                    uiBackend.openRawModeHelp()
                    rawModeDialog.close()
                }
            }
        ]
    }
}
