// The player window's content (plr.qml makes it right after the window's first frame): a
// transparent frame with the window's border; inside it a row of the top bar above the display
// area, which holds the boot screen until the first app shows, and the side bar.
import QtQuick 2.15
import QtQuick.Layouts 1.15

Rectangle {
    // The window it fills, handed in when it is made.
    property var mainWindow: null

    color: "transparent"
    border.width: mainWindow.pIsFullscreen ? 0 : mainWindow.pBorderWidth
    border.color: UiTheme.colors.primary60

    RowLayout {
        anchors.fill: parent
        anchors.margins: mainWindow.pIsFullscreen ? 0 : 1
        spacing: 0

        ColumnLayout {
            Layout.fillWidth: true
            Layout.fillHeight: true
            spacing: 0

            PlrTopbar {
                id: topbar
                Layout.fillWidth: true
                Layout.preferredHeight: mainWindow.pTopbarHeight
                visible: !mainWindow.pIsFullscreen
                pMainWindow: mainWindow
                pIsBootComplete: mainWindow.pIsBootComplete
                pIsRawMode: mainWindow.isRawMode
                pSidebarHidden: !sidebar.visible && !mainWindow.pIsFullscreen
                onExpandSidebarClicked: mainWindow.fShowSidebar()
            }

            Item {
                id: displayArea
                Layout.fillWidth: true
                Layout.fillHeight: true

                Rectangle {
                    anchors.fill: parent
                    color: "black"
                    visible: mainWindow.pIsBootComplete
                }
                Loader {
                    id: bootLoader
                    anchors.fill: parent
                    active: false
                    source: "PlrBootProgressBar.qml"
                }
            }
        }

        PlrSidebar {
            id: sidebar
            Layout.preferredWidth: mainWindow.pSidebarWidth
            Layout.fillHeight: true
            pMainWindow: mainWindow
            pIsBootComplete: mainWindow.pIsBootComplete
            pIsSyncEnable: !mainWindow.pSyncTarget
            onCollapseClicked: mainWindow.fHideSidebar()
        }
    }

    Component.onCompleted: {
        mainWindow.topbar = topbar
        mainWindow.sidebar = sidebar
        mainWindow.bootLoader = bootLoader
        sidebar.visible = uiBackend.confGetInstanceBool("show_sidebar")
        bootLoader.active = true
    }
}
