// Stands in for the macro settings window in the merge window's tests: it keeps what it was
// opened with and reports a save when the test asks for one.
import QtQuick 2.15
import QtQuick.Window 2.15

Window {
    id: standIn
    objectName: "macroSettingsStandIn"

    property var pSettings
    property string pMacroName: ""
    property bool pStored: false

    signal settingsSaved(var settings)

    function fSave(loopNumber) {
        var settings = pSettings
        settings.loopNumber = loopNumber
        settingsSaved(settings)
        close()
    }

    width: 120
    height: 80
    onClosing: standIn.destroy()
}
