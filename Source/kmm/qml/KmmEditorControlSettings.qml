// The settings window of a control: its key bindings on the chosen tab, its properties and up to
// two extra sections, written back by the item when the window closes or changes tab.
import QtQuick 2.15
import QtQuick.Window 2.15
import QtQuick.Controls 2.15
import "KmmEditorUtils.js" as Utils

Window {
    id: settings

    enum InputType { Integer = 0, Double = 1, String = 2, Boolean = 3, Key = 4 }

    property string pTitle: ""
    property bool pShowOnOverlay: true
    property bool pShowOverlaySetting: true
    property bool pGamepadTab: false
    property var pEditorWindow: null
    property string pExtraProp1Header: ""
    property string pExtraProp1Image: ""
    property string pExtraProp1Text: ""
    property bool pExtraProp1TogglePresent: false
    property bool pExtraProp1ToggleOn: false
    property string pExtraProp1ToggleKey: ""
    property string pExtraProp2Header: ""
    property string pExtraProp2Image: ""
    property string pExtraProp2Text: ""
    property bool pExtraProp2TogglePresent: false
    property bool pExtraProp2ToggleOn: false
    property string pExtraProp2ToggleKey: ""
    property var values: ({})
    property bool registered: false
    property var sections: [[], [], [], []]

    signal modelUpdate(var values)
    signal deleteControl()
    signal createExtraProp1Item(real x, real y)
    signal createExtraProp2Item(real x, real y)
    signal selectedTabUpdate(bool gamepadTab)

    function fLoadModel(keys, properties, extra1, extra2) {
        var stored = {}
        var all = [keys, properties, extra1, extra2]
        for (var s = 0; s < all.length; ++s)
            for (var i = 0; i < all[s].length; ++i)
                stored[all[s][i].keyName] = all[s][i].keyValue
        if (pExtraProp1ToggleKey !== "")
            stored[pExtraProp1ToggleKey] = pExtraProp1ToggleOn
        if (pExtraProp2ToggleKey !== "")
            stored[pExtraProp2ToggleKey] = pExtraProp2ToggleOn
        stored["Show on overlay"] = pShowOnOverlay
        values = stored
        sections = all
        fLayOut()
        if (!registered && pEditorWindow && pEditorWindow.pChildWinList !== undefined) {
            var list = pEditorWindow.pChildWinList
            list.push(settings)
            pEditorWindow.pChildWinList = list
            registered = true
        }
    }
    // The rows are laid out when the window is next drawn, and its height follows them: laid out
    // at once, the window has its height before it first shows, and is placed inside the screen
    // by it instead of being moved once the window manager has placed it.
    function fLayOut() {
        var list = [keysSection, propsSection, extra1Section, extra2Section]
        for (var i = 0; i < list.length; ++i)
            list[i].fLayOut()
        content.forceLayout()
    }
    function setValue(label, value) {
        var next = values
        next[label] = value
        values = next
        if (pEditorWindow && pEditorWindow.pLoaded)
            pEditorWindow.pEnableSave = true
    }
    function fAssignGamepadKey(keyName) {
        if (!pGamepadTab || !focusedField)
            return
        if (focusedField.pLabel === qsTranslate("KmmEditor", "Gamepad stick")) {
            var stick = Utils.stickOf(keyName)
            if (stick !== "")
                focusedField.fStore(stick)
            return
        }
        focusedField.fStore(keyName)
    }
    function switchTab(gamepadTab) {
        var kmm = Utils.backend()
        if (kmm)
            kmm.isEditing(!gamepadTab)
        modelUpdate(values)
        pGamepadTab = gamepadTab
        selectedTabUpdate(gamepadTab)
    }
    function closeWindow() {
        focusedField = null
        var kmm = Utils.backend()
        if (kmm) {
            kmm.isEditing(!kmm.gamepadTabSelected)
            kmm.setFocusedWindow(null)
        }
        modelUpdate(values)
        settings.close()
    }
    property var focusedField: null

    flags: Qt.Tool | Qt.FramelessWindowHint | Qt.WindowStaysOnTopHint
    title: "Tallowmers " + pTitle
    width: 260
    height: content.implicitHeight + 16
    color: UiTheme.colors.primary90
    onClosing: settings.destroy()
    // Opened under a control near the screen's edge, or grown by the sections it loads (also
    // after it shows), the window stays inside the screen's available area.
    function fKeepOnScreen() {
        var kmm = Utils.backend()
        if (kmm)
            kmm.keepOnScreen(settings)
    }
    onHeightChanged: fKeepOnScreen()
    onVisibleChanged: if (visible) fKeepOnScreen()
    Component.onCompleted: {
        var kmm = Utils.backend()
        if (kmm)
            kmm.isEditing(!pGamepadTab)
    }

    Column {
        id: content
        x: 8; y: 8
        width: parent.width - 16
        spacing: 6

        Item {
            width: parent.width; height: Math.max(24, titleText.implicitHeight)
            Text {
                id: titleText
                anchors.verticalCenter: parent.verticalCenter
                width: parent.width - closeButton.width - 8; wrapMode: Text.Wrap
                text: settings.pTitle; color: UiTheme.colors.primary10; font: UiTheme.fonts.titleSmall
            }
            MouseArea {
                property point start
                anchors.fill: parent
                onPressed: start = Qt.point(mouse.x, mouse.y)
                onPositionChanged: { settings.x += mouse.x - start.x; settings.y += mouse.y - start.y }
            }
            UiButton {
                pSize: UiTheme.buttons.sizes.small
                id: closeButton
                anchors.right: parent.right; anchors.verticalCenter: parent.verticalCenter
                height: 22
                text: qsTranslate("KmmEditor", "Close")
                onClicked: settings.closeWindow()
            }
        }
        Row {
            spacing: 0
            Repeater {
                model: [ { label: qsTranslate("KmmEditor", "Keyboard and mouse"), w: 120, gamepad: false },
                         { label: qsTranslate("KmmEditor", "Gamepad"), w: 100, gamepad: true } ]
                Rectangle {
                    width: modelData.w; height: 25
                    color: settings.pGamepadTab === modelData.gamepad ? UiTheme.colors.primary70 : "transparent"
                    Text { anchors.centerIn: parent; text: modelData.label; color: UiTheme.colors.primary10; font: UiTheme.fonts.bodySmall }
                    Rectangle { anchors.bottom: parent.bottom; width: parent.width; height: 2; color: UiTheme.colors.accentNormal; visible: settings.pGamepadTab === modelData.gamepad }
                    MouseArea { anchors.fill: parent; onClicked: if (settings.pGamepadTab !== modelData.gamepad) settings.switchTab(modelData.gamepad) }
                }
            }
        }
        Section { id: keysSection; header: qsTranslate("KmmEditor", "Key Bindings"); rows: settings.sections[0] }
        Section { id: propsSection; header: qsTranslate("KmmEditor", "Properties"); rows: settings.sections[1] }
        Section {
            id: extra1Section
            header: settings.pExtraProp1Header; rows: settings.sections[2]; hint: settings.pExtraProp1Text
            image: settings.pExtraProp1Image; toggleKey: settings.pExtraProp1ToggleKey
            togglePresent: settings.pExtraProp1TogglePresent; section: 1
        }
        Section {
            id: extra2Section
            header: settings.pExtraProp2Header; rows: settings.sections[3]; hint: settings.pExtraProp2Text
            image: settings.pExtraProp2Image; toggleKey: settings.pExtraProp2ToggleKey
            togglePresent: settings.pExtraProp2TogglePresent; section: 2
        }
        Item {
            width: parent.width; height: 24
            visible: settings.pShowOverlaySetting
            Text { anchors.verticalCenter: parent.verticalCenter; text: qsTranslate("KmmEditor", "Show keys on-screen"); color: UiTheme.colors.primary10; font: UiTheme.fonts.bodySmall }
            Toggle {
                anchors.right: parent.right; anchors.verticalCenter: parent.verticalCenter
                checked: settings.values["Show on overlay"] === true
                onToggled: settings.setValue("Show on overlay", !checked)
            }
        }
        Item {
            width: parent.width; height: Math.max(26, savedNote.implicitHeight)
            Rectangle {
                id: infoIcon
                anchors.verticalCenter: parent.verticalCenter
                width: 12; height: 12; radius: 6
                color: "transparent"; border.color: UiTheme.colors.primary20
                Text { anchors.centerIn: parent; text: "i"; color: UiTheme.colors.primary20; font.pixelSize: 9 }
            }
            Text {
                id: savedNote
                anchors.left: infoIcon.right; anchors.leftMargin: 4
                anchors.verticalCenter: parent.verticalCenter
                width: parent.width - deleteButton.width - 24; wrapMode: Text.Wrap
                text: qsTranslate("KmmEditor", "Changes will be saved automatically")
                color: UiTheme.colors.primary20; font: UiTheme.fonts.bodySmallest
            }
            UiButton {
                pSize: UiTheme.buttons.sizes.small
                id: deleteButton
                anchors.right: parent.right; anchors.verticalCenter: parent.verticalCenter; height: 24
                text: qsTranslate("KmmEditor", "Delete")
                onClicked: { settings.close(); settings.deleteControl() }
            }
        }
    }

    // An on/off switch without animation.
    component Toggle: Rectangle {
        property bool checked: false
        signal toggled()
        width: 32; height: 18; radius: 9
        color: checked ? UiTheme.colors.accentNormal : UiTheme.colors.primary50
        Rectangle {
            x: parent.checked ? parent.width - width - 2 : 2
            anchors.verticalCenter: parent.verticalCenter
            width: 14; height: 14; radius: 7
            color: UiTheme.colors.primary10
        }
        MouseArea { anchors.fill: parent; onClicked: parent.toggled() }
    }

    component Section: Column {
        id: section
        property string header: ""
        property var rows: []
        property string hint: ""
        property string image: ""
        property string toggleKey: ""
        property bool togglePresent: false
        property int section: 0
        readonly property bool enabledByToggle: !togglePresent || settings.values[toggleKey] === true
        width: parent.width
        spacing: 4
        visible: rows.length > 0
        function fLayOut() {
            hintRow.forceLayout()
            forceLayout()
        }
        Item {
            width: parent.width; height: 22
            Text { anchors.verticalCenter: parent.verticalCenter; text: section.header; color: UiTheme.colors.primary20; font: UiTheme.fonts.titleSmallest }
            Toggle {
                anchors.right: parent.right; anchors.verticalCenter: parent.verticalCenter
                visible: section.togglePresent
                checked: settings.values[section.toggleKey] === true
                onToggled: settings.setValue(section.toggleKey, !checked)
            }
        }
        Row {
            id: hintRow
            visible: section.section > 0
            spacing: 6
            enabled: section.enabledByToggle
            opacity: enabled ? 1 : 0.5
            Rectangle {
                width: 28; height: 28; radius: 4; color: UiTheme.colors.primary70
                KmmEditorAsset { anchors.margins: 3; asset: section.image }
                MouseArea {
                    anchors.fill: parent
                    onClicked: {
                        var at = settings.pEditorWindow ? mapToGlobal(mouse.x, mouse.y) : Qt.point(0, 0)
                        var origin = settings.pEditorWindow ? settings.pEditorWindow.contentItem.mapToGlobal(0, 0) : Qt.point(0, 0)
                        settings.close()
                        if (section.section === 1)
                            settings.createExtraProp1Item(at.x - origin.x, at.y - origin.y)
                        else
                            settings.createExtraProp2Item(at.x - origin.x, at.y - origin.y)
                    }
                }
            }
            Text { width: 200; wrapMode: Text.Wrap; text: section.hint; color: UiTheme.colors.primary20; font: UiTheme.fonts.bodySmallest }
        }
        Repeater {
            model: section.rows
            FieldRow { visible: modelData.keyVisible !== "false" }
        }
    }

    component FieldRow: Item {
        id: row
        readonly property string pLabel: modelData.keyName
        readonly property int type: modelData.keyType
        function fStore(value) {
            settings.setValue(pLabel, value)
            field.text = displayText(value)
        }
        function displayText(value) {
            if (type === 3)
                return value === true || value === "true" ? qsTranslate("KmmEditor", "True") : qsTranslate("KmmEditor", "False")
            if (type === 4)
                return Utils.bindingText(String(value), settings.pGamepadTab)
            return value === undefined ? "" : String(value)
        }
        width: parent.width
        height: Math.max(26, rowLabel.implicitHeight + 4)
        Text {
            id: rowLabel
            anchors.verticalCenter: parent.verticalCenter
            width: parent.width - 126; wrapMode: Text.Wrap
            text: row.pLabel; color: UiTheme.colors.primary10; font: UiTheme.fonts.bodySmall
        }
        TextField {
            id: field
            property string pendingCombo: ""
            anchors.right: parent.right
            width: 120; height: 24
            enabled: modelData.keyEnabled !== "false"
            opacity: enabled ? 1 : 0.7
            readOnly: row.type === 3 || row.type === 4
            font: UiTheme.fonts.bodySmall
            text: row.displayText(modelData.keyValue)
            validator: row.type === 1 ? doubleValidator : row.type === 0 ? intValidator : textValidator
            onTextEdited: {
                if (row.type === 0)
                    settings.setValue(row.pLabel, parseInt(text))
                else if (row.type === 1)
                    settings.setValue(row.pLabel, parseFloat(text))
                else if (row.type === 2)
                    settings.setValue(row.pLabel, text)
            }
            onActiveFocusChanged: {
                if (activeFocus && row.type === 4) {
                    settings.focusedField = row
                    var kmm = Utils.backend()
                    if (kmm)
                        kmm.setFocusedWindow(settings)
                }
            }
            Keys.onPressed: {
                if (row.type !== 4)
                    return
                event.accepted = true
                if (event.isAutoRepeat || settings.pGamepadTab)
                    return
                row.fStore("")
                var kmm = Utils.backend()
                var combo = kmm ? kmm.getCurrentCombo() : ""
                if (event.key !== Qt.Key_Backspace && event.key !== Qt.Key_Escape)
                    pendingCombo = combo !== "" ? combo : (/^[A-Z0-9]$/.test(event.text.toUpperCase()) ? event.text.toUpperCase() : "")
            }
            Keys.onReleased: {
                if (row.type === 3 && !event.isAutoRepeat) {
                    row.fStore(!(settings.values[row.pLabel] === true))
                    return
                }
                if (row.type !== 4 || event.isAutoRepeat || settings.pGamepadTab)
                    return
                event.accepted = true
                if (pendingCombo !== "")
                    row.fStore(pendingCombo)
                pendingCombo = ""
            }
            MouseArea {
                anchors.fill: parent
                enabled: row.type === 3 || row.type === 4
                acceptedButtons: Qt.AllButtons
                onPressed: {
                    field.forceActiveFocus()
                    if (row.type === 3 && mouse.button === Qt.LeftButton) {
                        row.fStore(!(settings.values[row.pLabel] === true))
                        return
                    }
                    if (row.type !== 4 || settings.pGamepadTab)
                        return
                    var names = {}
                    names[Qt.RightButton] = "MouseRButton"
                    names[Qt.MiddleButton] = "MouseMButton"
                    names[Qt.BackButton] = "MouseXButton1"
                    names[Qt.ForwardButton] = "MouseXButton2"
                    if (names[mouse.button] !== undefined)
                        row.fStore(names[mouse.button])
                }
                onWheel: if (row.type === 4 && !settings.pGamepadTab) row.fStore(wheel.angleDelta.y > 0 ? "MouseWheelUp" : "MouseWheelDown")
            }
        }
    }

    DoubleValidator { id: doubleValidator; bottom: 0; top: 100; notation: DoubleValidator.StandardNotation }
    IntValidator { id: intValidator; bottom: 0; top: 99999 }
    RegularExpressionValidator { id: textValidator; regularExpression: /[A-Za-z0-9 ]*/ }
}
