// The sync window: the running instances that may follow this one, and the start or stop of
// the synchronisation of input.
import QtQuick 2.15
import QtQuick.Window 2.15

Window {
    id: syncWindow
    objectName: "syncOperationWindow"

    // True while this instance is a sync source: the list is locked and the button stops.
    property bool pSyncing: false
    readonly property int pContentWidth: 420
    readonly property int pHeaderHeight: 48
    readonly property int pListHeight: 220

    title: qsTr("Sync operations")
    flags: Qt.Window | Qt.FramelessWindowHint
    color: UiTheme.windowGround
    width: pContentWidth + 2 * shadow.shadowThickness
    height: frame.implicitHeight + 2 * shadow.shadowThickness

    function fSetSyncState(visible) { pSyncing = visible }

    // The names of the checked rows, in list order.
    function fCheckedNames() {
        var names = []
        for (var i = 0; i < rows.count; ++i) {
            var row = rows.itemAt(i)
            if (row && row.pOffered && row.checked)
                names.push(row.pName)
        }
        return names
    }

    function fOfferedCount() {
        var count = 0
        for (var i = 0; i < rows.count; ++i)
            if (rows.itemAt(i) && rows.itemAt(i).pOffered)
                ++count
        return count
    }

    property int pCheckedCount: 0
    property int pOfferedCount: 0
    function fRecount() {
        pCheckedCount = fCheckedNames().length
        pOfferedCount = fOfferedCount()
    }

    onClosing: syncWindow.destroy()

    UiShadowContainer {
        id: shadow
        anchors.fill: parent

        Rectangle {
            id: frame
            width: shadow.contentItem.width
            implicitHeight: header.height + body.implicitHeight + 2
            height: implicitHeight
            color: UiTheme.colors.primary80
            border.color: UiTheme.colors.primary60

            Item {
                id: header
                x: 1
                y: 1
                width: parent.width - 2
                height: syncWindow.pHeaderHeight

                UiWindowMoveArea { anchors.fill: parent }
                UiText {
                    anchors.left: parent.left
                    anchors.leftMargin: 24
                    anchors.verticalCenter: parent.verticalCenter
                    text: syncWindow.title
                    font: UiTheme.fonts.titleLarge
                }
                Row {
                    anchors.right: parent.right
                    anchors.rightMargin: 16
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: 16
                    UiImageButton {
                        objectName: "syncHelpButton"
                        asset: "InfoIcon"
                        pImageWidth: 16
                        pImageHeight: 16
                        onClicked: uiBackend.openHelpArticle("Sync_Help")
                    }
                    UiImageButton {
                        objectName: "syncCloseButton"
                        asset: "CloseIcon"
                        pImageWidth: 16
                        pImageHeight: 16
                        onClicked: syncWindow.close()
                    }
                }
                Rectangle {
                    anchors.bottom: parent.bottom
                    width: parent.width
                    height: 1
                    color: UiTheme.colors.primary60
                }
            }

            Column {
                id: body
                x: 24
                y: header.y + header.height + 16
                width: parent.width - 48
                spacing: 16
                bottomPadding: 24

                // Without instances to offer.
                Column {
                    visible: syncWindow.pOfferedCount === 0
                    width: parent.width
                    spacing: 8
                    UiText {
                        objectName: "syncNoInstance"
                        text: qsTr("No syncable instance.")
                        font: UiTheme.fonts.titleMedium
                    }
                    UiText {
                        text: qsTr("Launch more instances to start syncing.")
                        font: UiTheme.fonts.bodyMedium
                    }
                    UiText {
                        objectName: "syncOpenInstanceManager"
                        text: qsTr("Open Instance Manager.")
                        font.pixelSize: UiTheme.fonts.bodyMedium.pixelSize
                        font.family: UiTheme.fonts.bodyMedium.family
                        font.underline: true
                        color: UiTheme.colors.accentNormal
                        MouseArea {
                            anchors.fill: parent
                            cursorShape: Qt.PointingHandCursor
                            onClicked: plrBackend.launchMultiInstanceManager()
                        }
                    }
                }

                UiCheckBox {
                    id: selectAll
                    objectName: "syncSelectAll"
                    visible: syncWindow.pOfferedCount > 0
                    enabled: !syncWindow.pSyncing
                    text: qsTr("Select all")
                    checked: syncWindow.pCheckedCount > 0 && syncWindow.pCheckedCount === syncWindow.pOfferedCount
                    onClicked: {
                        var on = checked
                        for (var i = 0; i < rows.count; ++i) {
                            var row = rows.itemAt(i)
                            if (row && row.pOffered && row.checked !== on)
                                row.fSetChecked(on)
                        }
                        syncWindow.fRecount()
                    }
                }

                Flickable {
                    width: parent.width
                    height: Math.min(syncWindow.pListHeight, list.implicitHeight)
                    visible: syncWindow.pOfferedCount > 0
                    contentHeight: list.implicitHeight
                    clip: true

                    Column {
                        id: list
                        width: parent.width
                        spacing: 12
                        Repeater {
                            id: rows
                            model: mnsSyncViewModel
                            onItemAdded: syncWindow.fRecount()
                            onItemRemoved: syncWindow.fRecount()
                            // A name with a blank cannot travel in the target list: not offered.
                            delegate: UiCheckBox {
                                objectName: "syncRow_" + model.name
                                readonly property string pName: model.name
                                readonly property bool pOffered: model.name.indexOf(" ") < 0
                                function fSetChecked(on) { model.isChecked = on }
                                visible: pOffered
                                height: pOffered ? implicitHeight : 0
                                width: list.width
                                enabled: !syncWindow.pSyncing
                                text: model.displayName
                                checked: model.isChecked
                                onClicked: {
                                    model.isChecked = checked
                                    syncWindow.fRecount()
                                }
                            }
                        }
                    }
                }

                UiButton {
                    objectName: "syncStartButton"
                    anchors.right: parent.right
                    text: syncWindow.pSyncing ? qsTr("Stop syncing") : qsTr("Start sync")
                    enabled: syncWindow.pSyncing || syncWindow.pCheckedCount > 0
                    onClicked: {
                        if (syncWindow.pSyncing) {
                            mnsBackend.onSyncStopped()
                        } else {
                            mnsBackend.syncInstances(syncWindow.fCheckedNames())
                            syncWindow.close()
                        }
                    }
                }
            }
        }
    }
}
