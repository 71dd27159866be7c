// Message dialogs of each kind on a real X server, compared with reference pictures in
// Tests/fixtures/ui. ZQ_UPDATE_UI_REFERENCES=1 writes the pictures instead (look at them
// before committing).
#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QPointer>
#include <QQuickWindow>

#include <cstdlib>

#include "UiTestEnv.h"
#include "common/LogCapture.h"
#include "ui/Ui.h"
#include "ui/dialogs/UiDialogModels.h"

namespace
{

// One dialog to photograph: the arguments of uiCreateMessageDialog, then what is set on the dialog
// afterwards.
struct Shot {
    // Goes into both the picture's file name and the test's name, so it must be unique in kShots
    // and stay unique once its dashes become underscores.
    const char* name;
    int type;
    const char* title;
    const char* subtitle;
    const char* image;
    const char* description;
    const char* hyperlink;
    const char* notice;
    const char* checkBox;
    // Labels in the order they are appended. The first button keeps its default colour and the
    // later ones get the theme's tertiary colour.
    std::vector<const char*> buttons;
};

const char* const kWarning = "qrc:/qrcAssets/WarningIcon.svg";
const char* const kInfo = "qrc:/qrcAssets/InfoIcon.svg";

// clang-format off
const std::vector<Shot> kShots = {
    { "one-button", UI_DIALOG_SIMPLE, "Cannot start Tallowmers", "", kWarning,
        "An unexpected error has occurred (Error code: 1000).", "", "", "", { "Okay" } },
    { "two-buttons", UI_DIALOG_SIMPLE_NARROW, "Restart required", "", "",
        "The new settings take effect after a restart of this instance.", "", "", "", { "Restart now", "Later" } },
    { "three-buttons", UI_DIALOG_DESCRIPTIVE, "Install the app?", "Game Center", kInfo,
        "The app asks for more memory than this instance has.", "", "Performance may suffer.", "",
        { "Install", "Settings", "Cancel" } },
    { "check-box", UI_DIALOG_SIMPLE, "Discard changes?", "", "", "Your changes to the settings will be lost.", "",
        "", "Don't show this again", { "Discard", "Keep editing" } },
    { "hyperlink", UI_DIALOG_TALL, "Virtualization is off", "Turn it on for better speed", kWarning,
        "Enable virtualization in the firmware settings of this computer.", "How do I turn it on?", "", "",
        { "Continue anyway", "Close" } },
};
// clang-format on

void PrintTo(const Shot& shot, std::ostream* out)
{
    *out << shot.name;
}

class DialogShot : public testing::TestWithParam<Shot>
{
};

// Builds the dialog from the parameter, takes its picture once it is exposed, and then either
// stores that picture as the reference or compares it with the stored one.
TEST_P(DialogShot, MatchesItsReference)
{
    const Shot& shot = GetParam();
    // Created before the dialog, so that warnings logged while the dialog loads are captured as
    // well.
    zqtest::LogCapture log;
    // A QPointer because the dialog deletes itself after closing; the final wait sees this as
    // null.
    QPointer<UiDialogWindow> dialog = uiCreateMessageDialog(
        shot.type, shot.title, shot.subtitle, shot.image, shot.description, shot.hyperlink, nullptr);
    ASSERT_TRUE(dialog);
    dialog->setNotice(shot.notice);
    dialog->setCheckBoxText(shot.checkBox);
    QObject* theme = uiGetTheme();
    QObject* secondary = theme->property("buttons")
                             .value<QObject*>()
                             ->property("colors")
                             .value<QObject*>()
                             ->property("tertiary")
                             .value<QObject*>();
    for (size_t i = 0; i < shot.buttons.size(); ++i) {
        auto* button = new UiDialogButtonModel(dialog);
        button->setText(shot.buttons[i]);
        if (i > 0)
            button->setColor(secondary);
        dialog->buttonsList()->appendButton(button);
    }
    dialog->setPosition(40, 40);
    dialog->show();
    // The wait runs the event loop, in which the dialog could go away, so the pointer is tested
    // again on each try.
    ASSERT_TRUE(uitest::waitFor([&] { return dialog && dialog->isExposed(); }));
    QImage picture = uitest::stillPicture(dialog);
    ASSERT_FALSE(picture.isNull());
    // A logged warning or error fails the test even if the picture matches. This also runs when
    // references are being written.
    EXPECT_FALSE(log.has(XLOG_LEVEL_W, "") || log.has(XLOG_LEVEL_E, "")) << log.text();

    // The shot "one-button" is kept as ui/dialog-one-button.png below the fixtures folder.
    QString reference = QString(ZQ_FIXTURES_DIR) + "/ui/dialog-" + shot.name + ".png";
    // Tests for the variable's presence, not its value: setting it to 0 also overwrites the
    // references and skips the comparison.
    if (qEnvironmentVariableIsSet("ZQ_UPDATE_UI_REFERENCES")) {
        QDir().mkpath(QString(ZQ_FIXTURES_DIR) + "/ui");
        ASSERT_TRUE(picture.save(reference));
    } else {
        QImage expected(reference);
        // QImage gives a null image for a file it cannot find or read, so a missing reference
        // stops here and is not reported as a difference.
        ASSERT_FALSE(expected.isNull()) << "no reference " << reference.toStdString();
        double share = uitest::differingShare(picture, expected, 24);
        // Saved before the check below, so the picture is already there when the failure message
        // points to it. A share of exactly 0.005 passes and saves nothing.
        if (share > 0.005)
            picture.save(QString::fromStdString(::testing::TempDir()) + "/dialog-" + shot.name + ".png");
        EXPECT_LE(share, 0.005) << "differs from " << reference.toStdString() << " (picture written to "
                                << ::testing::TempDir() << ")";
    }
    dialog->close();
    EXPECT_TRUE(uitest::waitFor([&] { return dialog.isNull(); })) << "a closed dialog destroys itself";
}

INSTANTIATE_TEST_SUITE_P(
    MessageDialog, DialogShot, testing::ValuesIn(kShots), [](const testing::TestParamInfo<Shot>& info) {
        // GoogleTest allows only letters, digits and underscores in parameter names, so
        // "one-button" becomes one_button and the test runs as
        // MessageDialog/DialogShot.MatchesItsReference/one_button.
        std::string name = info.param.name;
        for (char& c : name)
            c = c == '-' ? '_' : c;
        return name;
    });

} // namespace
