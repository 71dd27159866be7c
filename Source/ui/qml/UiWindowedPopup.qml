// A frameless popup window with a shadow. Being a window of its own, it shows above the native
// child windows of its transient parent (the guest display). It closes when it loses the
// activation without a focused item inside (unless closeOnPressOutside is false), and destroys
// itself when closed.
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

    // Shows the content's top-left corner at the global point (x, y), moved back onto the screen
    // of the transient parent where it would stand past an edge.
    function fShowAt(x, y) {
        var area = transientParent ? transientParent.screen : Screen
        var left = x - shadowThickness
        var top = y - shadowThickness
        if (area) {
            left = Math.max(area.virtualX, Math.min(left, area.virtualX + area.width - width))
            top = Math.max(area.virtualY, Math.min(top, area.virtualY + area.height - height))
        }
        popup.x = Math.round(left)
        popup.y = Math.round(top)
        show()
    }

    // Shows the content right under item, its left edge on the item's left edge.
    function fShowBelow(item) {
        var point = item.mapToGlobal(0, item.height)
        fShowAt(point.x, point.y)
    }

    // Shows the content left of item, its top edge on the item's top edge.
    function fShowLeftOf(item) {
        var point = item.mapToGlobal(0, 0)
        fShowAt(point.x - contentWidth, point.y)
    }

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
