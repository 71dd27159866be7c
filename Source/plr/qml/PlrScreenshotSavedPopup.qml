// Told after a screenshot was saved: its file name, and where to look at it.
import QtQuick 2.15

UiWindowedPopup {
    id: popup
    objectName: "screenshotSavedPopup"
    title: qsTr("Screenshot saved")

    property string pFileName: ""

    // Wide enough for the longest button text of the language and, up to 360, for the file name
    // on one line (text widths are fractional).
    contentWidth: Math.max(240, Math.ceil(Math.max(folderButton.implicitWidth, galleryButton.implicitWidth)) + 2
                                + 2 * column.x, Math.min(360, Math.ceil(nameMetrics.advanceWidth) + 2 + 2 * column.x))

    TextMetrics {
        id: nameMetrics
        font: UiTheme.fonts.bodyMedium
        text: popup.pFileName
    }
    contentHeight: column.height + 2 * column.y

    Rectangle {
        width: popup.contentWidth
        height: popup.contentHeight
        color: UiTheme.colors.primary80
        border.color: UiTheme.colors.primary60

        Column {
            id: column
            x: 12
            y: 12
            width: popup.contentWidth - 2 * x
            spacing: 4
            Text {
                width: column.width
                text: qsTr("Screenshot saved")
                wrapMode: Text.WordWrap
                font: UiTheme.fonts.titleSmall
                color: UiTheme.colors.primary10
            }
            // The whole name; a longer one is broken where it must.
            Text {
                objectName: "screenshotFileName"
                width: column.width
                bottomPadding: 8
                text: popup.pFileName
                wrapMode: Text.WrapAnywhere
                font: UiTheme.fonts.bodyMedium
                color: UiTheme.colors.primary20
            }
            UiButton {
                id: folderButton
                objectName: "viewInFolderButton"
                width: column.width
                pSize: UiTheme.buttons.sizes.small
                pColor: UiTheme.buttons.colors.tertiary
                text: qsTr("View in Windows folder")
                onClicked: {
                    plrBackend.openMediaFolder(popup.pFileName)
                    popup.close()
                }
            }
            UiButton {
                id: galleryButton
                objectName: "viewInGalleryButton"
                width: column.width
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
