// The import window: the scanned files whose names are taken (to replace or to import under a
// new name), the files that can be imported as they are, and the files that hold no macro.
import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Window 2.15

Window {
    id: importWindow
    objectName: "macroImportWindow"

    // False once closing: the lists let go of the rows before the backend frees them.
    property bool pOpen: true
    readonly property var pRenameModel: pOpen ? mnsBackend.pRenameImportMacroModel : null
    readonly property var pValidModel: pOpen ? mnsBackend.pValidImportMacroModel : null
    readonly property var pInvalidModel: pOpen ? mnsBackend.pInValidImportMacroModel : null
    property bool pCanImport: false
    property bool pAllChecked: false

    // Checks every row again: a new name may clash with any other row's name.
    function fRevalidate() {
        var canImport = mnsBackend.selectedImportMacroCount() > 0
        var allChecked = renameRows.count + validRows.count > 0
        for (var i = 0; i < renameRows.count; ++i) {
            var row = renameRows.itemAt(i)
            if (!row)
                continue
            var roles = row.pRoles
            row.pCode = roles.isChecked && roles.isRename ? mnsBackend.validateImportMacroName(roles.newName) : 0
            canImport = canImport && row.pCode === 0
            allChecked = allChecked && roles.isChecked
        }
        for (var j = 0; j < validRows.count; ++j) {
            var valid = validRows.itemAt(j)
            allChecked = allChecked && (!valid || valid.pRoles.isChecked)
        }
        pCanImport = canImport
        pAllChecked = allChecked
    }

    function fCheckAll(on) {
        for (var i = 0; i < renameRows.count; ++i)
            if (renameRows.itemAt(i))
                renameRows.itemAt(i).pRoles.isChecked = on
        for (var j = 0; j < validRows.count; ++j)
            if (validRows.itemAt(j))
                validRows.itemAt(j).pRoles.isChecked = on
        fRevalidate()
    }

    function fImport() {
        if (!pCanImport)
            return
        mnsBackend.importMacros()
        close()
    }

    title: qsTranslate("QObject", "Import Macro")
    flags: Qt.Dialog | Qt.FramelessWindowHint
    modality: Qt.ApplicationModal
    color: UiTheme.windowGround
    width: 480 + 2 * shadow.shadowThickness
    height: Math.min(560, header.height + body.implicitHeight + footer.height + 2) + 2 * shadow.shadowThickness

    Component.onCompleted: fRevalidate()
    onClosing: {
        pOpen = false
        mnsBackend.clearImportMacroModels()
        importWindow.destroy()
    }

    UiShadowContainer {
        id: shadow
        anchors.fill: parent

        Rectangle {
            width: shadow.contentItem.width
            height: shadow.contentItem.height
            color: UiTheme.colors.primary80
            border.color: UiTheme.colors.primary60

            MnsWindowHeader {
                id: header
                x: 1
                y: 1
                width: parent.width - 2
                pTitle: importWindow.title
                pNamePrefix: "import"
                onCloseClicked: importWindow.close()
            }

            Flickable {
                x: 24
                anchors.top: header.bottom
                anchors.bottom: footer.top
                width: parent.width - 48
                contentHeight: body.implicitHeight
                clip: true
                boundsBehavior: Flickable.StopAtBounds
                ScrollBar.vertical: UiScrollBar {}

                Column {
                    id: body
                    width: parent.width - 12
                    topPadding: 16
                    bottomPadding: 16
                    spacing: 12

                    // Names already taken: replace the stored macro, or import under a new name.
                    Repeater {
                        id: renameRows
                        model: importWindow.pRenameModel
                        onItemAdded: importWindow.fRevalidate()
                        delegate: Column {
                            id: renameRow
                            readonly property var pRoles: model
                            property int pCode: 0
                            width: body.width
                            spacing: 6

                            UiCheckBox {
                                objectName: "importRenameCheck_" + index
                                width: parent.width
                                text: model.name
                                checked: model.isChecked
                                onClicked: {
                                    renameRow.pRoles.isChecked = checked
                                    importWindow.fRevalidate()
                                }
                            }
                            Text {
                                leftPadding: 32
                                text: qsTranslate("QObject", "Macro with the same name exists.")
                                font: UiTheme.fonts.bodySmall
                                color: UiTheme.colors.warning
                            }
                            Row {
                                leftPadding: 32
                                spacing: 24
                                UiRadioButton {
                                    objectName: "importReplace_" + index
                                    pSize: UiTheme.radioButtons.sizes.small
                                    text: qsTranslate("QObject", "Replace")
                                    checked: !model.isRename
                                    onClicked: {
                                        renameRow.pRoles.isRename = false
                                        importWindow.fRevalidate()
                                    }
                                }
                                UiRadioButton {
                                    objectName: "importRename_" + index
                                    pSize: UiTheme.radioButtons.sizes.small
                                    text: qsTranslate("QObject", "Rename")
                                    checked: model.isRename
                                    onClicked: {
                                        renameRow.pRoles.isRename = true
                                        importWindow.fRevalidate()
                                    }
                                }
                            }
                            UiTextField {
                                objectName: "importNewName_" + index
                                x: 32
                                width: parent.width - 32
                                visible: model.isRename
                                pSize: UiTheme.textFields.sizes.small
                                maximumLength: 200
                                pInputValidationState: renameRow.pCode === 0 ? UiTextField.Valid : UiTextField.Error
                                // Set once: the stored name drops the blanks round the typed one.
                                Component.onCompleted: text = renameRow.pRoles.newName
                                // The name is stored as it is checked: without blanks round it.
                                onTextEdited: {
                                    renameRow.pRoles.newName = text.trim()
                                    importWindow.fRevalidate()
                                }
                            }
                            MnsNameErrorText {
                                objectName: "importNameError_" + index
                                x: 32
                                width: parent.width - 32
                                pCode: renameRow.pCode
                            }
                        }
                    }

                    // Files that can be imported under their own names.
                    Repeater {
                        id: validRows
                        model: importWindow.pValidModel
                        onItemAdded: importWindow.fRevalidate()
                        delegate: UiCheckBox {
                            id: validRow
                            readonly property var pRoles: model
                            objectName: "importValidCheck_" + index
                            width: body.width
                            text: model.name
                            checked: model.isChecked
                            onClicked: {
                                validRow.pRoles.isChecked = checked
                                importWindow.fRevalidate()
                            }
                        }
                    }

                    // Files that hold no macro.
                    Column {
                        objectName: "importIncompatible"
                        visible: invalidRows.count > 0
                        width: parent.width
                        spacing: 6
                        Row {
                            spacing: 8
                            UiText {
                                text: qsTranslate("QObject", "Incompatible macros")
                                font: UiTheme.fonts.titleSmall
                                color: UiTheme.colors.warning
                            }
                            UiImageButton {
                                objectName: "importIncompatibleHelp"
                                anchors.verticalCenter: parent.verticalCenter
                                asset: "InfoIcon"
                                pImageWidth: 14
                                pImageHeight: 14
                                onClicked: uiBackend.openHelpArticle("IncompatibleMacros_help")
                            }
                        }
                        Repeater {
                            id: invalidRows
                            model: importWindow.pInvalidModel
                            delegate: UiText {
                                objectName: "importInvalid_" + index
                                width: body.width
                                leftPadding: 8
                                text: model.name
                                font: UiTheme.fonts.bodyMedium
                                color: UiTheme.colors.primary20
                            }
                        }
                    }
                }
            }

            Item {
                id: footer
                x: 1
                anchors.bottom: parent.bottom
                anchors.bottomMargin: 1
                width: parent.width - 2
                height: 64

                Rectangle {
                    width: parent.width
                    height: 1
                    color: UiTheme.colors.primary60
                }
                UiCheckBox {
                    objectName: "importSelectAll"
                    x: 24
                    anchors.verticalCenter: parent.verticalCenter
                    enabled: renameRows.count + validRows.count > 0
                    text: qsTranslate("QObject", "Select all")
                    checked: importWindow.pAllChecked
                    onClicked: importWindow.fCheckAll(checked)
                }
                UiButton {
                    objectName: "importButton"
                    anchors.right: parent.right
                    anchors.rightMargin: 24
                    anchors.verticalCenter: parent.verticalCenter
                    text: qsTranslate("QObject", "Import")
                    enabled: importWindow.pCanImport
                    onClicked: importWindow.fImport()
                }
            }
        }
    }
}
