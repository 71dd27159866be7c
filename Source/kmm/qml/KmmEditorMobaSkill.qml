// A MOBA skill pad in the editor: a pad sized by its radius with its key, and the cancel marker.
import QtQuick 2.15
import "KmmEditorUtils.js" as Utils

KmmEditorItemBase {
    id: item
    pType: "MOBASkill"
    pSizeProp: "radius"
    pUnit: 24
    fQuickPopup: function() {
        var c = pKmmControl
        return { title: qsTranslate("KmmEditor", "Skill settings"),
                 options: [{ label: qsTranslate("KmmEditor", "Quick cast"),
                             help: qsTranslate("KmmEditor", "Press and release the control key to cast spells") },
                           { label: qsTranslate("KmmEditor", "Auto cast"),
                             help: qsTranslate("KmmEditor", "Press and release the control key to cast spells on the nearest enemy") },
                           { label: qsTranslate("KmmEditor", "Manual cast"),
                             help: qsTranslate("KmmEditor", "Press and release the control key to cast spells, then left-click of the mouse to cast spells") }],
                 selected: !c.advancedMode ? 2 : c.autocastEnabled ? 0 : 1,
                 apply: function(index) {
                     c.advancedMode = index !== 2
                     c.autocastEnabled = index === 0
                 },
                 helpArticle: "moba_skill_help",
                 otherTitle: qsTranslate("KmmEditor", "Other settings"),
                 checkText: qsTranslate("KmmEditor", "Stop movement"),
                 checkHelp: qsTranslate("KmmEditor", "If checked, the hero will stop moving as soon as the spell is cast."),
                 checkHelpArticle: "moba_skill_movement_help",
                 checked: c.stopMOBADpad,
                 applyCheck: function(checked) { c.stopMOBADpad = checked } }
    }
    fSettingsSpec: function() { return {
        title: qsTranslate("KmmEditor", "MOBASkill settings"),
        extra2: { header: qsTranslate("KmmEditor", "Cancel skill"), image: "MobaCancelMove",
                  text: qsTranslate("KmmEditor", "Place the point on the cancel key"),
                  toggleKey: qsTranslate("KmmEditor", "Cancel skill enabled"), toggleOn: pKmmControl !== null && pKmmControl.isCancelSkillEnabled }
    } }
    fModels: function(gamepadTab) {
        var props = [entry("X", pKmmControl.x, 1), entry("Y", pKmmControl.y, 1),
                     entry(qsTranslate("KmmEditor", "Radius"), pKmmControl.radius, 1),
                     entry(qsTranslate("KmmEditor", "Stop MOBA Dpad"), pKmmControl.stopMOBADpad, 3)]
        if (gamepadTab)
            props.push(entry(qsTranslate("KmmEditor", "Gamepad stick"), pKmmControl.gamepadStick, 4))
        return [[keyEntry(qsTranslate("KmmEditor", "Activate"), "keyActivate", gamepadTab)], props, [],
                [keyEntry(qsTranslate("KmmEditor", "Cancel"), "keyCancel", gamepadTab)]]
    }
    fWriteBack: function(values, gamepadTab) {
        writeBinding(values, qsTranslate("KmmEditor", "Activate"), "keyActivate", gamepadTab)
        writePosition(values, "X", "Y")
        writeNumber(values, qsTranslate("KmmEditor", "Radius"), "radius")
        writeBool(values, qsTranslate("KmmEditor", "Stop MOBA Dpad"), "stopMOBADpad")
        var stick = values[qsTranslate("KmmEditor", "Gamepad stick")]
        if (stick !== undefined)
            pKmmControl.gamepadStick = String(stick)
        writeBinding(values, qsTranslate("KmmEditor", "Cancel"), "keyCancel", gamepadTab)
        writeBool(values, qsTranslate("KmmEditor", "Cancel skill enabled"), "isCancelSkillEnabled")
        if (!pKmmControl.isCancelSkillEnabled) {
            pKmmControl.cancelX = -1
            pKmmControl.cancelY = -1
            pKmmControl.keyCancel = ["", ""]
            fRemoveMarker("MOBASkillCancel")
        }
        writeOverlay(values)
        fLoadControlProp(pGamepadTab)
    }
    fSyncMarkers: function() {
        if (pKmmControl.isCancelSkillEnabled && pKmmControl.cancelX >= 0 && pKmmControl.cancelY >= 0)
            fMakeMarker("MOBASkillCancel")
    }
    fPlaceExtra: function(section, x, y) {
        var at = fDisplayPoint(x, y)
        if (!at || section !== 2)
            return
        pKmmControl.cancelX = at.x
        pKmmControl.cancelY = at.y
        pKmmControl.isCancelSkillEnabled = true
        pKmmControl.keyCancel = Utils.withBinding(pKmmControl.keyCancel, 0, "Space")
        fMakeMarker("MOBASkillCancel")
    }
    fMarkerDeleted: function(type) {
        pKmmControl.cancelX = -1
        pKmmControl.cancelY = -1
        pKmmControl.isCancelSkillEnabled = false
        pKmmControl.keyCancel = ["", ""]
    }

    // The skill's range, shown while the pointer is over the pad.
    HoverHandler { id: skillHover }
    KmmEditorAsset {
        anchors.fill: undefined
        anchors.centerIn: parent
        width: parent.width * 2
        height: width
        z: -1
        visible: skillHover.hovered
        asset: "EditorLargeCircle"
    }
    KmmEditorShape { asset: "EditorSkillPad" }
    KmmEditorTextEditBox {
        anchors.centerIn: parent
        pKeyProp: "keyActivate"
        pControl: item.pKmmControl
        pGamepadTab: item.pGamepadTab
        onBoxFocused: item.fBoxFocused()
    }
}
