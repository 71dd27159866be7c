// One row of the macro manager's list: the name (renamed in place), the creation time, the
// Alt + Shift shortcut field and the row's actions.
import QtQuick 2.15
import QtQuick.Controls 2.15

// A row whose macro went stays until the list lays itself out again (not while the manager is
// closed) or its deletion, and its roles read undefined meanwhile; a language change evaluates
// its texts again: its bindings fall back to empty.
Rectangle {
    id: row
    objectName: "macroRow_" + model.name

    property var pManager: null
    property var pColumns: [220, 150, 210, 280]
    // The rename button's room at the name column's right edge.
    readonly property real pRenameRoom: renameButton.width + 8
    readonly property bool pRunning: pManager !== null && pManager.pRunningMacroName !== ""
                                     && mnsBackend.isSameMacroName(pManager.pRunningMacroName, String(model.name))
    readonly property bool pAnyRunning: pManager !== null && pManager.pIsMacroRunning
    property bool pRenaming: false

    function fStartRename() {
        nameField.text = model.name
        pRenaming = true
        nameField.forceActiveFocus()
        nameField.selectAll()
    }

    function fFinishRename() {
        if (!pRenaming)
            return
        pRenaming = false
        // The new name, or the old one when the rename was refused.
        model.name = pManager.fRename(index, model.name, nameField.text)
    }

    height: 44
    color: hover.containsMouse ? UiTheme.colors.primary70 : UiTheme.colors.primary90

    MouseArea {
        id: hover
        anchors.fill: parent
        hoverEnabled: true
        acceptedButtons: Qt.NoButton
        onContainsMouseChanged: if (containsMouse && model.isNew) model.isNew = false
    }

    Row {
        anchors.fill: parent
        Item {
            width: row.pColumns[0]
            height: row.height
            Rectangle {
                objectName: "macroNewMarker"
                x: 4
                anchors.verticalCenter: parent.verticalCenter
                width: 6
                height: 6
                radius: 3
                color: UiTheme.colors.accentNormal
                visible: model.isNew === true
            }
            UiText {
                objectName: "macroName"
                x: 14
                width: parent.width - x - row.pRenameRoom
                anchors.verticalCenter: parent.verticalCenter
                visible: !row.pRenaming
                text: model.name || ""
            }
            UiTextField {
                id: nameField
                objectName: "macroNameField"
                x: 8
                width: parent.width - x - row.pRenameRoom
                anchors.verticalCenter: parent.verticalCenter
                pSize: UiTheme.textFields.sizes.small
                visible: row.pRenaming
                onEditingFinished: row.fFinishRename()
                Keys.onEscapePressed: {
                    row.pRenaming = false
                    nameField.focus = false
                }
            }
            UiButton {
                id: renameButton
                objectName: "macroRenameButton"
                anchors.right: parent.right
                anchors.rightMargin: 4
                anchors.verticalCenter: parent.verticalCenter
                pSize: UiTheme.buttons.sizes.small
                pColor: UiTheme.buttons.colors.transparent
                visible: !row.pAnyRunning
                text: row.pRenaming ? qsTranslate("QObject", "Save") : qsTranslate("QObject", "Rename")
                onClicked: row.pRenaming ? row.fFinishRename() : row.fStartRename()
            }
        }
        UiText {
            objectName: "macroCreationTime"
            width: row.pColumns[1]
            anchors.verticalCenter: parent.verticalCenter
            leftPadding: 8
            text: model.creationTime || ""
            font: UiTheme.fonts.bodyMedium
            color: UiTheme.colors.primary20
        }
        Item {
            width: row.pColumns[2]
            height: row.height
            UiText {
                id: shortcutLabel
                x: 8
                anchors.verticalCenter: parent.verticalCenter
                text: "Alt + Shift +"
                font: UiTheme.fonts.bodyMedium
            }
            MnsShortcutField {
                objectName: "macroShortcutField"
                anchors.left: shortcutLabel.right
                anchors.leftMargin: 6
                anchors.verticalCenter: parent.verticalCenter
                width: parent.width - shortcutLabel.width - 24
                enabled: !row.pAnyRunning
                pRow: index
                pShortcut: model.shortcut || ""
                // The row takes the shortcut once the index holds it.
                onShortcutChosen: mnsBackend.updateMacroShortcut(index, shortcut)
            }
        }
        MnsMacroRowActions {
            width: row.pColumns[3]
            height: row.height
            pRunning: row.pRunning
            pMerged: model.isMergeMacro === true
            pPlayOnStart: model.isPlayOnStart === true
            onPlayClicked: row.pManager.fPlay(model.name, model.loopType, model.loopNumber, model.loopTime)
            onSettingsClicked: model.isMergeMacro ? row.pManager.fOpenMergeSettings(index, model.name)
                                                  : row.pManager.fOpenSettings(index, model.name)
            onDeleteClicked: row.pManager.fDelete(model.name, model.isDependentMacro === true)
            onStopClicked: row.pManager.stopMacro()
        }
    }
}
