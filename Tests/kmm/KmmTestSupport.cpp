// The key-mapping module's test environment.
#include "KmmTestSupport.h"

#include <QDir>
#include <QFile>

#include <filesystem>

#include "common/TestUtil.h"
#include "conf/Conf.h"
#include "imap/Imap.h"
#include "imap/ImapSeams.h"
#include "kmm/Kmm.h"
#include "kmm/KmmSeams.h"
#include "kmm/store/KmmFile.h"
#include "xpl/kbd/Xkbd.h"

namespace kmmtest
{

namespace
{

// The program's registry names a data directory of its own, so no test reads the user's files.
class DataEnvironment : public testing::Environment
{
public:
    DataEnvironment()
    {
        zqtest::installProductRegistry(home_.file("registry.json"), home_.path(), home_.path());
    }
    const zqtest::TempDir& home() const { return home_; }

private:
    zqtest::TempDir home_;
};

// Built during static initialization, so the registry is installed before main runs and
// g_environment is set for every test body. GoogleTest takes ownership and deletes the object;
// nothing here may delete it.
DataEnvironment* g_environment
    = static_cast<DataEnvironment*>(testing::AddGlobalTestEnvironment(new DataEnvironment()));

} // namespace

std::string dataDir()
{
    return g_environment->home().path() + "/";
}

std::string fixture(const std::string& name)
{
    return zqtest::fixturePath("kmm/" + name);
}

std::vector<std::string> fixtures(const std::string& pattern)
{
    std::vector<std::string> names;
    // fixture("") yields the corpus folder itself. Sorting by name keeps the order independent of
    // the file system; with no match the result is empty.
    const QStringList entries = QDir(QString::fromStdString(fixture("")))
                                    .entryList({ QString::fromStdString(pattern) }, QDir::Files, QDir::Name);
    for (const QString& entry : entries)
        names.push_back(entry.toStdString());
    return names;
}

QJsonDocument fixtureDocument(const std::string& name)
{
    QJsonParseError error;
    QJsonDocument document = QJsonDocument::fromJson(fileBytes(fixture(name)), &error);
    // EXPECT rather than ASSERT, since ASSERT cannot be used in a function that returns a value. A
    // missing fixture reads as no bytes, so it fails here too and the caller gets a null document.
    EXPECT_EQ(error.error, QJsonParseError::NoError) << name << ": " << error.errorString().toStdString();
    return document;
}

std::shared_ptr<KmmCfg> readFixture(const std::string& name)
{
    return kmmCfgFromJsonDoc(fixtureDocument(name));
}

QByteArray savedText(const std::shared_ptr<KmmCfg>& cfg)
{
    QByteArray text;
    EXPECT_EQ(kmmCfgToJsonText(cfg, &text), 0);
    return text;
}

QByteArray fileBytes(const std::string& path)
{
    QFile file(QString::fromStdString(path));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeBytes(const std::string& path, const QByteArray& bytes)
{
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    zqtest::writeFile(path, bytes.toStdString());
}

void shapeUserFolder(const std::string& folder, UserFolder shape)
{
    // An existing folder keeps its contents in this branch; the other two shapes delete the whole
    // tree first.
    if (shape == UserFolder::Writable || shape == UserFolder::ReadOnly) {
        std::filesystem::create_directories(folder);
        return;
    }
    std::filesystem::remove_all(folder);
    if (shape == UserFolder::AFileInItsPlace)
        writeBytes(folder, "not a folder");
}

testing::AssertionResult lockUserFolder(
    std::optional<zqtest::ReadOnlyDir>& mount, const std::string& folder, UserFolder shape)
{
    if (shape != UserFolder::ReadOnly)
        return testing::AssertionSuccess();
    // Constructed in the caller's optional so the mount outlives this call. It stays engaged even
    // when the mount failed.
    mount.emplace(folder);
    if (!mount->done())
        return testing::AssertionFailure() << mount->why();
    return testing::AssertionSuccess();
}

void KmmTest::SetUp()
{
    // Runs once per process; each later test checks the stored result, so a failure here fails
    // them all.
    static const bool confReady = confInit("", false) == 0;
    ASSERT_TRUE(confReady);
    // Clears what an earlier test saved. dataDir() already ends in a slash, so plain concatenation
    // works.
    std::filesystem::remove_all(dataDir() + "Engine");
    imapSetTimerThreadEnabled(false);
    ASSERT_EQ(imapLibInit(nullptr, 1280, 720, 0, 0, 1280, 720), 0); // no guest: input goes nowhere
    kmmLibFini();
    // Last, so a test sees only the messages it causes itself.
    log_.clear();
}

void KmmTest::TearDown()
{
    kmmLibFini();
    // The hooks are not tied to the fixture, so one left set could call into objects of a finished
    // test.
    kmmSetEditedHook(nullptr);
    kmmSetGamepadComboHook(nullptr);
    kmmSetKeyNameSource(nullptr);
    xkbdSelectLayout("");
    imapLibFini();
}

ConfFileAt::ConfFileAt(const std::string& path)
{
    zqtest::writeFile(path, "");
    loaded = confInit(path, false) == 0;
}

ConfFileAt::~ConfFileAt()
{
    confInit("", false);
}

// Member order matters: path is computed from disk, and conf_, declared last, is destroyed first,
// so the configuration leaves the file before the disk goes.
ConfOnFullDisk::ConfOnFullDisk()
    : path(disk.file("tallowmers.conf"))
{
    if (disk.mounted())
        conf_.emplace(path);
}

// What the player window was told. GUI thread (the test's).
static QStringList g_playerToasts;

QStringList& playerToasts()
{
    return g_playerToasts;
}

void listenToPlayerWindow()
{
    g_playerToasts.clear();
    // The lambda captures nothing and appends to a static list, so it stays valid after the test
    // ends.
    kmmSetPlayerWindowCalls({ nullptr, nullptr, [](const QString& text) { g_playerToasts << text; } });
}

} // namespace kmmtest
