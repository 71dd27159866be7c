// Pictures of the player window during and after boot, with the side bar shown and hidden, in
// English and German, against references in Tests/fixtures/plrui (ZQ_UPDATE_UI_REFERENCES=1
// writes them; look at them before committing).
#include <gtest/gtest.h>

#include <QQuickWindow>

#include "PlrUiTestEnv.h"
#include "conf/Conf.h"
#include "plr/core/PlrContext.h"
#include "plr/window/PlrUi.h"
#include "ui/UiTestEnv.h"

namespace
{

// The progress bar and the tips move with time: pictures hold them still.
void holdBootScreenStill()
{
    QObject* boot = plrtest::child("bootProgressBar");
    if (!boot)
        return;
    boot->setProperty("pExpectedMs", 1e12);
    boot->setProperty("pProgress", 42);
    boot->setProperty("pTipIndex", 0);
}

void setLocale(const char* locale)
{
    plrLoadTranslationOnGuiThread(QString(":/i18n.") + locale + ".qm", locale);
}

void expectPicture(const char* name)
{
    QQuickWindow* window = plrtest::mainWindow();
    holdBootScreenStill();
    QImage picture = uitest::stillPicture(window);
    ASSERT_FALSE(picture.isNull());
    QString problem = plrtest::matchesReference(picture, name);
    EXPECT_TRUE(problem.isEmpty()) << problem.toStdString();
}

TEST(PlrWindowPictures, DuringAndAfterBootInTwoLanguages)
{
    QQuickWindow* window = plrtest::mainWindow();
    ASSERT_TRUE(window);
    ASSERT_TRUE(uitest::waitFor([&] { return window->isExposed(); }));
    ASSERT_FALSE(window->property("pIsBootComplete").toBool());
    expectPicture("boot-en-US");
    setLocale("de-DE");
    expectPicture("boot-de-DE");
    QMetaObject::invokeMethod(window, "fHideSidebar");
    expectPicture("boot-de-DE-no-sidebar");

    QMetaObject::invokeMethod(window, "fUiHideBootProgressBar");
    EXPECT_TRUE(window->property("pIsBootComplete").toBool());
    // The unloaded boot screen goes with the next deferred deletion.
    EXPECT_TRUE(uitest::waitFor([] {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return plrtest::child("bootProgressBar") == nullptr;
    }));
    EXPECT_GT(confGetInstanceI32("boot_duration"), 0);
    expectPicture("booted-de-DE-no-sidebar");
    setLocale("en-US");
    QMetaObject::invokeMethod(window, "fShowSidebar");
    expectPicture("booted-en-US");

    // The top bar's macro control: recording (with its pause button), then playing.
    QMetaObject::invokeMethod(window, "fTopbarMacroControlVisibility", Q_ARG(QVariant, true),
        Q_ARG(QVariant, true), Q_ARG(QVariant, true));
    expectPicture("booted-en-US-recording");
    QMetaObject::invokeMethod(window, "fTopbarMacroControlVisibility", Q_ARG(QVariant, false),
        Q_ARG(QVariant, false), Q_ARG(QVariant, false));
    QMetaObject::invokeMethod(window, "fTopbarMacroControlVisibility", Q_ARG(QVariant, true),
        Q_ARG(QVariant, false), Q_ARG(QVariant, false));
    QMetaObject::invokeMethod(
        window, "fTopbarMacroControlNameUpdate", Q_ARG(QVariant, "Farm"), Q_ARG(QVariant, "Farm"));
    QMetaObject::invokeMethod(window, "fTopbarMacroControlIterationUpdate", Q_ARG(QVariant, 2));
    expectPicture("booted-en-US-playing");
    QMetaObject::invokeMethod(window, "fTopbarMacroControlVisibility", Q_ARG(QVariant, false),
        Q_ARG(QVariant, false), Q_ARG(QVariant, false));
}

} // namespace
