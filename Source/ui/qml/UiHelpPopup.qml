// A help bubble: a windowed popup 200 wide with an 8-high arrow above or below its content.
import QtQuick 2.15
import QtQuick.Layouts 1.15

UiWindowedPopup {
    id: popup

    enum ArrowPosition { TopCenter, BottomCenter }

    property int arrowPosition: UiHelpPopup.TopCenter
    default property alias pInnerLayout: inner.data
    readonly property int arrowHeight: 8

    contentWidth: 200
    contentHeight: bubble.height + arrowHeight

    Item {
        width: popup.contentWidth
        height: popup.contentHeight

        Rectangle {
            id: arrow
            width: 12
            height: 12
            rotation: 45
            anchors.horizontalCenter: parent.horizontalCenter
            y: popup.arrowPosition === UiHelpPopup.TopCenter ? popup.arrowHeight - height / 2
                                                              : bubble.y + bubble.height - height / 2
            color: UiTheme.colors.primary80
            border.color: UiTheme.colors.primary60
        }
        Rectangle {
            id: bubble
            y: popup.arrowPosition === UiHelpPopup.TopCenter ? popup.arrowHeight : 0
            width: parent.width
            height: inner.implicitHeight + 24
            radius: 4
            color: UiTheme.colors.primary80
            border.color: UiTheme.colors.primary60

            ColumnLayout {
                id: inner
                anchors.fill: parent
                anchors.margins: 12
                spacing: 8
            }
        }
    }
}
