// One entry of the settings window's page list; the selected one is underlined.
import QtQuick 2.15

Rectangle {
    id: button

    property bool pSettingsButtonVisible: true
    property string pSettingBtnText: ""
    property color pSettingBtnColor: "transparent"
    property bool pSelected: false
    property int pSettingIdx: 0

    signal settingClicked()

    visible: pSettingsButtonVisible
    color: mouseArea.containsMouse && !pSelected ? UiTheme.colors.primary60 : pSettingBtnColor
    implicitWidth: label.implicitWidth + 32
    implicitHeight: Math.max(40, label.height + 12)

    // A name longer than the list is wide takes two lines.
    Text {
        id: label
        anchors.centerIn: parent
        width: Math.min(implicitWidth, button.width - 16)
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap
        text: button.pSettingBtnText
        font: button.pSelected ? UiTheme.fonts.titleSmall : UiTheme.fonts.bodyLarge
        color: button.pSelected || mouseArea.containsMouse ? UiTheme.colors.primary10 : UiTheme.colors.primary20
    }
    Rectangle {
        anchors.bottom: parent.bottom
        width: parent.width
        height: 2
        visible: button.pSelected
        color: UiTheme.colors.accentNormal
    }
    MouseArea {
        id: mouseArea
        anchors.fill: parent
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        onClicked: button.settingClicked()
    }
}
