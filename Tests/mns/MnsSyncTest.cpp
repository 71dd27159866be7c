// Input synchronisation: roles on the source, the targets and a third instance, the requests
// each sends, the refusal of names that are no instances, the sync window's rows, and the send
// queues that keep a hanging target away from the source's input.
#include <gtest/gtest.h>

#include <QObject>
#include <QStringList>
#include <QVariant>

#include <algorithm>
#include <condition_variable>
#include <cstdio>
#include <mutex>

#include "common/LogCapture.h"
#include "common/TestUtil.h"
#include "conf/Conf.h"
#include "csm/CsmInternal.h"
#include "mns/MnsState.h"
#include "mns/sync/MnsSync.h"

namespace
{

// The QML root's sync functions, recorded.
class SyncRoot : public QObject
{
    Q_OBJECT
public:
    QStringList calls;
    Q_INVOKABLE void fUpdateSyncUiState(QVariant visible, QVariant source)
    {
        calls << QString("fUpdateSyncUiState(%1,%2)").arg(visible.toString(), source.toString());
    }
    Q_INVOKABLE void fCloseSyncWindow() { calls << "fCloseSyncWindow()"; }
    Q_INVOKABLE void fOpenSyncOperationsWindow() { calls << "fOpenSyncOperationsWindow()"; }
    Q_INVOKABLE void fPauseResumeSync() { calls << "fPauseResumeSync()"; }
};

// Every message as "<instance> <what>"; optionally holds the sends to one instance.
struct RecordingTransport : MnsSyncTransport {
    std::mutex mutex;
    std::condition_variable released;
    std::string held; // sends to this instance wait until release()
    bool holding = false;
    std::vector<std::string> sent;

    struct Link : MnsSyncLink {
        RecordingTransport& transport;
        std::string instance;
        Link(RecordingTransport& transport, std::string instance)
            : transport(transport)
            , instance(std::move(instance))
        {
        }
        Result send(const MnsSyncMessage& m) override
        {
            transport.send(instance, m);
            return Result::Sent;
        }
        void stop() override { }
    };
    std::unique_ptr<MnsSyncLink> open(const std::string& instance) override
    {
        return std::make_unique<Link>(*this, instance);
    }
    void send(const std::string& instance, const MnsSyncMessage& m)
    {
        std::unique_lock lock(mutex);
        sent.push_back(instance + " " + describe(m));
        released.notify_all();
        released.wait(lock, [&] { return !holding || instance != held; });
    }
    void hold(const std::string& instance)
    {
        std::lock_guard lock(mutex);
        held = instance;
        holding = true;
    }
    // Waits until instance was sent a message (its thread is then inside send).
    void waitForSend(const std::string& instance)
    {
        std::unique_lock lock(mutex);
        released.wait(lock, [&] {
            return std::any_of(sent.begin(), sent.end(),
                [&](const std::string& l) { return l.rfind(instance + " ", 0) == 0; });
        });
    }
    // Waits until instance was sent count messages in all.
    void waitForCount(const std::string& instance, size_t count)
    {
        std::unique_lock lock(mutex);
        released.wait(lock, [&] {
            return size_t(std::count_if(sent.begin(), sent.end(), [&](const std::string& l) {
                return l.rfind(instance + " ", 0) == 0;
            })) >= count;
        });
    }
    void release()
    {
        std::lock_guard lock(mutex);
        holding = false;
        released.notify_all();
    }
    std::vector<std::string> take()
    {
        std::lock_guard lock(mutex);
        return std::move(sent);
    }
    std::vector<std::string> to(const std::string& instance)
    {
        std::vector<std::string> out;
        std::lock_guard lock(mutex);
        for (const std::string& line : sent)
            if (line.rfind(instance + " ", 0) == 0)
                out.push_back(line.substr(instance.size() + 1));
        return out;
    }
    static std::string describe(const MnsSyncMessage& m)
    {
        switch (m.kind) {
        case MnsSyncMessage::Start:
            return "start " + m.text + " [" + m.targets + "]";
        case MnsSyncMessage::Stop:
            return "stop " + m.text;
        case MnsSyncMessage::PauseResume:
            return "pause";
        case MnsSyncMessage::Key:
            return "key " + std::to_string(m.a) + (m.b ? " down" : " up");
        case MnsSyncMessage::Mouse: {
            char at[64];
            std::snprintf(at, sizeof at, " %.17g,%.17g", m.x, m.y);
            return "mouse " + std::to_string(m.a) + at;
        }
        case MnsSyncMessage::Ime:
            return "text " + m.text;
        case MnsSyncMessage::Ui:
            return "ui " + std::to_string(m.a);
        case MnsSyncMessage::Volume:
            return "volume " + std::to_string(m.a);
        case MnsSyncMessage::ReleaseHeld:
            return "release";
        }
        return "?";
    }
};

std::vector<std::string> rows()
{
    std::vector<std::string> out;
    MnsSyncViewModel* model = mnsSyncViewModel();
    for (int i = 0; i < model->rowCount(); ++i)
        out.push_back(model->data(model->index(i), 0).toString().toStdString());
    return out;
}

std::string extraData()
{
    std::lock_guard lock(csmCtx().lock);
    return csmCtx().extraData;
}

std::string table()
{
    std::string out;
    std::lock_guard lock(mnsState().mutex);
    for (const auto& [name, entry] : mnsState().instanceTable)
        out += name + "=" + std::to_string(entry.state) + (entry.source.empty() ? "" : ":" + entry.source)
            + " ";
    return out;
}

class MnsSync : public testing::Test
{
protected:
    void SetUp() override
    {
        zqtest::writeFile(conf(),
            "wyr.instance.A.display_name=\"Alpha\"\n"
            "wyr.instance.B.display_name=\"Bravo\"\n"
            "wyr.instance.C.display_name=\"Charlie\"\n");
        ASSERT_EQ(confInit(conf(), false), 0);
        mnsSyncResetForTests();
        mnsSyncInit(nullptr);
        mnsSyncSetTransport(&transport);
        mnsState().vmName = "A";
        mnsState().qmlRoot = &root;
        csmSetExtraData("Stopped");
    }
    void TearDown() override
    {
        transport.release();
        mnsSyncResetForTests();
        mnsSyncSetTransport(nullptr);
        mnsState().qmlRoot = nullptr;
        csmSetStateCallback(nullptr);
        ASSERT_EQ(confInit("", false), 0);
    }
    std::string conf() const { return dir.file("tallowmers.conf"); }
    void ready(const std::string& name, const std::string& extra)
    {
        mnsOnInstanceStateChanged(name, 2, extra);
    }
    // What was sent, sorted: each instance's queue keeps its order, queues run side by side.
    std::vector<std::string> sentAfterFlush()
    {
        EXPECT_TRUE(mnsSyncFlush(10000));
        std::vector<std::string> sent = transport.take();
        std::stable_sort(sent.begin(), sent.end(), [](const std::string& a, const std::string& b) {
            return a.substr(0, a.find(' ')) < b.substr(0, b.find(' '));
        });
        return sent;
    }

    zqtest::TempDir dir;
    SyncRoot root;
    RecordingTransport transport;
};

using Lines = std::vector<std::string>;

TEST_F(MnsSync, SourceStartsMirrorsPausesAndStops)
{
    ready("B", "Stopped");
    ready("C", "Stopped");
    EXPECT_EQ(rows(), (Lines { "B", "C" }));
    EXPECT_EQ(mnsSyncViewModel()->data(mnsSyncViewModel()->index(0), 2).toString(), "Bravo");

    mnsSyncInstances(QVariant(QStringList { "B" }));
    // Every known sibling learns the whole list; only B is mirrored to.
    EXPECT_EQ(sentAfterFlush(), (Lines { "B start A [B]", "C start A [B]" }));
    EXPECT_EQ(table(), "B=3:A C=0 ");
    EXPECT_EQ(extraData(), "Source");
    EXPECT_EQ(root.calls, QStringList { "fUpdateSyncUiState(true,true)" });
    EXPECT_EQ(rows(), (Lines { "B", "C" })); // the source keeps its rows

    MnsKeyEvent key;
    key.key = 65;
    key.down = true;
    MnsMouseEvent click;
    click.message = 513;
    MnsImeEvent text;
    text.Msg = "hi";
    MnsUiVolumeSetEvent volume;
    volume.Level = 3;
    MnsUiEvent home;
    home.name = "UiHome";
    for (const MnsInputEvent* event :
        std::initializer_list<const MnsInputEvent*> { &key, &click, &text, &volume, &home })
        mnsMirror(*event);
    const Lines mirrored = sentAfterFlush();
    ASSERT_EQ(mirrored.size(), 5u);
    EXPECT_EQ(mirrored[0], "B key 65 down");
    EXPECT_EQ(mirrored[1], "B mouse 513 0,0");
    EXPECT_EQ(mirrored[2], "B text hi");
    EXPECT_EQ(mirrored[3], "B volume 3");
    EXPECT_EQ(mirrored[4], "B ui " + std::to_string(mnsUiEventFromName("UiHome")));

    // Paused: the taps mirror nothing; the published role stays.
    mnsOnSyncPauseResume();
    {
        std::lock_guard lock(mnsState().mutex);
        EXPECT_FALSE(mnsMirrorWanted());
    }
    EXPECT_EQ(extraData(), "Source");
    mnsSyncPauseResume(); // the shortcut on the source resumes
    {
        std::lock_guard lock(mnsState().mutex);
        EXPECT_TRUE(mnsMirrorWanted());
    }

    mnsSyncStop();
    EXPECT_EQ(sentAfterFlush(), (Lines { "B stop A", "C stop A" }));
    EXPECT_EQ(table(), "B=0 C=0 ");
    EXPECT_EQ(extraData(), "Stopped");
    EXPECT_EQ(root.calls.last(), "fUpdateSyncUiState(false,false)");
    EXPECT_EQ(mnsState().syncState, SyncNone);
}

TEST_F(MnsSync, TappedMousePositionsAreMirroredAsTheyCame)
{
    ready("B", "Stopped");
    mnsSyncInstances(QVariant(QStringList { "B" }));
    sentAfterFlush();
    // The recorder keeps hundredths; a target gets the tapped float widened, not rounded.
    struct Case {
        int message;
        float x, y;
        const char* expected;
    };
    // clang-format off
    const Case cases[] = {
        { 513, 12.345f, 99.999f, "B mouse 513 12.345000267028809,99.999000549316406" },
        { 512, 0.005f, 100.0f, "B mouse 512 0.004999999888241291,100" },
        { 514, 50.0f, 33.333f, "B mouse 514 50,33.333000183105469" },
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected);
        mnsHandleMouse(c.message, 0, 0, c.x, c.y, 0);
        EXPECT_EQ(sentAfterFlush(), (Lines { c.expected }));
    }
    mnsSyncStop();
}

TEST_F(MnsSync, TargetFollowsAsksItsSourceToPauseAndReturnsOnStop)
{
    ready("B", "Stopped");
    ready("C", "Stopped");
    mnsOnSyncStart("B", "A C");
    EXPECT_EQ(mnsState().syncState, Synced);
    EXPECT_EQ(mnsState().syncSource, "B");
    EXPECT_EQ(root.calls, (QStringList { "fUpdateSyncUiState(true,false)", "fCloseSyncWindow()" }));
    EXPECT_EQ(extraData(), "B");
    EXPECT_EQ(table(), "B=2 C=3:B ");
    EXPECT_TRUE(rows().empty());

    // A target starts nothing of its own, and its shortcut asks the source.
    mnsSyncInstances(QVariant(QStringList { "C" }));
    mnsSyncPauseResume();
    EXPECT_EQ(sentAfterFlush(), (Lines { "B pause" }));
    // A late request 2019 on a target is ignored.
    mnsOnSyncPauseResume();
    EXPECT_EQ(mnsState().syncState, Synced);

    mnsOnSyncStop("B");
    EXPECT_EQ(mnsState().syncState, SyncNone);
    EXPECT_EQ(extraData(), "Stopped");
    EXPECT_EQ(table(), "B=0 C=0 ");
    EXPECT_EQ(rows(), (Lines { "B", "C" }));
}

TEST_F(MnsSync, StartsAndStopsNamingNoInstanceOfThisInstallationAreRefused)
{
    std::string many;
    for (int i = 0; i < 65; ++i)
        many += (i ? " " : "") + std::string("B");
    const std::string huge(4097, 'B');
    struct Case {
        const char* what;
        std::string source, targets;
        // clang-format off
    } cases[] = {
        { "unknown source", "Z", "A" },
        { "dotted source", "B.display_name", "A" },
        { "own name as source", "A", "A" },
        { "65 names", "B", many },
        { "over 4 KiB", "B", huge },
    };
    // clang-format on
    const std::string badSources[] = { "Z", "B.display_name", "A", "" };
    zqtest::LogCapture log;
    const std::set<std::string> before = confGetInstanceNames();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        log.clear();
        mnsOnSyncStart(c.source.c_str(), c.targets.c_str());
        EXPECT_TRUE(log.contains("refused")) << log.text();
        EXPECT_EQ(table(), "");
        EXPECT_EQ(mnsState().syncState, SyncNone);
    }
    for (const std::string& source : badSources) {
        log.clear();
        mnsOnSyncStop(source.c_str());
        EXPECT_TRUE(log.contains("refused")) << source;
    }
    EXPECT_EQ(table(), "");
    EXPECT_TRUE(rows().empty());
    // Unknown and dotted targets of a known source are left out, the others followed.
    mnsOnSyncStart("B", "A Z C.x  C");
    EXPECT_EQ(table(), "B=2 C=3:B ");
    EXPECT_EQ(mnsState().syncState, Synced);
    EXPECT_EQ(confGetInstanceNames(), before);
    EXPECT_TRUE(rows().empty());
}

TEST_F(MnsSync, AnInstanceConfiguredAfterStartIsFoundByOneReread)
{
    zqtest::writeFile(conf(), zqtest::readFile(conf()) + "wyr.instance.D.display_name=\"Delta\"\n");
    mnsOnSyncStart("D", "A");
    EXPECT_EQ(mnsState().syncSource, "D");
}

TEST_F(MnsSync, EndsOfSiblingsReturnRolesAndRows)
{
    zqtest::LogCapture log;
    // A is source of B and D; B ends: A drops it and shows the sync window with D still synced;
    // D ends: without targets A stops and shows the window again, now to start a sync.
    ready("B", "Stopped");
    ready("C", "Stopped");
    ready("D", "Stopped");
    mnsSyncInstances(QVariant(QStringList { "B", "D" }));
    root.calls.clear();
    mnsOnInstanceStateChanged("B", CSM_STATE_NOT_RUNNING, "Source");
    EXPECT_TRUE(log.contains("Before erasing")) << log.text();
    EXPECT_TRUE(log.contains("After erasing"));
    EXPECT_EQ(mnsState().syncState, Syncing);
    EXPECT_EQ(root.calls, QStringList { "fOpenSyncOperationsWindow()" });
    root.calls.clear();
    mnsOnInstanceStateChanged("D", CSM_STATE_NOT_RUNNING, "Source");
    EXPECT_EQ(mnsState().syncState, SyncNone);
    EXPECT_EQ(root.calls, (QStringList { "fUpdateSyncUiState(false,false)", "fOpenSyncOperationsWindow()" }));
    EXPECT_EQ(extraData(), "Stopped");
    EXPECT_EQ(rows(), (Lines { "C" }));

    // A follows C; C ends: A is free again.
    mnsOnSyncStart("C", "A");
    mnsOnInstanceStateChanged("C", CSM_STATE_STOPPING, "Source");
    EXPECT_EQ(mnsState().syncState, SyncNone);
    EXPECT_EQ(extraData(), "Stopped");

    // A third party's view: B is source of C; B ends, C is listed again.
    ready("B", "Source");
    ready("C", "B");
    EXPECT_TRUE(rows().empty());
    mnsOnInstanceStateChanged("B", CSM_STATE_NOT_RUNNING, "Stopped");
    EXPECT_EQ(table(), "C=0 ");
    EXPECT_EQ(rows(), (Lines { "C" }));
    // The last target of B ends: B is listed again.
    ready("B", "Source");
    ready("C", "B");
    mnsOnInstanceStateChanged("C", CSM_STATE_NOT_RUNNING, "Stopped");
    EXPECT_EQ(table(), "B=0 ");
}

TEST_F(MnsSync, WindowModelRowsRolesAndDisplayNames)
{
    MnsSyncViewModel* model = mnsSyncViewModel();
    model->addInstance("B");
    model->addInstance("B"); // a repeated "ready" adds no second row
    model->addInstance("Z"); // no configured instance: its name stands for the display name
    EXPECT_EQ(rows(), (Lines { "B", "Z" }));
    const QHash<int, QByteArray> roles = model->roleNames();
    EXPECT_EQ(roles.value(0), "name");
    EXPECT_EQ(roles.value(1), "isChecked");
    EXPECT_EQ(roles.value(2), "displayName");
    EXPECT_FALSE(model->data(model->index(0), 1).toBool());
    EXPECT_TRUE(model->setData(model->index(0), true, 1));
    EXPECT_TRUE(model->data(model->index(0), 1).toBool());
    EXPECT_EQ(model->data(model->index(1), 2).toString(), "Z");
    EXPECT_FALSE(model->data(model->index(5), 0).isValid());
    EXPECT_FALSE(model->data(model->index(0), 7).isValid());

    zqtest::writeFile(conf(), "wyr.instance.A.display_name=\"Alpha\"\nwyr.instance.B.display_name=\"Bee\"\n");
    confReload();
    mnsOnConfChanged();
    EXPECT_EQ(model->data(model->index(0), 2).toString(), "Bee");
    model->removeInstance("B");
    model->removeInstance("Q");
    EXPECT_EQ(rows(), (Lines { "Z" }));
}

TEST_F(MnsSync, AHangingTargetLosesItsBacklogNotTheOthersInput)
{
    ready("B", "Stopped");
    ready("C", "Stopped");
    mnsSyncInstances(QVariant(QStringList { "B", "C" }));
    ASSERT_TRUE(mnsSyncFlush(10000));
    transport.take();

    zqtest::LogCapture log;
    transport.hold("B");
    MnsKeyEvent held;
    held.key = 30;
    held.down = true;
    mnsMirror(held); // B takes this one and then stops reading
    transport.waitForSend("B");
    transport.waitForCount("C", 1);
    MnsKeyEvent tap;
    tap.key = 31;
    const int taps = int(kMnsSyncMaxQueued) + 100;
    for (int i = 0; i < taps; ++i) {
        // C's queue is bounded like B's: it takes the first full queue's worth before the rest
        // comes, so that only B, which reads nothing, runs over.
        if (i == int(kMnsSyncMaxQueued))
            transport.waitForCount("C", kMnsSyncMaxQueued + 1);
        tap.down = i % 2 == 0;
        mnsMirror(tap); // never waits for B
    }
    EXPECT_EQ(log.count("does not read its input"), 1) << log.text();
    transport.release();
    ASSERT_TRUE(mnsSyncFlush(10000));
    const Lines toC = transport.to("C");
    EXPECT_EQ(toC.size(), size_t(taps) + 1); // C lost nothing
    const Lines toB = transport.to("B");
    ASSERT_GE(toB.size(), 2u);
    EXPECT_LT(toB.size(), size_t(taps));
    EXPECT_EQ(toB.front(), "key 30 down");
    // The held key is released before B gets the events that came after the drop.
    EXPECT_NE(std::find(toB.begin(), toB.end(), "key 30 up"), toB.end());
    EXPECT_EQ(toB.back(), "key 31 up");
}

} // namespace

#include "MnsSyncTest.moc"
