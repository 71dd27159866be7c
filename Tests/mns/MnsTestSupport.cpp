// The macro tests' shared fixture and file builders.
#include "MnsTestSupport.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QTimer>

#include "common/HangBound.h"
#include "conf/Conf.h"
#include "mns/MnsLongWork.h"
#include "mns/MnsState.h"
#include "mns/list/MnsMacroViewModel.h"
#include "mns/store/MnsStore.h"

// Gives every macro test its own surroundings and the data to fill them. SetUp points the settings
// and the store at folders under a temporary directory, the builders turn names and times into
// index, events and import JSON, and the readers turn the stored state back into short lists to
// compare. Records take their creation times from one name table behind a mutex, which SetUp
// empties first. TearDown lets long work end before it unsets the macro folder.
std::atomic<int> MnsTest::notified_ { 0 };

namespace
{
// The names given a creation time, by the second after the first one; a test starts anew.
std::mutex g_timesMutex;
QHash<QString, int> g_seconds; // guarded by g_timesMutex
} // namespace

void MnsPlayRecorder::played(const MnsInputEvent& event, bool release)
{
    // The clock is read under the lock too, so two threads reporting at once cannot store a later
    // reading ahead of an earlier one.
    std::lock_guard lock(mutex);
    events.push_back({ mnsNowUs(), mnsCompact(event.toJson()), release });
}

std::vector<MnsPlayRecorder::Played> MnsPlayRecorder::take()
{
    std::lock_guard lock(mutex);
    // Moving leaves the member empty, so each call returns just what was played since the previous
    // one. The result is built before the lock is released.
    return std::move(events);
}

void MnsTest::SetUp()
{
    {
        // The test's records are created in the order the test names them.
        std::lock_guard lock(g_timesMutex);
        g_seconds.clear();
    }
    // A settings file of the test's own: the macro operations commit what the user chose.
    QDir().mkpath(QString::fromStdString(confFolder()));
    zqtest::writeFile(confFolder() + "/tallowmers.conf", "");
    // A failed ASSERT leaves SetUp here: the macro folder and notifier are not set and the test
    // body is skipped, but TearDown still runs.
    ASSERT_EQ(confInit(confFolder() + "/tallowmers.conf", false), 0);
    mnsSetMacroFolder(folder());
    // The counter is static and is not zeroed here, so a test should compare it with a value read
    // earlier, not with zero.
    mnsSetSiblingNotifier([] { ++notified_; });
}

void MnsTest::TearDown()
{
    // EXPECT, not ASSERT, so the cleanup below still runs when work is stuck.
    EXPECT_TRUE(mnsSettleLongWork()) << "long macro work never ended";
    mnsFlushSiblingNotifications();
    mnsSetMacroFolder("");
}

void MnsTest::put(const std::string& name, const std::string& text) const
{
    QDir().mkpath(QString::fromStdString(folder()));
    zqtest::writeFile(file(name), text);
}

std::string MnsTest::importFile(const std::string& name) const
{
    // The fixed name takes a place in the time table: all import files of one test share one
    // creation time, and the first of them moves names asked for later on by one second.
    QJsonObject macro = mnsIndexRecord("ignored");
    macro.insert("MacroSchemaVersion", 3);
    macro.insert("Events",
        QJsonDocument::fromJson(QByteArray::fromStdString(mnsKeyEventsFile({ 5 }))).object().value("Events"));
    const std::string path = dir_.path() + "/in/" + name;
    QDir().mkpath(QString::fromStdString(dir_.path() + "/in"));
    zqtest::writeFile(path, QJsonDocument(macro).toJson().toStdString());
    return path;
}

std::string mnsCompact(const QJsonObject& object)
{
    return QJsonDocument(object).toJson(QJsonDocument::Compact).toStdString();
}

std::string mnsKeyEventsFile(const std::vector<int64_t>& times)
{
    QJsonArray events;
    for (int64_t t : times)
        events.append(
            QJsonObject { { "EventType", "KeyDown" }, { "KeyName", "A" }, { "Timestamp", qint64(t) } });
    return QJsonDocument(QJsonObject { { "Events", events } }).toJson().toStdString();
}

QString mnsCreationTimeOf(const QString& name)
{
    std::lock_guard lock(g_timesMutex);
    // A known name keeps its second and a new one gets the table's size before the insert. With A
    // at 0 and B at 1, C gets 2 and its time is 07:08:11.
    const int second = g_seconds.contains(name) ? g_seconds.value(name) : g_seconds.size();
    g_seconds.insert(name, second);
    return mnsStoredTime(QDateTime(QDate(2024, 3, 5), QTime(7, 8, 9)).addSecs(second));
}

QJsonObject mnsIndexRecord(const QString& name, const QJsonArray& mergeConfigurations)
{
    return QJsonObject {
        { "Name", name },
        { "Shortcut", "" },
        { "CreationTime", mnsCreationTimeOf(name) },
        { "LoopType", "TillLoopNumber" },
        { "LoopIterations", 1 },
        { "LoopDuration", 0 },
        { "LoopInterval", 0 },
        { "Acceleration", 1 },
        { "DoNotShowWindowOnFinish", false },
        { "RestartPlayer", false },
        { "RestartPlayerAfterMinutes", 60 },
        { "MergeConfigurations", mergeConfigurations },
    };
}

QJsonObject mnsMergeStep(const QStringList& names, int loops, int interval, int delay, double acceleration)
{
    return QJsonObject {
        { "MacrosToRun", QJsonArray::fromStringList(names) },
        { "LoopIterations", loops },
        { "LoopInterval", interval },
        { "DelayNextScript", delay },
        { "Acceleration", acceleration },
    };
}

std::string mnsIndexFile(const QJsonArray& records)
{
    return QJsonDocument(QJsonObject { { "MacroSchemaVersion", 3 }, { "Macros", records } })
        .toJson()
        .toStdString();
}

std::vector<int64_t> mnsEventTimes(const MnsEventList& events)
{
    std::vector<int64_t> out;
    for (const auto& event : events)
        out.push_back(event->Timestamp);
    return out;
}

QStringList mnsStoredRows(bool eventCounts)
{
    QStringList rows;
    for (const std::unique_ptr<MnsMacroInfo>& info : mnsLoadMacroMetadata()) {
        QStringList runs;
        for (const MnsMergeConfigrationRef& step : info->MergeConfigurations)
            runs += step->names();
        // Events are loaded just for records that run no other macros, so a merged one never gets
        // a count. The names of all steps were joined above: steps running A+B and C show as
        // ">A,B,C", without the grouping.
        const QString events = eventCounts && runs.isEmpty()
            ? QString("/%1").arg(mnsLoadMacroEvents(info->Name.toStdString()).size())
            : QString();
        rows.append(QString("%1:%2%3%4%5")
                        .arg(info->Name)
                        .arg(info->LoopIterations)
                        .arg(info->Shortcut.isEmpty() ? "" : ":" + info->Shortcut)
                        .arg(runs.isEmpty() ? "" : ">" + runs.join(','))
                        .arg(events));
    }
    return rows;
}

QStringList mnsListNames()
{
    QStringList names;
    const MnsMacroViewModel& list = *mnsState().macroList;
    for (int row = 0; row < list.count(); ++row)
        names.append(list.at(row).Name);
    return names;
}

MnsStoreRefusal::MnsStoreRefusal(Kind kind, const std::string& folder, zqtest::FullDisk& disk)
    : disk_(disk)
{
    switch (kind) {
    case IndexUnreadable:
        zqtest::writeFile(folder + "/MetaData.json", "{ not an index");
        break;
    case DiskFull:
        if (!disk.fill())
            why_ = "the disk did not fill";
        break;
    case FolderReadOnly:
        readOnly_ = std::make_unique<zqtest::ReadOnlyDir>(folder);
        if (!readOnly_->done())
            why_ = readOnly_->why();
        break;
    }
}

MnsStoreRefusal::~MnsStoreRefusal()
{
    // Runs for every kind: the reset does nothing where no read-only guard was made, and the disk
    // is freed even if it was never filled.
    readOnly_.reset();
    disk_.free();
}

bool mnsSettleLongWork()
{
    // Each job's end is posted to this thread, which wakes the loop; the watchdog wakes it once
    // more, so work that never ends fails instead of hanging.
    QDeadlineTimer deadline(zqtest::hangBoundMs());
    QTimer watchdog;
    watchdog.start(zqtest::hangBoundMs());
    // The wait sleeps until an event arrives and the deadline is looked at only between waits,
    // which is why the timer is needed.
    while (mnsLongWorkBusy() && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    // Asks again, so work that ended right at the deadline still counts as settled.
    return !mnsLongWorkBusy();
}
