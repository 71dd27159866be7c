// A menu made for one opening and gone when it closes, so its items show the state of the
// moment it opened.
import QtQuick 2.15
import QtQuick.Controls 2.15

Menu {
    onClosed: destroy()
}
