// Performance: CPU cores, memory, the host's memory mode and the frame-rate options.
import QtQuick 2.15
import QtQuick.Layouts 1.15

PlrSettingsPage {
    id: page

    property string pVmName: ""
    property int maxCpu: 1
    property int maxRam: 4096
    property int startCpus: 0
    property int startRam: 0
    property bool pRawMode: false
    readonly property var cpuValues: [4, 2, 1, 0]
    readonly property var ramValues: [4096, 2048, 1024, 0]
    // The frame rate shown, before the slider's range clamps it.
    property int pFps: 60
    readonly property var cpuChoices: {
        var list = []
        for (var i = 1; i <= maxCpu; ++i)
            list.push(String(i))
        return list
    }
    readonly property bool customRamValid: !ramCustomField.visible || fRamValid(ramCustomField.text)

    pFooterText: qsTr("Some changes will apply on next launch")
    pInputsValid: customRamValid

    function fRamValid(text) {
        var value = parseInt(text, 10)
        return /^[0-9]+$/.test(text) && value >= 600 && value <= maxRam
    }

    function fModeIndex() {
        var swap = page.fGetBool("wyr.mem_swap_enabled")
        var pcd = page.fGetBool("wyr.mem_pcd_enabled")
        var pcr = page.fGetBool("wyr.mem_pcr_enabled")
        if (swap && pcr && !pcd && page.fGetI32("wyr.mem_pcr_pclimit") === 96)
            return 2
        if (!swap && !pcd && !pcr)
            return 1
        return 0
    }

    function fSelectCategories() {
        var cpuIndex = cpuValues.indexOf(startCpus)
        cpuCombo.currentIndex = cpuIndex >= 0 && cpuIndex < 3 ? cpuIndex : 3
        customCpuCombo.currentIndex = Math.max(0, Math.min(startCpus, maxCpu) - 1)
        var ramIndex = ramValues.indexOf(startRam)
        ramCombo.currentIndex = ramIndex >= 0 && ramIndex < 3 ? ramIndex : 3
        ramCustomField.text = String(startRam)
    }

    function fInit() {
        startCpus = uiBackend.confGetInstanceI32("cpus")
        startRam = uiBackend.confGetInstanceI32("ram")
        pRawMode = page.fGetBool("wyr.status.raw_mode")
        fSelectCategories()
        modeCombo.currentIndex = fModeIndex()
        var highFps = page.fGetInstanceBool("enable_high_fps")
        var vsync = page.fGetInstanceBool("enable_vsync")
        highFpsToggle.checked = highFps && !vsync
        vsyncToggle.checked = vsync
        fpsDisplayToggle.checked = page.fGetInstanceBool("enable_fps_display")
        var fps = page.fGetInstanceI32("max_fps")
        pFps = highFpsToggle.checked ? fps : Math.min(fps, 60)
        fpsSlider.value = pFps
    }

    function fOnQmlLoaded() {
        maxCpu = Math.max(1, Math.min(8, uiBackend.getMachineLogicalCpuCount()))
        var ram = Math.floor(uiBackend.getMachineRAM() * 0.75)
        var trait = uiBackend.getImageTrait(pVmName)
        maxRam = (trait && trait.is64Bit) || ram < 4096 ? ram : 4096
        fLoadWith(fInit)
    }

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

    function fStageCpus() {
        fStage(function() {
            var value = cpuCombo.currentIndex < 3 ? cpuValues[cpuCombo.currentIndex] : customCpuCombo.currentIndex + 1
            page.fSetInstanceI32("cpus", value)
        })
    }

    function fStageRam() {
        fStage(function() {
            var value = ramValues[ramCombo.currentIndex]
            if (ramCombo.currentIndex === 3)
                value = fRamValid(ramCustomField.text) ? parseInt(ramCustomField.text, 10) : startRam
            page.fSetInstanceI32("ram", value)
        })
    }

    function fStageMode(index) {
        fStage(function() {
            page.fSetBool("wyr.mem_swap_enabled", index === 2)
            page.fSetBool("wyr.mem_pcd_enabled", index === 0)
            page.fSetBool("wyr.mem_pcr_enabled", index === 2)
            if (index === 0)
                page.fSetI32("wyr.mem_pcd_pclimit", 40)
            if (index === 2)
                page.fSetI32("wyr.mem_pcr_pclimit", 96)
        })
    }

    // Leaving high frame rate brings a rate above 60 down to 60.
    function fCapFps() {
        if (pFps > 60) {
            pFps = 60
            page.fSetInstanceI32("max_fps", 60)
        }
        fpsSlider.value = pFps
    }

    function fMemoryModeChanged() {
        return page.fEdited("wyr.mem_swap_enabled") || page.fEdited("wyr.mem_pcd_enabled")
                || page.fEdited("wyr.mem_pcr_enabled")
    }

    onSaveClicked: {
        var instanceChanged = page.fInstanceEdited("ram") || page.fInstanceEdited("cpus")
        if (fMemoryModeChanged() && plrBackend.getInstancesCount() > 1) {
            fRestartPrompt(qsTr("For the changes to reflect in other running instances, please manually restart them."),
                           null, instanceChanged)
            return
        }
        if (instanceChanged || page.fInstanceEdited("max_fps") || fMemoryModeChanged()) {
            fRestartPrompt("", null, instanceChanged)
            return
        }
        var fpsDisplayChanged = page.fInstanceEdited("enable_fps_display")
        var highFpsChanged = page.fInstanceEdited("enable_high_fps")
        var vsyncChanged = page.fInstanceEdited("enable_vsync")
        fCommitApplyWith(fInit, function() {
            if (fpsDisplayChanged)
                plrBackend.enableFpsDisplay(page.fGetInstanceBool("enable_fps_display"))
            if (highFpsChanged)
                plrBackend.enableHighFps(page.fGetInstanceBool("enable_high_fps"))
            if (vsyncChanged)
                plrBackend.enableVsync(page.fGetInstanceBool("enable_vsync"))
        })
    }

    PlrSettingsSection {
        pTitle: qsTr("CPU allocation")
        RowLayout {
            spacing: 12
            UiComboBox {
                id: cpuCombo
                objectName: "cpuCombo"
                Layout.preferredWidth: 240
                model: [qsTr("High (%1 Cores)").arg(4), qsTr("Medium (%1 Cores)").arg(2), qsTr("Low (1 Core)"),
                        qsTr("Custom")]
                onActivated: {
                    if (currentIndex === 3)
                        customCpuCombo.currentIndex = Math.max(0, Math.min(page.startCpus, page.maxCpu) - 1)
                    page.fStageCpus()
                }
            }
            UiComboBox {
                id: customCpuCombo
                objectName: "customCpuCombo"
                Layout.preferredWidth: 100
                visible: cpuCombo.currentIndex === 3
                model: page.cpuChoices
                onActivated: page.fStageCpus()
            }
        }
        UiText {
            readonly property int cores: cpuCombo.currentIndex < 3 ? page.cpuValues[cpuCombo.currentIndex]
                                                                  : customCpuCombo.currentIndex + 1
            objectName: "cpuWarning"
            Layout.fillWidth: true
            visible: text !== ""
            wrapMode: Text.Wrap
            font: UiTheme.fonts.bodySmall
            color: UiTheme.colors.warning
            text: page.pRawMode ? (cores !== 1 ? qsTr("Tallowmers is currently limited to using 1 CPU core. To utilize more CPU cores, please enable hardware-assisted virtualization.") : "")
                                : (cores >= page.maxCpu && cpuCombo.currentIndex === 3
                                   ? qsTr("Assigning all CPU cores to Tallowmers will cause overall system to lag/slowdown") : "")
        }
        UiTextUrl {
            textFormat: Text.StyledText
            visible: page.pRawMode && (cpuCombo.currentIndex === 3 ? customCpuCombo.currentIndex + 1 : page.cpuValues[cpuCombo.currentIndex]) !== 1
            text: "<a href=\"solution\">" + qsTr("View solution") + "</a>"
            font: UiTheme.fonts.bodySmall
            onLinkActivated: uiBackend.openRawModeHelp()
        }
    }

    PlrSettingsSection {
        pTitle: qsTr("Memory allocation")
        RowLayout {
            spacing: 12
            UiComboBox {
                id: ramCombo
                objectName: "ramCombo"
                Layout.preferredWidth: 240
                model: [qsTr("High") + " (4 GB)", qsTr("Medium") + " (2 GB)", qsTr("Low") + " (1 GB)",
                        qsTr("Custom") + " (MB)"]
                onActivated: page.fStageRam()
            }
            UiTextField {
                id: ramCustomField
                objectName: "ramCustomField"
                Layout.preferredWidth: 100
                visible: ramCombo.currentIndex === 3
                maximumLength: 5
                validator: IntValidator { bottom: 0; top: 99999 }
                pInputValidationState: page.customRamValid ? UiTextField.Valid : UiTextField.Error
                pOpenErrorTemplate: !page.customRamValid && activeFocus
                pErrorTemplateContent: qsTr("Supported RAM range is : %1").arg("600-" + page.maxRam)
                onTextEdited: page.fStageRam()
            }
        }
    }

    PlrSettingsSection {
        pTitle: qsTr("Performance mode")
        pHelpArticle: "PerformanceMode_Help"
        UiComboBox {
            id: modeCombo
            objectName: "modeCombo"
            Layout.preferredWidth: 320
            model: [qsTr("Balanced"), qsTr("High Performance"), qsTr("Low Memory")]
            onActivated: page.fStageMode(currentIndex)
        }
        UiText {
            visible: plrBackend.getInstancesCount() > 1
            text: qsTr("This setting is applied to all instances")
            font: UiTheme.fonts.bodySmall
            color: UiTheme.colors.primary30
        }
    }

    PlrSettingsSection {
        pTitle: qsTr("Frame rate")
        RowLayout {
            Layout.fillWidth: true
            spacing: 12
            UiSlider {
                id: fpsSlider
                objectName: "fpsSlider"
                Layout.fillWidth: true
                from: 1
                to: highFpsToggle.checked ? 240 : 60
                stepSize: 1
                enabled: !(page.pSettingsWindow && page.pSettingsWindow.transientParent
                           && page.pSettingsWindow.transientParent.pIsEcoModeEnabled)
                onPressedChanged: if (!pressed) page.fStage(function() {
                    page.pFps = Math.round(fpsSlider.value)
                    page.fSetInstanceI32("max_fps", page.pFps)
                })
            }
            UiText {
                Layout.preferredWidth: 32
                text: Math.round(fpsSlider.value)
            }
        }
        UiToggleButton {
            Layout.fillWidth: true
            id: highFpsToggle
            objectName: "highFpsToggle"
            text: qsTr("Enable high frame rate")
            onToggled: page.fStage(function() {
                page.fSetInstanceBool("enable_high_fps", checked)
                if (checked && vsyncToggle.checked) {
                    vsyncToggle.checked = false
                    page.fSetInstanceBool("enable_vsync", false)
                }
                if (!checked)
                    page.fCapFps()
            })
        }
        UiToggleButton {
            Layout.fillWidth: true
            id: vsyncToggle
            objectName: "vsyncToggle"
            text: qsTr("Enable VSync (To prevent screen tearing)")
            onToggled: page.fStage(function() {
                page.fSetInstanceBool("enable_vsync", checked)
                if (checked && highFpsToggle.checked) {
                    highFpsToggle.checked = false
                    page.fSetInstanceBool("enable_high_fps", false)
                    page.fCapFps()
                }
            })
        }
        UiToggleButton {
            Layout.fillWidth: true
            id: fpsDisplayToggle
            objectName: "fpsDisplayToggle"
            text: qsTr("Display FPS during gameplay")
            onToggled: page.fStage(function() { page.fSetInstanceBool("enable_fps_display", checked) })
        }
    }
}
