// The Pan control's look-around point: the eye, with the look-around key.
import QtQuick 2.15

KmmEditorMarker {
    pXProp: "lookAroundX"
    pYProp: "lookAroundY"
    pFixedWidth: 42
    pFixedHeight: 42
    pLabel: qsTranslate("KmmEditor", "Free look")
    pAsset: "EditorFreeLookMouse"
    pMarkerKeyProp: "keyLookAround"
}
