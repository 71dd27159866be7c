// Four key boxes at the edges of an item (up, down, left, right), for the controls that move in
// four directions.
import QtQuick 2.15

Item {
    id: boxes
    property QtObject pControl: null
    property bool pGamepadTab: false
    property var pProps: ["keyUp", "keyDown", "keyLeft", "keyRight"]
    // Distance of the boxes from the edges, a fraction of the size.
    property real pInset: 0.25
    signal boxFocused()

    anchors.fill: parent
    KmmEditorTextEditBox {
        x: (boxes.width - width) / 2; y: boxes.height * boxes.pInset - height / 2
        pControl: boxes.pControl; pKeyProp: boxes.pProps[0]; pGamepadTab: boxes.pGamepadTab
        onBoxFocused: boxes.boxFocused()
    }
    KmmEditorTextEditBox {
        x: (boxes.width - width) / 2; y: boxes.height * (1 - boxes.pInset) - height / 2
        pControl: boxes.pControl; pKeyProp: boxes.pProps[1]; pGamepadTab: boxes.pGamepadTab
        onBoxFocused: boxes.boxFocused()
    }
    KmmEditorTextEditBox {
        x: boxes.width * boxes.pInset - width / 2; y: (boxes.height - height) / 2
        pControl: boxes.pControl; pKeyProp: boxes.pProps[2]; pGamepadTab: boxes.pGamepadTab
        onBoxFocused: boxes.boxFocused()
    }
    KmmEditorTextEditBox {
        x: boxes.width * (1 - boxes.pInset) - width / 2; y: (boxes.height - height) / 2
        pControl: boxes.pControl; pKeyProp: boxes.pProps[3]; pGamepadTab: boxes.pGamepadTab
        onBoxFocused: boxes.boxFocused()
    }
}
