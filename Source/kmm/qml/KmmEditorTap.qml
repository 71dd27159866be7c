// The Tap control in the editor: a disc with one key box.
import QtQuick 2.15

KmmEditorItemBase {
    id: root
    pType: "Tap"
}
