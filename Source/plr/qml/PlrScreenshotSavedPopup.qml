// Told after a screenshot was saved: its file name, and where to look at it.
import QtQuick 2.15
import QtQuick.Layouts 1.15

UiWindowedPopup {
    id: popup
    objectName: "screenshotSavedPopup"

    property string pFileName: ""

    contentWidth: 240
    contentHeight: column.implicitHeight + 2 * column.y

    Rectangle {
        width: popup.contentWidth
        height: popup.contentHeight
        color: UiTheme.colors.primary80
        border.color: UiTheme.colors.primary60

        ColumnLayout {
            id: column
            x: 12
            y: 12
            width: popup.contentWidth - 2 * x
            spacing: 4
            Text {
                Layout.fillWidth: true
                text: qsTr("Screenshot saved")
                wrapMode: Text.WordWrap
                font: UiTheme.fonts.titleSmall
                color: UiTheme.colors.primary10
            }
            Text {
                objectName: "screenshotFileName"
                Layout.fillWidth: true
                Layout.bottomMargin: 8
                text: popup.pFileName
                elide: Text.ElideMiddle
                font: UiTheme.fonts.bodyMedium
                color: UiTheme.colors.primary20
            }
            UiButton {
                objectName: "viewInFolderButton"
                Layout.fillWidth: true
                pSize: UiTheme.buttons.sizes.small
                pColor: UiTheme.buttons.colors.tertiary
                text: qsTr("View in Windows folder")
                onClicked: {
                    plrBackend.openMediaFolder(popup.pFileName)
                    popup.close()
                }
            }
            UiButton {
                objectName: "viewInGalleryButton"
                Layout.fillWidth: true
                pSize: UiTheme.buttons.sizes.small
                pColor: UiTheme.buttons.colors.tertiary
                text: qsTr("View in Gallery")
                onClicked: {
                    plrBackend.openMediaManager()
                    popup.close()
                }
            }
        }
    }
}
