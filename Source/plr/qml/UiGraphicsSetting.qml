// Graphics: the graphics engine, the renderers, ASTC texture decoding and the GPU preference.
import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15

PlrSettingsPage {
    id: page

    property string pVmName: ""
    property bool pEngineSupported: false
    property bool pD3dSupported: false
    readonly property var engineValues: ["aga", "pga"]
    readonly property var rendererValues: ["gl", "dx"]
    readonly property var interfaceValues: pD3dSupported ? ["Auto", "Software", "OpenGLRhi", "Direct3D11Rhi"]
                                                         : ["Auto", "Software", "OpenGLRhi"]
    readonly property var astcValues: ["disabled", "software", "hardware"]

    pFooterText: qsTr("Changes will apply on next launch")

    function fInit() {
        engineGroup.fSelect(engineValues.indexOf(page.fGetInstanceString("graphics_engine")))
        rendererGroup.fSelect(rendererValues.indexOf(page.fGetInstanceString("graphics_renderer")))
        interfaceCombo.currentIndex = Math.max(0, interfaceValues.indexOf(page.fGetString("wyr.qt_renderer")))
        astcGroup.fSelect(astcValues.indexOf(page.fGetInstanceString("astc_decoding_mode")))
        gpuCheck.checked = page.fGetBool("wyr.prefer_dedicated_gpu")
    }

    function fOnQmlLoaded() {
        pEngineSupported = plrBackend.isGraphicsEngineSupported(pVmName, "pga")
        pD3dSupported = uiBackend.isDirect3D11RhiSupported()
        gpuName.text = plrBackend.getGraphicsRendererName()
        fLoadWith(fInit)
    }

    function fDiscardChanges() { fDiscardWith(fInit) }

    function fStage(fn) {
        if (!pCompLoaded)
            return
        fn()
        fUpdateEnableSave()
    }

    onSaveClicked: {
        var gpuChanged = page.fEdited("wyr.prefer_dedicated_gpu")
        var instanceChanged = page.fInstanceEdited("graphics_engine")
                || page.fInstanceEdited("graphics_renderer")
        if (instanceChanged || gpuChanged || page.fEdited("wyr.qt_renderer")) {
            var gpuOn = page.fGetBool("wyr.prefer_dedicated_gpu")
            fRestartPrompt("", function() {
                if (gpuChanged)
                    uiBackend.runForceGpu(gpuOn ? "1" : "0")
            }, instanceChanged)
            return
        }
        var astcChanged = page.fInstanceEdited("astc_decoding_mode")
        fCommitApplyWith(fInit, function() {
            if (astcChanged)
                plrBackend.setPgaAstcConfig(page.fGetInstanceString("astc_decoding_mode"))
        })
    }

    // A row of radio buttons staging one value each; it breaks into more rows where a language
    // needs the room.
    component Choices: Flow {
        id: choices
        Layout.fillWidth: true
        property var pTexts: []
        property var pCaptions: []
        property int pSelected: -1
        signal picked(int index)
        function fSelect(index) { pSelected = index }
        spacing: 24
        Repeater {
            model: choices.pTexts
            ColumnLayout {
                spacing: 2
                UiRadioButton {
                    text: modelData
                    checked: index === choices.pSelected
                    onToggled: {
                        choices.pSelected = index
                        choices.picked(index)
                    }
                }
                UiText {
                    visible: choices.pCaptions.length > index
                    Layout.leftMargin: 22
                    // While a retranslation rebuilds the lists, a delegate may read an entry not there
                    // yet.
                    text: choices.pCaptions[index] || ""
                    font: UiTheme.fonts.bodySmall
                    color: UiTheme.colors.primary30
                }
            }
        }
    }

    PlrSettingsSection {
        visible: page.pEngineSupported
        pTitle: qsTr("Graphics engine mode")
        Choices {
            id: engineGroup
            objectName: "engineChoices"
            pTexts: [qsTr("Compatibility"), qsTr("Performance")]
            pCaptions: [qsTr("Advanced mode"), qsTr("Legacy mode")]
            onPicked: page.fStage(function() {
                page.fSetInstanceString("graphics_engine", page.engineValues[index])
            })
        }
    }

    PlrSettingsSection {
        pTitle: qsTr("Graphics renderer")
        pHelpArticle: "GraphicsRenderer_Help"
        Choices {
            id: rendererGroup
            objectName: "rendererChoices"
            pTexts: ["OpenGL", "DirectX"]
            onPicked: page.fStage(function() {
                page.fSetInstanceString("graphics_renderer", page.rendererValues[index])
            })
        }
    }

    PlrSettingsSection {
        pTitle: qsTr("Interface renderer")
        pHelpArticle: "QtRenderer_Help"
        UiComboBox {
            id: interfaceCombo
            objectName: "interfaceRendererCombo"
            Layout.preferredWidth: 240
            model: page.pD3dSupported ? [qsTr("Auto"), qsTr("Software"), "OpenGL", "DirectX"]
                                      : [qsTr("Auto"), qsTr("Software"), "OpenGL"]
            onActivated: page.fStage(function() {
                page.fSetString("wyr.qt_renderer", page.interfaceValues[interfaceCombo.currentIndex])
            })
        }
    }

    PlrSettingsSection {
        pTitle: qsTr("ASTC Textures (Beta)")
        pHelpArticle: "ASTC_Help"
        Choices {
            id: astcGroup
            objectName: "astcChoices"
            pTexts: [qsTr("Disabled"), qsTr("Software Decoding"), qsTr("Hardware Decoding")]
            onPicked: page.fStage(function() {
                page.fSetInstanceString("astc_decoding_mode", page.astcValues[index])
            })
        }
        UiText {
            Layout.fillWidth: true
            visible: astcGroup.pSelected === 2 && plrBackend.getPgaIsHwAstcSupported() !== 1
            wrapMode: Text.Wrap
            text: qsTr("Hardware decoding is not available, instead Software decoding will be used")
            font: UiTheme.fonts.bodySmall
            color: UiTheme.colors.warning
        }
    }

    PlrSettingsSection {
        pTitle: qsTr("GPU settings")
        pHelpArticle: "GPU_Setting_Help"
        RowLayout {
            spacing: 6
            UiText {
                text: qsTr("GPU in use")
                color: UiTheme.colors.primary20
            }
            UiText {
                id: gpuName
                objectName: "gpuName"
                Layout.fillWidth: true
            }
        }
        UiCheckBox {
            Layout.fillWidth: true
            id: gpuCheck
            objectName: "preferDedicatedGpu"
            text: qsTr("Prefer dedicated GPU(for NVIDIA GPU's)")
            onToggled: page.fStage(function() { page.fSetBool("wyr.prefer_dedicated_gpu", gpuCheck.checked) })
        }
    }
}
