// The simulated guest of the settings tests, the recording settings window and the stored file.
#include "PlrSettingsTestEnv.h"
#include "common/HangBound.h"

#include <gtest/gtest.h>

#include <QQmlListProperty>

#include <fstream>
#include <memory>
#include <sstream>

#include "SimMachineCalls.h"
#include "UiTestEnv.h"
#include "gcall/Gcall.h"
#include "plr/core/PlrContext.h"
#include "plr/main/PlrBringUp.h"
#include "ui/dialogs/UiSettingModels.h"

namespace plrsettings
{

namespace
{

// The guest boots at first use and stays up until the program's tests are done.
class GuestEnvironment : public testing::Environment
{
public:
    // Boots the simulated guest on the first call and hands back the same client afterwards, so
    // tests that never ask for the guest do not pay for a boot, and those that do share one
    // recording.
    GuestGcallClient& calls()
    {
        // The machine pointer doubles as the booted flag; the boot also fills in calls_ through
        // its argument, which is why the dereference below needs it to have run first.
        if (!machine_)
            machine_ = bootInputAndCallsGuest(&calls_);
        return *calls_;
    }
    void TearDown() override
    {
        // The call queue stops before the machine is destroyed, so no queued call is still on its
        // way to a guest that is going away. If nothing ever booted, the reset does nothing.
        gcallQueueStop();
        machine_.reset();
    }

private:
    // Filled in by the boot and never deleted here; null until calls() has run.
    GuestGcallClient* calls_ = nullptr;
    std::unique_ptr<SimVmsgMachine> machine_;
};

// Registered during static initialisation, before the tests start to run. GoogleTest takes
// ownership of the environment, so this pointer must not be deleted.
GuestEnvironment* g_guest
    = static_cast<GuestEnvironment*>(testing::AddGlobalTestEnvironment(new GuestEnvironment()));

// Texts are quoted without escaping and every other kind is printed from its 32-bit integer, so a
// switch that is turned on reads enableAdb(1) and a locale reads setLocale("de-DE").
QString describe(const GuestGcallMessage& message)
{
    QStringList args;
    for (const GuestGcallValue& v : message.args)
        args << (v.kind == GuestGcallValue::Str ? "\"" + QString::fromStdString(v.str) + "\""
                                                : QString::number(v.i32));
    return QString::fromStdString(message.name) + "(" + args.join(",") + ")";
}

// Every QML function the window and the pages may be called with records itself.
constexpr const char* kRecorderQml = R"(
import QtQuick 2.15
QtObject {
    property string log: ""
    property QtObject pSettingsItems: null
    function record(name, args) {
        var parts = []
        for (var i = 0; i < args.length; ++i)
            parts.push(String(args[i]))
        log += name + "(" + parts.join(",") + ")\n"
    }
    function fRefreshAudioSettingModels(isOutput) { record("fRefreshAudioSettingModels", arguments) }
    function fSetDeviceProfile(json) { record("fSetDeviceProfile", arguments) }
    function fDeviceProfileReceiveFailed() { record("fDeviceProfileReceiveFailed", arguments) }
    function fCheckForUpdateCallback(status, json) { record("fCheckForUpdateCallback", arguments) }
    function fReloadSettingComboboxes() { record("fReloadSettingComboboxes", arguments) }
    function fPreferenceSettingChangedClbk(status, stored, err) { record("fPreferenceSettingChangedClbk", arguments) }
    function fAdvanceSettingChangedClbk(status, stored, err) { record("fAdvanceSettingChangedClbk", arguments) }
    function fDeviceProfileSettingChangedClbk(status, stored, err) { record("fDeviceProfileSettingChangedClbk", arguments) }
    function fDeviceRootSettingChangedClbk(status, stored, err) { record("fDeviceRootSettingChangedClbk", arguments) }
}
)";

// Builds the object from the QML text above and ties its life to the parent; a null parent leaves
// it to the caller. The object name is what SettingsWindow::calls() searches for later. A failed
// creation is reported as a test failure and returns null.
QObject* recorder(const QString& objectName, QObject* parent)
{
    QString errors;
    QObject* object = uitest::create("qrc:/recorder.qml", {}, &errors, kRecorderQml);
    EXPECT_TRUE(object) << errors.toStdString();
    if (object) {
        object->setObjectName(objectName);
        object->setParent(parent);
    }
    return object;
}

} // namespace

QStringList sentToGuest()
{
    GuestGcallClient& client = g_guest->calls();
    // The marker travels through the same queue as the player's calls, so once it shows up
    // everything queued earlier has arrived.
    gcallPost("marker", [] { return gcallSynchronizeTimeRpc(); });
    QStringList sent;
    const auto deadline = std::chrono::steady_clock::now() + zqtest::hangBound();
    for (;;) {
        const std::vector<GuestGcallMessage> messages = client.messages();
        for (const GuestGcallMessage& m : messages) {
            if (m.op == GCALL_OP_SYNCHRONIZE_TIME) {
                // Emptying the record here makes the next call start after this marker, which
                // itself is never returned.
                client.clear();
                return sent;
            }
            sent << describe(m);
        }
        // messages() gives the whole record again on each round, so the partial list is dropped to
        // avoid counting messages twice.
        sent.clear();
        if (std::chrono::steady_clock::now() > deadline) {
            ADD_FAILURE() << "the guest did not receive the marker message";
            return {};
        }
        // Wakes when one more message than already seen has arrived, or after 200 ms, so that the
        // deadline is looked at again even when nothing comes.
        client.waitForMessages(messages.size() + 1, std::chrono::milliseconds(200));
    }
}

SettingsWindow::SettingsWindow(const QStringList& pageNames)
{
    window_ = recorder("settingsWindow", nullptr);
    // The model belongs to the window, and each element to the model, so deleting the window frees
    // the whole tree.
    auto* items = new UiSettingElementModelList(window_);
    QQmlListProperty<UiSettingElementModel> list = items->settingElements();
    for (const QString& name : pageNames) {
        auto* element = new UiSettingElementModel(items);
        element->setComponentObj(recorder(name, window_));
        list.append(&list, element);
    }
    window_->setProperty("pSettingsItems", QVariant::fromValue<QObject*>(items));
    plrCtx().gui.settingsWindow = window_;
    // Setting a front end returns the one it replaces, which the destructor puts back.
    previousFrontEnd_ = plrHcallSetFrontEnd(plrHcallPlayerFrontEnd());
}

SettingsWindow::~SettingsWindow()
{
    // The front end and the context let go of the window before it is deleted, so nothing can
    // reach it through them afterwards. The context pointer goes back to null, not to an earlier
    // window, so two of these objects must not overlap.
    plrHcallSetFrontEnd(previousFrontEnd_);
    plrCtx().gui.settingsWindow = nullptr;
    delete window_;
}

QStringList SettingsWindow::calls(const QString& object) const
{
    // The window is asked for as "window", although its object name is "settingsWindow". An
    // unknown page gives one "<no ...>" entry instead of an empty list, so it cannot pass for a
    // page without calls. The log only grows: callers compare with an earlier copy or look at the
    // last entry.
    QObject* target = object == "window" ? window_ : window_->findChild<QObject*>(object);
    return target ? target->property("log").toString().split('\n', Qt::SkipEmptyParts)
                  : QStringList { "<no " + object + ">" };
}

std::string storedConfiguration()
{
    // Read afresh on each call; a file that cannot be opened gives an empty text.
    std::ifstream file(uitest::Environment::current().confPath());
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

bool stored(const std::string& key, const std::string& value)
{
    // The closing quote and the line end are part of the search, so a longer value does not match:
    // "de" is not found in a line that stores "de-DE".
    return storedConfiguration().find(key + "=\"" + value + "\"\n") != std::string::npos;
}

} // namespace plrsettings
