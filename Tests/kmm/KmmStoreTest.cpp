// A package's files, activation and hand-off to the engine: which file is read, what a save
// writes and refuses, and when the engine reloads.
#include <QCoreApplication>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <csignal>
#include <cstdarg>
#include <cstdio>

#include <filesystem>
#include <functional>
#include <future>
#include <memory>
#include <optional>
#include <thread>

#include "KmmTestSupport.h"
#include "common/HangBound.h"
#include "common/TestUtil.h"
#include "common/disk/FileSizeLimit.h"
#include "common/disk/FullDisk.h"
#include "common/disk/ReadOnlyDir.h"
#include "imap/Imap.h"
#include "imap/ImapProbe.h"
#include "imap/ctl/ImapTap.h"
#include "imap/load/ImapLoad.h"
#include "kmm/Kmm.h"
#include "kmm/model/KmmControls.h"
#include "kmm/store/KmmFile.h"
#include "xpl/Xerr.h"
#include "xpl/Xlog.h"

namespace
{

using kmmtest::fileBytes;
using kmmtest::writeBytes;

constexpr char kPackage[] = "com.example.game";
constexpr char kOther[] = "com.example.other";

// A file with one selected scheme holding one Tap at x.
QByteArray tapFile(const char* scheme, int x, const char* type = "Tap")
{
    return QByteArray(R"({"MetaData": {"ParserVersion": "17"}, "ControlSchemes": [{"Name": ")") + scheme
        + R"(", "BuiltIn": true, "Selected": true, "Images": [], "GameControls": [{"Type": ")" + type
        + R"(", "X": )" + QByteArray::number(x)
        + R"(, "Y": 50, "Key": "A", "Key_alt1": ""}]}], "Strings": {}})";
}

// A file of `schemes` schemes (the last selected), each of `controls` Taps.
QByteArray countedFile(size_t schemes, size_t controls)
{
    QByteArray controlList;
    for (size_t i = 0; i < controls; ++i)
        controlList
            += QByteArray(i ? ", " : "") + R"({"Type": "Tap", "X": 1, "Y": 1, "Key": "A", "Key_alt1": ""})";
    QByteArray schemeList;
    for (size_t i = 0; i < schemes; ++i)
        schemeList += QByteArray(i ? ", " : "") + R"({"Name": "S)" + QByteArray::number(qulonglong(i))
            + R"(", "BuiltIn": false, "Selected": )" + (i + 1 == schemes ? "true" : "false")
            + R"(, "Images": [], "GameControls": [)" + controlList + "]}";
    return R"({"MetaData": {"ParserVersion": "17"}, "ControlSchemes": [)" + schemeList
        + R"(], "Strings": {}})";
}

// The file with record inserted after its first control.
QByteArray firstControlFollowedBy(QByteArray file, const QByteArray& record)
{
    const QByteArray end = R"("Key_alt1": ""})";
    return file.insert(file.indexOf(end) + end.size(), ", " + record);
}

QString selectedName(const std::shared_ptr<KmmCfg>& cfg)
{
    return cfg && cfg->selected ? cfg->selected->Name : QString();
}

class KmmStore : public kmmtest::KmmTest
{
protected:
    // How often the engine read the package's files.
    int engineLoads(const std::string& package) const
    {
        return log_.count("package " + package + ": using cfg")
            + log_.count("package " + package + ": No usable cfg");
    }
    int cloudRequests(const std::string& package) const
    {
        return log_.count("kmmFetchCfgForPackage: package " + package + ":");
    }
    static void activate(const std::string& package) { EXPECT_EQ(kmmSetActivePackage(package), 0); }
};

} // namespace

TEST_F(KmmStore, UserFileThenDefaultFileThenEmpty)
{
    const QByteArray tooLarge = QByteArray(int(kImapMaxCfgBytes) + 1, ' ');
    // Far within the byte cap, and more arrays than the limits let a parser build.
    const QByteArray nestedFile
        = QByteArray(tapFile("User", 10))
              .replace("\"Key_alt1\": \"\"",
                  "\"Pad\": "
                      + QByteArray::fromStdString(zqtest::nestedJsonArrays(kImapCfgJsonLimits.containers)));
    struct Case {
        const char* what;
        QByteArray user; // "" no file
        QByteArray fallback;
        const char* scheme; // selected scheme of the result, "" none
        const char* line; // logged, or ""
    };
    // clang-format off
    const Case cases[] = {
        { "user file wins", tapFile("User", 10), tapFile("Cloud", 20), "User", "" },
        { "no user file", "", tapFile("Cloud", 20), "Cloud", "" },
        { "user file not JSON", "{ nope", tapFile("Cloud", 20), "Cloud", "Failed to parse json, error: " },
        { "user file refused", tapFile("User", 10, "Frobnicate"), tapFile("Cloud", 20), "Cloud",
            "Failed to parse cfg file: " },
        { "user file too large", tooLarge, tapFile("Cloud", 20), "Cloud", "more than 8388608: refused" },
        { "user file of too many controls", countedFile(1, kImapMaxControlsPerScheme + 1),
            tapFile("Cloud", 20), "Cloud", "scheme S0 holds 257 controls, more than 256: refused" },
        { "user file of too many schemes", countedFile(kImapMaxSchemesPerFile + 1, 1), tapFile("Cloud", 20),
            "Cloud", "33 schemes, more than 32: refused" },
        { "user file at both limits", countedFile(kImapMaxSchemesPerFile, kImapMaxControlsPerScheme),
            tapFile("Cloud", 20), "S31", "" },
        { "user file of a nested array", nestedFile, tapFile("Cloud", 20), "Cloud",
            "refused unparsed: it holds more than" },
        { "neither file", "", "", "", "" },
        { "both refused", "[]", "{}", "", "Failed to parse cfg file: " },
    };
    // clang-format on
    for (const Case& c : cases) {
        std::filesystem::remove_all(kmmtest::dataDir() + "Engine");
        if (!c.user.isEmpty())
            writeBytes(kmmUserCfgPath(kPackage), c.user);
        if (!c.fallback.isEmpty())
            writeBytes(kmmDefaultCfgPath(kPackage), c.fallback);
        log_.clear();
        auto cfg = kmmLoadCfgForPackage(kPackage);
        ASSERT_TRUE(cfg) << c.what;
        EXPECT_EQ(cfg->package, kPackage) << c.what;
        EXPECT_EQ(selectedName(cfg), c.scheme) << c.what;
        if (*c.line)
            EXPECT_TRUE(log_.has(XLOG_LEVEL_E, c.line)) << c.what << "\n" << log_.text();
    }
}

TEST_F(KmmStore, PackageNamesOutsideThePackageGrammarReachNoFile)
{
    for (const std::string package :
        { "../UserFiles/com.example.game", "com.example.game/../x", "", "com..game" }) {
        log_.clear();
        auto cfg = kmmLoadCfgForPackage(package);
        EXPECT_TRUE(cfg->schemes.empty()) << package;
        EXPECT_EQ(cfg->package, package);
        EXPECT_EQ(kmmSaveCfgForPackage(cfg, package), -1) << package;
        EXPECT_TRUE(log_.has(XLOG_LEVEL_E, "not a valid package name")) << package;
    }
    EXPECT_FALSE(std::filesystem::exists(kmmtest::dataDir() + "Engine"));
}

TEST_F(KmmStore, ActivationLoadsReloadsTheEngineAndAsksTheCloudOnce)
{
    EXPECT_EQ(kmmCloneActiveCfg(), nullptr);
    writeBytes(kmmUserCfgPath(kPackage), tapFile("User", 10));
    activate(kPackage);
    EXPECT_EQ(kmmGetActivePackage(), kPackage);
    EXPECT_EQ(selectedName(kmmGetActiveCfg()), "User");
    EXPECT_EQ(imapprobe::firstTapX(), 10);
    EXPECT_EQ(engineLoads(kPackage), 1);
    EXPECT_EQ(cloudRequests(kPackage), 1);

    // The active package again: nothing reloaded, nothing asked.
    activate(kPackage);
    EXPECT_EQ(engineLoads(kPackage), 1);
    EXPECT_EQ(cloudRequests(kPackage), 1);

    // A package without files: an empty configuration of that package; the engine still reloads.
    activate(kOther);
    EXPECT_TRUE(kmmGetActiveCfg()->schemes.empty());
    EXPECT_EQ(kmmGetActiveCfg()->package, kOther);
    EXPECT_EQ(engineLoads(kOther), 1);

    // Back again: the cloud had not delivered, so it is asked again; once delivered, never.
    activate(kPackage);
    EXPECT_EQ(cloudRequests(kPackage), 2);
    kmmMarkPackageFetched(kOther);
    activate(kOther);
    EXPECT_EQ(cloudRequests(kOther), 1);
    EXPECT_EQ(engineLoads(kOther), 2);
}

// While it lives, each record the process logs is looked at on the thread that logs it, which
// waits meanwhile: what the test checks holds at that very point of the logging code.
class LogProbe
{
public:
    explicit LogProbe(std::function<void(const std::string& text)> look)
    {
        previous_ = *xlogGetLogger();
        look_ = std::move(look);
        const XlogLogger pair { [](int, int) { return 1; }, log };
        xlogLibInit(&pair, "");
    }
    ~LogProbe()
    {
        xlogLibInit(&previous_, "");
        look_ = nullptr;
    }

private:
    static int log(int, int, const char*, const char*, int, const char* format, ...)
    {
        char text[1024];
        va_list args;
        va_start(args, format);
        const int length = vsnprintf(text, sizeof text, format, args);
        va_end(args);
        look_(text);
        return length;
    }
    static inline std::function<void(const std::string&)> look_;
    XlogLogger previous_ {};
};

// The files are read without the engine lock: input (and the IPC requests that carry it) is not
// held up while a large file is read and parsed. Whether another thread could take the lock is
// asked the moment the activation logs that it read the user file.
TEST_F(KmmStore, ActivationReadsTheFilesWithoutTheEngineLock)
{
    const std::string path = kmmUserCfgPath(kPackage);
    writeBytes(path, tapFile("Read", 30));
    std::atomic<int> lockFreeAtRead = -1;
    {
        const LogProbe probe([&](const std::string& text) {
            if (text == "Reading cfg : " + path)
                lockFreeAtRead = std::async(std::launch::async, imapprobe::engineLockFree).get();
        });
        activate(kPackage);
    }
    EXPECT_EQ(lockFreeAtRead, 1) << "-1: the user file was not read";
    EXPECT_EQ(selectedName(kmmGetActiveCfg()), "Read");
}

TEST_F(KmmStore, FirstVisitTakesTheGamepadStateOfTheMoment)
{
    activate("com.example.seen");
    kmmOnGamepadConnectionChanged(true);
    activate(kPackage);
    kmmOnGamepadConnectionChanged(false);
    activate(kOther);
    activate(kPackage);
    kmmOnGamepadConnectionChanged(true);
    activate("com.example.seen");
    EXPECT_FALSE(kmmGetGamepadControlsSelected("com.example.seen"));
    EXPECT_TRUE(kmmGetGamepadControlsSelected(kPackage));
    EXPECT_FALSE(kmmGetGamepadControlsSelected(kOther));
    EXPECT_FALSE(kmmGetGamepadControlsSelected("com.example.never"));
}

TEST_F(KmmStore, SetActiveCfgSavesStampedAndReloadsTheEngine)
{
    writeBytes(kmmUserCfgPath(kPackage), tapFile("User", 10));
    activate(kPackage);
    auto copy = kmmCloneActiveCfg();
    ASSERT_TRUE(copy);
    EXPECT_NE(copy, kmmGetActiveCfg());
    copy->ParserVersion = "15";
    copy->selected->GameControls.front()->setProperty("x", 30.0);
    EXPECT_TRUE(copy->dirty);

    EXPECT_EQ(kmmSetActiveCfg(copy, true), 0);
    EXPECT_EQ(kmmGetActiveCfg(), copy);
    EXPECT_FALSE(copy->dirty);
    EXPECT_EQ(imapprobe::firstTapX(), 30);
    auto saved = kmmCfgLoadFromFile(kmmUserCfgPath(kPackage));
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->ParserVersion, "17");

    // Without the save flag nothing is written.
    const QByteArray file = fileBytes(kmmUserCfgPath(kPackage));
    auto unsaved = kmmCloneActiveCfg();
    unsaved->selected->GameControls.front()->setProperty("x", 40.0);
    EXPECT_EQ(kmmSetActiveCfg(unsaved, false), 0);
    EXPECT_EQ(fileBytes(kmmUserCfgPath(kPackage)), file);
    EXPECT_EQ(imapprobe::firstTapX(), 30);
}

TEST_F(KmmStore, SetActiveCfgOfAnotherPackageIsRefusedAfterItsSave)
{
    activate(kPackage);
    const auto active = kmmGetActiveCfg();
    auto stale = kmmLoadCfgForPackage(kOther);
    log_.clear();
    EXPECT_EQ(kmmSetActiveCfg(stale, true), -1);
    EXPECT_TRUE(log_.has(XLOG_LEVEL_W,
        "kmmSetActiveCfg: Active package com.example.game does not match cfg package com.example.other. "
        "Ignoring!!!"));
    EXPECT_EQ(kmmGetActiveCfg(), active);
    EXPECT_EQ(engineLoads(kPackage), 0);
    EXPECT_TRUE(std::filesystem::exists(kmmUserCfgPath(kOther)));
    EXPECT_EQ(kmmSetActiveCfg(nullptr, true), -1);
}

TEST_F(KmmStore, SavesMakeTheFolderAndFallBackToTheDefaultFile)
{
    auto cfg = kmmtest::readFixture("two-selected.cfg");
    ASSERT_TRUE(cfg);
    // No folder at all: the user file's folder is made.
    EXPECT_EQ(kmmSaveCfgForPackage(cfg, kPackage), 0);
    EXPECT_TRUE(kmmCfgLoadFromFile(kmmUserCfgPath(kPackage)));
    EXPECT_FALSE(std::filesystem::exists(kmmDefaultCfgPath(kPackage)));

    // A user file that cannot be opened (a folder in its place): the default file takes it.
    std::filesystem::create_directories(kmmUserCfgPath(kOther));
    log_.clear();
    EXPECT_EQ(kmmSaveCfgForPackage(cfg, kOther), 0);
    EXPECT_TRUE(log_.has(XLOG_LEVEL_E, "Failed in file open : ")) << log_.text();
    EXPECT_TRUE(kmmCfgLoadFromFile(kmmDefaultCfgPath(kOther)));

    // Neither can be written.
    std::filesystem::remove(kmmDefaultCfgPath(kOther));
    std::filesystem::create_directories(kmmDefaultCfgPath(kOther));
    log_.clear();
    EXPECT_NE(kmmSaveCfgForPackage(cfg, kOther), 0);
    EXPECT_EQ(log_.count("Failed in file open : "), 2);
}

// What a save reports is what the next load shows: the default file stands in for the user file
// only where none lies that a load would read first, and is left alone otherwise.
TEST_F(KmmStore, ASaveSucceedsOnlyWhereTheNextLoadShowsIt)
{
    using Folder = kmmtest::UserFolder;
    struct Case {
        const char* what;
        bool userFile;
        Folder folder;
        bool saved;
        const char* nextLoad; // the selected scheme a load then finds
        bool defaultWritten;
    };
    // clang-format off
    const Case cases[] = {
        { "user file, writable folder", true, Folder::Writable, true, "Saved", false },
        { "user file, read-only folder", true, Folder::ReadOnly, false, "User", false },
        { "no user file, read-only folder", false, Folder::ReadOnly, true, "Saved", true },
        { "no user file, a file where the folder goes", false, Folder::AFileInItsPlace, true, "Saved", true },
        { "no user file, no folder", false, Folder::Missing, true, "Saved", false },
    };
    // clang-format on
    const std::string userPath = kmmUserCfgPath(kPackage);
    const std::string folder = std::filesystem::path(userPath).parent_path().string();
    const QByteArray cloud = tapFile("Cloud", 20);
    for (const Case& c : cases) {
        std::filesystem::remove_all(kmmtest::dataDir() + "Engine");
        writeBytes(kmmDefaultCfgPath(kPackage), cloud);
        kmmtest::shapeUserFolder(folder, c.folder);
        if (c.userFile)
            writeBytes(userPath, tapFile("User", 10));
        const std::string savedPath = kmmtest::dataDir() + "saved.cfg";
        writeBytes(savedPath, tapFile("Saved", 30));
        auto cfg = kmmCfgLoadFromFile(savedPath);
        ASSERT_TRUE(cfg) << c.what;
        log_.clear();
        int result = 0;
        {
            std::optional<zqtest::ReadOnlyDir> readOnly;
            ASSERT_TRUE(kmmtest::lockUserFolder(readOnly, folder, c.folder));
            result = kmmSaveCfgForPackage(cfg, kPackage);
        }
        EXPECT_EQ(result == 0, c.saved) << c.what << "\n" << log_.text();
        EXPECT_EQ(selectedName(kmmLoadCfgForPackage(kPackage)), c.nextLoad) << c.what;
        EXPECT_EQ(fileBytes(kmmDefaultCfgPath(kPackage)) != cloud, c.defaultWritten) << c.what;
        if (!c.saved) {
            EXPECT_TRUE(log_.has(XLOG_LEVEL_E, "is read before the default file: save failed")) << c.what;
            EXPECT_EQ(
                kmmNotSavedText(result), "Your changes could not be saved: the folder cannot be written.")
                << c.what << ": " << result;
        }
    }
}

// A save whose bytes do not reach the disk fails at its commit, although the file opened, and
// the file keeps its old content.
TEST_F(KmmStore, ASaveReportsAFailedCommit)
{
    auto cfg = kmmtest::readFixture("two-selected.cfg");
    ASSERT_TRUE(cfg);
    const std::string path = kmmUserCfgPath(kPackage);
    writeBytes(path, "old");
    log_.clear();
    int result = 0;
    {
        zqtest::FileSizeLimit limit(64);
        result = kmmCfgSaveToFile(cfg, path, true);
    }
    EXPECT_EQ(result, XERR_FBIG);
    EXPECT_TRUE(log_.has(XLOG_LEVEL_E, "Failed in file commit : " + path)) << log_.text();
    EXPECT_FALSE(log_.contains("Failed in file open"));
    EXPECT_EQ(fileBytes(path), "old");
    EXPECT_EQ(kmmCfgSaveToFile(cfg, path, true), 0);
}

TEST_F(KmmStore, AFullDiskKeepsTheUserFile)
{
    auto cfg = kmmtest::readFixture("two-selected.cfg");
    ASSERT_TRUE(cfg);
    const std::string path = kmmUserCfgPath(kPackage);
    zqtest::FullDisk disk(256 * 1024, std::filesystem::path(path).parent_path().string());
    ZQ_NEED_FULL_DISK(disk);
    writeBytes(path, "old");
    ASSERT_TRUE(disk.fill());
    log_.clear();
    EXPECT_EQ(kmmCfgSaveToFile(cfg, path, true), XERR_NOSPC);
    EXPECT_TRUE(log_.has(XLOG_LEVEL_E, "Failed in file commit : " + path)) << log_.text();
    EXPECT_EQ(fileBytes(path), "old");
}

TEST_F(KmmStore, ASaveThatCannotBeWrittenLeavesTheFileAsItWas)
{
    auto cfg = kmmtest::readFixture("two-selected.cfg");
    ASSERT_TRUE(cfg);
    writeBytes(kmmUserCfgPath(kPackage), tapFile("User", 10));
    const QByteArray before = fileBytes(kmmUserCfgPath(kPackage));
    cfg->schemes[0]->GameControls.front()->type = 8;
    EXPECT_EQ(kmmCfgSaveToFile(cfg, kmmUserCfgPath(kPackage), true), -1);
    EXPECT_EQ(fileBytes(kmmUserCfgPath(kPackage)), before);
}

// What a save writes its readers read back: a configuration whose text lands exactly at the
// readers' cap is written and loads; one byte more is refused and the old file stays.
TEST_F(KmmStore, ASaveNeverWritesAFileItsReadersRefuse)
{
    auto cfg = kmmtest::readFixture("two-selected.cfg");
    ASSERT_TRUE(cfg);
    const std::string path = kmmUserCfgPath(kPackage);
    cfg->Strings["en"]["long"] = "";
    ASSERT_EQ(kmmCfgSaveToFile(cfg, path, true), 0);
    const long base = static_cast<long>(fileBytes(path).size());
    for (const long extra : { 0L, 1L }) {
        SCOPED_TRACE(extra);
        writeBytes(path, "old");
        cfg->Strings["en"]["long"] = std::string(static_cast<size_t>(kImapMaxCfgBytes - base + extra), 'a');
        log_.clear();
        if (extra == 0) {
            ASSERT_EQ(kmmCfgSaveToFile(cfg, path, true), 0) << log_.text();
            EXPECT_EQ(fileBytes(path).size(), kImapMaxCfgBytes);
            auto read = kmmCfgLoadFromFile(path);
            ASSERT_TRUE(read);
            EXPECT_EQ(read->Strings["en"]["long"].size(), cfg->Strings["en"]["long"].size());
        } else {
            EXPECT_EQ(kmmCfgSaveToFile(cfg, path, true), XERR_FBIG);
            EXPECT_TRUE(log_.contains("its readers would refuse it")) << log_.text();
            EXPECT_EQ(fileBytes(path), "old");
        }
    }
}

// Every count and every control the readers refuse is refused by the writer too, whichever scheme
// is selected, with the limit named; at the limits the file is written and both readers take it.
TEST_F(KmmStore, ASaveIsRefusedAtEveryLimitOfItsReadersAndNamesIt)
{
    // A member only the engine reads, of a type it refuses: this layer keeps it, the engine would
    // refuse the scheme once it is selected.
    const QByteArray badZoom = R"({"Type": "Zoom", "X": 5, "Y": 5, "MinDistance": "far"})";
    struct Case {
        const char* what;
        QByteArray file;
        std::function<void(KmmCfg&)> change; // what the user did to what was read
        ImapCfgRefusal refusal;
        size_t count, scheme, control;
        const char* told;
    };
    const auto addScheme
        = [](KmmCfg& cfg) { cfg.schemes.push_back(kmmCloneScheme(*cfg.schemes.front(), nullptr)); };
    const auto addControl = [](KmmCfg& cfg) {
        KmmScheme& first = *cfg.schemes.front();
        first.GameControls.push_back(kmmNewControl(KMM_CONTROL_TAP, nullptr));
    };
    // clang-format off
    const Case cases[] = {
        { "32 schemes", countedFile(kImapMaxSchemesPerFile, 1), nullptr, ImapCfgRefusal::None, 0, 0, 0, "" },
        { "33 schemes", countedFile(kImapMaxSchemesPerFile, 1), addScheme, ImapCfgRefusal::TooManySchemes, 33, 0, 0,
            "Your changes could not be saved: there would be 33 control schemes, and at most 32 can be loaded." },
        { "256 controls in a scheme not selected", countedFile(2, kImapMaxControlsPerScheme), nullptr,
            ImapCfgRefusal::None, 0, 0, 0, "" },
        { "257 controls in a scheme not selected", countedFile(2, kImapMaxControlsPerScheme), addControl,
            ImapCfgRefusal::TooManyControls, 257, 0, 0,
            "Your changes could not be saved: the scheme \"S0\" would hold 257 controls, and at most 256 can be "
            "loaded." },
        { "a control the engine refuses in a scheme not selected",
            firstControlFollowedBy(countedFile(2, 3), badZoom), nullptr,
            ImapCfgRefusal::ControlRefused, 0, 0, 1,
            "Your changes could not be saved: control 2 of the scheme \"S0\" cannot be loaded." },
    };
    // clang-format on
    const std::string path = kmmUserCfgPath(kPackage);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        writeBytes(path, c.file);
        std::shared_ptr<KmmCfg> cfg = kmmCfgLoadFromFile(path);
        ASSERT_TRUE(cfg);
        if (c.change)
            c.change(*cfg);
        writeBytes(path, "old");
        ImapCfgVerdict verdict;
        const int err = kmmCfgSaveToFile(cfg, path, true, &verdict);
        EXPECT_EQ(verdict.refusal, c.refusal) << log_.text();
        if (c.refusal == ImapCfgRefusal::None) {
            ASSERT_EQ(err, 0) << log_.text();
            EXPECT_TRUE(kmmCfgLoadFromFile(path));
            // The engine loads it whichever scheme is selected: the last one is.
            EXPECT_EQ(imapLoadCfg(kPackage), 0);
            continue;
        }
        EXPECT_EQ(err, XERR_FBIG);
        EXPECT_EQ(fileBytes(path), "old");
        EXPECT_EQ(verdict.count, c.count);
        EXPECT_EQ(verdict.scheme, c.scheme);
        EXPECT_EQ(verdict.control, c.control);
        EXPECT_EQ(kmmRefusedText(verdict), c.told);
        EXPECT_TRUE(log_.contains("its readers would refuse it")) << log_.text();
    }
}

namespace
{

// A file whose selected scheme the engine plays beside a scheme of more controls than this layer
// reads.
QByteArray crowdedSchemeNotSelected()
{
    return QByteArray(countedFile(1, kImapMaxControlsPerScheme + 1))
        .replace(R"("Selected": true)", R"("Selected": false)")
        .replace(R"(], "Strings")",
            R"(, {"Name": "Mine", "Selected": true, "Images": [], "GameControls": []}], "Strings")");
}

} // namespace

// A user file the engine loads but this layer refuses holds work made elsewhere: a save never
// replaces it. A file neither can read is replaced.
TEST_F(KmmStore, UserFilesOnlyTheEngineReadsAreNeverOverwritten)
{
    struct Case {
        const char* what;
        QByteArray user;
        bool kept;
    };
    // clang-format off
    const Case cases[] = {
        { "type in another letter case, read here too", tapFile("Mine", 10, "tap"), false },
        { "type only the engine skips", tapFile("Mine", 10, "Frobnicate"), true },
        { "more controls than a scheme may hold in a scheme not selected", crowdedSchemeNotSelected(), true },
        // The engine plays nothing of these: a save is the way out.
        { "more controls than a scheme may hold", countedFile(1, kImapMaxControlsPerScheme + 1), false },
        { "more schemes than a file may hold", countedFile(kImapMaxSchemesPerFile + 1, 1), false },
        { "not JSON", "{ nope", false },
        { "parser version the engine refuses", R"({"MetaData": {"ParserVersion": "9"}})", false },
        { "readable here", tapFile("Mine", 10), false },
    };
    // clang-format on
    for (const Case& c : cases) {
        writeBytes(kmmUserCfgPath(kPackage), c.user);
        activate(kOther);
        activate(kPackage);
        auto copy = kmmCloneActiveCfg();
        log_.clear();
        // A refused save activates nothing: the engine goes on with what the file holds.
        const uint64_t generation = kmmGetActiveGeneration();
        EXPECT_EQ(kmmSetActiveCfg(copy, true), c.kept ? -1 : 0) << c.what;
        EXPECT_EQ(kmmGetActiveGeneration() == generation, c.kept) << c.what;
        EXPECT_EQ(fileBytes(kmmUserCfgPath(kPackage)) == c.user, c.kept) << c.what;
        EXPECT_EQ(log_.has(XLOG_LEVEL_E, "not replaced, save refused"), c.kept) << c.what;
        EXPECT_FALSE(std::filesystem::exists(kmmDefaultCfgPath(kPackage))) << c.what;
    }
}

TEST_F(KmmStore, InitDropsTheActiveCfgAndQueuesTheWindowsOnTheGuiThread)
{
    activate(kPackage);
    ASSERT_TRUE(kmmHasActiveCfg());
    QObject root;
    bool relaid = false;
    std::thread worker([&] { EXPECT_EQ(kmmInit(&root, [&] { relaid = true; }), 0); });
    worker.join();
    EXPECT_FALSE(kmmHasActiveCfg());
    EXPECT_EQ(kmmGetRootObject(), &root);
    EXPECT_TRUE(kmmIsKeyMappingEnabled());
    EXPECT_EQ(kmmGetParserVersion(), "17");
    EXPECT_FALSE(log_.contains("kmmOverlayInit"));
    QCoreApplication::processEvents();
    EXPECT_TRUE(log_.contains("kmmOverlayInit"));
    EXPECT_TRUE(log_.contains("kmmEditorInit"));
    // The package loads again at its next activation.
    activate(kPackage);
    EXPECT_TRUE(kmmHasActiveCfg());
}

// A file named for an import that is no regular file is refused without being read: the editor
// reads on the GUI thread, where a named pipe without a writer would hold it (and the player's
// stop) until one came. A larger file than a key-mapping file may be is refused likewise.
TEST_F(KmmStore, AnImportThatIsNoRegularFileIsRefusedWithoutBlocking)
{
    zqtest::TempDir dir;
    const std::string pipe = dir.file("pipe.cfg");
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    const std::string link = dir.file("link.cfg");
    std::filesystem::create_symlink(pipe, link);
    const std::string sparse = dir.file("sparse.cfg");
    writeBytes(sparse, tapFile("Big", 10));
    std::filesystem::resize_file(sparse, kImapMaxCfgBytes + 1);
    const std::string good = dir.file("good.cfg");
    writeBytes(good, tapFile("Good", 10));
    struct Case {
        const char* name;
        std::string path;
        bool read;
    } const cases[] = {
        { "a named pipe", pipe, false },
        { "a link to a named pipe", link, false },
        { "an endless device", "/dev/zero", false },
        { "a directory", dir.path(), false },
        { "a sparse file past the cap", sparse, false },
        { "a key-mapping file", good, true },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::packaged_task<bool()> load([&] {
            bool compatible = false;
            return kmmCfgLoadFromFile(c.path, &compatible) != nullptr;
        });
        std::future<bool> loaded = load.get_future();
        std::thread reader(std::move(load));
        const bool done = loaded.wait_for(zqtest::hangBound()) == std::future_status::ready;
        if (!done) {
            // A writer lets the blocked open go on, so the reader can end.
            const int writer = open(pipe.c_str(), O_WRONLY);
            close(writer);
        }
        reader.join();
        EXPECT_TRUE(done) << "the read blocked";
        EXPECT_EQ(loaded.get(), c.read);
    }
}
