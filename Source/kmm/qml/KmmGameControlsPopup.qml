// The side bar's game-controls popup, a window of its own above the guest display: key mapping
// and the on-screen controls on or off, their opacity, keyboard or gamepad controls, the scheme
// and the mouse sensitivity of its Pan control, and the way to the advanced editor. It works on
// the backend's copy of the active configuration, committed when the popup closes.
import QtQuick 2.15
import QtQuick.Controls 2.15

UiWindowedPopup {
    id: popup

    // The side bar that opened the popup (its game-controls state is kept in step).
    property var pSidebar: null
    property var pSchemes: []
    property int pSchemeIndex: -1
    property bool pHasPan: false
    property bool pHasGamepadControls: false

    // Wide enough for the longest label of the user's language beside its switch.
    title: "Game controls popup"
    contentWidth: Math.max(164, 20 + Math.max(gameLabel.implicitWidth + 8 + mappingToggle.width,
                                              overlayLabel.implicitWidth + 8 + overlayToggle.width,
                                              controlsChoice.implicitWidth, sensitivityRow.implicitWidth,
                                              editorLink.implicitWidth))
    // The same height with or without the Pan's rows, so choosing a scheme does not resize it.
    contentHeight: content.implicitHeight + 20
                   + (pHasPan ? 0 : sensitivityLabel.implicitHeight + sensitivityRow.implicitHeight + 2 * content.spacing)

    function fReload() {
        var list = kmmBackend.popupSchemes
        pSchemeIndex = list.length > 0 ? list[0] : -1
        pSchemes = list.length > 1 ? list[1] : []
        // Also where the index stays: a choice the file did not take shows the stored scheme.
        schemeBox.currentIndex = pSchemeIndex
        pHasPan = kmmBackend.hasPanControl()
        pHasGamepadControls = kmmBackend.hasGamepadControls
        gamepadChoice.checked = kmmBackend.gamepadControlsSelected
        keyboardChoice.checked = !gamepadChoice.checked
        if (pHasPan) {
            sensitivityX.realValue = kmmBackend.mouseSensitivityX
            sensitivityY.realValue = kmmBackend.mouseSensitivityY
        }
    }

    // A choice that did not land was told in the player window: the popup shows what is played.
    Connections {
        target: kmmBackend
        function onPopupChanged() { popup.fReload() }
    }

    Component.onCompleted: {
        kmmBackend.kmmPopupStart()
        fReload()
    }
    onClosePopup: {
        if (pHasPan)
            kmmBackend.setMouseSensitivity(sensitivityX.realValue, sensitivityY.realValue)
        kmmBackend.kmmPopupCommit()
    }

    // A choice the file did not take is not played either: the player window says why.
    function fTellIfNotSaved(err) {
        if (err === 0)
            return true
        if (pSidebar && pSidebar.pMainWindow)
            pSidebar.pMainWindow.fShowToast(kmmBackend.notSavedText(err))
        return false
    }

    // The popup's own ground: the window itself is see-through round its content.
    Rectangle {
        width: popup.contentWidth
        height: popup.contentHeight
        color: UiTheme.colors.primary80
        border.color: UiTheme.colors.primary60
    }
    Column {
        id: content
        x: 10
        y: 10
        width: popup.contentWidth - 20
        spacing: 8

        Item {
            width: parent.width
            height: mappingToggle.height
            UiText {
                id: gameLabel
                text: qsTr("Game controls")
                anchors.verticalCenter: parent.verticalCenter
                width: parent.width - mappingToggle.width - 8
                elide: Text.ElideRight
            }
            UiToggleButton {
                id: mappingToggle
                objectName: "gameControlsToggle"
                anchors.right: parent.right
                checked: popup.pSidebar ? popup.pSidebar.pGameControlsEnabled : true
                onToggled: {
                    plrBackend.setKeyMappingState(checked)
                    kmmBackend.toggleOverlayVisibility(checked && overlayToggle.checked, false)
                    if (popup.pSidebar)
                        popup.pSidebar.pGameControlsEnabled = checked
                }
            }
        }
        Item {
            width: parent.width
            height: overlayToggle.height
            UiText {
                id: overlayLabel
                text: qsTr("On-screen controls")
                anchors.verticalCenter: parent.verticalCenter
                width: parent.width - overlayToggle.width - 8
                elide: Text.ElideRight
            }
            UiToggleButton {
                id: overlayToggle
                objectName: "overlayToggle"
                anchors.right: parent.right
                enabled: mappingToggle.checked
                checked: popup.pSidebar ? popup.pSidebar.pIsGameControlsOverlayEnabled
                                        : uiBackend.confGetBool("wyr.key_controls_overlay_enabled")
                onToggled: {
                    // A switch the file did not take shows the file's again; the player window
                    // says why.
                    if (!kmmBackend.toggleOverlayVisibility(checked)) {
                        checked = uiBackend.confGetBool("wyr.key_controls_overlay_enabled")
                        if (popup.pSidebar && popup.pSidebar.pMainWindow)
                            popup.pSidebar.pMainWindow.fTellNotSaved()
                        return
                    }
                    if (popup.pSidebar)
                        popup.pSidebar.pIsGameControlsOverlayEnabled = checked
                }
            }
        }
        UiText { text: qsTr("Opacity") }
        UiSlider {
            id: opacitySlider
            width: parent.width
            from: 0
            to: 100
            stepSize: 1
            value: uiBackend.confGetI32("wyr.key_controls_overlay_opacity")
            onMoved: kmmBackend.setOverlayTransparency(value)
            // Stored as the slider is let go; a value the file did not take goes back to the
            // stored one.
            onPressedChanged: {
                if (pressed || popup.fTellIfNotSaved(kmmBackend.saveOverlayOpacityInConf(value)))
                    return
                value = uiBackend.confGetI32("wyr.key_controls_overlay_opacity")
            }
        }
        UiText { text: qsTr("Controls for") }
        Column {
            id: controlsChoice
            spacing: 4
            UiRadioButton {
                id: keyboardChoice
                text: qsTr("Keyboard and mouse")
                onToggled: if (checked) popup.fSetGamepad(false)
            }
            UiRadioButton {
                id: gamepadChoice
                // Offered only when the scheme has gamepad bindings.
                visible: popup.pHasGamepadControls
                text: qsTr("Gamepad")
                onToggled: if (checked) popup.fSetGamepad(true)
            }
        }
        UiText { text: qsTr("Scheme"); visible: popup.pSchemes.length > 0 }
        UiComboBox {
            id: schemeBox
            objectName: "schemeBox"
            width: parent.width
            visible: popup.pSchemes.length > 0
            model: popup.pSchemes
            currentIndex: popup.pSchemeIndex
            // The choice shows at once and is stored meanwhile; one that does not land is told in
            // the player window and the stored scheme shows again (onPopupChanged).
            onActivated: {
                kmmBackend.setActiveScheme(popup.pSchemes[index])
                popup.fReload()
            }
        }
        UiText { id: sensitivityLabel; text: qsTr("Mouse sensitivity"); visible: popup.pHasPan }
        Row {
            id: sensitivityRow
            visible: popup.pHasPan
            spacing: 6
            UiText { text: qsTr("X"); anchors.verticalCenter: parent.verticalCenter }
            UiSpinBox {
                id: sensitivityX
                objectName: "sensitivityX"
                width: 80
                decimalPlaces: 2
                realFrom: 0.01
                realTo: 10
                realStepSize: 0.01
            }
            UiText { text: qsTr("Y"); anchors.verticalCenter: parent.verticalCenter }
            UiSpinBox {
                id: sensitivityY
                objectName: "sensitivityY"
                width: 80
                decimalPlaces: 2
                realFrom: 0.01
                realTo: 10
                realStepSize: 0.01
            }
        }
        UiTextUrl {
            id: editorLink
            width: parent.width
            wrapMode: Text.NoWrap
            text: "<a href=\"editor\">" + qsTr("Open advanced editor") + "</a>"
            onLinkActivated: {
                var sidebar = popup.pSidebar
                popup.close()
                if (sidebar)
                    sidebar.fOpenControlsEditorWindow()
            }
        }
    }

    function fSetGamepad(selected) {
        kmmBackend.gamepadControlsSelected = selected
        if (pSidebar)
            pSidebar.pGameControlsGamepadSelected = selected
    }
}
