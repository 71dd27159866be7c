// One text line of the message dialog, the width of its column of lines (which says whether
// lines are centred): wrapped, shown only when not empty.
import QtQuick 2.15

Text {
    visible: text !== ""
    width: parent ? parent.width : 0
    wrapMode: Text.Wrap
    horizontalAlignment: parent && parent.centred ? Text.AlignHCenter : Text.AlignLeft
}
