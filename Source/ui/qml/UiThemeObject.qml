// Every colour, font and size of the front end. One instance is published as "UiTheme";
// native code reads its groups (buttons.sizes.medium, tooltips, ...) when it builds dialogs.
import QtQuick 2.15

QtObject {
    id: theme

    readonly property string fontFamily: "Rubik"

    // Whether the screen shows see-through parts of windows: only where a compositing manager
    // runs (it owns the screen's _NET_WM_CM_S selection). Without one they show black, and a
    // window with an alpha channel is framed 32-bit under the 24-bit root, which the X server
    // redirects and copies to the screen itself, late or never: such a window may stay undrawn.
    readonly property bool translucentWindows: typeof uiTranslucentWindows === "undefined" || uiTranslucentWindows
    // The ground of a top-level window whose content has see-through parts (a glow, a margin,
    // round corners): transparent where a compositing manager shows them; elsewhere opaque, so
    // that the window has the screen's own visual and draws straight to the screen.
    readonly property color windowGround: translucentWindows ? "transparent" : colors.primary100

    readonly property QtObject colors: QtObject {
        readonly property color primary100: "#080A1F"
        readonly property color primary90: "#1B1E38"
        readonly property color primary80: "#232642"
        readonly property color primary70: "#2B2E4C"
        readonly property color primary60: "#373A58"
        readonly property color primary50: "#434664"
        readonly property color primary40: "#565977"
        readonly property color primary30: "#7F82A0"
        readonly property color primary20: "#B6B8CD"
        readonly property color primary10: "#F7FAFF"
        readonly property color accentNormal: "#1A90FF"
        readonly property color accentHover: "#2EA4FF"
        readonly property color accentClick: "#057CEB"
        readonly property color secondaryNormal: "#F7FAFF"
        readonly property color secondaryHover: "#FFFFFF"
        readonly property color secondaryClick: "#EDF0F5"
        readonly property color tertiaryNormal: primary50
        readonly property color tertiaryHover: primary40
        readonly property color tertiaryClick: primary60
        readonly property color dangerNormal: "#EB553E"
        readonly property color dangerHover: "#FF6952"
        readonly property color dangerClick: "#D7412A"
        readonly property color dangerDark: "#3D2029"
        readonly property color notice: "#AA00FF"
        readonly property color success: "#78D62F"
        readonly property color warning: "#FFB54D"
        readonly property color error: "#EB5D3E"
        readonly property color overlayPrimary: "#D9080A1F"
        readonly property color overLayBlack: "#CC000000"
        readonly property color overLayGray: "#99000000"
        readonly property color overLayBright: "#99FFFFFF"
        readonly property color overLayTint: "#33FFFFFF"
        readonly property color transparent: "transparent"
    }

    readonly property QtObject fonts: QtObject {
        readonly property font titleLargest: Qt.font({ family: theme.fontFamily, pixelSize: 36, weight: Font.Medium })
        readonly property font titleExtraLarge: Qt.font({ family: theme.fontFamily, pixelSize: 24, weight: Font.Medium })
        readonly property font titleLarge: Qt.font({ family: theme.fontFamily, pixelSize: 18, weight: Font.Medium })
        readonly property font titleMedium: Qt.font({ family: theme.fontFamily, pixelSize: 16, weight: Font.Medium })
        readonly property font titleSmall: Qt.font({ family: theme.fontFamily, pixelSize: 14, weight: Font.Medium })
        readonly property font titleExtraSmall: Qt.font({ family: theme.fontFamily, pixelSize: 13, weight: Font.Medium })
        readonly property font titleSmallest: Qt.font({ family: theme.fontFamily, pixelSize: 12, weight: Font.Medium })
        readonly property font bodyLargest: Qt.font({ family: theme.fontFamily, pixelSize: 18, weight: Font.Normal })
        readonly property font bodyExtraLarge: Qt.font({ family: theme.fontFamily, pixelSize: 16, weight: Font.Normal })
        readonly property font bodyLarge: Qt.font({ family: theme.fontFamily, pixelSize: 14, weight: Font.Normal })
        readonly property font bodyMedium: Qt.font({ family: theme.fontFamily, pixelSize: 13, weight: Font.Normal })
        readonly property font bodySmall: Qt.font({ family: theme.fontFamily, pixelSize: 12, weight: Font.Normal })
        readonly property font bodyExtraSmall: Qt.font({ family: theme.fontFamily, pixelSize: 11, weight: Font.Normal })
        readonly property font bodySmallest: Qt.font({ family: theme.fontFamily, pixelSize: 10, weight: Font.Normal })
        readonly property font overline: Qt.font({ family: theme.fontFamily, pixelSize: 10, weight: Font.Normal,
                                                   capitalization: Font.AllUppercase, letterSpacing: 0.1 })
        readonly property font buttonLarge: Qt.font({ family: theme.fontFamily, pixelSize: 20, weight: Font.Medium })
        readonly property font buttonMedium: Qt.font({ family: theme.fontFamily, pixelSize: 15, weight: Font.Medium })
        readonly property font buttonSmall: Qt.font({ family: theme.fontFamily, pixelSize: 11, weight: Font.Medium })
    }

    // A button colour: background and text for one state.
    component ButtonState: QtObject {
        property color background
        property color textColor
    }
    component ButtonColor: QtObject {
        property ButtonState normal
        property ButtonState hover
        property ButtonState click
    }
    component ButtonSize: QtObject {
        property int height
        property int horizontalPadding
        property int spacing
        property font font
        property int iconSize
        property int radius: 0
    }

    readonly property QtObject buttons: QtObject {
        readonly property QtObject sizes: QtObject {
            readonly property ButtonSize large: ButtonSize {
                height: 48; horizontalPadding: 20; spacing: 12; font: theme.fonts.buttonLarge; iconSize: 20
            }
            readonly property ButtonSize medium: ButtonSize {
                height: 32; horizontalPadding: 16; spacing: 8; font: theme.fonts.buttonMedium; iconSize: 16
            }
            readonly property ButtonSize small: ButtonSize {
                height: 24; horizontalPadding: 10; spacing: 6; font: theme.fonts.buttonSmall; iconSize: 12
            }
        }
        readonly property QtObject colors: QtObject {
            readonly property ButtonColor accent: ButtonColor {
                normal: ButtonState { background: theme.colors.accentNormal; textColor: theme.colors.primary10 }
                hover: ButtonState { background: theme.colors.accentHover; textColor: theme.colors.primary10 }
                click: ButtonState { background: theme.colors.accentClick; textColor: theme.colors.primary10 }
            }
            readonly property ButtonColor secondary: ButtonColor {
                normal: ButtonState { background: theme.colors.secondaryNormal; textColor: theme.colors.primary90 }
                hover: ButtonState { background: theme.colors.secondaryHover; textColor: theme.colors.primary90 }
                click: ButtonState { background: theme.colors.secondaryClick; textColor: theme.colors.primary90 }
            }
            readonly property ButtonColor tertiary: ButtonColor {
                normal: ButtonState { background: theme.colors.tertiaryNormal; textColor: theme.colors.primary10 }
                hover: ButtonState { background: theme.colors.tertiaryHover; textColor: theme.colors.primary10 }
                click: ButtonState { background: theme.colors.tertiaryClick; textColor: theme.colors.primary10 }
            }
            readonly property ButtonColor danger: ButtonColor {
                normal: ButtonState { background: theme.colors.dangerNormal; textColor: theme.colors.primary10 }
                hover: ButtonState { background: theme.colors.dangerHover; textColor: theme.colors.primary10 }
                click: ButtonState { background: theme.colors.dangerClick; textColor: theme.colors.primary10 }
            }
            readonly property ButtonColor transparent: ButtonColor {
                normal: ButtonState { background: "transparent"; textColor: theme.colors.primary20 }
                hover: ButtonState { background: theme.colors.primary60; textColor: theme.colors.primary20 }
                click: ButtonState { background: "transparent"; textColor: theme.colors.primary20 }
            }
        }
    }

    component FieldState: QtObject {
        property color background
        property color border
    }
    component FieldSize: QtObject {
        property int height
        property int padding
        property font font
    }

    readonly property QtObject textFields: QtObject {
        readonly property QtObject sizes: QtObject {
            readonly property FieldSize medium: FieldSize { height: 32; padding: 8; font: theme.fonts.bodyLarge }
            readonly property FieldSize small: FieldSize { height: 24; padding: 8; font: theme.fonts.bodySmall }
            readonly property FieldSize extraSmall: FieldSize { height: 21; padding: 6; font: theme.fonts.bodyExtraSmall }
        }
        readonly property QtObject colors: QtObject {
            readonly property QtObject accent: QtObject {
                readonly property FieldState normal: FieldState { background: theme.colors.primary90; border: theme.colors.primary50 }
                readonly property FieldState hover: FieldState { background: theme.colors.primary90; border: theme.colors.accentNormal }
                readonly property FieldState active: FieldState { background: theme.colors.primary90; border: theme.colors.accentHover }
                readonly property FieldState warning: FieldState { background: theme.colors.primary90; border: theme.colors.warning }
                readonly property FieldState error: FieldState { background: theme.colors.primary90; border: theme.colors.dangerNormal }
                readonly property color text: theme.colors.primary10
                readonly property color placeholder: theme.colors.primary30
                readonly property color selection: theme.colors.accentNormal
                readonly property color selectionText: theme.colors.primary10
            }
        }
    }

    // Check boxes, radio buttons and toggles: indicator image, spacing and text font.
    component CheckSize: QtObject {
        property int iconWidth
        property int iconHeight
        property string iconAsset
        property int spacing: 8
        property font font
    }

    readonly property QtObject checkBoxes: QtObject {
        readonly property QtObject sizes: QtObject {
            readonly property CheckSize medium: CheckSize {
                iconWidth: 14; iconHeight: 14; iconAsset: "MediumCheckbox"; font: theme.fonts.bodyLarge
            }
            readonly property CheckSize small: CheckSize {
                iconWidth: 12; iconHeight: 12; iconAsset: "SmallCheckbox"; font: theme.fonts.bodySmall
            }
        }
        readonly property QtObject colors: QtObject {
            readonly property QtObject accent: QtObject {
                readonly property color text: theme.colors.primary10
                readonly property color textDisabled: theme.colors.primary30
            }
        }
    }

    readonly property QtObject radioButtons: QtObject {
        readonly property QtObject sizes: QtObject {
            readonly property CheckSize medium: CheckSize {
                iconWidth: 14; iconHeight: 14; iconAsset: "MediumRadio"; font: theme.fonts.bodyLarge
            }
            readonly property CheckSize small: CheckSize {
                iconWidth: 12; iconHeight: 12; iconAsset: "SmallRadio"; font: theme.fonts.bodySmall
            }
        }
        readonly property QtObject colors: theme.checkBoxes.colors
    }

    readonly property QtObject toggleButtons: QtObject {
        readonly property QtObject sizes: QtObject {
            readonly property CheckSize medium: CheckSize {
                iconWidth: 28; iconHeight: 14; iconAsset: "MediumToggle"; font: theme.fonts.bodyLarge
            }
            readonly property CheckSize small: CheckSize {
                iconWidth: 24; iconHeight: 12; iconAsset: "SmallToggle"; font: theme.fonts.bodySmall
            }
        }
        readonly property QtObject colors: theme.checkBoxes.colors
    }

    component ComboSize: QtObject {
        property int height
        property int indicatorWidth
        property int indicatorImageSize
        property int dropDownMaxHeight
        property string indicatorAsset: "DownArrow"
        property int padding: 8
        property font font
    }

    readonly property QtObject comboBoxes: QtObject {
        readonly property QtObject sizes: QtObject {
            readonly property ComboSize medium: ComboSize {
                height: 32; indicatorWidth: 32; indicatorImageSize: 16; dropDownMaxHeight: 160; font: theme.fonts.bodyLarge
            }
            readonly property ComboSize small: ComboSize {
                height: 24; indicatorWidth: 24; indicatorImageSize: 16; dropDownMaxHeight: 120; font: theme.fonts.bodySmall
            }
        }
        readonly property QtObject colors: QtObject {
            readonly property QtObject accent: QtObject {
                readonly property FieldState normal: FieldState { background: theme.colors.primary90; border: theme.colors.primary50 }
                readonly property FieldState hover: FieldState { background: theme.colors.primary90; border: theme.colors.accentNormal }
                readonly property color dropDownSelection: theme.colors.primary60
                readonly property color dropDownHighlight: theme.colors.primary70
                readonly property color dropDownBackground: theme.colors.primary80
                readonly property color textField: theme.colors.primary10
            }
        }
    }

    readonly property QtObject sliders: QtObject {
        readonly property QtObject sizes: QtObject {
            readonly property QtObject medium: QtObject {
                readonly property int handleSize: 20
                readonly property int barHeight: 2
                readonly property font valueFont: theme.fonts.bodySmall
            }
            readonly property QtObject small: QtObject {
                readonly property int handleSize: 16
                readonly property int barHeight: 2
                readonly property font valueFont: theme.fonts.bodyExtraSmall
            }
        }
        readonly property QtObject colors: QtObject {
            readonly property QtObject accent: QtObject {
                readonly property color handle: theme.colors.primary10
                readonly property color handleBorder: theme.colors.accentNormal
                readonly property color bar: theme.colors.primary50
                readonly property color fill: theme.colors.accentNormal
                readonly property color handleDisabled: theme.colors.primary30
                readonly property color barDisabled: theme.colors.primary60
                readonly property color fillDisabled: theme.colors.primary40
                readonly property color valueText: theme.colors.primary20
                readonly property color recommendedValueText: theme.colors.success
            }
        }
    }

    readonly property QtObject progressBars: QtObject {
        readonly property QtObject normal: QtObject {
            readonly property color foreground: theme.colors.accentNormal
            readonly property color background: theme.colors.overLayTint
        }
    }

    readonly property QtObject textImageField: QtObject {
        readonly property QtObject normal: QtObject {
            readonly property color border: theme.colors.accentNormal
            readonly property int imageWidth: 12
            readonly property int imageHeight: 12
            readonly property int rightPadding: 4
            readonly property int borderWidth: 1
        }
    }

    component DialogSize: QtObject {
        property int width
        property int padding: 16
        property int iconSize: 20
        property int headerHorizontalSpacing: 8
        property int headerVerticalSpacing: 0
        property int contentTopMargin: 16
        property int contentBottomMargin: 20
        property int contentVerticalSpacing: 8
        property int contentHorizontalSpacing: 16
        property int footerHorizontalSpacing: 16
        property int footerVerticalSpacing: 16
        property font titleFont: theme.fonts.titleMedium
        property font subtitleFont: theme.fonts.bodyExtraLarge
        property font descriptionFont: theme.fonts.bodyLarge
        property font noticeFont: theme.fonts.bodyLarge
    }

    readonly property QtObject dialogs: QtObject {
        readonly property QtObject sizes: QtObject {
            readonly property DialogSize simpleNarrow: DialogSize { width: 320 }
            readonly property DialogSize simple: DialogSize { width: 360 }
            readonly property DialogSize descriptive: DialogSize { width: 440; iconSize: 72 }
            readonly property DialogSize tall: DialogSize {
                width: 320; padding: 20; iconSize: 96; headerHorizontalSpacing: 0; headerVerticalSpacing: 0
                contentTopMargin: 20; contentBottomMargin: 20; footerHorizontalSpacing: 0; footerVerticalSpacing: 16
            }
        }
        readonly property QtObject colors: QtObject {
            readonly property QtObject accent: QtObject {
                readonly property color background: theme.colors.primary70
                readonly property color border: theme.colors.primary60
                readonly property color title: theme.colors.primary10
                readonly property color subtitle: theme.colors.primary10
                readonly property color description: theme.colors.primary20
                readonly property color notice: theme.colors.warning
                readonly property color hyperlink: theme.colors.accentNormal
            }
        }
    }

    readonly property QtObject tooltips: QtObject {
        readonly property QtObject sizes: QtObject {
            readonly property QtObject accent: QtObject {
                readonly property font font: theme.fonts.bodyExtraSmall
                readonly property int maxWidth: 160
                readonly property int padding: 6
            }
            readonly property QtObject regular: QtObject {
                readonly property font font: theme.fonts.bodyExtraSmall
                readonly property int maxWidth: 0
                readonly property int padding: 6
            }
        }
        readonly property QtObject colors: QtObject {
            readonly property QtObject accent: QtObject {
                readonly property color background: theme.colors.primary80
                readonly property color border: theme.colors.primary60
                readonly property color text: theme.colors.primary10
            }
            readonly property QtObject regular: QtObject {
                readonly property color background: "white"
                readonly property color border: "black"
                readonly property color text: "black"
            }
        }
    }
}
