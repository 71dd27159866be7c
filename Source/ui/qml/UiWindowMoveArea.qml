// The area of a frameless window's title bar that moves the window. A press alone moves
// nothing (a move the window manager starts at a press may shift the window on the release);
// once the pointer has travelled the drag distance the window manager takes the move over,
// after the window was first brought where the pointer has taken it so far, so it does not
// trail the pointer. Where the window manager cannot move windows, the area moves it itself.
import QtQuick 2.15
import QtQuick.Window 2.15

MouseArea {
    id: area

    property var pWindow: Window.window
    property point pressAt
    property point windowAt
    property bool moving: false
    property bool manualMove: false

    onPressed: {
        pressAt = mapToGlobal(mouse.x, mouse.y)
        windowAt = Qt.point(pWindow.x, pWindow.y)
        moving = false
    }
    onPositionChanged: {
        if (!pressed || !pWindow)
            return
        // Global positions: the window moving under the pointer does not skew them.
        var at = mapToGlobal(mouse.x, mouse.y)
        var dx = at.x - pressAt.x
        var dy = at.y - pressAt.y
        if (!moving) {
            if (Math.abs(dx) < Qt.styleHints.startDragDistance && Math.abs(dy) < Qt.styleHints.startDragDistance)
                return
            moving = true
            pWindow.x = windowAt.x + dx
            pWindow.y = windowAt.y + dy
            manualMove = !pWindow.startSystemMove()
            return
        }
        if (manualMove) {
            pWindow.x = windowAt.x + dx
            pWindow.y = windowAt.y + dy
        }
    }
    onReleased: moving = false
}
