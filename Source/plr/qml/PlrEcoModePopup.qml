// The side bar's eco-mode popup: eco mode, the guest's sound while in it, and its frame rate.
import QtQuick 2.15

UiWindowedPopup {
    id: popup
    objectName: "ecoModePopup"
    property var pSidebar: null
    contentWidth: 180
    contentHeight: 100
    property bool pSoundOn: pSidebar.pIsEcoModeEnabled && !pSidebar.pIsMuted
    // The rate the file holds: a rate it did not take is not shown (the backend told the user).
    function fShowStoredFps() {
        fpsBox.realValue = Math.min(30, Math.max(1, plrBackend.getEcoModeMaxFps()))
    }
    onClosePopup: {
        if (pSidebar.pIsEcoModeEnabled && !plrBackend.setEcoModeMaxFps(fpsBox.realValue))
            fShowStoredFps()
    }
    // The popup's own ground, so it reads the same with or without a glow round it.
    Rectangle {
        width: popup.contentWidth
        height: popup.contentHeight
        color: UiTheme.colors.primary80
        border.color: UiTheme.colors.primary60
    }
    Column {
        anchors.fill: parent
        anchors.margins: 10
        spacing: 6
        Row {
            width: parent.width
            UiText { text: qsTranslate("PlrSidebar", "Eco mode"); width: parent.width - ecoToggle.width }
            UiToggleButton {
                id: ecoToggle
                checked: popup.pSidebar.pIsEcoModeEnabled
                onToggled: {
                    if (!plrBackend.enableEcoMode(checked, checked ? fpsBox.realValue : 0))
                        popup.fShowStoredFps()
                    if (!checked)
                        popup.pSoundOn = false
                }
            }
        }
        Row {
            width: parent.width
            UiText { text: qsTranslate("PlrSidebar", "Sound"); width: parent.width - soundToggle.width }
            UiToggleButton {
                id: soundToggle
                enabled: ecoToggle.checked
                checked: popup.pSoundOn
                onToggled: plrBackend.forceMuteUnmute(!checked)
            }
        }
        Row {
            width: parent.width
            UiText {
                text: qsTranslate("PlrSidebar", "Eco FPS(1-30)")
                width: parent.width - fpsBox.width
                anchors.verticalCenter: parent.verticalCenter
                wrapMode: Text.Wrap
            }
            // Whole frames per second: the box holds no decimals.
            UiSpinBox {
                id: fpsBox
                objectName: "ecoFpsBox"
                width: 56
                decimalPlaces: 0
                realFrom: 1
                realTo: 30
                realStepSize: 1
                realValue: Math.min(30, Math.max(1, plrBackend.getEcoModeMaxFps()))
            }
        }
    }
}
