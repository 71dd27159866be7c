// The boot promotion's button on the boot screen: its text, and a click runs the promotion.
import QtQuick 2.15

UiButton {
    objectName: "promotionButton"
    property var pBoot: null
    pSize: UiTheme.buttons.sizes.large
    text: pBoot ? pBoot.pPromotionButtonText : ""
    onClicked: if (pBoot) pBoot.fPromotionClicked()
}
