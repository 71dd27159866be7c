// The MOBA D-pad's cancel point with its key.
import QtQuick 2.15

KmmEditorMarker {
    pXProp: "cancelX"
    pYProp: "cancelY"
    pFixedWidth: 54
    pFixedHeight: 54
    pLabel: qsTranslate("KmmEditor", "Cancel")
    pAsset: "EditorCancelSkill"
    pMarkerKeyProp: "keyCancel"
}
