// The side bar's "more" menu: the elements its column has no place for, four to a column.
import QtQuick 2.15

UiWindowedPopup {
    id: moreMenu
    objectName: "sidebarMoreMenu"
    property var pSidebar: null
    property var pMoreElements: []
    shadowVisibility: false
    contentWidth: pSidebar.pElementSize * Math.ceil(pMoreElements.length / 4)
    contentHeight: pSidebar.pElementSize * Math.min(4, pMoreElements.length)
    Rectangle {
        width: moreMenu.contentWidth
        height: moreMenu.contentHeight
        color: UiTheme.colors.primary90
        Flow {
            anchors.fill: parent
            flow: Flow.TopToBottom
            Repeater {
                model: moreMenu.pMoreElements
                delegate: PlrBarButton {
                    pIcon: modelData.id === "volume" ? (moreMenu.pSidebar.pIsMuted ? "PlrVolumeMuted" : "PlrVolume")
                                                     : modelData.icon
                    pToolTip: modelData.tip !== "" ? modelData.tip : qsTranslate("PlrSidebar", "Volume")
                    pShortcutName: modelData.shortcut
                    enabled: moreMenu.pSidebar.fIsEnabled(modelData)
                    // The element's action first: closing ends the menu's own code.
                    onClicked: {
                        moreMenu.pSidebar.fPress(modelData, Qt.LeftButton)
                        moreMenu.close()
                    }
                }
            }
        }
    }
}
