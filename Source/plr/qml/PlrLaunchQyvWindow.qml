// The sibling launcher's intro, offered once when the guest first asks for the launcher: what
// it is and a button that starts it. Only its close button or that button closes it.
import QtQuick 2.15

UiWindowedPopup {
    id: launchWindow
    objectName: "launchQyvWindow"

    closeOnPressOutside: false
    contentWidth: 860
    contentHeight: Math.max(400, textColumn.height + 2 * textColumn.y)

    // Centred on parentWindow and, like every popup, kept on its screen.
    function fShowOver(parentWindow) {
        fShowAt(parentWindow.x + (parentWindow.width - contentWidth) / 2,
                parentWindow.y + (parentWindow.height - contentHeight) / 2)
    }

    Rectangle {
        id: frame
        // Its items anchor to it by id: while the closed window is deleted they lose their parent
        // before they go, and a binding on "parent" would fail.
        width: launchWindow.contentWidth
        height: launchWindow.contentHeight
        color: UiTheme.colors.primary80
        border.color: UiTheme.colors.primary60

        // The launcher's picture: its logo large on a darker ground at the right.
        Rectangle {
            id: picture
            anchors.right: frame.right
            anchors.top: frame.top
            anchors.bottom: frame.bottom
            anchors.margins: 1
            width: 320
            color: UiTheme.colors.primary90
            Image {
                anchors.centerIn: parent
                source: "plrAssets/PlrLauncherLogo.svg"
                sourceSize.width: 176
                sourceSize.height: 176
            }
        }

        Column {
            id: textColumn
            x: 40
            y: 40
            // Left of the picture, with the same margin on both sides.
            width: launchWindow.contentWidth - 320 - 2 * x
            spacing: 12

            Row {
                id: titleRow
                spacing: 12
                Image {
                    source: "plrAssets/PlrLauncherLogo.svg"
                    sourceSize.width: 40
                    sourceSize.height: 40
                }
                Text {
                    anchors.verticalCenter: titleRow.verticalCenter
                    // The launcher's name, the same in every language.
                    text: "Tallowmers X"
                    font: UiTheme.fonts.titleLarge
                    color: UiTheme.colors.primary10
                }
            }
            Text {
                width: textColumn.width
                topPadding: 8
                text: qsTr("Play Android games instantly")
                wrapMode: Text.WordWrap
                font: UiTheme.fonts.titleLargest
                color: UiTheme.colors.primary10
            }
            Text {
                width: textColumn.width
                text: qsTr("powered by Cloud")
                wrapMode: Text.WordWrap
                font: UiTheme.fonts.bodyExtraLarge
                color: UiTheme.colors.accentHover
            }
            Column {
                topPadding: 12
                bottomPadding: 20
                spacing: 12
                Repeater {
                    model: [qsTr("No download required"), qsTr("No device limitations"), qsTr("New games every week")]
                    delegate: Row {
                        spacing: 12
                        // A tick in a green ring.
                        Rectangle {
                            y: 1
                            width: 18
                            height: 18
                            radius: 9
                            color: "transparent"
                            border.color: UiTheme.colors.success
                            border.width: 2
                            Text {
                                anchors.centerIn: parent
                                text: "\u2713"
                                font.pixelSize: 12
                                font.bold: true
                                color: UiTheme.colors.success
                            }
                        }
                        Text {
                            width: textColumn.width - 30
                            text: modelData
                            wrapMode: Text.WordWrap
                            font: UiTheme.fonts.bodyLarge
                            color: UiTheme.colors.primary20
                        }
                    }
                }
            }
            UiButton {
                objectName: "tryLauncherButton"
                width: Math.min(implicitWidth, textColumn.width)
                pSize: UiTheme.buttons.sizes.large
                pColor: UiTheme.buttons.colors.accent
                text: qsTr("Try Tallowmers X")
                onClicked: {
                    plrBackend.launchTallowmersX()
                    launchWindow.close()
                }
            }
        }

        UiImageButton {
            objectName: "launchCloseButton"
            anchors.top: frame.top
            anchors.right: frame.right
            anchors.margins: 12
            asset: "CloseIcon"
            onClicked: launchWindow.close()
        }
    }
}
