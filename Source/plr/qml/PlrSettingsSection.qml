// One section of a settings page: a title with an optional help button, its controls below.
import QtQuick 2.15
import QtQuick.Layouts 1.15
import UiToolTipControl 1.0 as Tip

ColumnLayout {
    id: section

    property string pTitle: ""
    property string pHelpArticle: ""
    property string pHelpText: ""
    default property alias content: body.data

    Layout.fillWidth: true
    spacing: 8

    RowLayout {
        visible: section.pTitle !== ""
        spacing: 6
        UiText {
            text: section.pTitle
            font: UiTheme.fonts.titleSmall
        }
        UiImageButton {
            visible: section.pHelpArticle !== "" || section.pHelpText !== ""
            asset: "InfoIcon"
            pImageWidth: 14
            pImageHeight: 14
            Tip.UiToolTip.text: section.pHelpText !== "" ? section.pHelpText : qsTr("Help")
            onClicked: if (section.pHelpArticle !== "") uiBackend.openHelpArticle(section.pHelpArticle)
        }
    }
    ColumnLayout {
        id: body
        Layout.fillWidth: true
        spacing: 8
    }
}
