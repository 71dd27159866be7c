// What every control item of the editor does: sits centred on its control's point, follows
// drags while the point stays on the display, resizes, shows the hover buttons and opens its
// settings window. A type sets the properties and functions marked "type".
import QtQuick 2.15
import QtQuick.Window 2.15
import "KmmEditorUtils.js" as Utils

Item {
    id: itemBase

    property QtObject pKmmControl: null
    property string pType: ""
    property bool pGamepadTab: false
    // type: the control's point.
    property string pXProp: "x"
    property string pYProp: "y"
    // type: a fixed size, or the control's size property times the unit.
    property real pFixedWidth: 36
    property real pFixedHeight: 36
    property string pSizeProp: ""
    property real pUnit: 1
    property real pMinUnits: 2
    property bool pResizable: pSizeProp !== ""
    property bool pIsSubMarker: false
    property bool pHasSettings: true
    property var settingsWindow: null
    property bool pSettingsWindowVisible: settingsWindow !== null
    // Made by a click on the free canvas: deleted on focus loss while both bindings are empty.
    property bool pDeleteOnFocusLoss: false
    property bool chromeBusy: false
    readonly property var pRect: Utils.displayRect(Window.window)
    readonly property real pointX: pKmmControl ? pKmmControl[pXProp] : -1
    readonly property real pointY: pKmmControl ? pKmmControl[pYProp] : -1
    readonly property real sizeValue: pKmmControl && pSizeProp !== "" ? pKmmControl[pSizeProp] : 0

    signal settingsBtnClicked(real x, real y)
    signal deleteClicked()

    // ---- type hooks ----------------------------------------------------------------------
    // The settings window's title and sections: { title, showOverlaySetting, extra1, extra2 }.
    property var fSettingsSpec: function() { return { title: "", showOverlaySetting: true } }
    // [key bindings, properties, extra section 1, extra section 2] for a tab.
    property var fModels: function(gamepadTab) { return [[], [], [], []] }
    // Writes the settings window's values (label -> value) back for the tab they were shown on.
    property var fWriteBack: function(values, gamepadTab) { }
    // Writes a dragged point (percent; null leaves a coordinate).
    property var fWritePoint: function(px, py) {
        if (px !== null) pKmmControl[pXProp] = px
        if (py !== null) pKmmControl[pYProp] = py
    }
    // Places a sub-marker from the settings window's extra section (1 or 2) at window x, y.
    property var fPlaceExtra: function(section, x, y) { }
    // type: the quick popup of the hover settings button ({ title, options, selected, apply(index),
    // and optionally otherTitle, checkText, checkHelp, checked, applyCheck(bool), helpArticle,
    // checkHelpArticle }), or null for the settings window.
    property var fQuickPopup: function() { return null }
    // Makes the sub-markers the control's placed points need.
    property var fSyncMarkers: function() { }
    // A sub-marker's delete button: the type clears the marker's point.
    property var fMarkerDeleted: function(type) { }
    // The sub-markers made for this item, by type.
    property var markers: ({})

    // ---- the item contract -----------------------------------------------------------------
    function fLoadControlProp(gamepadTab) {
        pGamepadTab = gamepadTab
        if (pIsSubMarker)
            return
        fSyncMarkers()
        for (var type in markers)
            markers[type].fLoadControlProp(gamepadTab)
    }
    function fMakeMarker(type) {
        if (markers[type])
            return markers[type]
        var kmm = Utils.backend()
        var marker = kmm ? kmm.kmmEditorCreateVisualItem(type, pKmmControl) : null
        if (!marker)
            return null
        marker.settingsBtnClicked.connect(function(x, y) { itemBase.fOpenSettings(x, y) })
        marker.deleteClicked.connect(function() {
            itemBase.fRemoveMarker(type)
            itemBase.fMarkerDeleted(type)
        })
        var all = markers
        all[type] = marker
        markers = all
        return marker
    }
    function fRemoveMarker(type) {
        if (!markers[type])
            return
        var kmm = Utils.backend()
        if (kmm)
            kmm.kmmEditorDeleteVisualItem(markers[type])
        var all = markers
        delete all[type]
        markers = all
    }
    function fDeleteMarkers() {
        for (var type in markers)
            fRemoveMarker(type)
    }
    // The window point x, y of the editor as a point of the display, or null off any display.
    function fDisplayPoint(x, y) {
        var px = Utils.percentX(pRect, x)
        var py = Utils.percentY(pRect, y)
        return isNaN(px) || isNaN(py) ? null : { x: px, y: py }
    }
    function fAssignGamepadKey(keyName) {
        for (var i = 0; i < keyBoxes().length; ++i)
            if (keyBoxes()[i].fAssignGamepadKey(keyName))
                return
    }
    function fCreateNewControl() {
        var kmm = Utils.backend()
        if (kmm)
            kmm.getNewControl(itemBase, pType)
    }
    function fInEditableMode() {
        var boxes = keyBoxes()
        if (boxes.length > 0)
            boxes[0].fStartTyping()
    }
    // The key boxes of the item, found among its children.
    function keyBoxes() {
        var found = []
        var walk = function(node) {
            for (var i = 0; i < node.children.length; ++i) {
                var child = node.children[i]
                if (child.fAssignGamepadKey !== undefined && child.pKeyProp !== undefined && child.visible)
                    found.push(child)
                walk(child)
            }
        }
        walk(itemBase)
        return found
    }
    function fDelete() {
        if (pIsSubMarker) {
            deleteClicked()
            return
        }
        fDeleteMarkers()
        if (settingsWindow)
            settingsWindow.destroy()
        var kmm = Utils.backend()
        if (kmm && pKmmControl)
            kmm.kmmEditorDeleteControl(pKmmControl)
    }
    // Moves the centre to window x, y: each coordinate only while it lies on the display.
    function fMoveTo(cx, cy) {
        var rect = pRect
        var px = Utils.insideX(rect, cx) ? Utils.percentX(rect, cx) : null
        var py = Utils.insideY(rect, cy) ? Utils.percentY(rect, cy) : null
        if (pIsSubMarker && cx >= rect[0] + rect[2])
            px = 100
        if (px !== null && isNaN(px)) px = null
        if (py !== null && isNaN(py)) py = null
        if (px !== null || py !== null)
            fWritePoint(px, py)
    }
    // The hover settings button: the type's quick popup, else the settings window.
    function fSettingsButtonClicked() {
        var desc = pIsSubMarker ? null : fQuickPopup()
        if (!desc) {
            fOpenSettings()
            return
        }
        var at = itemBase.mapToGlobal(0, itemBase.height)
        var component = Qt.createComponent("KmmEditorQuickPopup.qml")
        var popup = component.createObject(Window.window, {
            pTitle: desc.title, pOptions: desc.options, pSelected: desc.selected,
            pOtherTitle: desc.otherTitle || "", pCheckText: desc.checkText || "", pCheckHelp: desc.checkHelp || "",
            pChecked: desc.checked === true, pHelpArticle: desc.helpArticle || "",
            pCheckHelpArticle: desc.checkHelpArticle || "", x: at.x, y: at.y })
        if (!popup) {
            console.warn("KmmEditorQuickPopup.qml: " + component.errorString())
            return
        }
        popup.chosen.connect(function(index) { desc.apply(index) })
        popup.checkToggled.connect(function(checked) { if (desc.applyCheck) desc.applyCheck(checked) })
        popup.moreSettings.connect(function() { itemBase.fOpenSettings() })
        popup.show()
        popup.requestActivate()
    }
    function fOpenSettings(globalX, globalY) {
        if (!pHasSettings)
            return
        if (pIsSubMarker) {
            settingsBtnClicked(globalX === undefined ? itemBase.mapToGlobal(0, itemBase.height).x : globalX,
                               globalY === undefined ? itemBase.mapToGlobal(0, itemBase.height).y : globalY)
            return
        }
        if (settingsWindow)
            settingsWindow.destroy()
        var kmm = Utils.backend()
        if (kmm)
            kmm.setFocusedVisualItem(null)
        var at = globalX === undefined ? itemBase.mapToGlobal(0, itemBase.height) : Qt.point(globalX, globalY)
        var desc = fSettingsSpec()
        var initial = { pTitle: desc.title, pShowOnOverlay: pKmmControl ? pKmmControl.showOnOverlay : true,
                        pShowOverlaySetting: desc.showOverlaySetting !== false, pGamepadTab: pGamepadTab,
                        pEditorWindow: Window.window, x: at.x, y: at.y }
        var sections = [desc.extra1, desc.extra2]
        for (var s = 0; s < 2; ++s) {
            var extra = sections[s]
            if (!extra)
                continue
            var prefix = "pExtraProp" + (s + 1)
            initial[prefix + "Header"] = extra.header
            initial[prefix + "Image"] = extra.image || ""
            initial[prefix + "Text"] = extra.text || ""
            initial[prefix + "TogglePresent"] = extra.toggleKey !== undefined
            initial[prefix + "ToggleOn"] = extra.toggleOn === true
            initial[prefix + "ToggleKey"] = extra.toggleKey || ""
        }
        var component = Qt.createComponent("KmmEditorControlSettings.qml")
        var window = component.createObject(Window.window, initial)
        if (!window) {
            console.warn("KmmEditorControlSettings.qml: " + component.errorString())
            return
        }
        settingsWindow = window
        window.modelUpdate.connect(function(values) { itemBase.fWriteBack(values, window.pGamepadTab) })
        window.selectedTabUpdate.connect(function(gamepadTab) {
            var models = itemBase.fModels(gamepadTab)
            window.fLoadModel(models[0], models[1], models[2], models[3])
        })
        window.deleteControl.connect(function() { itemBase.fDelete() })
        window.createExtraProp1Item.connect(function(x, y) { itemBase.fPlaceExtra(1, x, y) })
        window.createExtraProp2Item.connect(function(x, y) { itemBase.fPlaceExtra(2, x, y) })
        window.closing.connect(function() { if (itemBase.settingsWindow === window) itemBase.settingsWindow = null })
        var models = fModels(pGamepadTab)
        window.fLoadModel(models[0], models[1], models[2], models[3])
        window.show()
        window.requestActivate()
    }
    // A key box took focus: gamepad keys now go to this item.
    function fBoxFocused() {
        var kmm = Utils.backend()
        if (kmm)
            kmm.setFocusedVisualItem(itemBase)
    }
    // A key box lost focus: a Tap made by a click on the canvas goes when nothing was bound.
    function fBoxFocusLost() {
        if (!pDeleteOnFocusLoss)
            return
        pDeleteOnFocusLoss = false
        if (settingsWindow || !pKmmControl || !pKmmControl.key)
            return
        if (Utils.bindingOf(pKmmControl.key, 0) === "" && Utils.bindingOf(pKmmControl.key, 1) === "") {
            var kmm = Utils.backend()
            if (kmm) {
                kmm.kmmEditorDeleteControl(pKmmControl)
                kmm.setFocusedVisualItem(null)
            }
        }
    }
    // Entries of the settings window's sections.
    function entry(label, value, type, extra) {
        var e = { keyName: label, keyValue: value, keyType: type }
        if (extra)
            for (var k in extra)
                e[k] = extra[k]
        return e
    }
    function clamp100(value) { return Math.min(Number(value), 100) }
    function keyEntry(label, prop, gamepadTab, extra) {
        return entry(label, Utils.bindingOf(pKmmControl[prop], gamepadTab ? 1 : 0), 4, extra)
    }
    // Write-back of one value of the settings window; absent or unreadable values leave the
    // property as it is.
    function writeBinding(values, label, prop, gamepadTab) {
        if (values[label] !== undefined)
            pKmmControl[prop] = Utils.withBinding(pKmmControl[prop], gamepadTab ? 1 : 0, String(values[label]))
    }
    function writeNumber(values, label, prop, clamp) {
        var value = Number(values[label])
        if (values[label] === undefined || values[label] === "" || isNaN(value))
            return
        pKmmControl[prop] = clamp ? clamp100(value) : value
    }
    function writeBool(values, label, prop) {
        if (values[label] !== undefined)
            pKmmControl[prop] = values[label] === true || values[label] === "true"
    }
    function writeOverlay(values) { writeBool(values, "Show on overlay", "showOnOverlay") }
    function writePosition(values, labelX, labelY) {
        writeNumber(values, labelX, pXProp, true)
        writeNumber(values, labelY, pYProp, true)
    }

    x: Utils.pixelX(pRect, pointX) - width / 2
    y: Utils.pixelY(pRect, pointY) - height / 2
    width: pSizeProp !== "" ? Math.max(sizeValue * pUnit, 1) : pFixedWidth
    height: pSizeProp !== "" ? width : pFixedHeight
    opacity: pointX < 0 && pointY < 0 ? 0 : 1
    z: 10

    HoverHandler { id: hover }

    MouseArea {
        id: dragArea
        property point pressAt
        property point centreAt
        property bool moved: false
        anchors.fill: parent
        acceptedButtons: Qt.LeftButton | Qt.RightButton
        cursorShape: pressed ? Qt.ClosedHandCursor : Qt.OpenHandCursor
        onPressed: {
            if (mouse.button === Qt.RightButton) {
                itemBase.fOpenSettings()
                return
            }
            pressAt = mapToItem(null, mouse.x, mouse.y)
            centreAt = Qt.point(itemBase.x + itemBase.width / 2, itemBase.y + itemBase.height / 2)
            moved = false
        }
        onPositionChanged: {
            if (!(pressedButtons & Qt.LeftButton))
                return
            var at = mapToItem(null, mouse.x, mouse.y)
            if (Math.abs(at.x - pressAt.x) + Math.abs(at.y - pressAt.y) > 2)
                moved = true
            if (moved)
                itemBase.fMoveTo(centreAt.x + at.x - pressAt.x, centreAt.y + at.y - pressAt.y)
        }
        onReleased: if (mouse.button === Qt.LeftButton && !moved) itemBase.fInEditableMode()
    }

    // The hover buttons and the resize handle exist only while the pointer is over the item (or
    // a resize goes on): most items are never hovered.
    Loader {
        anchors.fill: parent
        z: 20
        active: hover.hovered || itemBase.chromeBusy
        sourceComponent: Item {
            anchors.fill: parent
            Rectangle {
                id: deleteButton
                width: 10; height: 10; radius: 5
                anchors.right: parent.right
                anchors.top: parent.top
                z: 20
                color: "transparent"
                visible: !itemBase.pSettingsWindowVisible
                KmmEditorAsset { asset: "VerySmallClose" }
                MouseArea { anchors.fill: parent; onClicked: itemBase.fDelete() }
            }
            Rectangle {
                id: settingsButton
                width: 10; height: 10; radius: 5
                anchors.left: parent.left
                anchors.bottom: parent.bottom
                z: 20
                color: "transparent"
                visible: !itemBase.pSettingsWindowVisible && itemBase.pHasSettings
                KmmEditorAsset { asset: "VerySmallSettings" }
                MouseArea {
                    id: settingsMouse
                    anchors.fill: parent
                    hoverEnabled: true
                    onClicked: itemBase.fSettingsButtonClicked()
                }
                ToolTipText { visible: settingsMouse.containsMouse; text: qsTranslate("KmmEditor", "Settings") }
            }
            Image {
                id: resizeHandle
                width: 10; height: 10
                anchors.right: parent.right
                anchors.bottom: parent.bottom
                z: 20
                visible: itemBase.pResizable
                KmmEditorAsset { asset: "ScaleIcon" }
                MouseArea {
                    property real startX
                    property real startWidth
                    anchors.fill: parent
                    cursorShape: Qt.SizeFDiagCursor
                    onPressed: { itemBase.chromeBusy = true; startX = mapToItem(null, mouse.x, mouse.y).x; startWidth = itemBase.width }
                    onReleased: itemBase.chromeBusy = false
                    onPositionChanged: {
                        if (itemBase.pUnit <= 0)
                            return
                        var width = startWidth + mapToItem(null, mouse.x, mouse.y).x - startX
                        if (width > itemBase.pMinUnits * itemBase.pUnit)
                            itemBase.pKmmControl[itemBase.pSizeProp] = Utils.round2(width / itemBase.pUnit)
                    }
                }
            }
        }
    }

    component ToolTipText: Rectangle {
        property alias text: label.text
        x: 12; y: -4
        width: label.implicitWidth + 8; height: label.implicitHeight + 4
        color: UiTheme.colors.primary80
        Text { id: label; anchors.centerIn: parent; color: UiTheme.colors.primary10; font: UiTheme.fonts.bodySmallest }
    }
}
