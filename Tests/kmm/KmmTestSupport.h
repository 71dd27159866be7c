// The key-mapping module under test: a data directory of the program's own, the engine started
// without its timer thread, fixtures of the .cfg corpus, and the log.
#pragma once

#include <gtest/gtest.h>

#include <QByteArray>
#include <QJsonDocument>
#include <QStringList>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "common/LogCapture.h"
#include "common/disk/FullDisk.h"
#include "common/disk/ReadOnlyDir.h"
#include "kmm/model/KmmModel.h"

namespace kmmtest
{

// The program's data directory (with a "/" at the end).
std::string dataDir();
// Tests/fixtures/kmm/<name>.
std::string fixture(const std::string& name);
QJsonDocument fixtureDocument(const std::string& name);
// The names of the corpus files matching a wildcard pattern, sorted.
std::vector<std::string> fixtures(const std::string& pattern);
// The fixture read by this layer (null when rejected).
std::shared_ptr<KmmCfg> readFixture(const std::string& name);
// The configuration as saved (fails the test when it cannot be written).
QByteArray savedText(const std::shared_ptr<KmmCfg>& cfg);
// A file's bytes, or "" when it is missing.
QByteArray fileBytes(const std::string& path);
void writeBytes(const std::string& path, const QByteArray& bytes);

// What a save case makes of the folder the user file goes in.
enum class UserFolder { Writable, ReadOnly, AFileInItsPlace, Missing };
// Leaves `folder` in the case's shape: a folder (a ReadOnly one still writable until
// lockUserFolder), a file where it goes, or nothing.
void shapeUserFolder(const std::string& folder, UserFolder shape);
// For a ReadOnly case, makes `folder` read-only for as long as `mount` holds it; fails when that
// cannot be done.
testing::AssertionResult lockUserFolder(
    std::optional<zqtest::ReadOnlyDir>& mount, const std::string& folder, UserFolder shape);

// What the player window was told since listenToPlayerWindow (GUI thread, the test's).
QStringList& playerToasts();
// Hands the module a player window that only keeps what it is told, told nothing yet.
void listenToPlayerWindow();

// Every test starts with the module and the engine as at process start, an empty data
// directory and a log capture.
class KmmTest : public testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;

    zqtest::LogCapture log_;
};

// The configuration kept in the file at path (made empty) for a scope, for what stores only
// where a file takes it (the key overlay's switch); then without a file, as the tests start.
class ConfFileAt
{
public:
    explicit ConfFileAt(const std::string& path);
    ~ConfFileAt();
    ConfFileAt(const ConfFileAt&) = delete;
    ConfFileAt& operator=(const ConfFileAt&) = delete;
    bool loaded = false;
};

// The configuration kept in a file on a small disk of the test's own, for what a full disk
// refuses (disk.fill()): loaded only where such a disk could be mounted (ZQ_NEED_FULL_DISK).
class ConfOnFullDisk
{
public:
    ConfOnFullDisk();
    bool loaded() const { return conf_ && conf_->loaded; }

    zqtest::FullDisk disk;
    const std::string path;

private:
    std::optional<ConfFileAt> conf_;
};

} // namespace kmmtest
