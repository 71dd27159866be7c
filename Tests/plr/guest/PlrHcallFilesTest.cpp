// The guest's file calls and desktop links: what lands where, and guest-named paths that must
// change nothing on the host.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QStandardPaths>

#include <algorithm>
#include <filesystem>

#include "PlrHcallTestEnv.h"
#include "appc/Appc.h"
#include "common/LogCapture.h"
#include "common/TestUtil.h"
#include "common/disk/FullDisk.h"
#include "conf/Conf.h"
#include "plr/core/PlrContext.h"
#include "plr/guest/PlrHcall.h"
#include "utl/Utl.h"

namespace fs = std::filesystem;
using hcalltest::Reactions;
using zqtest::LogCapture;

namespace
{

using Calls = std::vector<std::string>;

// Compares whole entries, so a call has to be given with its arguments and a link with its full
// file name.
bool contains(const Calls& calls, const std::string& call)
{
    return std::find(calls.begin(), calls.end(), call) != calls.end();
}

// Gives each test the shared folder, where guest files appear, and a separate folder outside it
// whose one file must survive whatever path the guest names.
class FileReactions : public Reactions
{
protected:
    void SetUp() override
    {
        Reactions::SetUp();
        shared = sharedFolder();
        fs::create_directories(shared);
        outside = dir.path() + "/outside";
        fs::create_directories(outside);
        // Tests read this text back at the end: a changed or missing file means that a guest path
        // reached beyond the shared folder.
        zqtest::writeFile(outside + "/victim", "host file");
    }
    void TearDown() override
    {
        Reactions::TearDown();
        // Only what the test registered is removed; the shared folder itself stays. remove_all
        // accepts names that are already gone, such as a screenshot that was moved, and deletes a
        // symbolic link without following it, so LinkOut does not take the outside folder with it.
        for (const std::string& name : created)
            fs::remove_all(shared + "/" + name);
    }
    void put(const std::string& name, const std::string& bytes = "data")
    {
        fs::create_directories(fs::path(shared + "/" + name).parent_path());
        zqtest::writeFile(shared + "/" + name, bytes);
        // Keeps the first path component only: "ExportA/one.txt" registers "ExportA", and a name
        // without a slash registers itself. Removing that entry clears everything below it.
        created.push_back(name.substr(0, name.find('/')));
    }

    zqtest::TempDir dir;
    std::string shared;
    std::string outside;
    // Top-level names in the shared folder to remove after the test; duplicates do no harm.
    // Entries not made through put(), such as links, have to be added by hand.
    std::vector<std::string> created;
};

TEST_F(FileReactions, AnExportOffersOnlyAnEntryStrictlyInsideTheSharedFolder)
{
    put("ExportA/one.txt");
    // The link's own path lies inside the shared folder and only its target is outside, so a check
    // on the spelling of the path would let it through.
    fs::create_symlink(outside, shared + "/LinkOut");
    created.push_back("LinkOut");
    LogCapture log;
    for (const char* hostile : { "../outside", "../../x", "/etc", "ExportA/../../x", "ExportA\\one.txt", "",
             ".", "LinkOut", "LinkOut/victim", "Missing" }) {
        // Cleared for each name, so an earlier refusal cannot satisfy the check for this one. The
        // empty name and "." stand for the shared folder itself, which is not strictly inside it.
        log.clear();
        plrExportFilesHcall(hostile);
        EXPECT_TRUE(log.contains("refused")) << "'" << hostile << "'";
    }
    EXPECT_EQ(calls(), Calls {});
    plrExportFilesHcall("ExportA");
    // The chooser gets the path with symbolic links resolved, so the expectation is resolved in
    // the same way.
    EXPECT_EQ(
        calls(), (Calls { "@chooseExportFolder(" + fs::canonical(shared + "/ExportA").string() + ")" }));
    EXPECT_EQ(zqtest::readFile(outside + "/victim"), "host file");
}

// Reports success for names the player never staged. Lying in the shared folder is not enough for
// removal: Guest.apk is there and has to stay, just like the paths that lead out of it.
TEST_F(FileReactions, CompletionsRemoveNothingThePlayerDidNotStage)
{
    put("Guest.apk");
    put("GuestFolder/a.txt");
    LogCapture log;
    for (const char* name : { "Guest.apk", "../outside/victim", "/etc/hostname", "GuestFolder/a.txt" }) {
        log.clear();
        plrOnInstallApkCompletedHcall(0, name);
        EXPECT_TRUE(log.contains("Failed to delete apk file from path")) << name << log.text();
    }
    // These are folders, since an import completion names a folder; the checks below show that
    // nothing was deleted.
    for (const char* name : { "GuestFolder", "..", "../outside", "/tmp" })
        plrOnImportFilesCompletedHcall(0, name);
    EXPECT_TRUE(fs::exists(shared + "/Guest.apk"));
    EXPECT_TRUE(fs::exists(shared + "/GuestFolder/a.txt"));
    EXPECT_EQ(zqtest::readFile(outside + "/victim"), "host file");
}

// Five completions give four popups, because a successful install shows none. For imports, status
// 0 is success, 11 a partial failure and 3 a complete one.
TEST_F(FileReactions, CompletionStatusesPickTheirPopups)
{
    plrOnInstallApkCompletedHcall(0, "Wyr-1.apk");
    plrOnInstallApkCompletedHcall(-1, "Wyr-2.apk");
    plrOnImportFilesCompletedHcall(0, "Wyr-1");
    plrOnImportFilesCompletedHcall(11, "Wyr-2");
    plrOnImportFilesCompletedHcall(3, "Wyr-3");
    EXPECT_EQ(calls(),
        (Calls { "fShowInstallApkFailureMsg()", "fShowImportSuccessPopup()",
            "fShowPartialImportFailedPopup()", "fShowAllImportFailedPopup()" }));
}

// Only the part after the last slash counts, so a full guest path and a bare name both find the
// file in the shared folder. The two files differ in content, so a mix-up would show.
TEST_F(FileReactions, AScreenshotMovesItsLastNameToTheMediaFolder)
{
    put("shot1.png", "one");
    put("shot2.png", "two");
    plrOnScreenshotSavedHcall("shot1.png");
    plrOnScreenshotSavedHcall("/sdcard/Pictures/Screenshots/shot2.png");
    EXPECT_EQ(zqtest::readFile(mediaFolder() + "/shot1.png"), "one");
    EXPECT_EQ(zqtest::readFile(mediaFolder() + "/shot2.png"), "two");
    EXPECT_FALSE(fs::exists(shared + "/shot1.png"));
    EXPECT_EQ(calls(),
        (Calls { "sidebar.fOpenScreenshotSavedPopup(shot1.png)",
            "sidebar.fOpenScreenshotSavedPopup(shot2.png)" }));
}

// A picture that cannot reach the media folder stays whole in the shared folder, and the user
// hears that it was not saved instead of nothing.
TEST_F(FileReactions, AScreenshotThatCannotBeMovedIsReportedAndKept)
{
    zqtest::FullDisk disk;
    ZQ_NEED_FULL_DISK(disk);
    // An ordinary file used as a parent folder: creating a folder below it fails whatever rights
    // the test runs with.
    const std::string notAFolder = dir.path() + "/file";
    zqtest::writeFile(notAFolder, "");
    struct Case {
        const char* name;
        std::string mediaFolder;
    };
    const Case cases[] = {
        { "no media folder", "" },
        { "a folder that cannot be made", notAFolder + "/Media" },
        // Another file system: copied, and the copy runs out of space.
        { "a full disk", disk.path() + "/Media" },
    };
    // Made before the disk is filled, so that the last case fails while copying the picture and
    // not while creating the folder.
    fs::create_directories(disk.path() + "/Media");
    ASSERT_TRUE(disk.fill());
    // 65536 bytes, compared in full afterwards, so a source that was cut short would be noticed.
    const std::string picture(64 * 1024, 'p');
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        clearCalls();
        mediaFolder_ = c.mediaFolder;
        put("shot.png", picture);
        plrOnScreenshotSavedHcall("/sdcard/Pictures/Screenshots/shot.png");
        EXPECT_EQ(calls(), Calls { "fShowScreenshotNotSavedPopup(" + c.mediaFolder + ")" });
        EXPECT_EQ(zqtest::readFile(shared + "/shot.png"), picture);
        // The full-disk case may have begun a copy before the space ran out; no partial file may
        // stay behind under the picture's name.
        EXPECT_FALSE(fs::exists(c.mediaFolder + "/shot.png"));
    }

    // With room again, the copy across file systems moves it.
    disk.free();
    // The picture is not written again: the one kept from the last round is moved, into that
    // round's folder on the disk that has room again.
    clearCalls();
    plrOnScreenshotSavedHcall("shot.png");
    EXPECT_EQ(calls(), Calls { "sidebar.fOpenScreenshotSavedPopup(shot.png)" });
    EXPECT_EQ(zqtest::readFile(mediaFolder_ + "/shot.png"), picture);
    EXPECT_FALSE(fs::exists(shared + "/shot.png"));
}

TEST_F(FileReactions, AScreenshotNameThatIsNoFileOfTheSharedFolderMovesNothing)
{
    // An entry of the shared folder that points to a host file. Following it would put that file's
    // content into the media folder.
    fs::create_symlink(outside + "/victim", shared + "/planted.png");
    created.push_back("planted.png");
    // Creates the folder "Dir", which exists under a valid name but is not a file.
    put("Dir/inner.png");
    LogCapture log;
    for (const char* name :
        { "planted.png", "Pictures/..", "Pictures/", "..", "", "missing.png", "Dir", "a\\..\\victim" })
        plrOnScreenshotSavedHcall(name);
    EXPECT_EQ(calls(), Calls {});
    EXPECT_FALSE(fs::exists(mediaFolder() + "/planted.png"));
    // Looks at the link itself, since exists() would follow it and answer for the target.
    EXPECT_TRUE(fs::is_symlink(shared + "/planted.png"));
    EXPECT_EQ(zqtest::readFile(outside + "/victim"), "host file");
}

// ---- Desktop links ----------------------------------------------------------------------------

class DesktopLinks : public Reactions
{
protected:
    void SetUp() override
    {
        Reactions::SetUp();
        // Both variables are changed before Qt is asked for the desktop, because that lookup
        // depends on them.
        home = std::make_unique<zqtest::EnvScope>("HOME", dir.path().c_str());
        config = std::make_unique<zqtest::EnvScope>("XDG_CONFIG_HOME", (dir.path() + "/config").c_str());
        desktop = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation).toStdString();
        // Finding the prefix at position 0 means that the desktop lies in the temporary folder.
        // Otherwise the test stops here, before it can create or delete links on the real desktop.
        ASSERT_EQ(desktop.rfind(dir.path(), 0), 0u) << desktop;
        // The label holds a colon and a slash, so that the tests can see both being dropped from
        // file names.
        appcGetInstance()->syncInstalledApps(R"({"apps": [
            {"package": "com.example.game", "activity": ".Play", "appLabel": "Race: Night/Day", "versionCode": 3,
             "versionName": "3"}]})");
        // With a single installed instance, link names carry no instance name; the naming test
        // adds a second one to see the difference.
        confSetList("wyr.installed_images", { plrCtx().start.instanceName });
    }
    // QDir sorts by name, so expected lists are written in that order and not in the order of
    // creation.
    std::vector<std::string> links()
    {
        std::vector<std::string> names;
        for (const QString& name : QDir(QString::fromStdString(desktop)).entryList(QDir::Files))
            names.push_back(name.toStdString());
        return names;
    }
    std::string arguments(const std::string& link)
    {
        return QString::fromStdWString(utlGetShortcutArguments(desktop + "/" + link)).toStdString();
    }

    zqtest::TempDir dir;
    // Declared after the temporary folder and so destroyed before it: the folder outlives the
    // variables that point into it.
    std::unique_ptr<zqtest::EnvScope> home, config;
    std::string desktop;
};

TEST_F(DesktopLinks, LinksAreNamedAfterTheAppAndNeverReplaceOneAnother)
{
    plrCreateDesktopShortcutHcall("com.example.game");
    plrCreateDesktopShortcutHcall("com.example.game");
    plrCreateDesktopShortcut("com.example.game", "Race: Night/Day", "");
    // "Race: Night/Day" becomes "Race NightDay". The first link gets the plain name, the next two
    // get (1) and (2). The plain one is listed last because a space sorts before a dot.
    EXPECT_EQ(links(), (Calls { "Race NightDay (1).lnk", "Race NightDay (2).lnk", "Race NightDay.lnk" }));
    EXPECT_EQ(arguments("Race NightDay.lnk"),
        "--instance " + plrCtx().start.instanceName + " --cmd launchApp --package \"com.example.game\"");

    // Two instances are installed now, so the display name is appended, cleaned like the label:
    // "Room/2" becomes "Room2". This name is not taken yet and needs no number.
    confSetList("wyr.installed_images", { "Other", plrCtx().start.instanceName });
    confSetInstanceString("display_name", "Room/2");
    plrCreateDesktopShortcutHcall("com.example.game");
    EXPECT_TRUE(contains(links(), "Race NightDay - Room2.lnk")) << links().size();
}

// The package name is written between quotes into the link's arguments, so a quote in it could end
// the value early and add arguments of its own.
TEST_F(DesktopLinks, PackageNamesOutsideTheGrammarMakeNoLink)
{
    LogCapture log;
    for (const char* package :
        { "com.example.game\" --cmd x", "com.example game", "../com.example", "com/example", "1com.example" })
        plrCreateDesktopShortcut(package, "Name", "icon.png");
    EXPECT_EQ(links(), Calls {});
    EXPECT_EQ(log.count("not a package name"), 5);
    // A well-formed name, but not among the synchronised apps, so the guest's request makes no
    // link either.
    plrCreateDesktopShortcutHcall("com.not.cached");
    EXPECT_EQ(links(), Calls {});
}

// The guest's icon is decoded for the link only when it fits an icon file: a few bytes declaring
// 20000x20000 are refused before any pixel, and the link is made without its icon.
TEST_F(DesktopLinks, GuestIconsAreDecodedOnlyWhenTheyFitAnIconFile)
{
    // Icon names are looked up in this folder, so both pictures are placed there.
    const std::string cache = appcGetInstance()->cacheFolder();
    QImage small(48, 48, QImage::Format_ARGB32);
    small.fill(Qt::green);
    ASSERT_TRUE(small.save(QString::fromStdString(cache + "/small.png")));
    // JPEG bytes under a .png name. Decoded at four bytes per pixel, 20000 x 20000 would take 1.6
    // GB, hence the check of the declared size first.
    zqtest::writeFile(
        cache + "/huge.png", zqtest::readFile(zqtest::fixturePath("images/declares-20000x20000.jpg")));
    LogCapture log;
    plrCreateDesktopShortcut("com.example.game", "Small", "small.png");
    plrCreateDesktopShortcut("com.example.game", "Huge", "huge.png");
    EXPECT_FALSE(log.contains("small.png not used")) << log.text();
    EXPECT_TRUE(log.contains("huge.png not used: it declares 20000x20000")) << log.text();
    EXPECT_TRUE(contains(links(), "Huge.lnk"));
}

// A link goes only if both the instance and the package in its arguments match.
TEST_F(DesktopLinks, UninstallRemovesOnlyThisInstancesLinksOfThePackage)
{
    plrCreateDesktopShortcutHcall("com.example.game");
    const std::string own = desktop + "/Race NightDay.lnk";
    // Makes sure that the link was there, so its absence at the end shows a removal.
    ASSERT_TRUE(fs::exists(own));
    // A link of another instance, of another package, and a file that is no link at all.
    ASSERT_EQ(utlCreateShortcut("/x", desktop + "/other-instance.lnk",
                  "--instance Other --cmd launchApp --package \"com.example.game\"", ""),
        0);
    // "com.example.gam" is the uninstalled package without its last letter, so comparing only the
    // beginning of the name would delete this link as well.
    ASSERT_EQ(
        utlCreateShortcut("/x", desktop + "/other-package.lnk",
            "--instance " + plrCtx().start.instanceName + " --cmd launchApp --package \"com.example.gam\"",
            ""),
        0);
    // Contains both the package and the instance name as plain text, so searching the raw bytes of
    // the file would take it for a match.
    zqtest::writeFile(desktop + "/notes.lnk", "com.example.game " + plrCtx().start.instanceName);
    plrOnAppUninstalledHcall("com.example.game");
    EXPECT_EQ(links(), (Calls { "notes.lnk", "other-instance.lnk", "other-package.lnk" }));
}

} // namespace
