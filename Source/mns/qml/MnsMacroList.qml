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
    // Column widths, shared by the titles and the rows.
    readonly property var pColumns: [220, 150, 210, width - 580]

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
