// The error line under a macro name field: the text of a name check's result (nothing for 0).
import QtQuick 2.15

Text {
    id: errorText

    // The result of mnsBackend.isMacroNameValid or validateImportMacroName.
    property int pCode: 0

    function fText(code) {
        switch (code) {
        case 1:
            return qsTranslate("QObject", "Name cannot be empty")
        case 2:
            return qsTranslate("QObject", "A macro with same name already exists")
        case 4:
            return qsTranslate("QObject", "Macro name cannot contain following characters") + " \\ / | ? * < > : \""
        case 10:
            return qsTranslate("QObject", "This is a reserved file name")
        }
        return ""
    }

    visible: pCode !== 0
    text: fText(pCode)
    wrapMode: Text.Wrap
    font: UiTheme.fonts.bodySmall
    color: UiTheme.colors.dangerNormal
}
