// The manager's list of stored macros under its column titles; it scrolls to its end when the
// list says a macro was added there.
import QtQuick 2.15
import QtQuick.Controls 2.15

Item {
    id: list

    property var pManager: null
    property alias model: view.model
    readonly property alias count: view.count
    readonly property alias view: view
    // Column widths, shared by the titles and the rows: the name's column keeps 120 pixels of
    // name beside the widest rename button, the actions' takes the rest.
    readonly property real pNameWidth: Math.max(220, 14 + 120 + Math.max(renameProbe.implicitWidth,
                                                                        saveProbe.implicitWidth) + 8)
    readonly property var pColumns: [pNameWidth, 150, 210, width - pNameWidth - 360]
    // The narrowest the list may be for every column's texts and buttons in the language shown:
    // the widest actions are a merged macro's or a plain one's, and the scroll bar shown over the
    // rows' right end keeps off their last button.
    readonly property real pMinWidth: pNameWidth + 360 + Math.max(mergedActionsProbe.implicitWidth,
                                                                   plainActionsProbe.implicitWidth) + pScrollBarRoom
    readonly property int pScrollBarRoom: 8

    // Unseen: they measure what the rows need.
    MnsMacroRowActions { id: mergedActionsProbe; visible: false; pMerged: true }
    MnsMacroRowActions { id: plainActionsProbe; visible: false }
    UiButton {
        id: renameProbe
        visible: false
        pSize: UiTheme.buttons.sizes.small
        text: qsTranslate("QObject", "Rename")
    }
    UiButton {
        id: saveProbe
        visible: false
        pSize: UiTheme.buttons.sizes.small
        text: qsTranslate("QObject", "Save")
    }

    Connections {
        target: view.model
        ignoreUnknownSignals: true
        function onScrollToViewEnd() { view.positionViewAtEnd() }
    }

    Row {
        id: titles
        width: parent.width
        height: 32
        Repeater {
            model: [qsTranslate("QObject", "Macro name"), qsTranslate("QObject", "Created on"),
                    qsTranslate("QObject", "Shortcut"), qsTranslate("QObject", "Actions")]
            delegate: UiText {
                width: list.pColumns[index]
                height: titles.height
                leftPadding: 8
                verticalAlignment: Text.AlignVCenter
                text: modelData
                font: UiTheme.fonts.titleSmallest
                color: UiTheme.colors.primary20
            }
        }
    }

    ListView {
        id: view
        anchors.top: titles.bottom
        anchors.bottom: parent.bottom
        width: parent.width
        clip: true
        spacing: 2
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: UiScrollBar {}
        delegate: MnsMacroRow {
            width: view.width
            pManager: list.pManager
            pColumns: list.pColumns
        }
    }
}
