// A frameless popup window with a shadow. It closes when it loses the activation without a
// focused item inside (unless closeOnPressOutside is false), and destroys itself when closed.
import QtQuick 2.15
import QtQuick.Window 2.15

Window {
    id: popup

    default property alias content: shadow.content
    property bool closeOnPressOutside: true
    property int contentWidth: 200
    property int contentHeight: 200
    property alias shadowVisibility: shadow.shadowVisibility
    readonly property alias shadowThickness: shadow.shadowThickness

    signal closePopup()

    flags: Qt.Tool | Qt.FramelessWindowHint | Qt.NoDropShadowWindowHint
    color: "transparent"
    width: contentWidth + 2 * shadowThickness
    height: contentHeight + 2 * shadowThickness

    onVisibleChanged: if (visible) requestActivate()
    onActiveChanged: {
        if (!active && !activeFocusItem && closeOnPressOutside)
            close()
    }
    onClosing: {
        closePopup()
        popup.destroy()
    }

    UiShadowContainer {
        id: shadow
        anchors.fill: parent
    }
}
