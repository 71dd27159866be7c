// The translated picture of the guest display, over the whole player window: a loading box
// until the cloud answers, then the picture where the game was, or the error with "Try again".
// The player's shortcuts are off while it is open; Esc closes it.
import QtQuick 2.15
import QtQuick.Window 2.15
import UiLiveImage 1.0

Window {
    id: translateWindow
    objectName: "iScreenTranslateWindow"

    // "loading", "image" or "error".
    property string pState: "loading"
    // The guest display inside the player window: the picture is drawn there.
    readonly property var pDisplayRect: plrBackend.glWinRect

    flags: Qt.Window | Qt.FramelessWindowHint
    modality: Qt.ApplicationModal
    title: qsTr("Translated image")
    color: UiTheme.colors.primary100

    // Shows the window over parentWindow, at its size.
    function fOpen(parentWindow) {
        x = parentWindow.x
        y = parentWindow.y
        width = parentWindow.width
        height = parentWindow.height
        show()
        requestActivate()
    }

    // The cloud's answer to the request this window made.
    function fShowResponse(success) {
        if (success && typeof LiveImageProvider !== "undefined")
            liveImage.image = LiveImageProvider.image
        pState = success ? "image" : "error"
    }

    function fTryAgain() {
        pState = "loading"
        plrBackend.getTranslatedImage()
    }

    onVisibleChanged: plrBackend.enableShortcuts(!visible)
    onClosing: translateWindow.destroy()

    Shortcut {
        sequence: "Esc"
        onActivated: translateWindow.close()
    }

    // The title row, where the player window has its top bar.
    Rectangle {
        id: header
        width: parent.width
        height: Math.max(32, translateWindow.pDisplayRect[1])
        color: UiTheme.colors.primary90
        Text {
            anchors.left: parent.left
            anchors.leftMargin: 12
            anchors.right: closeButton.left
            anchors.verticalCenter: parent.verticalCenter
            text: translateWindow.title
            elide: Text.ElideRight
            font: UiTheme.fonts.titleSmall
            color: UiTheme.colors.primary10
        }
        UiImageButton {
            id: closeButton
            objectName: "translateCloseButton"
            anchors.right: parent.right
            anchors.rightMargin: 8
            anchors.verticalCenter: parent.verticalCenter
            asset: "CloseIcon"
            onClicked: translateWindow.close()
        }
    }

    Item {
        id: imageArea
        visible: translateWindow.pState === "image"
        x: translateWindow.pDisplayRect[0]
        y: translateWindow.pDisplayRect[1]
        width: translateWindow.pDisplayRect[2]
        height: translateWindow.pDisplayRect[3]
        UiLiveImage {
            id: liveImage
            objectName: "translatedImage"
            anchors.fill: parent
            // The size the picture is drawn at: the display it was taken of.
            width: imageArea.width
            height: imageArea.height
        }
    }

    Rectangle {
        id: loadingBox
        objectName: "translateLoading"
        visible: translateWindow.pState === "loading"
        anchors.centerIn: parent
        width: loadingRow.implicitWidth + 48
        height: loadingRow.implicitHeight + 32
        radius: 4
        color: UiTheme.colors.primary70
        border.color: UiTheme.colors.primary60
        Row {
            id: loadingRow
            anchors.centerIn: parent
            spacing: 16
            Image {
                anchors.verticalCenter: parent.verticalCenter
                source: "qrcAssets/Loader_bright.svg"
                sourceSize.width: 32
                sourceSize.height: 32
                RotationAnimator on rotation {
                    running: loadingBox.visible
                    from: 0
                    to: 360
                    duration: 1000
                    loops: Animation.Infinite
                }
            }
            Text {
                anchors.verticalCenter: parent.verticalCenter
                text: qsTranslate("UiLoadingPopup", "Loading")
                font: UiTheme.fonts.bodyLarge
                color: UiTheme.colors.primary10
            }
        }
    }

    Rectangle {
        id: errorBox
        objectName: "translateError"
        visible: translateWindow.pState === "error"
        anchors.centerIn: parent
        width: Math.min(UiTheme.dialogs.sizes.descriptive.width, translateWindow.width - 32)
        height: errorColumn.height + 40
        color: UiTheme.colors.primary70
        border.color: UiTheme.colors.primary60
        Column {
            id: errorColumn
            x: 20
            y: 20
            width: parent.width - 40
            spacing: 8
            Text {
                width: errorColumn.width
                text: qsTr("Translation error")
                wrapMode: Text.WordWrap
                font: UiTheme.fonts.titleMedium
                color: UiTheme.colors.primary10
            }
            Text {
                width: errorColumn.width
                bottomPadding: 12
                text: qsTr("An unexpected error has occured. Please check your internet connection and try again.")
                wrapMode: Text.WordWrap
                font: UiTheme.fonts.bodyLarge
                color: UiTheme.colors.primary20
            }
            // The buttons side by side at the right while both fit, else one above the other at
            // full width; "Try again" stands rightmost, or on top.
            Item {
                readonly property bool pStacked: tryAgainButton.implicitWidth + cancelButton.implicitWidth + 16
                                                 > errorColumn.width
                width: errorColumn.width
                height: pStacked ? tryAgainButton.height + 8 + cancelButton.height : tryAgainButton.height
                UiButton {
                    id: tryAgainButton
                    objectName: "translateTryAgain"
                    x: parent.pStacked ? 0 : parent.width - width
                    width: parent.pStacked ? parent.width : implicitWidth
                    pColor: UiTheme.buttons.colors.accent
                    text: qsTr("Try again")
                    onClicked: translateWindow.fTryAgain()
                }
                UiButton {
                    id: cancelButton
                    objectName: "translateCancel"
                    x: parent.pStacked ? 0 : tryAgainButton.x - 16 - width
                    y: parent.pStacked ? tryAgainButton.height + 8 : 0
                    width: parent.pStacked ? parent.width : implicitWidth
                    pColor: UiTheme.buttons.colors.secondary
                    text: qsTranslate("QObject", "Cancel")
                    onClicked: translateWindow.close()
                }
            }
        }
    }
}
