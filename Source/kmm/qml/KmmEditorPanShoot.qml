// The Pan control's fire point.
import QtQuick 2.15

KmmEditorMarker {
    pXProp: "lButtonX"
    pYProp: "lButtonY"
    pLabel: qsTranslate("KmmEditor", "Action")
    pAsset: "MouseLeftClick"
}
