// The themed message dialog, laid out by its type: a header row, a column of texts, a check
// box and the buttons of its button list (the first one rightmost).
import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15

Dialog {
    id: dialog

    enum DialogTypes { SimpleNarrow, Simple, Descriptive, Tall }

    property int pDialogType: UiDialog.Simple
    property string pTitle: ""
    property string pSubtitle: ""
    property string pDescription: ""
    property string pNotice: ""
    property string pDialogImageSource: ""
    property string pCheckBoxText: ""
    property bool pCheckBoxState: false
    property string pHyperlink: ""
    property bool pCloseBtnVisible: true
    property var pButtonsList: null

    // Types other than the four take the tall sizes but none of the tall layout.
    readonly property bool hasHeaderTitle: pDialogType === UiDialog.SimpleNarrow || pDialogType === UiDialog.Simple
                                           || pDialogType === UiDialog.Descriptive
    readonly property bool isTallLayout: pDialogType === UiDialog.Tall
    readonly property bool isDescriptive: pDialogType === UiDialog.Descriptive
    readonly property QtObject pSize: pDialogType === UiDialog.SimpleNarrow ? UiTheme.dialogs.sizes.simpleNarrow
                                      : pDialogType === UiDialog.Simple ? UiTheme.dialogs.sizes.simple
                                      : pDialogType === UiDialog.Descriptive ? UiTheme.dialogs.sizes.descriptive
                                      : UiTheme.dialogs.sizes.tall
    readonly property QtObject pColor: UiTheme.dialogs.colors.accent
    readonly property bool hasImage: pDialogImageSource !== ""
    // Native popups name their picture by kind ("Info", "ErrorLarge"); other texts are addresses.
    readonly property string imageUrl: pDialogImageSource === "Info" ? "qrc:/qrcAssets/InfoIcon.svg"
                                       : pDialogImageSource === "ErrorLarge" ? "qrc:/qrcAssets/WarningIcon.svg"
                                       : pDialogImageSource
    readonly property real textIndent: isDescriptive && hasImage ? pSize.iconSize + pSize.contentHorizontalSpacing : 0
    // Fixed widths, so wrapped texts never feed back into the dialog's size.
    readonly property real innerWidth: pSize.width - 2 * pSize.padding
    readonly property real textWidth: innerWidth - textIndent
    readonly property bool hasHeaderImage: hasImage && (pDialogType === UiDialog.SimpleNarrow
                                                        || pDialogType === UiDialog.Simple)
    // What the header row leaves its title beside the image and the close button.
    readonly property real headerTitleWidth: innerWidth
                                             - (hasHeaderImage ? pSize.iconSize + pSize.headerHorizontalSpacing : 0)
                                             - (pCloseBtnVisible ? closeButton.implicitWidth + pSize.headerHorizontalSpacing : 0)
    readonly property int lineCount: (isTallLayout && pTitle !== "" ? 1 : 0) + (pSubtitle !== "" ? 1 : 0)
                                     + (pDescription !== "" ? 1 : 0) + (pNotice !== "" ? 1 : 0)
                                     + (pHyperlink !== "" ? 1 : 0) + (pCheckBoxText !== "" ? 1 : 0)
    // A copy of the list's buttons, taken when the list is set and when the dialog opens: native
    // code appends buttons after creating the dialog, and appending does not signal.
    property var buttons: []

    function refreshButtons() {
        var copy = []
        var list = pButtonsList ? pButtonsList.pButtons : null
        for (var i = 0; list && i < list.length; ++i)
            copy.push(list[i])
        buttons = copy
    }

    onPButtonsListChanged: refreshButtons()
    onAboutToShow: refreshButtons()

    signal closeButtonClicked()
    signal checkBoxToggled(bool checked)
    signal hyperlinkActivated()

    modal: false
    closePolicy: Popup.NoAutoClose
    width: pSize.width
    padding: pSize.padding
    topPadding: pSize.padding
    bottomPadding: pSize.padding

    background: Rectangle {
        color: dialog.pColor.background
        border.color: dialog.pColor.border
        radius: 4
    }

    header: Item {
        implicitHeight: headerColumn.implicitHeight + dialog.pSize.padding
        ColumnLayout {
            id: headerColumn
            x: dialog.pSize.padding
            y: dialog.pSize.padding
            width: dialog.innerWidth
            spacing: dialog.pSize.headerVerticalSpacing

            RowLayout {
                Layout.fillWidth: true
                spacing: dialog.pSize.headerHorizontalSpacing

                Image {
                    visible: dialog.hasHeaderImage
                    source: visible ? dialog.imageUrl : ""
                    sourceSize.width: dialog.pSize.iconSize
                    sourceSize.height: dialog.pSize.iconSize
                    Layout.preferredWidth: dialog.pSize.iconSize
                    Layout.preferredHeight: dialog.pSize.iconSize
                    Layout.alignment: Qt.AlignVCenter
                    fillMode: Image.PreserveAspectFit
                }
                // Wrapped, never cut: a title is whole in every language, however long its
                // translation. Its width is fixed, so its wrapped lines never feed back into the
                // row's size.
                Text {
                    objectName: "dialogTitle"
                    visible: dialog.hasHeaderTitle
                    text: dialog.pTitle
                    font: dialog.pSize.titleFont
                    color: dialog.pColor.title
                    wrapMode: Text.Wrap
                    horizontalAlignment: Text.AlignLeft
                    Layout.preferredWidth: dialog.headerTitleWidth
                    Layout.fillWidth: true
                    Layout.alignment: Qt.AlignVCenter
                }
                Item {
                    visible: !dialog.hasHeaderTitle
                    Layout.fillWidth: true
                }
                UiImageButton {
                    id: closeButton
                    objectName: "dialogCloseButton"
                    visible: dialog.pCloseBtnVisible
                    asset: "CloseIcon"
                    pImageWidth: 16
                    pImageHeight: 16
                    Layout.alignment: Qt.AlignTop | Qt.AlignRight
                    onClicked: dialog.closeButtonClicked()
                }
            }
            Image {
                visible: dialog.hasImage && dialog.isTallLayout
                source: visible ? dialog.imageUrl : ""
                sourceSize.width: dialog.pSize.iconSize
                sourceSize.height: dialog.pSize.iconSize
                Layout.preferredWidth: dialog.pSize.iconSize
                Layout.preferredHeight: dialog.pSize.iconSize
                Layout.alignment: Qt.AlignHCenter
                fillMode: Image.PreserveAspectFit
            }
        }
    }

    // Plain positioners with fixed widths: the wrapped lines know their heights at once.
    contentItem: Item {
        readonly property bool sideImage: dialog.isDescriptive && dialog.hasImage
        implicitWidth: dialog.innerWidth
        implicitHeight: dialog.pSize.contentTopMargin
                        + (dialog.lineCount > 0 || sideImage
                           ? Math.max(lines.height, sideImage ? dialog.pSize.iconSize : 0) + dialog.pSize.contentBottomMargin
                           : 0)

        Image {
            visible: parent.sideImage
            y: dialog.pSize.contentTopMargin
            source: visible ? dialog.imageUrl : ""
            sourceSize.width: dialog.pSize.iconSize
            sourceSize.height: dialog.pSize.iconSize
            width: dialog.pSize.iconSize
            height: dialog.pSize.iconSize
            fillMode: Image.PreserveAspectFit
        }
        Column {
            id: lines
            readonly property bool centred: dialog.isTallLayout
            x: dialog.textIndent
            y: dialog.pSize.contentTopMargin
            width: dialog.textWidth
            spacing: dialog.pSize.contentVerticalSpacing

            UiDialogLine {
                visible: dialog.isTallLayout && dialog.pTitle !== ""
                text: dialog.pTitle
                font: dialog.pSize.titleFont
                color: dialog.pColor.title
            }
            UiDialogLine {
                objectName: "dialogSubtitle"
                text: dialog.pSubtitle
                font: dialog.pSize.subtitleFont
                color: dialog.pColor.subtitle
            }
            UiDialogLine {
                objectName: "dialogDescription"
                text: dialog.pDescription
                font: dialog.pSize.descriptionFont
                color: dialog.pColor.description
            }
            UiDialogLine {
                objectName: "dialogNotice"
                text: dialog.pNotice
                font: dialog.pSize.noticeFont
                color: dialog.pColor.notice
            }
            UiDialogLine {
                objectName: "dialogHyperlink"
                text: dialog.pHyperlink
                font.family: dialog.pSize.descriptionFont.family
                font.pixelSize: dialog.pSize.descriptionFont.pixelSize
                font.underline: hyperlinkArea.containsMouse
                color: dialog.pColor.hyperlink
                MouseArea {
                    id: hyperlinkArea
                    anchors.fill: parent
                    hoverEnabled: true
                    cursorShape: Qt.PointingHandCursor
                    onClicked: dialog.hyperlinkActivated()
                }
            }
            UiCheckBox {
                objectName: "dialogCheckBox"
                visible: dialog.pCheckBoxText !== ""
                width: Math.min(implicitWidth, lines.width)
                x: lines.centred ? (lines.width - width) / 2 : 0
                text: dialog.pCheckBoxText
                checked: dialog.pCheckBoxState
                onClicked: dialog.checkBoxToggled(checked)
            }
        }
    }

    footer: Item {
        implicitHeight: buttonList.height + dialog.pSize.padding
        visible: dialog.buttons.length > 0

        // The buttons at their natural widths, to tell whether they fit in one row.
        Row {
            id: measure
            visible: false
            spacing: dialog.pSize.footerHorizontalSpacing
            Repeater {
                model: dialog.buttons
                UiButton {
                    text: modelData.pText
                    pSize: modelData.pSize ? modelData.pSize : UiTheme.buttons.sizes.medium
                }
            }
        }

        ListView {
            id: buttonList
            objectName: "dialogButtons"
            readonly property bool vertical: dialog.isTallLayout || measure.implicitWidth > width
            x: dialog.pSize.padding + dialog.textIndent
            width: dialog.textWidth
            height: vertical ? contentHeight : measure.implicitHeight
            interactive: false
            orientation: vertical ? ListView.Vertical : ListView.Horizontal
            layoutDirection: Qt.RightToLeft
            spacing: dialog.isTallLayout ? dialog.pSize.footerVerticalSpacing : dialog.pSize.footerHorizontalSpacing
            model: dialog.buttons
            delegate: UiButton {
                width: buttonList.vertical ? buttonList.width : implicitWidth
                text: modelData.pText
                pSize: modelData.pSize ? modelData.pSize : UiTheme.buttons.sizes.medium
                pColor: modelData.pColor ? modelData.pColor : UiTheme.buttons.colors.accent
                onClicked: modelData.clicked()
            }
        }
    }
}
