// The small popup some items open from their hover settings button: one choice among a few
// options (with a help text each where the type has one), an optional check box, and "More
// settings" for the full settings window. It closes when it loses the focus.
import QtQuick 2.15
import QtQuick.Window 2.15
import QtQuick.Controls 2.15

Window {
    id: popup

    property string pTitle: ""
    // [{ label, help }]
    property var pOptions: []
    property int pSelected: -1
    property string pOtherTitle: ""
    property string pCheckText: ""
    property string pCheckHelp: ""
    property bool pChecked: false
    property string pHelpArticle: ""
    property string pCheckHelpArticle: ""
    property string helpText: ""
    property string helpArticle: ""

    signal chosen(int index)
    signal checkToggled(bool checked)
    signal moreSettings()

    function showHelp(text, article) {
        helpText = text
        helpArticle = article
    }

    // Named like the settings window, after its heading.
    title: "Tallowmers " + pTitle
    flags: Qt.Tool | Qt.FramelessWindowHint | Qt.WindowStaysOnTopHint
    width: 220
    height: column.implicitHeight + 20
    color: UiTheme.colors.primary80
    onActiveChanged: if (!active && helpText === "") popup.close()
    onClosing: popup.destroy()

    Column {
        id: column
        x: 10; y: 10
        width: parent.width - 20
        spacing: 6
        Text { width: parent.width; wrapMode: Text.Wrap; text: popup.pTitle; color: UiTheme.colors.primary10; font: UiTheme.fonts.titleSmallest }
        Repeater {
            model: popup.pOptions
            Row {
                spacing: 6
                UiRadioButton {
                    text: modelData.label
                    checked: index === popup.pSelected
                    onClicked: { popup.pSelected = index; popup.chosen(index) }
                }
                HelpIcon { visible: modelData.help !== undefined; onHovered: popup.showHelp(modelData.help, popup.pHelpArticle) }
            }
        }
        Text { visible: popup.pOtherTitle !== ""; text: popup.pOtherTitle; color: UiTheme.colors.primary10; font: UiTheme.fonts.titleSmallest }
        Row {
            visible: popup.pCheckText !== ""
            spacing: 6
            UiCheckBox {
                text: popup.pCheckText
                checked: popup.pChecked
                onToggled: popup.checkToggled(checked)
            }
            HelpIcon { visible: popup.pCheckHelp !== ""; onHovered: popup.showHelp(popup.pCheckHelp, popup.pCheckHelpArticle) }
        }
        Rectangle {
            visible: popup.helpText !== ""
            width: parent.width; height: helpColumn.implicitHeight + 12
            radius: 4
            color: UiTheme.colors.primary70
            Column {
                id: helpColumn
                x: 6; y: 6
                width: parent.width - 12
                spacing: 4
                Text { width: parent.width; wrapMode: Text.Wrap; text: popup.helpText; color: UiTheme.colors.primary10; font: UiTheme.fonts.bodySmallest }
                Text {
                    text: "<a href='#'>" + qsTranslate("KmmEditor", "Read more") + "</a>"
                    linkColor: UiTheme.colors.accentNormal; font: UiTheme.fonts.bodySmallest
                    onLinkActivated: if (typeof uiBackend !== "undefined") uiBackend.openHelpArticle(popup.helpArticle)
                }
            }
            MouseArea { anchors.fill: parent; acceptedButtons: Qt.NoButton; hoverEnabled: true; onExited: popup.helpText = "" }
        }
        Text {
            text: "<a href='#'>" + qsTranslate("KmmEditor", "More settings") + "</a>"
            linkColor: UiTheme.colors.accentNormal; font: UiTheme.fonts.bodySmall
            onLinkActivated: { popup.close(); popup.moreSettings() }
        }
    }

    component HelpIcon: Rectangle {
        signal hovered()
        anchors.verticalCenter: parent.verticalCenter
        width: 14; height: 14; radius: 7
        color: "transparent"; border.color: UiTheme.colors.primary20
        Text { anchors.centerIn: parent; text: "?"; color: UiTheme.colors.primary20; font.pixelSize: 9 }
        MouseArea { anchors.fill: parent; hoverEnabled: true; onEntered: parent.hovered() }
    }
}
