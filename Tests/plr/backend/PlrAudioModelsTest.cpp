// The speaker and microphone lists over a device list the test hands in through the null
// sound devices: contents, the default entry, device ids by name, the selection kept across
// refreshes, change polling, the swap on the GUI thread and the backend's selection slots.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QSignalSpy>
#include <QThread>

#include <atomic>

#include "PlrSettingsTestEnv.h"
#include "UiTestEnv.h"
#include "aud/Aud.h"
#include "aud/AudWave.h"
#include "common/LogCapture.h"
#include "conf/Conf.h"
#include "plr/backend/PlrAudioModels.h"
#include "plr/backend/PlrBackend.h"
#include "plr/window/PlrFrontEnd.h"
#include "ui/Ui.h"

namespace
{

using Names = std::vector<std::string>;

// At 40 characters this is longer than the 31 that the id lookup compares, so the lookup has to
// work with a cut name. It differs from the headphones' name well before the cut, so the two stay
// distinguishable.
const std::string kRealtek = "Speakers (Realtek High Definition Audio)";
const std::string kHeadphones = "Headphones (Realtek High Definition Audio)";

AudWave& wave()
{
    // Released on purpose: the player keeps the pointer SetUp hands it through audWaveSet, so the
    // object must outlive every test.
    static AudWave* w = audWaveNewNull().release();
    return *w;
}

// The sound device the lists hand their choices to; never destroyed, as the player's.
AudDevice& soundDevice()
{
    static AudDevice& device = *audNewDevice().release();
    return device;
}

// Replaces the whole host device list at once. The models don't notice until a refresh or a poll
// looks again, and several tests use that gap. The defaults are zero-based positions in the name
// lists.
void setDevices(const Names& out, const Names& in, uint32_t outDefault = 0, uint32_t inDefault = 0)
{
    AudNullOptions o;
    o.outNames = out;
    o.inNames = in;
    // The tests still see one device per name with these at zero, so the names alone decide how
    // long the lists are.
    o.outDevices = 0;
    o.inDevices = 0;
    o.outDefault = outDefault;
    o.inDefault = inDefault;
    audWaveNullConfigure(wave(), o);
}

// Row names in display order. A missing model gives an empty list, so a comparison fails instead
// of a null pointer being followed.
QStringList rows(bool output)
{
    QStringList names;
    PlrDevicesViewModel* model = plrAudioModel(output);
    for (int row = 0; model && row < model->rowCount(); ++row)
        names << model->data(model->index(row), 0).toString();
    return names;
}

// Stores the choice as a saved one. confSetString alone only stages a value, which confDiscard
// would drop again; an empty name means the default device.
void commitChoice(const char* key, const std::string& name)
{
    confSetString(key, name);
    confCommit();
}

// The wave layer, sound device and models are set up once and shared by all tests in the process,
// so SetUp and TearDown must bring devices, selection and configuration back to a known state.
class AudioModels : public testing::Test
{
protected:
    void SetUp() override
    {
        confDiscard();
        // Must come before the one-time start below, which waits for lists of this size: the
        // default entry plus three speakers makes 4 rows, plus two microphones makes 3.
        setDevices({ kRealtek, "HDMI", kHeadphones }, { "Mic", "Webcam" });
        // Runs for the first test only. The result is kept, so if the start fails, every later
        // test stops at the assertion below instead of trying again.
        static const bool started = [] {
            audWaveSet(&wave());
            plrAudioModelsInit(soundDevice());
            // The lists stay at their default row until somebody watches them.
            if (rows(true).size() != 1 || rows(false).size() != 1)
                return false;
            plrAudioDevicesWatch(true);
            plrAudioDevicePollStop(); // the tests poll by hand
            // The first lists are asked for on a thread of their own and arrive through the
            // event loop.
            return uitest::waitFor([] { return rows(true).size() == 4 && rows(false).size() == 3; });
        }();
        ASSERT_TRUE(started);
        speakers = plrAudioModel(true);
        microphones = plrAudioModel(false);
        speakers->selectByName("");
        microphones->selectByName("");
        // Forced, because an unforced refresh skips lists whose length hasn't changed. A test that
        // left "A", "B", "C" behind has three speakers too, and its names would otherwise leak
        // into the next test.
        plrRefreshAudioDevices(true);
        plrAudioDevicePollStop(); // forgets what the last look saw
    }
    void TearDown() override
    {
        // Staged leftovers go first; otherwise the commits below would save them along with the
        // two cleared choices.
        confDiscard();
        commitChoice("wyr.speaker_device", "");
        commitChoice("wyr.microphone_device", "");
    }

    // Borrowed from the player and fetched anew in SetUp; the fixture never deletes them.
    PlrDevicesViewModel* speakers = nullptr;
    PlrDevicesViewModel* microphones = nullptr;
};

TEST_F(AudioModels, ListsShowTheDefaultEntryThenTheHostDevicesInOrder)
{
    EXPECT_EQ(rows(true),
        (QStringList { "Windows default", QString::fromStdString(kRealtek), "HDMI",
            QString::fromStdString(kHeadphones) }));
    EXPECT_EQ(rows(false), (QStringList { "Windows default", "Mic", "Webcam" }));
    EXPECT_TRUE(speakers->isOutput());
    EXPECT_FALSE(microphones->isOutput());
    EXPECT_EQ(speakers->roleNames(), (QHash<int, QByteArray> { { 0, "modelData" } }));
    EXPECT_FALSE(speakers->data(speakers->index(1), Qt::UserRole).isValid());
    // The list has four rows, 0 to 3, so row 9 yields an invalid value rather than a failure.
    EXPECT_FALSE(speakers->data(speakers->index(9), 0).isValid());
    // A row has no children: the model is a flat list.
    EXPECT_EQ(speakers->rowCount(speakers->index(0)), 0);
    QQmlContext* context = uiGetQmlEngine()->rootContext();
    EXPECT_EQ(context->contextProperty("plrOutputDevicesModel").value<QObject*>(), speakers);
    EXPECT_EQ(context->contextProperty("plrInputDevicesModel").value<QObject*>(), microphones);
}

TEST_F(AudioModels, AHostWithoutDevicesListsOnlyTheDefaultEntry)
{
    setDevices({}, {});
    plrRefreshAudioDevices(false);
    EXPECT_EQ(rows(true), QStringList { "Windows default" });
    EXPECT_EQ(rows(false), QStringList { "Windows default" });
    EXPECT_EQ(audPlaybackGetDeviceId(soundDevice()), AUD_WAVE_MAPPER);
    EXPECT_EQ(audCaptureGetDeviceId(soundDevice()), AUD_WAVE_MAPPER);
}

TEST_F(AudioModels, DeviceIdsAreFoundByTheDevicesCutProductNames)
{
    // Rows 0 and 1 never look at names; later rows match the 31-character product names.
    EXPECT_EQ(speakers->getDeviceLineId(0), -1);
    EXPECT_EQ(speakers->getDeviceLineId(1), 0);
    EXPECT_EQ(speakers->getDeviceLineId(2), 1);
    EXPECT_EQ(speakers->getDeviceLineId(3), 2);
    EXPECT_EQ(microphones->getDeviceLineId(2), 1);

    // The host's devices changed under a list not refreshed yet.
    setDevices({ "Other", kHeadphones }, { "Mic" });
    // Row 1 still answers 0 although device 0 is now "Other", since this row maps by position. Row
    // 3 is looked up by name and follows the headphones from device 2 to device 1.
    EXPECT_EQ(speakers->getDeviceLineId(1), 0);
    EXPECT_EQ(speakers->getDeviceLineId(3), 1);
    EXPECT_EQ(speakers->getDeviceLineId(2), -1) << "HDMI is gone";
    EXPECT_EQ(microphones->getDeviceLineId(2), -1);
    EXPECT_EQ(speakers->getDeviceLineId(9), -1);
    EXPECT_EQ(speakers->getDeviceLineId(-3), -1);
}

TEST_F(AudioModels, SelectionByNameRemembersNamesNoRowShows)
{
    QSignalSpy changed(speakers, &PlrDevicesViewModel::selectedIndexChanged);
    speakers->selectByName("HDMI");
    EXPECT_EQ(speakers->selectedIndex(), 2);
    // The index falls back to the default row while the name is kept. A later refresh can use the
    // name to find the device again.
    speakers->selectByName("Unplugged headset");
    EXPECT_EQ(speakers->selectedIndex(), 0);
    EXPECT_EQ(speakers->selectedName(), "Unplugged headset");
    speakers->selectByName("");
    EXPECT_EQ(speakers->selectedIndex(), 0);
    speakers->setSelectedIndex(0);
    speakers->setProperty("selectedIndex", 0);
    // Three selections by name, one by setter and one through the property make five, although the
    // last three all leave the index at 0.
    EXPECT_EQ(changed.count(), 5) << "every selection emits, the same index included";
}

TEST_F(AudioModels, RowNamesChangeThroughSetDataAndTheDefaultRowRetranslates)
{
    QSignalSpy changed(speakers, &QAbstractItemModel::dataChanged);
    EXPECT_TRUE(speakers->setData(speakers->index(0), "Standard", 0));
    EXPECT_EQ(rows(true).first(), "Standard");
    // A role other than 0 is accepted and still announces a change, but the name stays as it was.
    // That makes this the second of the three signals counted below.
    EXPECT_TRUE(speakers->setData(speakers->index(1), "ignored", Qt::UserRole));
    EXPECT_EQ(rows(true)[1], QString::fromStdString(kRealtek));
    plrAudioModelsRetranslate();
    EXPECT_EQ(rows(true).first(), "Windows default");
    ASSERT_EQ(changed.count(), 3);
    EXPECT_EQ(changed[2][0].value<QModelIndex>().row(), 0);
    EXPECT_EQ(changed[2][2].value<QVector<int>>(), QVector<int> { 0 });
}

TEST_F(AudioModels, AnUnpluggedDeviceFallsBackToTheDefaultAndIsChosenAgainWhenItReturns)
{
    commitChoice("wyr.speaker_device", "HDMI");
    commitChoice("wyr.microphone_device", "Webcam");
    speakers->selectByName("HDMI");
    microphones->selectByName("Webcam");
    plrRefreshAudioDevices(true);
    EXPECT_EQ(speakers->selectedIndex(), 2);
    // Device ids are one less than the row, as row 0 is the default entry: HDMI in row 2 is device
    // 1.
    EXPECT_EQ(audPlaybackGetDeviceId(soundDevice()), 1);
    EXPECT_EQ(audCaptureGetDeviceId(soundDevice()), 1);

    // Both lists get shorter, 4 to 3 rows and 3 to 2, so the unforced refresh does rebuild them.
    setDevices({ kRealtek, kHeadphones }, { "Mic" });
    plrRefreshAudioDevices(false);
    EXPECT_EQ(speakers->selectedIndex(), 0);
    EXPECT_EQ(microphones->selectedIndex(), 0);
    EXPECT_EQ(audPlaybackGetDeviceId(soundDevice()), -1);
    EXPECT_EQ(audCaptureGetDeviceId(soundDevice()), -1);
    // The fallback must not overwrite the saved choice, or the device could not be chosen again
    // below.
    EXPECT_EQ(confGetString("wyr.speaker_device"), "HDMI");

    // HDMI returns at the end instead of in the middle, so finding it in row 3 as device 2 shows
    // that the name is matched, not the old position.
    setDevices({ kRealtek, kHeadphones, "HDMI" }, { "Mic", "Webcam" });
    plrRefreshAudioDevices(false);
    EXPECT_EQ(speakers->selectedIndex(), 3);
    EXPECT_EQ(audPlaybackGetDeviceId(soundDevice()), 2);
    EXPECT_EQ(microphones->selectedIndex(), 2);
    EXPECT_EQ(audCaptureGetDeviceId(soundDevice()), 1);
}

// A row the list shows but the configuration does not hold (the settings page's unsaved pick)
// never reaches the sound device: a refresh selects the configured device again, and the page
// keeps its own pick.
TEST_F(AudioModels, ARefreshSelectsTheConfiguredDeviceNotAnUnsavedRow)
{
    speakers->setSelectedIndex(2);
    // The extra device makes the list longer, so the unforced refresh takes effect. HDMI moves to
    // row 3, yet row 0 gets selected because the configured name is empty.
    setDevices({ "USB", kRealtek, "HDMI", kHeadphones }, { "Mic", "Webcam" });
    plrRefreshAudioDevices(false);
    EXPECT_EQ(speakers->selectedIndex(), 0);
    EXPECT_EQ(audPlaybackGetDeviceId(soundDevice()), -1);
    EXPECT_FALSE(confIsModified());
}

TEST_F(AudioModels, ARefreshTellsTheOpenSettingsWindowMicrophoneListFirst)
{
    plrsettings::SettingsWindow window({ "audioSetting" });
    plrRefreshAudioDevices(true);
    // The argument is the output flag: false for microphones, true for speakers.
    EXPECT_EQ(window.calls("window"),
        (QStringList { "fRefreshAudioSettingModels(false)", "fRefreshAudioSettingModels(true)" }));
}

TEST_F(AudioModels, AnUnforcedRefreshLeavesListsOfUnchangedLengthAlone)
{
    QSignalSpy resets(speakers, &QAbstractItemModel::modelReset);
    // Three speakers and two microphones as before, only with other speaker names. The unforced
    // refresh compares lengths and so keeps the old rows.
    setDevices({ "A", "B", "C" }, { "Mic", "Webcam" });
    plrRefreshAudioDevices(false);
    EXPECT_EQ(resets.count(), 0);
    EXPECT_EQ(rows(true)[1], QString::fromStdString(kRealtek));
    plrRefreshAudioDevices(true);
    EXPECT_EQ(resets.count(), 1);
    EXPECT_EQ(rows(true), (QStringList { "Windows default", "A", "B", "C" }));
}

TEST_F(AudioModels, PollingNoticesDevicesAndDefaultDevicesThatChange)
{
    QSignalSpy speakerResets(speakers, &QAbstractItemModel::modelReset);
    QSignalSpy microphoneResets(microphones, &QAbstractItemModel::modelReset);
    // SetUp cleared the remembered state, so this look has nothing to compare with; its result is
    // not checked.
    plrAudioDevicePollOnce(); // the first look only remembers
    EXPECT_FALSE(plrAudioDevicePollOnce());

    // A device swapped for another: same count, still a change.
    setDevices({ kRealtek, "Bluetooth", kHeadphones }, { "Mic", "Webcam" });
    EXPECT_TRUE(plrAudioDevicePollOnce());
    EXPECT_EQ(rows(true)[2], "Bluetooth");
    EXPECT_FALSE(plrAudioDevicePollOnce());

    // Only the default device changed: both lists are rebuilt.
    setDevices({ kRealtek, "Bluetooth", kHeadphones }, { "Mic", "Webcam" }, 2, 0);
    EXPECT_TRUE(plrAudioDevicePollOnce());
    // One reset for each of the two changes. The microphone list is reset both times as well,
    // although its own devices never changed.
    EXPECT_EQ(speakerResets.count(), 2);
    EXPECT_EQ(microphoneResets.count(), 2);
    EXPECT_FALSE(plrAudioDevicePollOnce());
}

TEST_F(AudioModels, TheRefreshThreadsListsAreSwappedInOnTheGuiThread)
{
    std::atomic<int> offGui { 0 };
    // A direct connection runs the lambda on the thread that emits the signal, so a reset from the
    // refresh thread would be counted. A queued one would run on the receiver's thread and hide
    // it.
    QObject::connect(
        speakers, &QAbstractItemModel::modelAboutToBeReset, speakers,
        [&] { offGui += QThread::currentThread() != qApp->thread(); }, Qt::DirectConnection);
    setDevices({ "Dock" }, { "Mic" });
    plrStartAudioDeviceRefresh(false);
    EXPECT_TRUE(uitest::waitFor([] { return rows(true) == QStringList { "Windows default", "Dock" }; }));
    EXPECT_TRUE(uitest::waitFor([] { return rows(false) == QStringList { "Windows default", "Mic" }; }));
    EXPECT_EQ(offGui.load(), 0);
    // The lambda refers to the local counter, and the model outlives this test. Left connected,
    // the next reset would write to a dead variable.
    QObject::disconnect(speakers, &QAbstractItemModel::modelAboutToBeReset, speakers, nullptr);
}

TEST_F(AudioModels, TheBackendsSlotsSelectTheStagedChoiceAndHandItsDeviceOn)
{
    PlrBackend backend;
    // Staged without a commit: the slot acts on the choice before it is saved, and TearDown
    // discards it.
    confSetString("wyr.speaker_device", kHeadphones);
    backend.setSpeakerDevice(3);
    EXPECT_EQ(speakers->selectedIndex(), 3);
    EXPECT_EQ(audPlaybackGetDeviceId(soundDevice()), 2);

    confSetString("wyr.microphone_device", "Webcam");
    backend.setMicrophoneDevice(2);
    EXPECT_EQ(microphones->selectedIndex(), 2);
    EXPECT_EQ(audCaptureGetDeviceId(soundDevice()), 1);

    // The page's load selects what is staged and leaves the sound devices alone.
    confSetString("wyr.speaker_device", "HDMI");
    confSetString("wyr.microphone_device", "");
    // The staged names now differ from what the devices use: HDMI would be playback device 1, and
    // the empty name the default. The ids below staying at 2 and 1 shows that only the rows moved.
    backend.setAudioModelIndices();
    EXPECT_EQ(speakers->selectedIndex(), 2);
    EXPECT_EQ(microphones->selectedIndex(), 0);
    EXPECT_EQ(audPlaybackGetDeviceId(soundDevice()), 2);
    EXPECT_EQ(audCaptureGetDeviceId(soundDevice()), 1);
}

} // namespace
