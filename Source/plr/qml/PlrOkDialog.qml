// A message dialog of the player window with one accent button that closes it.
import QtQuick 2.15
import DialogButtonModelList 1.0
import DialogButtonModel 1.0

UiMessageDialog {
    id: okDialog
    property string pButtonText: ""
    pButtonsList: DialogButtonModelList {
        pButtons: [
            DialogButtonModel {
                pText: okDialog.pButtonText
                pSize: UiTheme.buttons.sizes.medium
                pColor: UiTheme.buttons.colors.accent
                onClicked: okDialog.close()
            }
        ]
    }
}
