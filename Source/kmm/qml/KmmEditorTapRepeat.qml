// The repeated Tap in the editor: a count stepper above a ring with one key box.
import QtQuick 2.15
import "KmmEditorUtils.js" as Utils

KmmEditorItemBase {
    id: item
    pType: "TapRepeat"
    pFixedWidth: 48
    pFixedHeight: 60
    fQuickPopup: function() {
        return { title: qsTranslate("KmmEditor", "Trigger action on"),
                 options: [{ label: qsTranslate("KmmEditor", "Tap") }, { label: qsTranslate("KmmEditor", "Long press") }],
                 selected: pKmmControl.repeatUntilKeyUp ? 1 : 0,
                 apply: function(index) { pKmmControl.repeatUntilKeyUp = index === 1 } }
    }
    fSettingsSpec: function() { return { title: qsTranslate("KmmEditor", "Repeated Tap settings") } }
    fModels: function(gamepadTab) {
        return [[keyEntry(qsTranslate("KmmEditor", "Key"), "key", gamepadTab)],
                [entry("X", pKmmControl.x, 1), entry("Y", pKmmControl.y, 1),
                 entry(qsTranslate("KmmEditor", "Count"), pKmmControl.count, 0),
                 entry(qsTranslate("KmmEditor", "Repeat until key up"), pKmmControl.repeatUntilKeyUp, 3)], [], []]
    }
    fWriteBack: function(values, gamepadTab) {
        writeBinding(values, qsTranslate("KmmEditor", "Key"), "key", gamepadTab)
        writePosition(values, "X", "Y")
        writeNumber(values, qsTranslate("KmmEditor", "Count"), "count")
        writeBool(values, qsTranslate("KmmEditor", "Repeat until key up"), "repeatUntilKeyUp")
        writeOverlay(values)
    }

    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 0
        spacing: 4
        z: 15
        Item {
            width: 10; height: 10
            anchors.verticalCenter: parent.verticalCenter
            KmmEditorAsset { asset: "StepDown" }
            MouseArea { anchors.fill: parent; onClicked: if (item.pKmmControl.count > 0) item.pKmmControl.count -= 1 }
        }
        Text { text: item.pKmmControl ? item.pKmmControl.count : ""; color: UiTheme.colors.primary10; font: UiTheme.fonts.bodySmallest }
        Item {
            width: 10; height: 10
            anchors.verticalCenter: parent.verticalCenter
            KmmEditorAsset { asset: "StepUp" }
            MouseArea { anchors.fill: parent; onClicked: item.pKmmControl.count += 1 }
        }
    }
    Rectangle {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 16
        width: 38; height: 38; radius: 19
        color: "transparent"
        border.color: "white"; border.width: 2
        Rectangle { anchors.centerIn: parent; width: 26; height: 26; radius: 13; color: "#CCFFFFFF" }
        KmmEditorTextEditBox {
            anchors.centerIn: parent
            pControl: item.pKmmControl
            pGamepadTab: item.pGamepadTab
            onBoxFocused: item.fBoxFocused()
        }
    }
}
