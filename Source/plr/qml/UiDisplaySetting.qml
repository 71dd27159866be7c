// Display: the guest's resolution, its pixel density and the mouse cursor style.
import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import QtQuick.Window 2.15

PlrSettingsPage {
    id: page

    readonly property var categories: [
        ["960 x 540", "1280 x 720", "1600 x 900", "1920 x 1080", "2560 x 1440"],
        ["540 x 960", "720 x 1280", "900 x 1600", "1080 x 1920", "1440 x 2560"],
        ["1680 x 720", "2560 x 1080", "3440 x 1440", "5120 x 2160"],
        []
    ]
    readonly property var dpiValues: [160, 240, 320]
    property int startWidth: 0
    property int startHeight: 0
    property int startDpi: 0
    property int startCategory: 3
    property bool startCustomCursor: false
    property string pSelectedResolution: ""
    readonly property bool widthValid: fInRange(widthField.text, 540, 2560)
    readonly property bool heightValid: fInRange(heightField.text, 540, 2560)
    readonly property bool dpiValid: fInRange(dpiField.text, 10, 999)
    readonly property bool customResolution: categoryCombo.currentIndex === 3
    readonly property bool customDpi: dpiCombo.currentIndex === 3

    pFooterText: qsTr("Changes will apply on next launch")
    pInputsValid: (!customResolution || (widthValid && heightValid)) && (!customDpi || dpiValid)

    function fInRange(text, low, high) {
        var value = parseInt(text, 10)
        return /^[0-9]+$/.test(text) && value >= low && value <= high
    }

    function fResolutionText(width, height) { return width + " x " + height }

    // The largest of the usual sizes that fits strictly inside the desktop, in physical pixels.
    function fRecommended(category) {
        if (category === 2)
            return "2560 x 1080"
        if (category === 3)
            return "1920 x 1080"
        var ratio = page.Screen.devicePixelRatio || 1
        var desktopWidth = page.Screen.desktopAvailableWidth * ratio
        var desktopHeight = page.Screen.desktopAvailableHeight * ratio
        var sizes = [[1920, 1080], [1600, 900], [1280, 720]]
        for (var i = 0; i < sizes.length; ++i) {
            var w = category === 1 ? sizes[i][1] : sizes[i][0]
            var h = category === 1 ? sizes[i][0] : sizes[i][1]
            if (w < desktopWidth && h < desktopHeight)
                return fResolutionText(w, h)
        }
        return category === 1 ? "540 x 960" : "960 x 540"
    }

    function fCategoryOf(text) {
        for (var i = 0; i < 3; ++i)
            if (categories[i].indexOf(text) >= 0)
                return i
        return 3
    }

    function fSelectCategories() {
        categoryCombo.currentIndex = startCategory
        pSelectedResolution = fResolutionText(startWidth, startHeight)
        widthField.text = String(startWidth)
        heightField.text = String(startHeight)
        var dpiIndex = dpiValues.indexOf(startDpi)
        dpiCombo.currentIndex = dpiIndex >= 0 ? dpiIndex : 3
        dpiField.text = String(startDpi)
    }

    function fInit() {
        startWidth = uiBackend.confGetInstanceI32("fb_width")
        startHeight = uiBackend.confGetInstanceI32("fb_height")
        startDpi = uiBackend.confGetInstanceI32("dpi")
        startCategory = fCategoryOf(fResolutionText(startWidth, startHeight))
        startCustomCursor = uiBackend.confGetBool("wyr.custom_cursor_enabled")
        fSelectCategories()
        customCursorRadio.checked = startCustomCursor
        systemCursorRadio.checked = !startCustomCursor
    }

    function fOnQmlLoaded() { fLoadWith(fInit) }
    function fDiscardChanges() { fDiscardWith(fInit) }
    function fReloadComboboxes() {
        var loaded = pCompLoaded
        pCompLoaded = false
        fSelectCategories()
        pCompLoaded = loaded
    }

    function fStage(fn) {
        if (!pCompLoaded)
            return
        fn()
        fUpdateEnableSave()
    }

    function fStageResolution(text) {
        var parts = text.split(" x ")
        fStage(function() {
            page.fSetInstanceI32("fb_width", parseInt(parts[0], 10))
            page.fSetInstanceI32("fb_height", parseInt(parts[1], 10))
        })
    }

    function fPickResolution(text) {
        pSelectedResolution = text
        fStageResolution(text)
    }

    function fStageCustomResolution() {
        fStage(function() {
            page.fSetInstanceI32("fb_width", widthValid ? parseInt(widthField.text, 10) : startWidth)
            page.fSetInstanceI32("fb_height", heightValid ? parseInt(heightField.text, 10) : startHeight)
        })
    }

    function fCategoryChanged(index) {
        if (index === 3) {
            fStageCustomResolution()
            return
        }
        fPickResolution(index === startCategory ? fResolutionText(startWidth, startHeight) : fRecommended(index))
    }

    function fStageDpi() {
        fStage(function() {
            var value = customDpi ? (dpiValid ? parseInt(dpiField.text, 10) : startDpi) : dpiValues[dpiCombo.currentIndex]
            page.fSetInstanceI32("dpi", value)
        })
    }

    onSaveClicked: {
        if (page.fInstanceEdited("fb_width") || page.fInstanceEdited("fb_height")
                || page.fInstanceEdited("dpi")) {
            fRestartPrompt("", null, false)
            return
        }
        var cursorChanged = customCursorRadio.checked !== startCustomCursor
        var cursorStyle = customCursorRadio.checked ? "" : "default"
        fCommitApplyWith(fInit, function() {
            if (cursorChanged)
                plrBackend.setMouseCursor(cursorStyle)
        })
    }

    PlrSettingsSection {
        pTitle: qsTr("Resolution")
        UiComboBox {
            id: categoryCombo
            objectName: "resolutionCategoryCombo"
            Layout.preferredWidth: 240
            model: [qsTr("Landscape"), qsTr("Portrait"), qsTr("Ultrawide"), qsTr("Custom")]
            onActivated: page.fCategoryChanged(currentIndex)
        }
        Flow {
            Layout.fillWidth: true
            visible: !page.customResolution
            spacing: 8
            Repeater {
                model: page.categories[categoryCombo.currentIndex] || []
                UiButton {
                    objectName: "resolution " + modelData
                    width: Math.ceil(implicitWidth)
                    text: modelData
                    pSize: UiTheme.buttons.sizes.small
                    pColor: modelData === page.pSelectedResolution ? UiTheme.buttons.colors.accent
                                                                   : UiTheme.buttons.colors.tertiary
                    onClicked: page.fPickResolution(modelData)
                }
            }
        }
        RowLayout {
            visible: page.customResolution
            spacing: 8
            UiTextField {
                id: widthField
                objectName: "widthField"
                Layout.preferredWidth: 90
                maximumLength: 4
                placeholderText: qsTr("Width")
                pInputValidationState: page.widthValid ? UiTextField.Valid : UiTextField.Error
                pOpenErrorTemplate: !page.widthValid && activeFocus
                pErrorTemplateContent: qsTr("Supported resolution range for Width is : %1").arg("540-2560")
                onTextEdited: page.fStageCustomResolution()
            }
            UiText { text: "x" }
            UiTextField {
                id: heightField
                objectName: "heightField"
                Layout.preferredWidth: 90
                maximumLength: 4
                placeholderText: qsTr("Height")
                pInputValidationState: page.heightValid ? UiTextField.Valid : UiTextField.Error
                pOpenErrorTemplate: !page.heightValid && activeFocus
                pErrorTemplateContent: qsTr("Supported resolution range for Height is : %1").arg("540-2560")
                onTextEdited: page.fStageCustomResolution()
            }
        }
        UiText {
            text: qsTr("Recommended resolution") + "  " + page.fRecommended(categoryCombo.currentIndex)
            font: UiTheme.fonts.bodySmall
            color: UiTheme.colors.primary20
        }
        UiText {
            Layout.fillWidth: true
            visible: categoryCombo.currentIndex === 2
            wrapMode: Text.Wrap
            text: qsTr("NOTE: Keyboard controls at these resolutions are supported only for Wild Rift. Controls may not work as expected for other games.")
            font: UiTheme.fonts.bodySmall
            color: UiTheme.colors.warning
        }
    }

    PlrSettingsSection {
        pTitle: qsTr("Pixel density")
        RowLayout {
            spacing: 12
            UiComboBox {
                id: dpiCombo
                objectName: "dpiCombo"
                Layout.preferredWidth: 240
                model: ["160" + qsTr(" DPI (") + qsTr("Low") + ")", "240" + qsTr(" DPI (") + qsTr("Medium") + ")",
                        "320" + qsTr(" DPI (") + qsTr("High") + ")", qsTr("Custom")]
                onActivated: page.fStageDpi()
            }
            UiTextField {
                id: dpiField
                objectName: "dpiField"
                Layout.preferredWidth: 90
                visible: page.customDpi
                maximumLength: 3
                pInputValidationState: page.dpiValid ? UiTextField.Valid : UiTextField.Error
                pOpenErrorTemplate: !page.dpiValid && activeFocus
                pErrorTemplateContent: qsTr("Supported range for DPI is: 10-999")
                onTextEdited: page.fStageDpi()
            }
        }
        UiText {
            Layout.fillWidth: true
            wrapMode: Text.Wrap
            text: qsTr("NOTE: Changing the DPI may affect your overall gameplay experience.")
            font: UiTheme.fonts.bodySmall
            color: UiTheme.colors.primary30
        }
    }

    PlrSettingsSection {
        pTitle: qsTr("Mouse cursor style")
        RowLayout {
            spacing: 24
            ButtonGroup { id: cursorGroup }
            UiRadioButton {
                id: systemCursorRadio
                objectName: "systemCursorRadio"
                text: qsTr("System default")
                ButtonGroup.group: cursorGroup
                onToggled: page.fStage(function() { page.fSetBool("wyr.custom_cursor_enabled", false) })
            }
            UiRadioButton {
                id: customCursorRadio
                objectName: "customCursorRadio"
                text: "Tallowmers"
                ButtonGroup.group: cursorGroup
                onToggled: page.fStage(function() { page.fSetBool("wyr.custom_cursor_enabled", true) })
            }
        }
    }
}
