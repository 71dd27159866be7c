// Edge scroll in the editor: a fixed square without keys.
import QtQuick 2.15

KmmEditorItemBase {
    pType: "EdgeScroll"
    pFixedWidth: 96
    pFixedHeight: 96
    fSettingsSpec: function() { return { title: qsTranslate("KmmEditor", "Edge scroll settings"), showOverlaySetting: false } }
    readonly property var numbers: [["X velocity", "xVelocity", 1], ["Y velocity", "yVelocity", 1],
        ["X active margin", "xActiveMargin", 1], ["Y active margin", "yActiveMargin", 1],
        ["Speed up factor", "speedUpFactor", 1], ["Reset delay", "resetDelay", 0],
        ["Speed up wait time", "speedUpWaitTime", 0]]
    fModels: function(gamepadTab) {
        var props = [entry("X", pKmmControl.x, 1), entry("Y", pKmmControl.y, 1)]
        var labels = [qsTranslate("KmmEditor", "X velocity"), qsTranslate("KmmEditor", "Y velocity"),
                      qsTranslate("KmmEditor", "X active margin"), qsTranslate("KmmEditor", "Y active margin"),
                      qsTranslate("KmmEditor", "Speed up factor"), qsTranslate("KmmEditor", "Reset delay"),
                      qsTranslate("KmmEditor", "Speed up wait time")]
        for (var i = 0; i < numbers.length; ++i)
            props.push(entry(labels[i], pKmmControl[numbers[i][1]], numbers[i][2]))
        props.push(entry(qsTranslate("KmmEditor", "Enabled"), pKmmControl.edgeScrollEnabled, 3))
        return [[], props, [], []]
    }
    fWriteBack: function(values, gamepadTab) {
        writePosition(values, "X", "Y")
        for (var i = 0; i < numbers.length; ++i)
            writeNumber(values, qsTranslate("KmmEditor", numbers[i][0]), numbers[i][1])
        writeBool(values, qsTranslate("KmmEditor", "Enabled"), "edgeScrollEnabled")
    }
    KmmEditorShape { asset: "EditorEdgeScroll" }
}
