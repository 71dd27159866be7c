// The feedback question on close for an app that asks for it: share feedback, or just close.
import QtQuick 2.15
import DialogButtonModelList 1.0
import DialogButtonModel 1.0

UiMessageDialog {
    id: feedbackDialog
    property string pPackage: ""
    property string pDisplayName: ""
    pDialogType: 3
    pButtonsList: DialogButtonModelList {
        pButtons: [
            DialogButtonModel {
                pText: qsTranslate("PlrTopbar", "Share feedback")
                pSize: UiTheme.buttons.sizes.medium
                pColor: UiTheme.buttons.colors.accent
                onClicked: {
                    feedbackDialog.close()
                    plrBackend.openAppSurvey(feedbackDialog.pPackage)
                    plrBackend.onCloseClicked()
                }
            },
            DialogButtonModel {
                pText: qsTranslate("PlrTopbar", "Close %1").arg(feedbackDialog.pDisplayName)
                pSize: UiTheme.buttons.sizes.medium
                pColor: UiTheme.buttons.colors.secondary
                onClicked: {
                    feedbackDialog.close()
                    plrBackend.onCloseClicked()
                }
            }
        ]
    }
}
