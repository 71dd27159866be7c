// The MOBA D-pad's hero dummy point.
import QtQuick 2.15

KmmEditorMarker {
    pXProp: "originX"
    pYProp: "originY"
    pLabel: qsTranslate("KmmEditor", "Hero")
    pAsset: "EditorMobaHero"
}
