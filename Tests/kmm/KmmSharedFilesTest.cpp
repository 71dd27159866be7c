// Two instances of one data folder share a package's key-mapping files: each store here decides on
// what the files hold now, under the lock the instances share, and the game here plays what the
// other instance stored. The other instance is played by the test: its stores are whole files
// written under that lock, as a store of another process writes them.
#include <QCoreApplication>
#include <QProcess>

#include <chrono>
#include <fstream>
#include <functional>
#include <sstream>

#include "KmmTestSupport.h"
#include "imap/Imap.h"
#include "imap/ImapProbe.h"
#include "kmm/Kmm.h"
#include "kmm/KmmSeams.h"
#include "kmm/KmmState.h"
#include "kmm/KmmStoreTurn.h"
#include "kmm/store/KmmFilesLock.h"
#include "xpl/file/XfileReplace.h"

namespace
{

using kmmtest::fileBytes;
using kmmtest::writeBytes;

constexpr char kPackage[] = "com.example.game";

// A user scheme with one Tap at x, so the engine's first control tells which scheme it plays.
QByteArray scheme(const char* name, bool selected, int x)
{
    return QByteArray(R"({"Name": ")") + name + R"(", "BuiltIn": false, "Selected": )"
        + (selected ? "true" : "false") + R"(, "Images": [], "GameControls": [{"Type": "Tap", "X": )"
        + QByteArray::number(x) + R"(, "Y": 50, "Key": "A", "Key_alt1": ""}]})";
}

QByteArray file(const QList<QByteArray>& schemes)
{
    return R"({"MetaData": {"ParserVersion": "17", "CloudUpdateTimeUTC": ""}, "ControlSchemes": [)"
        + schemes.join(", ") + R"(], "Strings": {}})";
}

// The schemes' names, the selected one marked "!".
QStringList namesOf(const std::shared_ptr<KmmCfg>& cfg)
{
    QStringList names;
    for (const std::shared_ptr<KmmScheme>& s : cfg->schemes)
        names << s->Name + (s == cfg->selected ? "!" : "");
    return names;
}

// The next line a child wrote, without its end.
std::string readLine(QProcess& child)
{
    while (!child.canReadLine())
        if (!child.waitForReadyRead(zqtest::hangBoundMs()))
            return "(no line: " + child.readAllStandardError().toStdString() + ")";
    return child.readLine().trimmed().toStdString();
}

std::string fileText(const std::string& path)
{
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

class KmmSharedFiles : public kmmtest::KmmTest
{
protected:
    void SetUp() override
    {
        KmmTest::SetUp();
        kmmtest::listenToPlayerWindow();
    }
    void TearDown() override
    {
        land();
        kmmSetPlayerWindowCalls({});
        KmmTest::TearDown();
    }
    static void activate(const QByteArray& userFile)
    {
        writeBytes(kmmUserCfgPath(kPackage), userFile);
        imapLock();
        kmmSetActivePackage(kPackage);
        imapUnlock();
    }
    // A store of the other instance: its whole file, written under the lock the instances share.
    static void anotherInstanceStores(const QByteArray& userFile)
    {
        KmmFilesLock files;
        ASSERT_EQ(xfileReplace(kmmUserCfgPath(kPackage), userFile.toStdString()), 0);
    }
    // Every store asked for so far landed and told what it had to on this (the GUI) thread.
    static void land()
    {
        kmmStoreNow([] {});
        QCoreApplication::sendPostedEvents();
    }
    static void pick(const QString& name)
    {
        kmmPopupStart();
        EXPECT_EQ(kmmSetActiveScheme(name), 0);
        kmmPopupCommit();
    }
    // Serves this thread's events until done holds; false after the hang bound.
    static bool serveEventsUntil(const std::function<bool()>& done)
    {
        const auto limit = std::chrono::steady_clock::now() + zqtest::hangBound();
        while (!done()) {
            if (std::chrono::steady_clock::now() > limit)
                return false;
            // Served between looks: the condition is a log line, written on a worker.
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        }
        return true;
    }
};

// The other instance's editor saved a copy of A; a pick of B here, made on the view from before,
// lands on what the file holds now: the copy stays, B is selected, and the game plays the file.
TEST_F(KmmSharedFiles, APickOnAViewTheFileLeftLandsOnWhatItHoldsNow)
{
    activate(file({ scheme("A", true, 10), scheme("B", false, 20) }));
    anotherInstanceStores(
        file({ scheme("A", true, 10), scheme("B", false, 20), scheme("A (1)", false, 30) }));
    pick("B");
    land();

    const QStringList expected { "A", "B!", "A (1)" };
    EXPECT_EQ(namesOf(kmmLoadCfgForPackage(kPackage)), expected) << "the file";
    EXPECT_EQ(namesOf(kmmGetActiveCfg()), expected) << "the layer";
    EXPECT_EQ(imapprobe::firstTapX(), 20) << "the engine";
    EXPECT_TRUE(kmmtest::playerToasts().isEmpty());
    EXPECT_TRUE(log_.has(XLOG_LEVEL_I, "changed in their files")) << log_.text();
}

// The other instance renamed B; a pick of B here is refused and told, and the game plays the file.
TEST_F(KmmSharedFiles, APickOfASchemeTheFileNoLongerHasIsRefusedAndTold)
{
    activate(file({ scheme("A", true, 10), scheme("B", false, 20) }));
    const QByteArray theirs = file({ scheme("A", true, 10), scheme("C", false, 20) });
    anotherInstanceStores(theirs);
    pick("B");
    land();

    EXPECT_EQ(fileBytes(kmmUserCfgPath(kPackage)), theirs);
    EXPECT_EQ(namesOf(kmmGetActiveCfg()), QStringList({ "A!", "C" }));
    EXPECT_EQ(kmmtest::playerToasts(),
        QStringList({ "Your choice was not saved: the game controls changed meanwhile." }));
}

// While the other instance holds the files' lock, a pick here waits for it, then decides on what the
// other instance wrote: both changes are in the file.
TEST_F(KmmSharedFiles, AStoreWaitsForTheLockAnotherInstanceHoldsAndDecidesAfterIt)
{
    activate(file({ scheme("A", true, 10), scheme("B", false, 20) }));
    {
        KmmFilesLock theirs;
        pick("B");
        ASSERT_TRUE(log_.waitFor("another instance stores game controls: waiting for it"));
        writeBytes(kmmUserCfgPath(kPackage),
            file({ scheme("A", true, 10), scheme("B", false, 20), scheme("New", false, 40) }));
    }
    land();
    EXPECT_EQ(namesOf(kmmLoadCfgForPackage(kPackage)), QStringList({ "A", "B!", "New" }));
    EXPECT_EQ(namesOf(kmmGetActiveCfg()), QStringList({ "A", "B!", "New" }));
}

// With no store here at all, the folders' watch brings what the other instance stored into the game.
TEST_F(KmmSharedFiles, WhatAnotherInstanceStoresIsPlayedHereWithoutAStoreOfItsOwn)
{
    activate(file({ scheme("A", true, 10), scheme("B", false, 20) }));
    kmmWatchFilesStart();
    land(); // its first look, at what was there before
    ASSERT_FALSE(log_.contains("changed in their files"));
    anotherInstanceStores(file({ scheme("A", false, 10), scheme("B", true, 20) }));
    ASSERT_TRUE(serveEventsUntil([this] { return log_.contains("changed in their files"); })) << log_.text();
    land();
    EXPECT_EQ(namesOf(kmmGetActiveCfg()), QStringList({ "A", "B!" }));
    EXPECT_EQ(imapprobe::firstTapX(), 20);
}

// A second player process over the same data folder holds the files' lock the players share; a
// pick here waits for it. Meanwhile the other player's editor saves a copy of A, then lets the lock
// go: the pick, decided after it on what the file holds then, keeps the copy, and both players
// play the file.
TEST_F(KmmSharedFiles, APickWaitsForTheOtherPlayersLockAndKeepsItsSave)
{
    activate(file({ scheme("A", true, 10), scheme("B", false, 20) }));
    const std::string helperLog = kmmtest::dataDir() + "helper.log";
    QProcess other;
    other.start(KMM_INSTANCE_HELPER, { QString::fromStdString(helperLog), kPackage });
    ASSERT_EQ(readLine(other), "ready");
    other.write("hold -\n");
    ASSERT_EQ(readLine(other), "held");
    pick("B");
    ASSERT_TRUE(log_.waitFor("another instance stores game controls: waiting for it"));
    other.write("copy A\n");
    EXPECT_EQ(readLine(other), "stored");
    land();

    const QStringList expected { "A", "B!", "A (1)" };
    EXPECT_EQ(namesOf(kmmLoadCfgForPackage(kPackage)), expected) << "the file";
    EXPECT_EQ(namesOf(kmmGetActiveCfg()), expected) << "this player";
    other.write("show -\n");
    EXPECT_EQ(QString::fromStdString(readLine(other)), expected.join(",")) << "the other player";
    other.closeWriteChannel();
    ASSERT_TRUE(other.waitForFinished(zqtest::hangBoundMs()));
    EXPECT_EQ(other.exitCode(), 0) << fileText(helperLog);
}

} // namespace
