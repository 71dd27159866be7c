// A message dialog window: frameless, application-modal, centred over its transient parent and
// kept on that parent's screen; Escape is its close button. It destroys itself whenever it closes.
import QtQuick 2.15
import QtQuick.Window 2.15
import UiDialogWindow 1.0

import "UiScreens.js" as UiScreens

UiDialogWindow {
    id: root

    signal checkBoxClicked(bool checked)

    readonly property real shadowThickness: shadow.shadowThickness
    readonly property QtObject innerDialog: dialog

    flags: Qt.Dialog | Qt.FramelessWindowHint
    modality: Qt.ApplicationModal
    color: UiTheme.windowGround
    width: dialog.width + 2 * shadowThickness
    height: dialog.height + 2 * shadowThickness

    function centredOnParent(parentPos, parentSize, ownSize, screenStart, screenSize) {
        var pos = parentPos + (parentSize - ownSize) / 2
        return Math.max(screenStart, Math.min(pos, screenStart + screenSize - ownSize))
    }

    // The screen that holds the middle of the window, else the first one.
    function screenOf(window) {
        return UiScreens.screenAt(window.x + window.width / 2, window.y + window.height / 2)
            || Qt.application.screens[0]
    }

    onVisibleChanged: {
        if (!visible)
            return
        // The window takes its whole size before it is mapped: native code appends its buttons
        // after making the dialog, and long texts wrap once laid out. Under a compositing manager
        // a window that grows between its making and its mapping lands at the screen's left edge.
        dialog.refreshButtons()
        dialog.open()
        uiLayout.layOutWindow(root)
        if (transientParent) {
            x = Qt.binding(function() {
                var screen = screenOf(transientParent)
                return centredOnParent(transientParent.x, transientParent.width, width, screen.virtualX, screen.width)
            })
            y = Qt.binding(function() {
                var screen = screenOf(transientParent)
                return centredOnParent(transientParent.y, transientParent.height, height, screen.virtualY,
                                       screen.height)
            })
        }
    }
    // A dialog of native code is deleted by the connection uiCreateMessageDialog makes.
    onClosed: if (root.pOwnership === 1) root.destroy()

    // Escape answers as the close button does; a dialog without one waits for a button.
    Shortcut {
        sequence: "Esc"
        context: Qt.WindowShortcut
        enabled: root.visible && root.pCloseBtnVisible
        onActivated: dialog.closeButtonClicked()
    }

    UiShadowContainer {
        id: shadow
        anchors.fill: parent
        shadowColor: "#B0000000"

        UiDialog {
            id: dialog
            objectName: "uiDialog"
            x: 0
            y: 0
            pDialogType: root.pDialogType
            pTitle: root.title
            pSubtitle: root.pSubtitle
            pDescription: root.pDescription
            pNotice: root.pNotice
            pDialogImageSource: root.pDialogImageSource
            pCheckBoxText: root.pCheckBoxText
            pCheckBoxState: root.pCheckBoxState
            pHyperlink: root.pHyperlink
            pCloseBtnVisible: root.pCloseBtnVisible
            pButtonsList: root.pButtonsList

            onCloseButtonClicked: {
                root.close()
                root.closeClicked()
                if (root.pOwnership === 1)
                    root.destroy()
            }
            onCheckBoxToggled: {
                root.pCheckBoxState = checked
                root.checkBoxClicked(checked)
            }
            onHyperlinkActivated: root.hyperlinkClicked()
        }
    }
}
