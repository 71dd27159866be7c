// Loads every component of the library and the theme through the real engine and checks the
// names that native code and the front end's QML rely on: a missing one fails here.
#include <gtest/gtest.h>

#include <QColor>
#include <QFont>
#include <QMetaMethod>
#include <QPointer>
#include <QQuickItem>
#include <QQuickWindow>
#include <QVariant>

#include <memory>
#include <vector>

#include "UiTestEnv.h"
#include "common/LogCapture.h"
#include "ui/Ui.h"
#include "ui/dialogs/UiDialogModels.h"

namespace
{

// Guards names and values that native code looks up in QML at run time, where the C++ compiler
// can't notice a rename. The probes load one component at a time and look for each listed name,
// first among the properties and then among the meta methods, which include QML functions and
// signals. The theme test follows paths of property names and compares the values at their ends.
// The dialog test builds real windows through the native call and finds their parts by object
// name. A log capture opened before the loading lets the probes and the dialogs also fail on
// logged warnings and errors.
bool hasMember(const QObject& object, const char* name)
{
    const QMetaObject* meta = object.metaObject();
    if (meta->indexOfProperty(name) >= 0)
        return true;
    for (int i = 0; i < meta->methodCount(); ++i)
        if (meta->method(i).name() == name)
            return true;
    return false;
}

// One row of the table. component is the file name without its extension, so "UiButton" loads
// qrc:/UiButton.qml, and it also becomes the test's name.
struct Probe {
    const char* component;
    // Names alone are checked, not types or whether a name is a property, a function or a signal.
    // A property that turns into a function of the same name still passes.
    std::vector<const char*> members;
};

// Public properties, functions and signals of each component, as the front end uses them.
// clang-format off
const std::vector<Probe> kProbes = {
    { "UiButton", { "pSize", "pColor", "asset", "extn", "clicked", "text" } },
    { "UiImageButton",
        { "asset", "extn", "pImageWidth", "pImageHeight", "pMouseCursor", "pImageAnimationRunning",
            "pDisableClickAndHoveredState", "clicked" } },
    { "UiImage", { "asset", "extn", "pImageWidth", "pImageHeight" } },
    { "UiImageClickable", { "asset", "pAllowClickThrough", "pressed", "positionChanged", "released" } },
    { "UiImageLabel", { "pText", "pImageAsset", "pImageWidth", "pImageHeight", "pBackgroundColor", "clicked" } },
    { "UiText", { "pMouseArea", "text", "elide" } },
    { "UiTextUrl", { "text", "wrapMode", "linkActivated" } },
    { "UiTextField", { "pSize", "pColor", "pInputValidationState", "pOpenErrorTemplate", "pErrorTemplateContent" } },
    { "UiTextImageField", { "pAsset", "pTextFieldProperties", "pReadOnly", "clicked", "text" } },
    { "UiComboBox", { "pSize", "pColor", "pVisibilityRole", "model", "currentIndex" } },
    { "UiCheckBox", { "pSize", "checked", "text" } },
    { "UiRadioButton", { "pSize", "checked", "text" } },
    { "UiToggleButton", { "pSize", "checked", "text" } },
    { "UiSlider", { "pSize", "pColor", "pRecommendedValueText", "pSelectedValueText", "pRangeValueVisibility" } },
    { "UiSpinBox", { "realValue", "realFrom", "realTo", "realStepSize", "decimalPlaces", "editable" } },
    { "UiProgressBar", { "pColor", "value" } },
    { "UiScrollBar", { "size", "position" } },
    { "UiScrollView", { "contentItem" } },
    { "UiColumnLayout",
        { "padding", "leftPadding", "rightPadding", "topPadding", "bottomPadding", "spacing", "pMouseArea" } },
    { "UiRowLayout",
        { "padding", "leftPadding", "rightPadding", "topPadding", "bottomPadding", "spacing", "pMouseArea" } },
    { "UiShadowContainer", { "glowRadius", "cornerRadius", "shadowVisibility", "shadowThickness" } },
    { "UiDropShadowEffect", { "color", "glowRadius", "spread", "cornerRadius", "cached" } },
    { "UiWindowedPopup",
        { "closeOnPressOutside", "contentWidth", "contentHeight", "shadowVisibility", "shadowThickness",
            "closePopup" } },
    { "UiHelpPopup", { "arrowPosition", "pInnerLayout", "closeOnPressOutside", "closePopup" } },
    { "UiToast", { "fShow", "pShowCross" } },
    { "UiToastPopup", { "pToastMessage", "pDuration", "pOver", "pToastTimer", "fShowMessage", "fClosePopup", "transientParent" } },
    { "UiLoadingPopup", { "pText", "transientParent" } },
    { "UiLoadingScreen", { "pText", "pImageAnimationRunning", "title" } },
    { "UiSettingsButton",
        { "pSettingsButtonVisible", "pSettingBtnText", "pSettingBtnColor", "pSelected", "pSettingIdx",
            "settingClicked" } },
    { "UiDialog",
        { "pDialogType", "pTitle", "pSubtitle", "pDescription", "pNotice", "pDialogImageSource", "pCheckBoxText",
            "pCheckBoxState", "pHyperlink", "pCloseBtnVisible", "pButtonsList" } },
    { "UiMessageDialog",
        { "pDialogType", "pButtonsList", "pSubtitle", "pDescription", "pNotice", "pDialogImageSource",
            "pCheckBoxText", "pCheckBoxState", "pHyperlink", "pCloseBtnVisible", "pOwnership", "title",
            "transientParent", "closeClicked", "hyperlinkClicked", "closed", "checkBoxClicked" } },
    { "UiToolTip", { "toolTipText", "shortcutMap" } },
    { "UiShortcutTooltip", { "toolTipText", "shortcutMap" } },
};
// clang-format on

void PrintTo(const Probe& probe, std::ostream* out)
{
    *out << probe.component;
}

// Empty on purpose: it just ties the parameter type to the suite, and the work is in the test
// body.
class QmlProbe : public testing::TestWithParam<Probe>
{
};

TEST_P(QmlProbe, LoadsWithItsPublicNames)
{
    const Probe& probe = GetParam();
    // Has to exist before the component is created, since the engine reports binding failures
    // during creation.
    zqtest::LogCapture log;
    QString errors;
    // No initial properties are passed, so each component must load on its defaults. The object is
    // owned here and destroyed at the end of the test.
    std::unique_ptr<QObject> object(uitest::create(QString("qrc:/%1.qml").arg(probe.component), {}, &errors));
    // A fatal check, because the lines below dereference the object. The engine's error text is
    // the useful part of the message when a file doesn't compile.
    ASSERT_TRUE(object) << probe.component << ": " << errors.toStdString();
    // Checked separately from the pointer: the text also collects what went wrong while the object
    // was being created, not just while its file was compiled.
    EXPECT_TRUE(errors.isEmpty()) << errors.toStdString();
    for (const char* member : probe.members)
        EXPECT_TRUE(hasMember(*object, member)) << probe.component << " has no " << member;
    // Must come before the log is read. Work that was queued during creation could otherwise log
    // its warning after the check had passed.
    ASSERT_TRUE(zqtest::runQueued()); // bindings and handlers the creation queued
    // A warning of the engine (a binding that fails, an unknown name) is a fault of the file.
    EXPECT_FALSE(log.has(XLOG_LEVEL_W, "") || log.has(XLOG_LEVEL_E, "")) << log.text();
}

// The component name becomes the test name suffix. GoogleTest accepts letters, digits and
// underscores there and needs each name to be unique, so a component can have just one row in the
// table.
INSTANTIATE_TEST_SUITE_P(Library, QmlProbe, testing::ValuesIn(kProbes),
    [](const testing::TestParamInfo<Probe>& info) { return std::string(info.param.component); });

// Walks from object to object by property name and returns the last value, which needn't be an
// object itself. For buttons, sizes, medium, height it passes through three objects and returns
// the number 32. An unknown name gives an invalid value; if names remain after it, the next round
// finds no object and returns an invalid value too.
QVariant path(QObject* root, std::initializer_list<const char*> names)
{
    QVariant value = QVariant::fromValue(root);
    for (const char* name : names) {
        QObject* object = value.value<QObject*>();
        if (!object)
            return QVariant();
        value = object->property(name);
    }
    return value;
}

TEST(Theme, PublishedWithTheGroupsNativeCodeReads)
{
    QObject* theme = uiGetTheme();
    ASSERT_NE(theme, nullptr);
    // A second call must give the same pointer, so that native code and QML share one theme
    // object.
    EXPECT_EQ(uiGetTheme(), theme) << "the theme is created once";
    // expected holds a colour, a number or a string, and its type picks the comparison below.
    // Colours with eight digits start with alpha: #D9080A1F is the colour #080A1F with alpha 0xD9.
    struct Entry {
        std::initializer_list<const char*> path;
        QVariant expected;
    };
    // clang-format off
    const Entry entries[] = {
        { { "colors", "primary100" }, QColor("#080A1F") },
        { { "colors", "accentNormal" }, QColor("#1A90FF") },
        { { "colors", "tertiaryHover" }, QColor("#565977") },
        { { "colors", "overlayPrimary" }, QColor("#D9080A1F") },
        { { "buttons", "sizes", "medium", "height" }, 32 },
        { { "buttons", "sizes", "large", "horizontalPadding" }, 20 },
        { { "buttons", "sizes", "small", "iconSize" }, 12 },
        { { "buttons", "colors", "accent", "normal", "background" }, QColor("#1A90FF") },
        { { "buttons", "colors", "secondary", "hover", "textColor" }, QColor("#1B1E38") },
        { { "buttons", "colors", "transparent", "hover", "background" }, QColor("#373A58") },
        { { "dialogs", "sizes", "simpleNarrow", "width" }, 320 },
        { { "dialogs", "sizes", "descriptive", "iconSize" }, 72 },
        { { "dialogs", "sizes", "tall", "padding" }, 20 },
        { { "dialogs", "sizes", "tall", "footerVerticalSpacing" }, 16 },
        { { "dialogs", "colors", "accent", "background" }, QColor("#2B2E4C") },
        { { "tooltips", "sizes", "accent", "maxWidth" }, 160 },
        { { "tooltips", "colors", "accent", "background" }, QColor("#232642") },
        { { "comboBoxes", "sizes", "small", "dropDownMaxHeight" }, 120 },
        { { "toggleButtons", "sizes", "medium", "iconWidth" }, 28 },
        { { "checkBoxes", "sizes", "small", "iconAsset" }, QString("SmallCheckbox") },
    };
    // clang-format on
    for (const Entry& entry : entries) {
        QVariant value = path(theme, entry.path);
        // Builds a readable path such as .buttons.sizes.medium.height, since the rows have no
        // other name to show on failure.
        std::string where;
        for (const char* name : entry.path)
            where += std::string(".") + name;
        // Tested on its own so that a missing property is reported as missing. A failed conversion
        // to a colour or number would otherwise look like a wrong value.
        EXPECT_TRUE(value.isValid()) << where;
        // Converting both sides to QColor compares the colours themselves, so a theme property
        // that holds its colour as a string would match as well. Other values are compared as
        // variants.
        if (entry.expected.userType() == QMetaType::QColor)
            EXPECT_EQ(value.value<QColor>(), entry.expected.value<QColor>()) << where;
        else
            EXPECT_EQ(value, entry.expected) << where;
    }
    // Fonts are checked field by field, because a whole QFont also holds attributes this test has
    // no opinion on.
    QFont title = path(theme, { "fonts", "titleMedium" }).value<QFont>();
    EXPECT_EQ(title.family(), "Rubik");
    EXPECT_EQ(title.pixelSize(), 16);
    EXPECT_EQ(title.weight(), QFont::Medium);
}

// Every dialog type (and a value outside them) builds from native code without a warning, with
// the parts native code and tests reach by name; the header title belongs to the first three.
TEST(DialogTypes, EachBuildsWithItsNamedParts)
{
    // 7 stands for a value outside the known types. It has to build the same named parts as the
    // others, and like type 3 it must not show the header title.
    for (int type : { 0, 1, 2, 3, 7 }) {
        zqtest::LogCapture log;
        // The window is expected to be destroyed after it closes. QPointer turns null at that
        // moment, which is what the wait at the end of the loop looks for.
        QPointer<UiDialogWindow> dialog = uiCreateMessageDialog(
            type, "Title", "Subtitle", "qrc:/qrcAssets/InfoIcon.svg", "Description", "Link", nullptr);
        ASSERT_TRUE(dialog) << type;
        // The check box text and the button are set before the window is shown, so the first
        // layout already includes them.
        dialog->setCheckBoxText("Check");
        auto* button = new UiDialogButtonModel(dialog);
        button->setText("Okay");
        dialog->buttonsList()->appendButton(button);
        dialog->show();
        // Exposure comes first because a window that isn't exposed isn't rendered, and the frame
        // awaited next might not come.
        ASSERT_TRUE(uitest::waitFor([&] { return dialog->isExposed(); })) << type;
        ASSERT_TRUE(uitest::waitForFrameSwap(dialog)) << type; // laid out
        // The search goes through the whole object tree by objectName, so a part may move to
        // another parent without breaking this, but it can't be renamed.
        for (const char* name : { "uiDialog", "dialogCloseButton", "dialogButtons", "dialogSubtitle",
                 "dialogDescription", "dialogNotice", "dialogHyperlink", "dialogCheckBox", "dialogTitle" })
            EXPECT_NE(dialog->findChild<QObject*>(name), nullptr) << type << " has no " << name;
        auto* title = dialog->findChild<QQuickItem*>("dialogTitle");
        // isVisible reports effective visibility: an item under a hidden parent counts as hidden,
        // so the value means something only once the window is shown. Types 0, 1 and 2 show the
        // title, 3 and 7 don't.
        EXPECT_EQ(title->isVisible(), type <= 2) << type;
        EXPECT_FALSE(log.has(XLOG_LEVEL_W, "") || log.has(XLOG_LEVEL_E, "")) << type << "\n" << log.text();
        dialog->close();
        // Deletion happens later, from the event loop. Waiting for it keeps one type's window from
        // overlapping the next and lets its teardown finish while this round's objects still
        // exist.
        EXPECT_TRUE(uitest::waitFor([&] { return dialog.isNull(); }));
    }
}

} // namespace
