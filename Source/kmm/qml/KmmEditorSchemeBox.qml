// The editor's scheme box: the selected scheme, and a list of every scheme with rename, copy
// and delete (not for built-in names) ending with "Create new profile".
import QtQuick 2.15
import QtQuick.Controls 2.15
import "KmmEditorUtils.js" as Utils

Column {
    id: box

    property var pEditor: null
    property bool open: false
    property int editingRow: -1

    spacing: 2

    Rectangle {
        width: box.width; height: 32
        radius: 4
        color: UiTheme.colors.primary80
        border.color: UiTheme.colors.primary50
        Text {
            x: 10; anchors.verticalCenter: parent.verticalCenter
            width: parent.width - 36; elide: Text.ElideRight
            text: box.pEditor.schemeIdx >= 0 && box.pEditor.schemeIdx < box.pEditor.schemeModel.length
                  ? box.pEditor.schemeModel[box.pEditor.schemeIdx] : qsTranslate("KmmEditor", "Custom")
            color: UiTheme.colors.primary10; font: UiTheme.fonts.bodyMedium
        }
        Text { anchors.right: parent.right; anchors.rightMargin: 10; anchors.verticalCenter: parent.verticalCenter; text: box.open ? "\u25b2" : "\u25bc"; color: UiTheme.colors.primary10; font.pixelSize: 10 }
        MouseArea { anchors.fill: parent; onClicked: box.open = !box.open }
    }
    Rectangle {
        visible: box.open
        width: box.width
        height: rows.implicitHeight + 4
        color: UiTheme.colors.primary80
        border.color: UiTheme.colors.primary50
        Column {
            id: rows
            x: 2; y: 2
            width: parent.width - 4
            Repeater {
                model: box.pEditor.schemeModel
                Rectangle {
                    readonly property bool builtIn: index < box.pEditor.pBuiltinIndex
                    width: rows.width; height: 30
                    color: rowMouse.containsMouse ? UiTheme.colors.primary70 : "transparent"
                    MouseArea {
                        id: rowMouse
                        anchors.fill: parent
                        hoverEnabled: true
                        onClicked: {
                            box.pEditor.schemeIdx = index
                            box.open = false
                            box.pEditor.fSwitchScheme(modelData)
                        }
                    }
                    Text {
                        id: nameText
                        x: 8; anchors.verticalCenter: parent.verticalCenter
                        width: parent.width - 100; elide: Text.ElideRight
                        visible: box.editingRow !== index
                        text: modelData
                        color: UiTheme.colors.primary10; font: UiTheme.fonts.bodyMedium
                        ToolTip.visible: rowMouse.containsMouse && truncated
                        ToolTip.text: modelData
                    }
                    TextField {
                        id: nameField
                        x: 4; anchors.verticalCenter: parent.verticalCenter
                        width: parent.width - 96; height: 26
                        visible: box.editingRow === index
                        onVisibleChanged: if (visible) { text = modelData; selectAll(); forceActiveFocus() }
                        onAccepted: { box.editingRow = -1; box.pEditor.renameScheme(index, text) }
                    }
                    Row {
                        anchors.right: parent.right; anchors.rightMargin: 6; anchors.verticalCenter: parent.verticalCenter
                        spacing: 8
                        RowIcon {
                            glyph: box.editingRow === index ? "\u2714" : "\u270e"
                            tip: box.editingRow === index ? qsTranslate("KmmEditor", "Save") : qsTranslate("KmmEditor", "Edit")
                            visible: !builtIn
                            onClicked: {
                                if (box.editingRow === index) {
                                    box.editingRow = -1
                                    box.pEditor.renameScheme(index, nameField.text)
                                } else {
                                    box.editingRow = index
                                }
                            }
                        }
                        RowIcon {
                            glyph: "\u2398"; tip: qsTranslate("KmmEditor", "Copy")
                            onClicked: { var kmm = Utils.backend(); if (kmm) box.pEditor.takeSchemes(kmm.cloneScheme(modelData)) }
                        }
                        RowIcon {
                            glyph: "\u2716"; tip: qsTranslate("KmmEditor", "Delete")
                            visible: !builtIn
                            onClicked: box.pEditor.askDelete(index)
                        }
                    }
                }
            }
            Rectangle {
                width: rows.width; height: 30
                color: newMouse.containsMouse ? UiTheme.colors.primary70 : "transparent"
                Text { x: 8; anchors.verticalCenter: parent.verticalCenter; text: "+ " + qsTranslate("KmmEditor", "Create new profile"); color: UiTheme.colors.accentNormal; font: UiTheme.fonts.bodyMedium }
                MouseArea {
                    id: newMouse
                    anchors.fill: parent
                    hoverEnabled: true
                    onClicked: {
                        box.open = false
                        var kmm = Utils.backend()
                        if (kmm)
                            box.pEditor.takeSchemes(kmm.cloneScheme(""))
                    }
                }
            }
        }
    }

    component RowIcon: Text {
        property string glyph: ""
        property string tip: ""
        signal clicked()
        text: glyph
        color: UiTheme.colors.primary10
        font.pixelSize: 13
        MouseArea { id: iconMouse; anchors.fill: parent; hoverEnabled: true; onClicked: parent.clicked() }
        ToolTip.visible: iconMouse.containsMouse
        ToolTip.text: tip
    }
}
