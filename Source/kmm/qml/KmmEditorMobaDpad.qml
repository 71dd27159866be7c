// The MOBA D-pad in the editor: a pad sized by its radius, with the hero and cancel markers.
import QtQuick 2.15
import "KmmEditorUtils.js" as Utils

KmmEditorItemBase {
    id: item
    pType: "MOBADpad"
    pSizeProp: "radius"
    pUnit: 28 * pRect[2] / 1280
    fSettingsSpec: function() { return {
        title: qsTranslate("KmmEditor", "MOBA Dpad settings"),
        extra1: { header: qsTranslate("KmmEditor", "Hero dummy"), image: "EditorMobaHero",
                  text: qsTranslate("KmmEditor", "Place the hero dummy to the center of the screen for calibration") },
        extra2: { header: qsTranslate("KmmEditor", "Cancel movement"), image: "MobaCancelMove",
                  text: qsTranslate("KmmEditor", "Place the point on the cancel key"),
                  toggleKey: qsTranslate("KmmEditor", "Cancel skill enabled"), toggleOn: pKmmControl !== null && pKmmControl.isCancelSkillEnabled }
    } }
    fModels: function(gamepadTab) {
        return [[entry(qsTranslate("KmmEditor", "Movement"), pKmmControl.keyMove, 4, { keyEnabled: "false" })],
                [entry("X", pKmmControl.x, 1), entry("Y", pKmmControl.y, 1),
                 entry(qsTranslate("KmmEditor", "Radius"), pKmmControl.radius, 1)],
                [entry(qsTranslate("KmmEditor", "Dummy position X"), pKmmControl.originX, 1),
                 entry(qsTranslate("KmmEditor", "Dummy position Y"), pKmmControl.originY, 1),
                 entry(qsTranslate("KmmEditor", "Hero speed"), pKmmControl.charSpeed, 1)],
                [keyEntry(qsTranslate("KmmEditor", "Cancel"), "keyCancel", gamepadTab)]]
    }
    fWriteBack: function(values, gamepadTab) {
        writePosition(values, "X", "Y")
        writeNumber(values, qsTranslate("KmmEditor", "Radius"), "radius")
        writeNumber(values, qsTranslate("KmmEditor", "Dummy position X"), "originX", true)
        writeNumber(values, qsTranslate("KmmEditor", "Dummy position Y"), "originY", true)
        writeNumber(values, qsTranslate("KmmEditor", "Hero speed"), "charSpeed")
        writeBinding(values, qsTranslate("KmmEditor", "Cancel"), "keyCancel", gamepadTab)
        writeBool(values, qsTranslate("KmmEditor", "Cancel skill enabled"), "isCancelSkillEnabled")
        if (!pKmmControl.isCancelSkillEnabled) {
            pKmmControl.cancelX = -1
            pKmmControl.cancelY = -1
            pKmmControl.keyCancel = ["", ""]
            fRemoveMarker("MOBACancel")
        }
        writeOverlay(values)
        fLoadControlProp(pGamepadTab)
    }
    fSyncMarkers: function() {
        if (pKmmControl.originX >= 0 && pKmmControl.originY >= 0)
            fMakeMarker("MOBAHero")
        if (pKmmControl.isCancelSkillEnabled && pKmmControl.cancelX >= 0 && pKmmControl.cancelY >= 0)
            fMakeMarker("MOBACancel")
    }
    fPlaceExtra: function(section, x, y) {
        var at = fDisplayPoint(x, y)
        if (!at)
            return
        if (section === 1) {
            pKmmControl.originX = at.x
            pKmmControl.originY = at.y
            fMakeMarker("MOBAHero")
            return
        }
        pKmmControl.cancelX = at.x
        pKmmControl.cancelY = at.y
        pKmmControl.isCancelSkillEnabled = true
        pKmmControl.keyCancel = Utils.withBinding(pKmmControl.keyCancel, 0, "Space")
        fMakeMarker("MOBACancel")
    }
    fMarkerDeleted: function(type) {
        if (type === "MOBAHero") {
            pKmmControl.originX = -1
            pKmmControl.originY = -1
            return
        }
        pKmmControl.cancelX = -1
        pKmmControl.cancelY = -1
        pKmmControl.isCancelSkillEnabled = false
        pKmmControl.keyCancel = ["", ""]
    }

    KmmEditorShape { asset: "EditorMobaDpad" }
}
