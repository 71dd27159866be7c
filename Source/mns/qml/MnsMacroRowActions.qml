// A macro row's actions: the start-up marker, Play, Settings (Merge settings for a merged macro)
// and Delete; Stop and Running while the macro plays. The list also lays out one unseen, for
// the room the widest row's actions take in the language shown.
import QtQuick 2.15
import UiToolTipControl 1.0 as Tip

Row {
    id: actions

    property bool pRunning: false
    property bool pMerged: false
    property bool pPlayOnStart: false

    signal playClicked()
    signal settingsClicked()
    signal deleteClicked()
    signal stopClicked()

    spacing: 8
    leftPadding: 8

    Rectangle {
        objectName: "macroStartupMarker"
        anchors.verticalCenter: parent.verticalCenter
        width: 10
        height: 10
        radius: 5
        color: actions.pPlayOnStart ? UiTheme.colors.success : "transparent"
        border.color: actions.pPlayOnStart ? UiTheme.colors.success : UiTheme.colors.primary40
        visible: !actions.pRunning
        Tip.UiToolTip.text: qsTranslate("QObject", "Execute macro when player starts")
    }
    UiButton {
        objectName: "macroPlayButton"
        anchors.verticalCenter: parent.verticalCenter
        pSize: UiTheme.buttons.sizes.small
        visible: !actions.pRunning
        text: qsTranslate("QObject", "Play")
        onClicked: actions.playClicked()
    }
    UiButton {
        objectName: actions.pMerged ? "macroMergeSettingsButton" : "macroSettingsButton"
        anchors.verticalCenter: parent.verticalCenter
        pSize: UiTheme.buttons.sizes.small
        pColor: UiTheme.buttons.colors.tertiary
        visible: !actions.pRunning
        text: actions.pMerged ? qsTranslate("QObject", "Merge settings") : qsTranslate("QObject", "Settings")
        onClicked: actions.settingsClicked()
    }
    UiButton {
        objectName: "macroDeleteButton"
        anchors.verticalCenter: parent.verticalCenter
        pSize: UiTheme.buttons.sizes.small
        pColor: UiTheme.buttons.colors.danger
        visible: !actions.pRunning
        text: qsTranslate("QObject", "Delete")
        onClicked: actions.deleteClicked()
    }
    UiButton {
        objectName: "macroStopButton"
        anchors.verticalCenter: parent.verticalCenter
        pSize: UiTheme.buttons.sizes.small
        pColor: UiTheme.buttons.colors.danger
        visible: actions.pRunning
        text: qsTranslate("QObject", "Stop")
        onClicked: actions.stopClicked()
    }
    UiText {
        objectName: "macroRunningText"
        anchors.verticalCenter: parent.verticalCenter
        visible: actions.pRunning
        text: qsTranslate("QObject", "Running")
        color: UiTheme.colors.success
    }
}
