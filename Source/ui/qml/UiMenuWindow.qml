// A menu in a popup window of its own (above the guest display): one row per entry, each
// { text, enabled (default true), checkable, checked, action: function(checked) }. Choosing an
// entry runs its action and closes the menu; Escape or a click elsewhere closes it.
import QtQuick 2.15
import QtQuick.Window 2.15

UiWindowedPopup {
    id: menu

    objectName: "menuWindow"
    property var pEntries: []
    readonly property int pRowHeight: 32
    readonly property int pPadding: 12
    readonly property int pCheckWidth: 22
    readonly property bool pHasChecks: {
        for (var i = 0; i < pEntries.length; ++i)
            if (pEntries[i].checkable)
                return true
        return false
    }
    property int pWidestText: 0

    // No glow: a menu window is drawn where it stands, whether the screen composites or not.
    shadowVisibility: false
    contentWidth: Math.max(120, pWidestText + 2 * pPadding + (pHasChecks ? pCheckWidth : 0))
    contentHeight: pEntries.length * pRowHeight

    // By index: the repeater's copy of an entry has lost its function. The action runs before
    // the menu closes: closing ends the menu's own code.
    function fChoose(index) {
        var entry = pEntries[index]
        var checked = entry.checkable ? !entry.checked : false
        if (entry.action)
            entry.action(checked)
        close()
    }

    // No item takes the focus, so the menu closes when the activation goes elsewhere.
    Shortcut {
        sequence: "Escape"
        onActivated: menu.close()
    }

    Rectangle {
        width: menu.contentWidth
        height: menu.contentHeight
        color: UiTheme.colors.primary80
        border.color: UiTheme.colors.primary60

        Column {
            Repeater {
                model: menu.pEntries
                delegate: Rectangle {
                    readonly property bool pEnabled: modelData.enabled === undefined || modelData.enabled
                    objectName: "menuEntry" + index
                    width: menu.contentWidth
                    height: menu.pRowHeight
                    color: rowArea.containsMouse && pEnabled ? UiTheme.colors.primary60 : "transparent"
                    Text {
                        id: label
                        x: menu.pPadding + (menu.pHasChecks ? menu.pCheckWidth : 0)
                        anchors.verticalCenter: parent.verticalCenter
                        text: modelData.text
                        font: UiTheme.fonts.bodyLarge
                        color: UiTheme.colors.primary10
                        opacity: parent.pEnabled ? 1.0 : 0.4
                        Component.onCompleted: menu.pWidestText = Math.max(menu.pWidestText, implicitWidth)
                        onImplicitWidthChanged: menu.pWidestText = Math.max(menu.pWidestText, implicitWidth)
                    }
                    Text {
                        x: menu.pPadding
                        anchors.verticalCenter: parent.verticalCenter
                        visible: modelData.checkable === true && modelData.checked === true
                        text: "\u2713"
                        font: UiTheme.fonts.bodyLarge
                        color: UiTheme.colors.accentNormal
                    }
                    MouseArea {
                        id: rowArea
                        anchors.fill: parent
                        hoverEnabled: true
                        enabled: parent.pEnabled
                        onClicked: menu.fChoose(index)
                    }
                }
            }
        }
    }
}
