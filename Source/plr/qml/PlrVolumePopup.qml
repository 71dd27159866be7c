// The side bar's volume popup: mute and a slider that reports on release. Opened by a volume
// shortcut, it closes 2000 ms after opening unless the pointer is over it.
import QtQuick 2.15

UiWindowedPopup {
    id: popup
    objectName: "volumePopup"
    property var pSidebar: null
    contentWidth: 180
    contentHeight: 48
    property bool pHovered: hover.containsMouse
    function fStartCloseTimer() { closeTimer.start() }
    // The popup's own ground, so it reads the same with or without a glow round it.
    Rectangle {
        width: popup.contentWidth
        height: popup.contentHeight
        color: UiTheme.colors.primary80
        border.color: UiTheme.colors.primary60
    }
    Timer {
        id: closeTimer
        interval: 2000
        onTriggered: if (!popup.pHovered) popup.close()
    }
    MouseArea {
        id: hover
        width: popup.contentWidth
        height: popup.contentHeight
        hoverEnabled: true
        acceptedButtons: Qt.NoButton
        onContainsMouseChanged: if (!containsMouse && closeTimer.running === false && popup.visible) closeTimer.restart()
    }
    Row {
        x: (popup.contentWidth - width) / 2
        y: (popup.contentHeight - height) / 2
        spacing: 8
        PlrBarButton {
            pIcon: popup.pSidebar.pIsMuted ? "PlrVolumeMuted" : "PlrVolume"
            pToolTip: qsTranslate("PlrSidebar", "Mute/Unmute")
            pShortcutName: "mute_unmute"
            onClicked: popup.pSidebar.fRequestMuteUnmute()
        }
        UiSlider {
            width: 120
            anchors.verticalCenter: parent.verticalCenter
            from: 0
            to: popup.pSidebar.pMaxVolumeLevel
            stepSize: 1
            value: popup.pSidebar.pCurrentVolumeLevel
            live: false
            onMoved: {
                if (value !== popup.pSidebar.pCurrentVolumeLevel)
                    plrBackend.requestSetVolume(false, value, popup.pSidebar.pMaxVolumeLevel)
            }
        }
    }
}
