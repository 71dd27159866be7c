// The chooser of the macro files to import: paths typed or pasted one a line (the host offers
// no native file dialog to QML); only files named *.json are taken.
import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Window 2.15

Window {
    id: dialog
    objectName: "macroFileDialog"

    readonly property int pContentWidth: 460

    signal filesAccepted(var files)

    // The file URLs of the JSON paths in text, in their order, each once.
    function fFiles(text) {
        var files = []
        var lines = text.split("\n")
        for (var i = 0; i < lines.length; ++i) {
            var path = lines[i].trim()
            if (path === "" || !/\.json$/i.test(path))
                continue
            var url = path.indexOf("file:") === 0 ? path : "file://" + (path.charAt(0) === "/" ? "" : "/") + path
            if (files.indexOf(url) < 0)
                files.push(url)
        }
        return files
    }

    function fOpen() {
        paths.text = ""
        if (transientParent) {
            x = transientParent.x + (transientParent.width - width) / 2
            y = transientParent.y + (transientParent.height - height) / 2
        }
        show()
        requestActivate()
        paths.forceActiveFocus()
    }

    title: qsTranslate("QObject", "Select files")
    flags: Qt.Dialog | Qt.FramelessWindowHint
    modality: Qt.ApplicationModal
    color: "transparent"
    width: pContentWidth + 2 * shadow.shadowThickness
    height: body.implicitHeight + 2 * shadow.shadowThickness

    UiShadowContainer {
        id: shadow
        anchors.fill: parent

        Rectangle {
            width: dialog.pContentWidth
            height: body.implicitHeight
            color: UiTheme.colors.primary80
            border.color: UiTheme.colors.primary60

            Column {
                id: body
                x: 24
                width: parent.width - 48
                topPadding: 20
                bottomPadding: 20
                spacing: 12
                UiText {
                    text: dialog.title
                    font: UiTheme.fonts.titleMedium
                }
                UiText {
                    text: qsTranslate("QObject", "JSON files (*.json)")
                    font: UiTheme.fonts.bodySmall
                    color: UiTheme.colors.primary20
                }
                Rectangle {
                    width: parent.width
                    height: 96
                    color: UiTheme.colors.primary90
                    border.color: paths.activeFocus ? UiTheme.colors.accentHover : UiTheme.colors.primary50
                    ScrollView {
                        anchors.fill: parent
                        anchors.margins: 4
                        TextArea {
                            id: paths
                            objectName: "macroFilePaths"
                            color: UiTheme.colors.primary10
                            font: UiTheme.fonts.bodyMedium
                            selectByMouse: true
                            wrapMode: TextEdit.NoWrap
                        }
                    }
                }
                Row {
                    anchors.right: parent.right
                    spacing: 8
                    UiButton {
                        objectName: "macroFileCancelButton"
                        pColor: UiTheme.buttons.colors.secondary
                        text: qsTranslate("QObject", "Cancel")
                        onClicked: dialog.close()
                    }
                    UiButton {
                        objectName: "macroFileImportButton"
                        text: qsTranslate("QObject", "Import")
                        enabled: dialog.fFiles(paths.text).length > 0
                        onClicked: {
                            var files = dialog.fFiles(paths.text)
                            dialog.close()
                            dialog.filesAccepted(files)
                        }
                    }
                }
            }
        }
    }
}
