// Scroll in the editor: a fixed square without keys.
import QtQuick 2.15

KmmEditorItemBase {
    pType: "Scroll"
    pFixedWidth: 96
    pFixedHeight: 96
    fSettingsSpec: function() { return { title: qsTranslate("KmmEditor", "Scroll settings"), showOverlaySetting: false } }
    fModels: function(gamepadTab) {
        return [[], [entry(qsTranslate("KmmEditor", "Scroll X"), pKmmControl.x, 1),
                      entry(qsTranslate("KmmEditor", "Scroll Y"), pKmmControl.y, 1),
                      entry(qsTranslate("KmmEditor", "Speed"), pKmmControl.speed, 1),
                      entry(qsTranslate("KmmEditor", "Amplitude"), pKmmControl.amplitude, 1),
                      entry(qsTranslate("KmmEditor", "Override"), pKmmControl.override, 3)], [], []]
    }
    fWriteBack: function(values, gamepadTab) {
        writePosition(values, qsTranslate("KmmEditor", "Scroll X"), qsTranslate("KmmEditor", "Scroll Y"))
        writeNumber(values, qsTranslate("KmmEditor", "Speed"), "speed")
        writeNumber(values, qsTranslate("KmmEditor", "Amplitude"), "amplitude")
        writeBool(values, qsTranslate("KmmEditor", "Override"), "override")
    }
    KmmEditorShape { asset: "EditorScroll" }
}
