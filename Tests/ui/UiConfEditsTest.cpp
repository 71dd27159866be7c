// A settings page's Save through "uiBackend": its edits staged and committed in one write, and
// after a failed one the getters read what the file holds; the failure's kind for the message.
#include <gtest/gtest.h>

#include <QVariantMap>

#include <string>

#include "UiConfOnDisk.h"
#include "UiTestEnv.h"
#include "common/disk/ReadOnlyDir.h"
#include "conf/Conf.h"
#include "ui/UiBackend.h"
#include "ui/UiConfEdits.h"
#include "xpl/Xerr.h"

namespace
{

class ConfEdits : public testing::Test
{
protected:
    void TearDown() override { confDiscard(); }
    UiBackend* backend = uitest::backend();
};

// Every property type reaches the file as its text; what else is staged stays unwritten.
TEST_F(ConfEdits, EachTypeIsStoredAsItsTextAndNothingElse)
{
    uitest::ConfOnDisk conf;
    ZQ_NEED_FULL_DISK(conf.disk);
    ASSERT_TRUE(conf.loaded);
    confSetString("wyr.country", "staged-elsewhere");
    const QVariantMap edits {
        { "wyr.enable_gamepad_detection", false }, { "wyr.enable_native_gamepad", 2 },
        { "wyr.locale", "de-DE" }, { "wyr.shared_folders", "InputMapper,WyrSharedFolder" },
        { backend->confInstanceKey("dpi"), 320.0 }, // QML numbers arrive as doubles
    };
    ASSERT_EQ(backend->confCommitEdits(edits), 0);
    const std::string text = conf.text();
    for (const char* line :
        { "wyr.enable_gamepad_detection=\"0\"", "wyr.enable_native_gamepad=\"2\"", "wyr.locale=\"de-DE\"",
            "wyr.shared_folders=\"InputMapper,WyrSharedFolder\"", "wyr.instance.Nougat64.dpi=\"320\"" })
        EXPECT_NE(text.find(line), std::string::npos) << line << "\n" << text;
    EXPECT_EQ(text.find("staged-elsewhere"), std::string::npos);
    EXPECT_TRUE(confIsPropModified("wyr.country"));
    EXPECT_EQ(backend->confInstanceKey("dpi"), "wyr.instance.Nougat64.dpi");
}

// An edit the file cannot hold, or of no property, leaves every edit of the Save unstaged.
TEST_F(ConfEdits, ARefusedEditStagesNone)
{
    const std::string locale = confGetString("wyr.locale");
    for (const QVariantMap& edits : { QVariantMap { { "wyr.locale", "xx" }, { "wyr.no_such_key", 1 } },
             QVariantMap { { "wyr.locale", "xx" }, { "wyr.media_folder", "a\nwyr.country=\"XX\"" } } }) {
        EXPECT_EQ(backend->confCommitEdits(edits), XERR_INVAL);
        EXPECT_FALSE(confIsModified());
        EXPECT_EQ(confGetString("wyr.locale"), locale);
    }
}

// The Gamepad page's Save refused by a full disk or a read-only folder: the getters (which the
// game and guest calls read) give the file's mode, the failure's kind names the cause, and the
// same edits saved again with room reach the file.
TEST_F(ConfEdits, AFailedSaveLeavesTheFilesValuesAndARetryStoresTheEdits)
{
    struct Case {
        const char* name;
        bool readOnly;
        UiConfFailure kind;
    };
    for (const Case& c : { Case { "full disk", false, UiConfFailure::DiskFull },
             Case { "read-only folder", true, UiConfFailure::NotWritable } }) {
        SCOPED_TRACE(c.name);
        uitest::ConfOnDisk conf;
        ZQ_NEED_FULL_DISK(conf.disk);
        ASSERT_TRUE(conf.loaded);
        ASSERT_EQ(confSetI32("wyr.enable_native_gamepad", 1), 0); // On
        ASSERT_EQ(confCommit(), 0);
        const QVariantMap edits { { "wyr.enable_native_gamepad", 2 } }; // Auto
        int err = 0;
        if (c.readOnly) {
            zqtest::ReadOnlyDir folder(conf.disk.path());
            ASSERT_TRUE(folder.done()) << folder.why();
            err = backend->confCommitEdits(edits);
        } else {
            ASSERT_TRUE(conf.disk.fill());
            err = backend->confCommitEdits(edits);
            conf.disk.free();
        }
        EXPECT_NE(err, 0);
        EXPECT_EQ(static_cast<UiConfFailure>(backend->confFailureKind(err)), c.kind) << err;
        EXPECT_EQ(confGetI32("wyr.enable_native_gamepad"), 1);
        EXPECT_FALSE(confIsModified());
        EXPECT_NE(conf.text().find("wyr.enable_native_gamepad=\"1\""), std::string::npos);

        ASSERT_EQ(backend->confCommitEdits(edits), 0);
        EXPECT_EQ(confGetI32("wyr.enable_native_gamepad"), 2);
        EXPECT_NE(conf.text().find("wyr.enable_native_gamepad=\"2\""), std::string::npos);
    }
}

} // namespace
