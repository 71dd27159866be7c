// A sub-marker of a control's secondary point (look-around eye, fire, hero, cancel): a round
// image with an optional key box; its settings button opens the parent's settings window.
import QtQuick 2.15

KmmEditorItemBase {
    id: marker
    property string pLabel: ""
    property string pAsset: ""
    property string pMarkerKeyProp: ""
    pIsSubMarker: true
    pFixedWidth: 36
    pFixedHeight: 36

    KmmEditorShape { asset: marker.pAsset }
    Text {
        anchors.centerIn: parent
        visible: marker.pMarkerKeyProp === "" && marker.pAsset === ""
        text: marker.pLabel
        color: "white"
        font: UiTheme.fonts.bodySmallest
    }
    KmmEditorTextEditBox {
        anchors.centerIn: parent
        visible: marker.pMarkerKeyProp !== ""
        pKeyProp: marker.pMarkerKeyProp === "" ? "key" : marker.pMarkerKeyProp
        pControl: marker.pMarkerKeyProp === "" ? null : marker.pKmmControl
        pGamepadTab: marker.pGamepadTab
        onBoxFocused: marker.fBoxFocused()
    }
}
