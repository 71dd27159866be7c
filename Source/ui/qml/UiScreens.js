// Which screen holds a point of the desktop. The application's list of screens is made once; a
// QML window's own screen property is a new object at every read, kept by that window for as
// long as it lives, so windows placed again and again never read it.
.pragma library

// The screen that holds the global point (x, y), or null.
function screenAt(x, y) {
    var screens = Qt.application.screens
    for (var i = 0; i < screens.length; ++i) {
        var s = screens[i]
        if (x >= s.virtualX && x < s.virtualX + s.width && y >= s.virtualY && y < s.virtualY + s.height)
            return s
    }
    return null
}
