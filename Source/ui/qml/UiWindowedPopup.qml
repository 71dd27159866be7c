// A frameless popup window with a shadow. Being a window of its own, it shows above the native
// child windows of its transient parent (the guest display). Unless closeOnPressOutside is
// false, it closes on a press elsewhere in the application or when another window takes the
// focus; it destroys itself when closed.
import QtQuick 2.15
import QtQuick.Window 2.15

import "UiScreens.js" as UiScreens

Window {
    id: popup

    default property alias content: shadow.content
    property bool closeOnPressOutside: true
    // The button that opened the popup. A press on it closes the popup and sets the button's
    // pPopupClosedByPress, so that click does not open the popup again (a second press closes
    // an open popup).
    property Item pOpener: null
    property int contentWidth: 200
    property int contentHeight: 200
    property alias shadowVisibility: shadow.shadowVisibility
    readonly property alias shadowThickness: shadow.shadowThickness

    signal closePopup()

    // Shows the content's top-left corner at the global point (x, y), moved back onto the screen
    // that holds the point where it would stand past an edge.
    function fShowAt(x, y) {
        // Its size settles before it is kept on the screen.
        uiLayout.layOut(contentItem)
        // Not the transient parent's screen: read from QML, it leaves an object on that window.
        var area = UiScreens.screenAt(x, y) || Screen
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
    color: UiTheme.windowGround
    width: contentWidth + 2 * shadowThickness
    height: contentHeight + 2 * shadowThickness

    // Set once the popup has had the keyboard focus.
    property bool pHadFocus: false

    onVisibleChanged: if (visible) requestActivate()
    // A press elsewhere in the application closes the popup (the UI module watches presses);
    // so does the focus going to another window once the popup had it (a window manager may
    // never give it). A transient window's own "active" follows its parent's and cannot tell.
    onActiveFocusItemChanged: {
        if (activeFocusItem) {
            pHadFocus = true
            return
        }
        if (pHadFocus && closeOnPressOutside && visible)
            close()
    }
    onClosing: {
        closePopup()
        popup.destroy()
    }

    // The glow round the content is no part of the popup to the user, who sees what lies beneath
    // through it: a press there is a press outside the popup.
    MouseArea {
        anchors.fill: parent
        enabled: popup.closeOnPressOutside && popup.shadowThickness > 0
        onPressed: {
            var inset = popup.shadowThickness
            if (mouse.x >= inset && mouse.y >= inset && mouse.x < popup.width - inset
                    && mouse.y < popup.height - inset) {
                mouse.accepted = false
                return
            }
            popup.close()
        }
    }
    UiShadowContainer {
        id: shadow
        anchors.fill: parent
    }
}
