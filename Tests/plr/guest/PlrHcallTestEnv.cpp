/*
 * Runs guest calls against the player's real reactions while turning their visible effects into a
 * list of strings. SetUp resets the shared context, then installs a QML call sink and a front end
 * whose replaced operations write to that list through record(). Settings windows and pages are
 * separate QML objects that keep their own lists, read with settingsCalls(). Because reactions may
 * be queued, the readers run the queue before they look. TearDown takes the hooks out again, since
 * they point into the test object.
 */
#include "PlrHcallTestEnv.h"

#include <QCoreApplication>
#include <QDir>
#include <QQmlComponent>
#include <QStringList>

#include "appc/Appc.h"
#include "cld/CldTestSupport.h"
#include "plr/core/PlrContext.h"
#include "plr/core/PlrMainWindowCall.h"
#include "plr/guest/PlrFiles.h"
#include "plr/main/PlrBringUp.h"

namespace hcalltest
{

namespace
{

// The comma expression runs the installation while static objects are initialised, ahead of the
// tests; the constant exists only to trigger it.
[[maybe_unused]] const bool kEnvironment = (cldtest::installEnvironment(), true);

// Every function the reactions call on the settings window or its pages, each recording itself.
const char* kSettingsQml = R"QML(
import QtQml 2.0
QtObject {
    property var calls: []
    function rec(text) { var c = calls; c.push(text); calls = c }
    function fOnAppDataCleared(s) { rec("fOnAppDataCleared(" + s + ")") }
    function fAdvanceSettingChangedClbk(s, stored, err) {
        rec("fAdvanceSettingChangedClbk(" + s + "," + stored + "," + err + ")")
    }
    function fReloadSettingComboboxes() { rec("fReloadSettingComboboxes()") }
    function fPreferenceSettingChangedClbk(s, stored, err) {
        rec("fPreferenceSettingChangedClbk(" + s + "," + stored + "," + err + ")")
    }
}
)QML";

// Joins the arguments with a bar, so false, 6 and 15 become "(false|6|15)" and an empty list
// becomes "()".
std::string text(const QVariantList& args)
{
    QStringList parts;
    for (const QVariant& arg : args)
        parts << arg.toString();
    return "(" + parts.join("|").toStdString() + ")";
}

} // namespace

void Reactions::SetUp()
{
    PlrMainContext& ctx = plrCtx();
    // The context is shared by the whole process, so what an earlier test left in these fields has
    // to be overwritten here.
    ctx.start.instanceName = cldtest::kInstance;
    ctx.locked.state = StartingKernel;
    ctx.locked.currentPackage.clear();
    ctx.start.warmup = false;
    ctx.gui.settingsWindow = nullptr;
    appcInit(cldtest::kInstance);
    // The test's name in the path keeps tests apart, and the removal below clears what a previous
    // run left there.
    mediaFolder_
        = cldtest::dataDir() + "Media-" + ::testing::UnitTest::GetInstance()->current_test_info()->name();
    QDir(QString::fromStdString(mediaFolder_)).removeRecursively();
    plrSetQmlCallSink(
        [this](const char* function, const QVariantList& args) { record(function + text(args)); });

    // Starts from the player's own operations; those not replaced below keep their real behaviour.
    PlrHcallFrontEnd f = plrHcallPlayerFrontEnd();
    // Builds a recorder for an operation without arguments. The name is copied into the inner
    // lambda, which outlives the parameter.
    auto op = [this](const std::string& name) { return [this, name] { record("@" + name + "()"); }; };
    // Hands out a pointer that settings_ still owns, or null for a page the test has not opened,
    // which is how a closed page looks to the reactions.
    f.findSettingsPage = [this](const QString& name) -> QObject* {
        auto it = settings_.find(name.toStdString());
        return it == settings_.end() ? nullptr : it->second.get();
    };
    f.placeInputWindow
        = [this] { record("@placeInputWindow(" + std::to_string(plrCtx().gui.glContainerRight) + ")"); };
    f.moveImeCandidateWindow = [this](int x, int y) {
        record("@moveImeCandidateWindow(" + std::to_string(x) + "|" + std::to_string(y) + ")");
    };
    f.chooseExportFolder
        = [this](const QString& path) { record("@chooseExportFolder(" + path.toStdString() + ")"); };
    f.chooseImportFiles = op("chooseImportFiles");
    f.setHostClipboardText
        = [this](const QString& t) { record("@setHostClipboardText(" + t.toStdString() + ")"); };
    f.applyOrientation = [this](int o) { record("@applyOrientation(" + std::to_string(o) + ")"); };
    f.loadTranslations = [this](const QString& l) { record("@loadTranslations(" + l.toStdString() + ")"); };
    f.removeTranslation = op("removeTranslation");
    f.setCustomMouseCursor = [this](const std::string& s) {
        record("@setCustomMouseCursor(" + s + ")");
        return 0;
    };
    // to_string prints a bool as 0 or 1, unlike the true and false in recorded QML calls.
    f.performCommandLineAction
        = [this](bool remote) { record("@performCommandLineAction(" + std::to_string(remote) + ")"); };
    f.stopPlayer = [this](bool, const std::string&, bool) { record("@stopPlayer()"); };
    f.sendClipboardToGuest = op("sendClipboardToGuest");
    f.launchCompanionLauncher = op("launchCompanionLauncher");
    f.mediaFolder = [this] { return mediaFolder_; };
    previous_ = plrHcallSetFrontEnd(f);
}

void Reactions::TearDown()
{
    // Queued work may still reach the recorders, so it runs before they are removed and before the
    // settings objects are destroyed.
    EXPECT_TRUE(zqtest::runQueued());
    plrSetQmlCallSink(nullptr);
    plrHcallSetFrontEnd(previous_);
    plrCtx().gui.settingsWindow = nullptr;
    settings_.clear();
}

void Reactions::record(const std::string& call)
{
    std::lock_guard lock(mutex_);
    calls_.push_back(call);
}

std::vector<std::string> Reactions::calls()
{
    // The queue runs before the lock is taken: queued work calls record(), which locks the same
    // non-recursive mutex and would otherwise deadlock.
    EXPECT_TRUE(zqtest::runQueued());
    std::lock_guard lock(mutex_);
    return calls_;
}

bool Reactions::called(const std::string& call)
{
    for (const std::string& c : calls())
        if (c == call)
            return true;
    return false;
}

void Reactions::clearCalls()
{
    // Lets pending calls of the previous step arrive first, so they are cleared too instead of
    // appearing in the next step's list.
    EXPECT_TRUE(zqtest::runQueued());
    std::lock_guard lock(mutex_);
    calls_.clear();
}

QObject* Reactions::openSettings(const std::string& page)
{
    QQmlComponent component(&engine_);
    component.setData(kSettingsQml, QUrl());
    QObject* object = component.create();
    EXPECT_TRUE(object) << component.errorString().toStdString();
    // The map owns the object; opening the same page again destroys the earlier one.
    settings_[page].reset(object);
    // Only the unnamed entry becomes the context's window; named pages are reached through
    // findSettingsPage.
    if (page.empty())
        plrCtx().gui.settingsWindow = object;
    return object;
}

std::vector<std::string> Reactions::settingsCalls(const std::string& page)
{
    EXPECT_TRUE(zqtest::runQueued());
    std::vector<std::string> out;
    auto it = settings_.find(page);
    // A page that was never opened reads as one without calls.
    if (it == settings_.end())
        return out;
    for (const QVariant& call : it->second->property("calls").toList())
        out.push_back(call.toString().toStdString());
    return out;
}

std::string Reactions::sharedFolder() const
{
    return plrGetSharedFolderPath().string();
}

} // namespace hcalltest
