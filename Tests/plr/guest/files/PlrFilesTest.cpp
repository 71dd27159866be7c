// Files and text between host and guest: staged installs and imports against a simulated guest
// driver, exports and names the guest gives, the choosers, the clipboard both ways, icon files.
#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <functional>
#include <sys/resource.h>
#include <sys/stat.h>

#include "PlrFilesTestEnv.h"
#include "UiTestEnv.h"
#include "common/LogCapture.h"
#include "common/TestUtil.h"
#include "common/disk/FileSizeLimit.h"
#include "common/disk/FullDisk.h"
#include "gcall/Gcall.h"
#include "gcall/GcallTestSupport.h"
#include "plr/core/PlrContext.h"
#include "plr/guest/PlrFiles.h"
#include "plr/window/PlrFrontEnd.h"
#include "plr/window/input/PlrDrop.h"
#include "ui/UiFakeFileChooser.h"
#include "ui/input/UiMsgTranslator.h"

namespace fs = std::filesystem;
using plrfilestest::decodeGuestMessage;
using plrfilestest::sharedEntries;
using plrfilestest::sharedFolder;
using zqtest::LogCapture;

namespace
{

class PlrFilesTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        plrfilestest::clearSharedFolder();
        // A drop installs and imports as the window's bring-up wires it.
        plrSetDropActions({ plrInstallApk, plrImportFilesToGuest, {} });
    }
    void TearDown() override
    {
        plrSetFileDialogs({});
        plrSetDropActions({});
    }

    plrfilestest::MainWindowFixture window;
    zqtest::TempDir host;
};

bool isStagedName(const std::string& name, const std::string& extension)
{
    if (name.rfind("Wyr-", 0) != 0 || name.size() <= 4 + extension.size())
        return false;
    std::string digits = name.substr(4, name.size() - 4 - extension.size());
    return name.compare(name.size() - extension.size(), extension.size(), extension) == 0
        && digits.find_first_not_of("0123456789") == std::string::npos;
}

ino_t inode(const std::string& path)
{
    struct stat st {
    };
    return stat(path.c_str(), &st) == 0 ? st.st_ino : 0;
}

} // namespace

// ---- Installs ----------------------------------------------------------------------------------

TEST_F(PlrFilesTest, DroppedApkIsLinkedAskedForAndOnlyTheStagedFileIsRemovedAfterwards)
{
    gcalltest::FakeGuest guest;
    guest.post();
    std::string apk = host.file("Game.apk");
    zqtest::writeFile(apk, "apk bytes");
    // A file the guest left in the shared folder must survive the completion.
    zqtest::writeFile(sharedFolder() + "/guest-file.txt", "mine");

    plrDropFilesThread(uiMakeDrop({ apk }));

    ASSERT_TRUE(window.waitForCall("fShowInstallingApp"));
    auto message = decodeGuestMessage(guest.message(0));
    EXPECT_EQ(message.opcode, GCALL_OP_INSTALL_APK);
    ASSERT_TRUE(isStagedName(message.text, ".apk")) << message.text;
    std::string staged = sharedFolder() + "/" + message.text;
    EXPECT_EQ(inode(staged), inode(apk)) << "same volume: a hard link, not a copy";
    EXPECT_TRUE(plrIsStagedName(message.text));

    // The guest's completion removes what was staged, and nothing else.
    std::error_code error;
    EXPECT_TRUE(plrRemoveStagedApk(message.text, &error));
    EXPECT_FALSE(fs::exists(staged));
    EXPECT_TRUE(fs::exists(apk));
    EXPECT_EQ(sharedEntries(), std::vector<std::string> { "guest-file.txt" });
    // A second completion for the same name, or one for a name the player never staged,
    // removes nothing.
    EXPECT_FALSE(plrRemoveStagedApk(message.text, &error));
    EXPECT_EQ(error, std::errc::operation_not_permitted);
    for (const char* name : { "guest-file.txt", "../guest-file.txt", "", "..", "a/b" }) {
        EXPECT_FALSE(plrRemoveStagedApk(name, &error)) << name;
        EXPECT_FALSE(plrRemoveStagedImportFolder(name, &error)) << name;
    }
    EXPECT_TRUE(fs::exists(sharedFolder() + "/guest-file.txt"));
}

TEST_F(PlrFilesTest, ApkFromAnotherVolumeIsCopied)
{
    // A RAM file system is another volume than the data directory's on any test machine.
    std::string apk = "/dev/shm/zq-plr-files-" + std::to_string(getpid()) + ".apk";
    zqtest::writeFile(apk, "from a stick");
    struct stat a {
    }, b {};
    stat(apk.c_str(), &a);
    stat(sharedFolder().c_str(), &b);
    if (a.st_dev == b.st_dev) {
        fs::remove(apk);
        GTEST_SKIP() << "/dev/shm is on the data directory's volume here";
    }
    gcalltest::FakeGuest guest;
    guest.post();
    LogCapture log;
    plrInstallApk(apk);
    auto message = decodeGuestMessage(guest.message(0));
    fs::remove(apk);
    ASSERT_TRUE(isStagedName(message.text, ".apk")) << message.text;
    EXPECT_EQ(zqtest::readFile(sharedFolder() + "/" + message.text), "from a stick");
    EXPECT_TRUE(log.has(XLOG_LEVEL_I, "Hardlink creation failed, ec: "));
    EXPECT_TRUE(plrRemoveStagedApk(message.text));
}

TEST_F(PlrFilesTest, ApkThatCannotBeStagedOrToldToTheGuestLeavesNothingBehind)
{
    {
        // Nothing to copy: logged, the guest is not told, nothing stays remembered.
        gcalltest::FakeGuest guest;
        guest.post();
        LogCapture log;
        plrInstallApk(host.file("missing.apk"));
        EXPECT_TRUE(log.has(XLOG_LEVEL_E, "Failed to copy apk file"));
        EXPECT_FALSE(guest.completedYet(0));
        EXPECT_TRUE(sharedEntries().empty());
    }
    {
        // No guest driver: the staged file is taken back, since no completion will come.
        gcalltest::FakeGuest guest(false);
        zqtest::writeFile(host.file("a.xapk"), "x");
        plrInstallApk(host.file("a.xapk"));
        EXPECT_TRUE(uitest::waitFor([] { return sharedEntries().empty(); }));
    }
}

TEST_F(PlrFilesTest, StagedNamesNeverCollide)
{
    gcalltest::FakeGuest guest(false);
    // Names taken in the same millisecond, or already present, are skipped rather than
    // failing the staging.
    for (int i = 0; i < 5; ++i)
        zqtest::writeFile(host.file("p" + std::to_string(i) + ".apk"), std::to_string(i));
    LogCapture log;
    for (int i = 0; i < 5; ++i)
        plrInstallApk(host.file("p" + std::to_string(i) + ".apk"));
    EXPECT_FALSE(log.contains("Failed to copy apk file")) << log.text();
}

// Staging tries a bounded run of names from its clock's stamp on: a guest that took all of them
// makes it give up and stage nothing; the last one free is still found. The clock is held, so the
// guest's names are the ones tried however long it takes to make them.
TEST_F(PlrFilesTest, GuestFillingTheSharedFolderWithStagedNamesMakesStagingGiveUp)
{
    constexpr int64_t kStamp = 7000000;
    constexpr int kTries = 1000; // names staging tries before it gives up
    struct StagingClock {
        StagingClock()
            : previous(plrSetStagingClock([] { return kStamp; }))
        {
        }
        ~StagingClock() { plrSetStagingClock(previous); }
        PlrStagingClock previous;
    } held;
    struct Case {
        const char* name;
        int taken;
        const char* staged; // "" when staging gives up
    };
    const Case cases[] = {
        { "every name taken", kTries, "" },
        { "the last name free", kTries - 1, "Wyr-7000999.apk" },
    };
    zqtest::writeFile(host.file("a.apk"), "a");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        plrfilestest::clearSharedFolder();
        gcalltest::FakeGuest guest;
        guest.post();
        for (int64_t stamp = kStamp; stamp < kStamp + c.taken; ++stamp)
            zqtest::writeFile(sharedFolder() + "/Wyr-" + std::to_string(stamp) + ".apk", "");
        LogCapture log;
        plrInstallApk(host.file("a.apk"));
        const bool staged = *c.staged != 0;
        EXPECT_EQ(log.has(XLOG_LEVEL_E, "no free name from Wyr-7000000.apk on"), !staged) << log.text();
        EXPECT_EQ(sharedEntries().size(), size_t(c.taken) + staged);
        if (staged) {
            EXPECT_EQ(decodeGuestMessage(guest.message(0)).text, c.staged);
            EXPECT_EQ(zqtest::readFile(sharedFolder() + "/" + c.staged), "a");
            EXPECT_TRUE(plrRemoveStagedApk(c.staged));
        } else {
            EXPECT_FALSE(guest.completedYet(0));
        }
    }
}

// ---- Imports -------------------------------------------------------------------------------------

TEST_F(PlrFilesTest, DroppedFilesLandTogetherInOneImportFolder)
{
    gcalltest::FakeGuest guest;
    guest.post();
    zqtest::writeFile(host.file("a.jpg"), "A");
    zqtest::writeFile(host.file("b.mp4"), "B");

    plrImportFilesToGuest({ host.file("a.jpg"), host.file("b.mp4") });

    auto message = decodeGuestMessage(guest.message(0));
    EXPECT_EQ(message.opcode, GCALL_OP_IMPORT_FILES);
    ASSERT_TRUE(isStagedName(message.text, "")) << message.text;
    std::string folder = sharedFolder() + "/" + message.text;
    EXPECT_EQ(zqtest::readFile(folder + "/a.jpg"), "A");
    EXPECT_EQ(zqtest::readFile(folder + "/b.mp4"), "B");

    EXPECT_TRUE(plrRemoveStagedImportFolder(message.text));
    EXPECT_TRUE(sharedEntries().empty());
    EXPECT_TRUE(fs::exists(host.file("a.jpg")));
}

TEST_F(PlrFilesTest, OneUnreadableDroppedFileCancelsTheWholeImport)
{
    gcalltest::FakeGuest guest;
    guest.post();
    zqtest::writeFile(host.file("a.jpg"), "A");
    zqtest::writeFile(host.file("c.jpg"), "C");
    LogCapture log;

    plrImportFilesToGuest({ host.file("a.jpg"), host.file("gone.jpg"), host.file("c.jpg") });

    EXPECT_TRUE(window.waitForCall("fShowAllImportFailedPopup"));
    EXPECT_TRUE(log.has(XLOG_LEVEL_E, "Failed to copy file"));
    EXPECT_TRUE(sharedEntries().empty());
    EXPECT_FALSE(guest.completedYet(0));
}

namespace
{

// What a user or a peer may name for staging that is no regular file, made in dir.
struct NotAFile {
    const char* name;
    std::function<std::string(const zqtest::TempDir& dir)> make;
};

std::string makeFifo(const zqtest::TempDir& dir)
{
    const std::string path = dir.file("pipe.apk");
    EXPECT_EQ(mkfifo(path.c_str(), 0600), 0);
    return path;
}

const NotAFile kNotAFile[] = {
    { "a named pipe", makeFifo },
    { "a link to a named pipe",
        [](const zqtest::TempDir& dir) {
            fs::create_symlink(makeFifo(dir), dir.file("link.apk"));
            return dir.file("link.apk");
        } },
    { "an endless device", [](const zqtest::TempDir&) { return std::string("/dev/zero"); } },
    { "a directory",
        [](const zqtest::TempDir& dir) {
            fs::create_directory(dir.file("folder.apk"));
            return dir.file("folder.apk");
        } },
};

} // namespace

// Only a regular file is staged: a pipe, a device or a directory named for an install or a drop
// import is refused, neither linked nor copied, and the guest hears only of what came after it.
TEST_F(PlrFilesTest, WhatIsNoRegularFileIsNeitherInstalledNorImported)
{
    const zqtest::FileSizeLimit limit(64 << 20);
    for (const NotAFile& c : kNotAFile) {
        SCOPED_TRACE(c.name);
        plrfilestest::clearSharedFolder();
        zqtest::TempDir dir;
        const std::string path = c.make(dir);
        zqtest::writeFile(dir.file("good.apk"), "good");
        zqtest::writeFile(dir.file("good.jpg"), "picture");
        gcalltest::FakeGuest guest;
        const size_t first = guest.post();
        const size_t second = guest.post();

        plrInstallApk(path);
        plrImportFilesToGuest({ dir.file("good.jpg"), path });
        EXPECT_TRUE(window.waitForCall("fShowAllImportFailedPopup"));
        plrInstallApk(dir.file("good.apk"));

        const auto message = decodeGuestMessage(guest.message(first));
        EXPECT_EQ(message.opcode, GCALL_OP_INSTALL_APK);
        EXPECT_EQ(zqtest::readFile(sharedFolder() + "/" + message.text), "good");
        EXPECT_EQ(sharedEntries(), std::vector<std::string> { message.text });
        EXPECT_FALSE(guest.completedYet(second));
        plrRemoveStagedApk(message.text);
    }
}

TEST_F(PlrFilesTest, ImportChooserCopiesWhatWasChosenAndAlwaysTellsTheGuest)
{
    zqtest::writeFile(host.file("one.png"), "1");
    zqtest::writeFile(host.file("two.png"), "2");
    // A named pipe is left out like a missing file, and never read: the chooser answers on the
    // GUI thread, which it would hold until a writer came.
    ASSERT_EQ(mkfifo(host.file("pipe.png").c_str(), 0600), 0);
    std::vector<std::string> chosen
        = { host.file("one.png"), host.file("gone.png"), host.file("pipe.png"), host.file("two.png") };
    plrSetFileDialogs({ [&chosen](auto done) { done(chosen); }, {} });
    {
        gcalltest::FakeGuest guest;
        guest.post();
        plrChooseImportFiles();
        auto message = decodeGuestMessage(guest.message(0));
        EXPECT_EQ(message.opcode, GCALL_OP_IMPORT_FILES);
        ASSERT_TRUE(isStagedName(message.text, "")) << message.text;
        std::string folder = sharedFolder() + "/" + message.text;
        EXPECT_EQ(zqtest::readFile(folder + "/one.png"), "1");
        EXPECT_EQ(zqtest::readFile(folder + "/two.png"), "2");
        EXPECT_FALSE(fs::exists(folder + "/gone.png"));
        EXPECT_FALSE(fs::exists(fs::symlink_status(folder + "/pipe.png")));
    }
    {
        // Cancelled: an empty folder still goes to the guest, under a name not used before.
        chosen.clear();
        std::vector<std::string> before = sharedEntries();
        gcalltest::FakeGuest guest;
        guest.post();
        plrChooseImportFiles();
        auto message = decodeGuestMessage(guest.message(0));
        ASSERT_TRUE(isStagedName(message.text, "")) << message.text;
        EXPECT_EQ(std::count(before.begin(), before.end(), message.text), 0);
        EXPECT_TRUE(fs::is_empty(sharedFolder() + "/" + message.text));
        EXPECT_TRUE(plrRemoveStagedImportFolder(message.text));
    }
}

// The front end's chooser answers with addresses; a name whose bytes are not UTF-8 keeps them on
// the way to the copy, both for an import and for an export's target folder.
TEST_F(PlrFilesTest, ChoosersNameTheChosenFilesByTheirBytes)
{
    const std::string name = "\xff\xfe.png";
    zqtest::writeFile(host.file(name), "1");
    const std::string target = host.file("\xfe folder");
    fs::create_directory(target);
    UiFakeFileChooser chooser;
    chooser.chooseUrls({ UiFakeFileChooser::urlOf(host.file(name)) });
    {
        gcalltest::FakeGuest guest;
        guest.post();
        plrChooseImportFiles();
        auto message = decodeGuestMessage(guest.message(0));
        ASSERT_TRUE(isStagedName(message.text, "")) << message.text;
        EXPECT_EQ(zqtest::readFile(sharedFolder() + "/" + message.text + "/" + name), "1");
        EXPECT_TRUE(plrRemoveStagedImportFolder(message.text));
    }
    zqtest::writeFile(sharedFolder() + "/export.txt", "e");
    chooser.chooseUrls({ UiFakeFileChooser::urlOf(target) });
    plrChooseExportFolder(QString::fromStdString(sharedFolder() + "/export.txt"));
    EXPECT_EQ(zqtest::readFile(target + "/export.txt"), "e");
}

// A guest may ask for choosers without end: while one is open every further request, import
// or export, is refused and logged; an export refused so is removed like a cancelled one.
TEST_F(PlrFilesTest, OneChooserAtATimeAndTheCallsReturnWhileItIsOpen)
{
    std::vector<std::function<void(const std::vector<std::string>&)>> openImports;
    std::vector<std::function<void(const std::string&)>> openExports;
    plrSetFileDialogs({ [&](auto done) { openImports.push_back(std::move(done)); },
        [&](auto done) { openExports.push_back(std::move(done)); } });
    zqtest::writeFile(host.file("one.png"), "1");
    const std::string shared = sharedFolder();
    zqtest::writeFile(shared + "/export.txt", "e");
    LogCapture log;
    gcalltest::FakeGuest guest;
    guest.post();

    plrChooseImportFiles();
    ASSERT_EQ(openImports.size(), 1u);
    EXPECT_TRUE(plrIsFileChooserOpen());
    for (int i = 0; i < 200; ++i)
        plrChooseImportFiles();
    plrChooseExportFolder(QString::fromStdString(shared + "/export.txt"));
    EXPECT_EQ(openImports.size(), 1u);
    EXPECT_TRUE(openExports.empty());
    EXPECT_EQ(log.count("refused: a file chooser is already open"), 201);
    EXPECT_FALSE(fs::exists(shared + "/export.txt"));
    EXPECT_FALSE(guest.completedYet(0)) << "nothing reaches the guest before the user answers";

    openImports[0]({ host.file("one.png") });
    EXPECT_FALSE(plrIsFileChooserOpen());
    auto message = decodeGuestMessage(guest.message(0));
    EXPECT_EQ(message.opcode, GCALL_OP_IMPORT_FILES);
    EXPECT_EQ(zqtest::readFile(shared + "/" + message.text + "/one.png"), "1");

    // Answered: the next request opens a chooser again.
    zqtest::writeFile(shared + "/later.txt", "l");
    plrChooseExportFolder(QString::fromStdString(shared + "/later.txt"));
    ASSERT_EQ(openExports.size(), 1u);
    openExports[0](host.path());
    EXPECT_EQ(zqtest::readFile(host.file("later.txt")), "l");
    EXPECT_FALSE(plrIsFileChooserOpen());
    EXPECT_TRUE(plrRemoveStagedImportFolder(message.text));
}

// ---- Exports and guest names ---------------------------------------------------------------------

TEST(PlrGuestNames, ExportPathsStayStrictlyInsideTheSharedFolder)
{
    plrfilestest::clearSharedFolder();
    zqtest::TempDir outside;
    zqtest::writeFile(outside.file("secret"), "s");
    std::string shared = sharedFolder();
    fs::create_directories(shared + "/dir/sub");
    zqtest::writeFile(shared + "/file.txt", "f");
    zqtest::writeFile(shared + "/dir/sub/deep.txt", "d");
    fs::create_symlink(outside.path(), shared + "/linkdir");
    fs::create_symlink(outside.file("secret"), shared + "/dir/link");

    // clang-format off
    const std::pair<std::string, bool> cases[] = {
        { "file.txt", true },       { "dir", true },           { "dir/sub/deep.txt", true }, { "dir//sub/", true },
        { "", false },              { ".", false },            { "..", false },             { "../x", false },
        { "dir/../file.txt", false }, { "/etc/passwd", false }, { shared + "/file.txt", false },
        { "dir\\sub", false },      { "linkdir", false },      { "linkdir/secret", false },  { "dir/link", false },
        { "missing", false },       { std::string("file.txt\0x", 10), false },
    };
    // clang-format on
    for (const auto& [relative, inside] : cases) {
        std::string resolved = plrResolveExportPath(relative);
        EXPECT_EQ(!resolved.empty(), inside) << relative;
        if (inside)
            EXPECT_EQ(resolved.rfind(fs::canonical(shared).string() + "/", 0), 0u) << resolved;
    }
    plrfilestest::clearSharedFolder();
}

TEST(PlrGuestNames, BaseNamesHaveNoSeparatorAndAreNotDots)
{
    // clang-format off
    const std::pair<std::string, bool> cases[] = {
        { "shot.png", true }, { "Wyr-12.apk", true }, { ".hidden", true }, { "", false },
        { ".", false },       { "..", false },        { "a/b", false },    { "a\\b", false },
        { "/", false },       { std::string("a\0b", 3), false },
    };
    // clang-format on
    for (const auto& [name, ok] : cases)
        EXPECT_EQ(plrIsGuestBaseName(name), ok) << name;
}

TEST_F(PlrFilesTest, ExportIsCopiedIntoTheChosenFolderAndRemovedFromTheSharedFolder)
{
    zqtest::TempDir target;
    bool asked = false;
    plrSetFileDialogs({ {}, [&](auto done) {
                           asked = true;
                           done(target.path());
                       } });
    std::string shared = sharedFolder();
    fs::create_directories(shared + "/Export/album");
    zqtest::writeFile(shared + "/Export/a.jpg", "a");
    zqtest::writeFile(shared + "/Export/album/b.jpg", "b");
    zqtest::writeFile(shared + "/single.txt", "s");

    plrChooseExportFolder(QString::fromStdString(shared + "/Export"));
    EXPECT_EQ(zqtest::readFile(target.file("a.jpg")), "a");
    EXPECT_EQ(zqtest::readFile(target.file("album/b.jpg")), "b");
    EXPECT_FALSE(fs::exists(shared + "/Export"));

    plrChooseExportFolder(QString::fromStdString(shared + "/single.txt"));
    EXPECT_EQ(zqtest::readFile(target.file("single.txt")), "s");
    EXPECT_FALSE(fs::exists(shared + "/single.txt"));

    // Cancelled: nothing is copied, and the export does not linger in the shared folder.
    plrSetFileDialogs({ {}, [](auto done) { done(std::string()); } });
    zqtest::writeFile(shared + "/later.txt", "l");
    plrChooseExportFolder(QString::fromStdString(shared + "/later.txt"));
    EXPECT_FALSE(fs::exists(target.file("later.txt")));
    EXPECT_FALSE(fs::exists(shared + "/later.txt"));
    EXPECT_TRUE(asked);
}

TEST_F(PlrFilesTest, HostileExportsAreRefusedBeforeTheUserIsAsked)
{
    zqtest::TempDir outside;
    zqtest::writeFile(outside.file("keep.txt"), "k");
    std::string shared = sharedFolder();
    fs::create_symlink(outside.path(), shared + "/link");
    bool asked = false;
    plrSetFileDialogs({ {}, [&](auto done) {
                           asked = true;
                           done(host.path());
                       } });
    LogCapture log;
    for (const std::string& path : { shared + "/../" + fs::path(shared).filename().string() + "/x",
             shared + "/link", outside.path(), shared + "/link/keep.txt", std::string("relative") }) {
        plrChooseExportFolder(QString::fromStdString(path));
        EXPECT_TRUE(log.has(XLOG_LEVEL_W, "refusing an export")) << path;
        log.clear();
    }
    EXPECT_FALSE(asked);
    EXPECT_EQ(zqtest::readFile(outside.file("keep.txt")), "k");
    EXPECT_TRUE(fs::is_symlink(shared + "/link"));
}

// ---- Clipboard -----------------------------------------------------------------------------------

TEST(PlrClipboardText, CutToCharactersThenToWholeUtf8Characters)
{
    const QString euro = QString::fromUtf8("\u20AC"); // 3 bytes
    const QString face = QString::fromUtf8("\U0001F600"); // 2 UTF-16 units, 4 bytes
    struct Case {
        QString text;
        int maxChars;
        size_t maxBytes;
        std::string expected;
        // clang-format off
    } cases[] = {
        { "abcdef", 4, 100, "abcd" },
        { "abcdef", 100, 3, "abc" },
        { "ab" + euro + euro, 100, 6, "ab" + euro.toStdString() },  // the second euro would end at byte 8
        { face + face + face, 2, 100, (face + face).toStdString() }, // characters, not UTF-16 units
        { face + face, 100, 6, face.toStdString() },
        { "a" + face, 100, 3, "a" },
        { QString(), 10, 10, "" },
    };
    // clang-format on
    for (const Case& c : cases)
        EXPECT_EQ(plrClipboardTextForGuest(c.text, c.maxChars, c.maxBytes), c.expected)
            << c.text.toStdString();

    // The defaults: 4000 characters, then 4000 bytes.
    EXPECT_EQ(plrClipboardTextForGuest(QString(5000, 'x')).size(), 4000u);
    std::string cut = plrClipboardTextForGuest(QString(3999, 'x') + euro);
    EXPECT_EQ(cut, std::string(3999, 'x'));
}

TEST(PlrClipboard, HostChangesGoToTheGuestAndTheGuestsTextIsNotSentBack)
{
    plrfilestest::MainWindowFixture window;
    plrConnectClipboard();
    QClipboard* clipboard = QGuiApplication::clipboard();
    PlrState before = plrGetState();
    plrSetState(Ready);
    {
        gcalltest::FakeGuest guest;
        guest.post();
        clipboard->setText("copied on the host " + QString(5000, 'z'));
        auto message = decodeGuestMessage(guest.message(0));
        EXPECT_EQ(message.opcode, GCALL_OP_SET_CLIPBOARD_TEXT);
        EXPECT_EQ(message.text, ("copied on the host " + QString(5000, 'z')).left(4000).toStdString());
    }
    {
        gcalltest::FakeGuest guest;
        guest.post();
        plrSetHostClipboardText(QString::fromUtf8("from the guest \u00e9"));
        EXPECT_EQ(clipboard->text(), QString::fromUtf8("from the guest \u00e9"));
        ASSERT_TRUE(zqtest::runQueued()); // a send the clipboard's change queued
        EXPECT_FALSE(guest.completedYet(0)) << "the guest's own text came back to it";
    }
    {
        // Before the guest is ready nothing is sent.
        plrSetState(StartingAndroid);
        gcalltest::FakeGuest guest;
        guest.post();
        clipboard->setText("too early");
        ASSERT_TRUE(zqtest::runQueued()); // a send the clipboard's change queued
        EXPECT_FALSE(guest.completedYet(0));
    }
    plrSetState(before);
}

// ---- Icon files ----------------------------------------------------------------------------------

namespace
{

uint32_t le(const std::string& bytes, size_t offset, int width)
{
    uint32_t value = 0;
    for (int i = width - 1; i >= 0; --i)
        value = (value << 8) | uint8_t(bytes[offset + i]);
    return value;
}

QPixmap square(int side, Qt::GlobalColor color)
{
    QPixmap pixmap(side, side);
    pixmap.fill(color);
    return pixmap;
}

} // namespace

TEST(PlrIconFile, WritesPngImagesOfAtMost256PixelsWithTheirDirectory)
{
    zqtest::TempDir dir;
    std::string path = dir.file("app.ico");
    zqtest::writeFile(path, std::string(10000, 'o')); // an older, longer file is replaced whole
    ASSERT_TRUE(plrWriteIconFile({ square(16, Qt::red), square(300, Qt::blue), square(256, Qt::green) },
        QString::fromStdString(path)));
    std::string bytes = zqtest::readFile(path);
    ASSERT_GE(bytes.size(), 38u);
    EXPECT_EQ(le(bytes, 0, 2), 0u);
    EXPECT_EQ(le(bytes, 2, 2), 1u);
    ASSERT_EQ(le(bytes, 4, 2), 2u) << "the 300-pixel image is left out";
    // clang-format off
    const int sides[] = { 16, 256 };
    const QRgb colors[] = { qRgb(255, 0, 0), qRgb(0, 255, 0) };
    uint32_t expectedOffset = 6 + 16 * 2;
    for (int i = 0; i < 2; ++i) {
        size_t entry = 6 + 16 * size_t(i);
        EXPECT_EQ(le(bytes, entry, 1), sides[i] == 256 ? 0u : uint32_t(sides[i]));
        EXPECT_EQ(le(bytes, entry + 1, 1), sides[i] == 256 ? 0u : uint32_t(sides[i]));
        EXPECT_EQ(le(bytes, entry + 2, 2), 0u);
        EXPECT_EQ(le(bytes, entry + 4, 2), 1u);
        EXPECT_EQ(le(bytes, entry + 6, 2), uint32_t(square(1, Qt::red).depth()));
        uint32_t size = le(bytes, entry + 8, 4);
        uint32_t offset = le(bytes, entry + 12, 4);
        EXPECT_EQ(offset, expectedOffset);
        ASSERT_LE(size_t(offset) + size, bytes.size());
        QImage image = QImage::fromData(reinterpret_cast<const uchar*>(bytes.data() + offset), int(size), "PNG");
        EXPECT_EQ(image.size(), QSize(sides[i], sides[i]));
        EXPECT_EQ(image.pixel(0, 0) & 0xFFFFFF, colors[i] & 0xFFFFFF);
        expectedOffset += size;
    }
    // clang-format on
    EXPECT_EQ(bytes.size(), expectedOffset);

    EXPECT_FALSE(
        plrWriteIconFile({ square(16, Qt::red) }, QString::fromStdString(dir.file("no/such/dir/app.ico"))));
}

// An icon that does not fit on a full disk keeps the icon that was there.
TEST(PlrIconFile, AFullDiskKeepsTheOldIcon)
{
    zqtest::FullDisk disk;
    ZQ_NEED_FULL_DISK(disk);
    zqtest::writeFile(disk.file("app.ico"), "old icon");
    ASSERT_TRUE(disk.fill());
    EXPECT_FALSE(plrWriteIconFile({ square(64, Qt::red) }, QString::fromStdString(disk.file("app.ico"))));
    EXPECT_EQ(zqtest::readFile(disk.file("app.ico")), "old icon");
}
