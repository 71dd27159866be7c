// Aim, pan and shoot in the editor: the sensitivity steppers around the pan image with the
// start/stop key, and the eye and fire markers of its look-around and shoot points.
import QtQuick 2.15
import "KmmEditorUtils.js" as Utils

KmmEditorItemBase {
    id: item
    readonly property real shownY: pKmmControl ? Utils.round2(pKmmControl.sensitivity * pKmmControl.sensitivityRatioY) : 0
    pType: "Pan"
    pFixedWidth: 150
    pFixedHeight: 48
    fSettingsSpec: function() { return {
        title: qsTranslate("KmmEditor", "Aim, pan & shoot settings"),
        extra1: { header: qsTranslate("KmmEditor", "Look around mode"), image: "FreeLook",
                  text: qsTranslate("KmmEditor", "Place the eye icon on the look around control if available"),
                  toggleKey: qsTranslate("KmmEditor", "Free look enabled"), toggleOn: pKmmControl !== null && pKmmControl.isLookAroundEnabled },
        extra2: { header: qsTranslate("KmmEditor", "Fire with left click"), image: "MouseLeftClick",
                  text: qsTranslate("KmmEditor", "Place the fire icon in the fire weapon control on the screen"),
                  toggleKey: qsTranslate("KmmEditor", "Shoot on click enabled"), toggleOn: pKmmControl !== null && pKmmControl.isShootOnClickEnabled }
    } }
    fModels: function(gamepadTab) {
        var props = [entry("X", pKmmControl.x, 1), entry("Y", pKmmControl.y, 1),
                     entry(qsTranslate("KmmEditor", "Mouse sensitivity X"), Utils.round2(pKmmControl.sensitivity), 1),
                     entry(qsTranslate("KmmEditor", "Mouse sensitivity Y"), shownY, 1),
                     entry(qsTranslate("KmmEditor", "Tweaks"), pKmmControl.tweaks, 0),
                     entry(qsTranslate("KmmEditor", "Mouse acceleration"), pKmmControl.mouseAcceleration, 3)]
        if (gamepadTab)
            props.push(entry(qsTranslate("KmmEditor", "Gamepad stick"), pKmmControl.gamepadStick, 4))
        return [[keyEntry(qsTranslate("KmmEditor", "Start/Stop"), "keyStartStop", gamepadTab),
                 keyEntry(qsTranslate("KmmEditor", "Suspend"), "keySuspend", gamepadTab)], props,
                [entry(qsTranslate("KmmEditor", "Free look position X"), pKmmControl.lookAroundX, 1),
                 entry(qsTranslate("KmmEditor", "Free look position Y"), pKmmControl.lookAroundY, 1),
                 keyEntry(qsTranslate("KmmEditor", "Free look"), "keyLookAround", gamepadTab)],
                [entry(qsTranslate("KmmEditor", "Action position X"), pKmmControl.lButtonX, 1),
                 entry(qsTranslate("KmmEditor", "Action position Y"), pKmmControl.lButtonY, 1),
                 entry(qsTranslate("KmmEditor", "Action"), pKmmControl.keyAction, 4, { keyEnabled: "false" })]]
    }
    fWriteBack: function(values, gamepadTab) {
        var c = pKmmControl
        writeBinding(values, qsTranslate("KmmEditor", "Start/Stop"), "keyStartStop", gamepadTab)
        writeBinding(values, qsTranslate("KmmEditor", "Suspend"), "keySuspend", gamepadTab)
        writePosition(values, "X", "Y")
        var sx = Number(values[qsTranslate("KmmEditor", "Mouse sensitivity X")])
        var sy = Number(values[qsTranslate("KmmEditor", "Mouse sensitivity Y")])
        if (!isNaN(sx) && !isNaN(sy)) {
            c.sensitivity = sx
            // A zero X sensitivity has no ratio.
            c.sensitivityRatioY = sx > 0 ? sy / sx : 0
        }
        writeNumber(values, qsTranslate("KmmEditor", "Tweaks"), "tweaks")
        writeBool(values, qsTranslate("KmmEditor", "Mouse acceleration"), "mouseAcceleration")
        writeNumber(values, qsTranslate("KmmEditor", "Free look position X"), "lookAroundX", true)
        writeNumber(values, qsTranslate("KmmEditor", "Free look position Y"), "lookAroundY", true)
        writeBinding(values, qsTranslate("KmmEditor", "Free look"), "keyLookAround", gamepadTab)
        writeNumber(values, qsTranslate("KmmEditor", "Action position X"), "lButtonX", true)
        writeNumber(values, qsTranslate("KmmEditor", "Action position Y"), "lButtonY", true)
        var stick = values[qsTranslate("KmmEditor", "Gamepad stick")]
        if (stick !== undefined)
            c.gamepadStick = String(stick)
        writeBool(values, qsTranslate("KmmEditor", "Free look enabled"), "isLookAroundEnabled")
        writeBool(values, qsTranslate("KmmEditor", "Shoot on click enabled"), "isShootOnClickEnabled")
        if (!c.isLookAroundEnabled) {
            c.lookAroundX = -1
            c.lookAroundY = -1
            c.keyLookAround = ["", ""]
            fRemoveMarker("PanLookAround")
        }
        if (!c.isShootOnClickEnabled) {
            c.lButtonX = -1
            c.lButtonY = -1
            fRemoveMarker("PanShoot")
        }
        writeOverlay(values)
        fLoadControlProp(pGamepadTab)
    }
    fSyncMarkers: function() {
        if (pKmmControl.lookAroundX >= 0 && pKmmControl.lookAroundY >= 0)
            fMakeMarker("PanLookAround")
        if (pKmmControl.lButtonX >= 0 && pKmmControl.lButtonY >= 0)
            fMakeMarker("PanShoot")
    }
    fPlaceExtra: function(section, x, y) {
        var at = fDisplayPoint(x, y)
        if (!at)
            return
        if (section === 1) {
            pKmmControl.lookAroundX = at.x
            pKmmControl.lookAroundY = at.y
            pKmmControl.isLookAroundEnabled = true
            if (Utils.bindingOf(pKmmControl.keyLookAround, 0) === "")
                pKmmControl.keyLookAround = Utils.withBinding(pKmmControl.keyLookAround, 0, "V")
            var eye = fMakeMarker("PanLookAround")
            if (eye)
                eye.fInEditableMode()
        } else {
            pKmmControl.lButtonX = at.x
            pKmmControl.lButtonY = at.y
            pKmmControl.isShootOnClickEnabled = true
            fMakeMarker("PanShoot")
        }
    }
    fMarkerDeleted: function(type) {
        if (type === "PanLookAround") {
            pKmmControl.lookAroundX = -1
            pKmmControl.lookAroundY = -1
            pKmmControl.isLookAroundEnabled = false
            pKmmControl.keyLookAround = ["", ""]
        } else {
            pKmmControl.lButtonX = -1
            pKmmControl.lButtonY = -1
            pKmmControl.isShootOnClickEnabled = false
        }
    }

    function stepX(delta) {
        var c = pKmmControl
        var y = shownY
        c.sensitivity = Math.max(0, Utils.round2(c.sensitivity + delta))
        c.sensitivityRatioY = c.sensitivity > 0 ? y / c.sensitivity : 0
    }
    function stepY(delta) {
        var c = pKmmControl
        var y = Math.max(0, Utils.round2(shownY + delta))
        c.sensitivityRatioY = c.sensitivity > 0 ? y / c.sensitivity : 0
    }

    Rectangle { anchors.fill: parent; radius: 24; color: "#55FFFFFF"; border.color: "white"; border.width: 2 }
    Row {
        anchors.centerIn: parent
        spacing: 4
        z: 15
        Text { text: "X"; color: "white"; font: UiTheme.fonts.bodySmallest; anchors.verticalCenter: parent.verticalCenter }
        Stepper { value: item.pKmmControl ? item.pKmmControl.sensitivity : 0; onStep: item.stepX(delta) }
        Item {
            width: 36; height: 36
            KmmEditorAsset { asset: "EditorPan" }
            KmmEditorTextEditBox {
                anchors.centerIn: parent
                pKeyProp: "keyStartStop"
                pControl: item.pKmmControl
                pGamepadTab: item.pGamepadTab
                onBoxFocused: item.fBoxFocused()
            }
        }
        Stepper { value: item.shownY; onStep: item.stepY(delta) }
        Text { text: "Y"; color: "white"; font: UiTheme.fonts.bodySmallest; anchors.verticalCenter: parent.verticalCenter }
    }

    component Stepper: Column {
        property real value: 0
        signal step(real delta)
        anchors.verticalCenter: parent.verticalCenter
        Item {
            width: 8; height: 8; anchors.horizontalCenter: parent.horizontalCenter
            KmmEditorAsset { asset: "StepUp" }
            MouseArea { anchors.fill: parent; onClicked: step(0.05) }
        }
        Text { text: Number(value).toFixed(2); color: "white"; font: UiTheme.fonts.bodySmallest }
        Item {
            width: 8; height: 8; anchors.horizontalCenter: parent.horizontalCenter
            KmmEditorAsset { asset: "StepDown" }
            MouseArea { anchors.fill: parent; onClicked: step(-0.05) }
        }
    }
}
