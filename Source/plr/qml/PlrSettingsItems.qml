// The settings window's pages, in tab order. Made when the settings window first opens.
import QtQuick 2.15
import SettingElementModelList 1.0
import SettingElementModel 1.0

SettingElementModelList {
    SettingElementModel {
        pButtonText: qsTranslate("plr", "Performance")
        pQmlSource: "UiPerformanceSetting.qml"
        pComponentArgs: ({ "pParentWindow": "plr", "pVmName": plrBackend.getVmName() })
    }
    SettingElementModel {
        pButtonText: qsTranslate("plr", "Display")
        pQmlSource: "UiDisplaySetting.qml"
        pComponentArgs: ({ "pParentWindow": "plr" })
    }
    SettingElementModel {
        pButtonText: qsTranslate("plr", "Graphics")
        pQmlSource: "UiGraphicsSetting.qml"
        pComponentArgs: ({ "pParentWindow": "plr", "pVmName": plrBackend.getVmName() })
    }
    SettingElementModel {
        pButtonText: qsTranslate("plr", "Audio")
        pQmlSource: "PlrAudioSetting.qml"
        pComponentArgs: ({ "pParentWindow": "plr" })
    }
    SettingElementModel {
        pButtonText: qsTranslate("plr", "Gamepad")
        pQmlSource: "PlrGamepadSetting.qml"
        pComponentArgs: ({ "pParentWindow": "plr" })
    }
    SettingElementModel {
        pButtonText: qsTranslate("plr", "Preferences")
        pQmlSource: "PlrPreferencesSetting.qml"
        pComponentArgs: ({ "pParentWindow": "plr" })
    }
    SettingElementModel {
        pButtonText: qsTranslate("plr", "Device settings")
        pQmlSource: "PlrDeviceSetting.qml"
        pComponentArgs: ({ "pParentWindow": "plr" })
    }
    SettingElementModel {
        pButtonId: "shortcuts"
        pButtonText: qsTranslate("plr", "Shortcuts")
        pQmlSource: "PlrShortcutsSetting.qml"
        pComponentArgs: ({ "pParentWindow": "plr" })
    }
    SettingElementModel {
        pButtonText: qsTranslate("plr", "Advanced")
        pQmlSource: "PlrAdvancedSetting.qml"
        pComponentArgs: ({ "pParentWindow": "plr" })
    }
    SettingElementModel {
        pButtonText: qsTranslate("plr", "About")
        pQmlSource: "PlrAboutSetting.qml"
        pComponentArgs: ({ "pParentWindow": "plr" })
    }
}
