// The question before the player closes: "Close" ends the player, "Cancel" keeps it.
import QtQuick 2.15
import DialogButtonModelList 1.0
import DialogButtonModel 1.0

UiMessageDialog {
    id: closeDialog
    pDialogType: 0
    pButtonsList: DialogButtonModelList {
        pButtons: [
            DialogButtonModel {
                pText: qsTranslate("PlrTopbar", "Close")
                pSize: UiTheme.buttons.sizes.medium
                pColor: UiTheme.buttons.colors.danger
                onClicked: {
                    closeDialog.close()
                    plrBackend.onCloseClicked()
                }
            },
            DialogButtonModel {
                pText: qsTranslate("PlrTopbar", "Cancel")
                pSize: UiTheme.buttons.sizes.medium
                pColor: UiTheme.buttons.colors.secondary
                onClicked: closeDialog.close()
            }
        ]
    }
}
