// What the macro tests share: a private macro folder, a recorded sibling notifier and a virtual
// clock.
#pragma once

#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonObject>
#include <QString>
#include <QStringList>

#include <atomic>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "common/TestUtil.h"
#include "common/disk/FullDisk.h"
#include "common/disk/ReadOnlyDir.h"
#include "mns/Mns.h"
#include "mns/store/MnsModel.h"

// A clock that stands still and jumps to every due time a wait asks for.
struct MnsVirtualClock : MnsClock {
    std::atomic<int64_t> now { 1000000 };
    int64_t nowUs() override { return now.load(); }
    bool advanceTo(int64_t dueUs) override
    {
        int64_t current = now.load();
        while (current < dueUs && !now.compare_exchange_weak(current, dueUs)) { }
        return true;
    }
    void advanceMs(int64_t ms) { now += ms * 1000; }
};

// Every event playback plays, with the clock's time.
struct MnsPlayRecorder : MnsPlayObserver {
    struct Played {
        int64_t atUs;
        std::string json; // the event's JSON text (compact)
        bool release;
    };
    std::mutex mutex;
    std::vector<Played> events;
    void played(const MnsInputEvent& event, bool release) override;
    std::vector<Played> take();
};

class MnsTest : public testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;
    std::string folder() const { return dir_.path() + "/UserScripts"; }
    std::string file(const std::string& name) const { return folder() + "/" + name; }
    // The folder of the settings file (tallowmers.conf), which holds nothing else.
    std::string confFolder() const { return dir_.path() + "/conf"; }
    // Writes a file in the macro folder.
    void put(const std::string& name, const std::string& text) const;
    int siblingNotifications() const { return notified_.load(); }
    // An importable single-macro file in the test's own folder (never the macro folder).
    std::string importFile(const std::string& name) const;

    zqtest::TempDir dir_;
    static std::atomic<int> notified_;
};

// A key event's or macro's JSON as one line.
std::string mnsCompact(const QJsonObject& object);
// An events file with key presses of "A" at the given times.
std::string mnsKeyEventsFile(const std::vector<int64_t>& times);
// The creation time of the name's records, one of its own: from 20240305T070809 on, second by
// second in the order the test first asks for names (MnsTest starts each test anew), so a list
// keeps its records in that order. The store tells macros apart by it.
QString mnsCreationTimeOf(const QString& name);
// An index record (current form) of a plain or merged macro, created at mnsCreationTimeOf(name).
QJsonObject mnsIndexRecord(const QString& name, const QJsonArray& mergeConfigurations = {});
QJsonObject mnsMergeStep(const QStringList& names, int loops, int interval, int delay, double acceleration);
std::string mnsIndexFile(const QJsonArray& records);
// The events' timestamps, in order.
std::vector<int64_t> mnsEventTimes(const MnsEventList& events);
// The index on disk, record by record: the name, the loop count, the shortcut, the macros a merged
// one runs, and with eventCounts the events a plain one has ("X:1:K/2", "N:1>A,Y").
QStringList mnsStoredRows(bool eventCounts = false);
// The names in the macro list, in its order.
QStringList mnsListNames();
// Runs the GUI thread's events until no long macro work (import, export, unify, a delete, a
// recording's save) runs or waits; false when it did not end within the hang bound.
bool mnsSettleLongWork();

// Makes the store's writes into a macro folder fail while it lives: its index cannot be read (the
// events files are still written, the index is not), its disk is full (the folder is the disk's),
// or the folder is read-only. Afterwards the disk has room and the folder can be written again;
// an unreadable index stays.
class MnsStoreRefusal
{
public:
    enum Kind { IndexUnreadable, DiskFull, FolderReadOnly };

    MnsStoreRefusal(Kind kind, const std::string& folder, zqtest::FullDisk& disk);
    ~MnsStoreRefusal();
    MnsStoreRefusal(const MnsStoreRefusal&) = delete;
    MnsStoreRefusal& operator=(const MnsStoreRefusal&) = delete;

    // False when the writes could not be made to fail; why() then says why.
    bool started() const { return why_.empty(); }
    const std::string& why() const { return why_; }

private:
    zqtest::FullDisk& disk_;
    std::unique_ptr<zqtest::ReadOnlyDir> readOnly_;
    std::string why_;
};
