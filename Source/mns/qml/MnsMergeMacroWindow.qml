// The merge window: stored macros picked from a list, grouped, ordered and given loop settings,
// then stored as one merged macro (or, in edit mode, the merged macro's configurations updated).
import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Window 2.15
import DialogButtonModel 1.0
import DialogButtonModelList 1.0
import MergeConfigrationListModel 1.0
import UiToolTipControl 1.0 as Tip

Window {
    id: mergeWindow
    objectName: "mergeMacroWindow"

    // Editing the merged macro of id pMacroId (its configurations in pListModel) instead of making
    // one: the id names it wherever its row goes meanwhile.
    property bool pEditMode: false
    property real pMacroId: 0
    property string pMacroName: ""
    // The merge configuration list model; a new merged macro may leave it to the window.
    property var pListModel: null
    // The names that may be added.
    property var pAllowedNames: []

    readonly property var pModel: pListModel ? pListModel : ownModel
    // The settings of a new merged macro, kept until it is made.
    property var pNewSettings: mnsBackend.pMacroViewModel.getMacroSettings(-1)
    // The name check's result for the name field (0: valid).
    property int pNameCode: 0
    // The row whose options are open, -1 for none.
    property int pOptionsRow: -1
    // Set once Merge, Update or Unify settled the edits: closing then undoes nothing.
    property bool pSettled: false
    readonly property bool pCanMerge: pModel.pCount > 0 && pNameCode === 0
    readonly property var pSpeeds: ["0.5x", "1x", "1.5x", "2x", "2.5x", "3x", "3.5x", "4x", "4.5x", "5x"]
    property var pPrompt: null

    function fMergedName() { return nameField.text.trim() }

    function fValidateName() {
        pNameCode = pEditMode ? 0 : mnsBackend.isMacroNameValid(fMergedName(), -1)
    }

    // The names of a configuration's list of macros to run.
    function fNames(list) {
        var names = []
        if (!list)
            return names
        for (var i = 0; i < list.rowCount(); ++i)
            names.push(list.data(list.index(i, 0)))
        return names
    }

    function fMerge() {
        if (!pCanMerge)
            return
        if (pEditMode)
            mnsBackend.updateMergeConfigrations(pMacroId, pModel)
        else
            mnsBackend.createMergeMacro(fMergedName(), pModel, pNewSettings)
        pSettled = true
        close()
    }

    function fOpenSettings() {
        var component = Qt.createComponent("MnsMacroSettingsWindow.qml")
        var settings = pEditMode ? mnsBackend.pMacroViewModel.macroSettingsOf(pMacroId) : pNewSettings
        // A child of this window: kept while open, and gone with it.
        var window = component.createObject(mergeWindow, {
            "pSettings": mnsBackend.pMacroViewModel.copyMacroSettings(settings),
            "pMacroName": pEditMode ? pMacroName : fMergedName(),
            "pStored": pEditMode,
            "transientParent": mergeWindow
        })
        if (!window) {
            console.warn("MnsMergeMacroWindow: no settings window:", component.errorString())
            return null
        }
        window.settingsSaved.connect(function(saved) {
            if (mergeWindow.pEditMode)
                mnsBackend.onMacroSettingsSave(saved)
            else
                mergeWindow.pNewSettings = saved
        })
        window.show()
        return window
    }

    function fAskUnify() {
        if (pPrompt)
            pPrompt.close()
        pPrompt = unifyPrompt.createObject(mergeWindow, { "transientParent": mergeWindow })
        var prompt = pPrompt
        prompt.closed.connect(function() { if (mergeWindow.pPrompt === prompt) mergeWindow.pPrompt = null })
        prompt.show()
        return prompt
    }

    function fUnify() {
        mnsBackend.onMacroUnify(pMacroName, false)
        pSettled = true
        close()
    }

    title: pEditMode ? qsTranslate("QObject", "Edit merged macro") : qsTranslate("QObject", "Merge macros")
    flags: Qt.Dialog | Qt.FramelessWindowHint
    modality: Qt.ApplicationModal
    color: UiTheme.windowGround
    width: 760 + 2 * shadow.shadowThickness
    height: 540 + 2 * shadow.shadowThickness

    Component.onCompleted: fValidateName()
    onClosing: {
        if (pPrompt)
            pPrompt.close()
        if (pEditMode && !pSettled)
            mnsBackend.resetMergeConfigrations(pMacroId)
        mergeWindow.destroy()
    }

    MergeConfigrationListModel {
        id: ownModel
    }

    // A whole number field that writes through committed() only when its text is in range and
    // only when editing ends.
    component NumberField: UiTextField {
        id: field
        property int pValue: 0
        property int pMin: 0
        property int pMax: 99999
        property string pError: qsTranslate("QObject", "Enter a valid integer")
        readonly property bool pValid: /^[0-9]+$/.test(text.trim()) && Number(text.trim()) >= pMin
                                       && Number(text.trim()) <= pMax
        signal committed(int value)

        width: 72
        pSize: UiTheme.textFields.sizes.small
        text: String(pValue)
        pInputValidationState: pValid ? UiTextField.Valid : UiTextField.Error
        pOpenErrorTemplate: !pValid && activeFocus
        pErrorTemplateContent: pError
        onEditingFinished: {
            if (pValid && Number(text.trim()) !== pValue)
                committed(Number(text.trim()))
        }
    }

    component FieldLabel: Text {
        font: UiTheme.fonts.bodySmall
        color: UiTheme.colors.primary20
        verticalAlignment: Text.AlignVCenter
    }

    UiShadowContainer {
        id: shadow
        anchors.fill: parent

        Rectangle {
            id: frame
            width: shadow.contentItem.width
            height: shadow.contentItem.height
            color: UiTheme.colors.primary80
            border.color: UiTheme.colors.primary60

            MnsWindowHeader {
                id: header
                x: 1
                y: 1
                width: parent.width - 2
                pTitle: mergeWindow.title
                pHelpArticle: "MergeMacro_Help"
                pNamePrefix: "merge"
                onCloseClicked: mergeWindow.close()
            }

            // The stored macros that may be added.
            Rectangle {
                id: existing
                x: 1
                anchors.top: header.bottom
                anchors.bottom: footer.top
                width: 220
                color: UiTheme.colors.primary90

                UiText {
                    id: existingTitle
                    x: 16
                    y: 16
                    text: qsTranslate("QObject", "Existing macros")
                    font: UiTheme.fonts.titleSmall
                }
                ListView {
                    id: allowedList
                    objectName: "mergeAllowedList"
                    x: 8
                    anchors.top: existingTitle.bottom
                    anchors.topMargin: 8
                    anchors.bottom: parent.bottom
                    width: parent.width - 16
                    clip: true
                    model: mergeWindow.pAllowedNames
                    ScrollBar.vertical: UiScrollBar {}
                    delegate: Rectangle {
                        objectName: "mergeAdd_" + modelData
                        width: allowedList.width
                        height: 32
                        radius: 2
                        color: addArea.containsMouse ? UiTheme.colors.primary70 : "transparent"
                        UiText {
                            x: 8
                            width: parent.width - 40
                            anchors.verticalCenter: parent.verticalCenter
                            text: modelData
                            font: UiTheme.fonts.bodyMedium
                        }
                        Text {
                            anchors.right: parent.right
                            anchors.rightMargin: 12
                            anchors.verticalCenter: parent.verticalCenter
                            text: "+"
                            font: UiTheme.fonts.titleLarge
                            color: UiTheme.colors.accentNormal
                        }
                        MouseArea {
                            id: addArea
                            anchors.fill: parent
                            hoverEnabled: true
                            cursorShape: Qt.PointingHandCursor
                            onClicked: mergeWindow.pModel.addMergeConfigration(modelData)
                        }
                    }
                }
            }

            Item {
                id: content
                anchors.left: existing.right
                anchors.leftMargin: 16
                anchors.right: parent.right
                anchors.rightMargin: 16
                anchors.top: header.bottom
                anchors.topMargin: 16
                anchors.bottom: footer.top

                // How to merge, while the list is empty.
                Column {
                    objectName: "mergeHowTo"
                    visible: mergeWindow.pModel.pCount === 0
                    width: parent.width
                    spacing: 12
                    UiText {
                        text: qsTranslate("QObject", "How to merge macros?")
                        font: UiTheme.fonts.titleMedium
                    }
                    Repeater {
                        model: [qsTranslate("QObject", "Click + to add macros from the list on the left."),
                            qsTranslate("QObject", "Reorder macros by dragging them in the desired order."),
                            qsTranslate("QObject", "Give the merged macro a name and click merge.")]
                        Row {
                            spacing: 8
                            Text {
                                text: (index + 1) + "."
                                font: UiTheme.fonts.bodyMedium
                                color: UiTheme.colors.accentNormal
                            }
                            Text {
                                width: content.width - 24
                                text: modelData
                                wrapMode: Text.Wrap
                                font: UiTheme.fonts.bodyMedium
                                color: UiTheme.colors.primary20
                            }
                        }
                    }
                }

                UiText {
                    id: listTitle
                    visible: mergeWindow.pModel.pCount > 0
                    text: qsTranslate("QObject", "Macros to merge")
                    font: UiTheme.fonts.titleSmall
                }
                Flickable {
                    id: configList
                    objectName: "mergeConfigList"
                    visible: mergeWindow.pModel.pCount > 0
                    anchors.top: listTitle.bottom
                    anchors.topMargin: 8
                    anchors.bottom: parent.bottom
                    anchors.bottomMargin: 8
                    width: parent.width
                    contentHeight: configRows.height
                    clip: true
                    boundsBehavior: Flickable.StopAtBounds
                    ScrollBar.vertical: UiScrollBar {}

                    Column {
                        id: configRows
                        width: parent.width - 12
                        spacing: 6
                        Repeater {
                            model: mergeWindow.pModel
                            delegate: configDelegate
                        }
                    }
                }
            }

            // The name, the settings and the buttons that settle the window.
            Item {
                id: footer
                x: 1
                anchors.bottom: parent.bottom
                anchors.bottomMargin: 1
                width: parent.width - 2
                height: 96

                Rectangle {
                    width: parent.width
                    height: 1
                    color: UiTheme.colors.primary60
                }
                Column {
                    x: 24
                    y: 12
                    spacing: 4
                    FieldLabel {
                        text: qsTranslate("QObject", "Name of merged macro")
                    }
                    UiTextField {
                        id: nameField
                        objectName: "mergeNameField"
                        width: 300
                        text: mergeWindow.pMacroName
                        enabled: !mergeWindow.pEditMode
                        maximumLength: 200
                        pInputValidationState: mergeWindow.pNameCode === 0 ? UiTextField.Valid : UiTextField.Error
                        onTextChanged: mergeWindow.fValidateName()
                    }
                    MnsNameErrorText {
                        objectName: "mergeNameError"
                        width: 300
                        pCode: mergeWindow.pNameCode
                    }
                }
                Row {
                    anchors.right: parent.right
                    anchors.rightMargin: 24
                    y: 32
                    spacing: 12
                    UiButton {
                        objectName: "mergeSettingsButton"
                        text: qsTranslate("QObject", "Settings")
                        pColor: UiTheme.buttons.colors.tertiary
                        onClicked: mergeWindow.fOpenSettings()
                    }
                    UiButton {
                        objectName: "mergeUnifyButton"
                        visible: mergeWindow.pEditMode
                        text: qsTranslate("QObject", "Unify")
                        pColor: UiTheme.buttons.colors.tertiary
                        onClicked: mergeWindow.fAskUnify()
                    }
                    UiButton {
                        objectName: "mergeButton"
                        text: mergeWindow.pEditMode ? qsTranslate("QObject", "Update") : qsTranslate("QObject", "Merge")
                        enabled: mergeWindow.pCanMerge
                        onClicked: mergeWindow.fMerge()
                    }
                }
            }
        }
    }

    Component {
        id: configDelegate

        Rectangle {
            id: row
            objectName: "mergeRow_" + index
            // The row's roles; inside the combo box "model" names the box's own list.
            readonly property var pRoles: model
            readonly property var pNames: mergeWindow.fNames(model.macrosToRun)
            readonly property bool pOptionsOpen: mergeWindow.pOptionsRow === index
            readonly property bool pLast: index === mergeWindow.pModel.pCount - 1
            readonly property int pIndex: index

            width: configRows.width
            height: rowHeader.height + (pOptionsOpen ? options.height : 0)
            radius: 4
            color: UiTheme.colors.primary70
            border.color: pOptionsOpen ? UiTheme.colors.primary40 : "transparent"

            Item {
                id: rowHeader
                width: parent.width
                height: Math.max(40, names.height + 16)

                // The handle: dragging it moves the row.
                Text {
                    id: handle
                    objectName: "mergeHandle_" + index
                    x: 8
                    anchors.verticalCenter: parent.verticalCenter
                    text: "\u2261"
                    font.pixelSize: 20
                    color: UiTheme.colors.primary20
                    Tip.UiToolTip.text: qsTranslate("QObject", "Drag to sort")
                    MouseArea {
                        anchors.fill: parent
                        anchors.margins: -4
                        hoverEnabled: true
                        preventStealing: true
                        cursorShape: Qt.SizeAllCursor
                        onContainsMouseChanged: handle.Tip.UiToolTip.visible = containsMouse && !pressed
                        onPressed: handle.Tip.UiToolTip.visible = false
                        onPositionChanged: {
                            if (!pressed)
                                return
                            var point = mapToItem(configRows, mouse.x, mouse.y)
                            var over = configRows.childAt(configRows.width / 2, point.y)
                            var target = over && over.pIndex !== undefined ? over.pIndex : -1
                            if (target < 0 || target === index)
                                return
                            mergeWindow.pModel.moveMergeConfigration(index, target)
                            // Rows in their new places at once, so the next move reads them right.
                            configRows.forceLayout()
                        }
                    }
                }
                Flow {
                    id: names
                    anchors.left: handle.right
                    anchors.leftMargin: 10
                    anchors.right: rowButtons.left
                    anchors.rightMargin: 10
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: 6
                    Repeater {
                        model: row.pNames
                        Rectangle {
                            width: Math.min(nameText.implicitWidth + 16, names.width)
                            height: 24
                            radius: 12
                            color: UiTheme.colors.primary50
                            UiText {
                                id: nameText
                                x: 8
                                width: parent.width - 16
                                anchors.verticalCenter: parent.verticalCenter
                                text: modelData
                                font: UiTheme.fonts.bodySmall
                            }
                        }
                    }
                }
                Row {
                    id: rowButtons
                    anchors.right: parent.right
                    anchors.rightMargin: 8
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: 6
                    UiButton {
                        objectName: "mergeGroup_" + index
                        visible: index > 0
                        pSize: UiTheme.buttons.sizes.small
                        pColor: UiTheme.buttons.colors.tertiary
                        text: qsTranslate("QObject", "Group")
                        onClicked: {
                            mergeWindow.pOptionsRow = -1
                            mergeWindow.pModel.bindMergeConfigrations(index)
                        }
                    }
                    UiButton {
                        objectName: "mergeUngroup_" + index
                        visible: row.pNames.length > 1
                        pSize: UiTheme.buttons.sizes.small
                        pColor: UiTheme.buttons.colors.tertiary
                        text: qsTranslate("QObject", "Ungroup")
                        onClicked: {
                            mergeWindow.pOptionsRow = -1
                            mergeWindow.pModel.unbindMergeConfigrations(index)
                        }
                    }
                    UiButton {
                        objectName: "mergeOptions_" + index
                        pSize: UiTheme.buttons.sizes.small
                        pColor: UiTheme.buttons.colors.tertiary
                        text: qsTranslate("QObject", "Options")
                        onClicked: mergeWindow.pOptionsRow = row.pOptionsOpen ? -1 : index
                    }
                    UiButton {
                        objectName: "mergeRemove_" + index
                        pSize: UiTheme.buttons.sizes.small
                        pColor: UiTheme.buttons.colors.danger
                        text: qsTranslate("QObject", "Remove")
                        onClicked: {
                            mergeWindow.pOptionsRow = -1
                            mergeWindow.pModel.removeMergeConfigration(index)
                        }
                    }
                }
            }

            // The row's loop settings.
            Column {
                id: options
                objectName: "mergeOptionsPanel_" + index
                visible: row.pOptionsOpen
                anchors.top: rowHeader.bottom
                x: 36
                spacing: 8
                bottomPadding: 12

                FieldLabel {
                    text: qsTranslate("QObject", "Loop")
                    font: UiTheme.fonts.titleSmallest
                    color: UiTheme.colors.primary10
                }
                Grid {
                    columns: 2
                    columnSpacing: 12
                    rowSpacing: 8
                    verticalItemAlignment: Grid.AlignVCenter

                    FieldLabel {
                        text: qsTranslate("QObject", "Count")
                    }
                    NumberField {
                        objectName: "mergeCount_" + index
                        pValue: row.pRoles.loopIterations
                        pMin: 1
                        pError: qsTranslate("QObject", "Enter a valid integer greater than 0")
                        onCommitted: row.pRoles.loopIterations = value
                    }
                    FieldLabel {
                        text: qsTranslate("QObject", "Interval(sec)")
                    }
                    NumberField {
                        objectName: "mergeInterval_" + index
                        pValue: row.pRoles.loopInterval
                        onCommitted: row.pRoles.loopInterval = value
                    }
                    FieldLabel {
                        text: qsTranslate("QObject", "Execution Speed")
                    }
                    UiComboBox {
                        objectName: "mergeSpeed_" + index
                        width: 96
                        pSize: UiTheme.comboBoxes.sizes.small
                        model: mergeWindow.pSpeeds
                        // The list stays inside the window (above the box on the lower rows).
                        popup.margins: 8
                        currentIndex: Math.max(0, Math.min(mergeWindow.pSpeeds.length - 1,
                                                           Math.round((row.pRoles.acceleration - 0.5) * 2)))
                        onActivated: row.pRoles.acceleration = index / 2 + 0.5
                    }
                    FieldLabel {
                        visible: !row.pLast
                        text: qsTranslate("QObject", "Delay next script by(sec)")
                    }
                    NumberField {
                        objectName: "mergeDelay_" + index
                        visible: !row.pLast
                        pValue: row.pRoles.delayNextScript
                        onCommitted: row.pRoles.delayNextScript = value
                    }
                }
            }
        }
    }

    Component {
        id: unifyPrompt
        UiMessageDialog {
            id: prompt
            objectName: "mergeUnifyPrompt"
            pDialogType: 0
            title: qsTranslate("QObject", "Unify %1").arg(mergeWindow.pMacroName)
            pDescription: qsTranslate("QObject", "You will not be able to configure settings for a unified macro")
            pButtonsList: DialogButtonModelList {
                pButtons: [
                    DialogButtonModel {
                        pText: qsTranslate("QObject", "Unify")
                        pSize: UiTheme.buttons.sizes.medium
                        pColor: UiTheme.buttons.colors.accent
                        onClicked: {
                            prompt.close()
                            mergeWindow.fUnify()
                        }
                    },
                    DialogButtonModel {
                        pText: qsTranslate("QObject", "Cancel")
                        pSize: UiTheme.buttons.sizes.medium
                        pColor: UiTheme.buttons.colors.secondary
                        onClicked: prompt.close()
                    }
                ]
            }
        }
    }
}
