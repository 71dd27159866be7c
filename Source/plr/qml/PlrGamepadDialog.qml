// The notice that a gamepad is connected, with a help link and "Do not show again".
import QtQuick 2.15
import DialogButtonModelList 1.0
import DialogButtonModel 1.0

UiMessageDialog {
    id: gamepadDialog
    pDialogType: 3
    pDialogImageSource: "qrc:/qrcAssets/GamepadLarge.svg"
    title: qsTranslate("plr", "Gamepad detected")
    pDescription: qsTranslate("plr", "You can play your favorite games using gamepad on Tallowmers.")
    pHyperlink: qsTranslate("plr", "Learn more")
    pCheckBoxText: qsTranslate("plr", "Do not show again")
    onHyperlinkClicked: uiBackend.openHelpArticle("gamepad_detection")
    // The box shows what the file holds: a tick the file did not take goes again.
    onCheckBoxClicked: {
        var key = "wyr.show_gamepad_detection_message"
        var edits = {}
        edits[key] = !checked
        if (!transientParent.fStoreOrTell(edits))
            pCheckBoxState = !uiBackend.confGetBool(key)
    }
    pButtonsList: DialogButtonModelList {
        pButtons: [
            DialogButtonModel {
                pText: qsTranslate("plr", "Okay")
                pSize: UiTheme.buttons.sizes.medium
                pColor: UiTheme.buttons.colors.accent
                onClicked: gamepadDialog.close()
            }
        ]
    }
}
