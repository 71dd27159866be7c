// Click actions: their JSON form both ways, copies, and what running each kind does.
#include <QJsonDocument>
#include <gtest/gtest.h>

#include <mutex>

#include "appc/Appc.h"
#include "cld/CldTestSupport.h"
#include "common/LogCapture.h"
#include "gcall/GcallTestSupport.h"
#include "plr/promotions/PlrAction.h"

using namespace cldtest;
using zqtest::LogCapture;

namespace
{

// The comma operator makes installEnvironment() run while this file's statics are initialised,
// before gtest starts a test; the flag is there to carry that call and nothing reads it.
[[maybe_unused]] const bool kEnvironment = (installEnvironment(), true);

// Text that does not parse, or whose top level is no object, gives an empty object, so a slip in a
// case's text shows up as a missing key and not as a parse error.
QJsonObject json(const char* text)
{
    return QJsonDocument::fromJson(text).object();
}

// Reads the first four bytes as a little-endian number: F1 03 00 00 gives 241 + 3 * 256 = 1009. A
// shorter message gives 0, which matches neither opcode the tests expect.
uint32_t opcode(const std::vector<uint8_t>& message)
{
    return message.size() < 4 ? 0 : message[0] | message[1] << 8 | message[2] << 16 | message[3] << 24;
}

// Builds from iterators, so zero bytes stay in the string and a search can include a name's
// terminator.
std::string bytes(const std::vector<uint8_t>& message)
{
    return std::string(message.begin(), message.end());
}

// Records the addresses handed to the browser instead of opening them.
class OpenedUrls
{
public:
    // The opener captures this object, so the destructor has to take it out again before the list
    // and the mutex go.
    OpenedUrls()
    {
        plrSetUrlOpener([this](const QUrl& url) {
            std::lock_guard lock(mutex_);
            urls_.push_back(url.toString().toStdString());
            return true;
        });
    }
    ~OpenedUrls() { plrSetUrlOpener(nullptr); }
    std::vector<std::string> urls()
    {
        std::lock_guard lock(mutex_);
        return urls_;
    }

private:
    std::mutex mutex_;
    std::vector<std::string> urls_;
};

} // namespace

// Each case goes from text to action to JSON and round once more, so a value lost in writing shows
// even when the first parse was right. QJsonObject keeps its keys sorted, hence the click_action_
// keys come before click_generic_action in the expected text whatever the input's order. A None
// action does not look at click_action_value: the number 5 is accepted there and not written back.
TEST(PlrAction, ParsesEveryKindAndWritesItBack)
{
    struct Case {
        const char* json;
        PlrActionType type;
        const char* written; // compact JSON of toJson into an empty object
    };
    // clang-format off
    const Case cases[] = {
        { R"({"click_generic_action": "InstallPlay", "click_action_packagename": "com.game"})", PlrActionType::InstallPlay,
          R"({"click_action_packagename":"com.game","click_generic_action":"InstallPlay"})" },
        { R"({"click_generic_action": "UserBrowser", "click_action_value": "https://example.com/p"})",
          PlrActionType::UserBrowser, R"({"click_action_value":"https://example.com/p","click_generic_action":"UserBrowser"})" },
        { R"({"click_generic_action": "None", "click_action_value": 5})", PlrActionType::None,
          R"({"click_generic_action":"None"})" },
        { R"({"click_generic_action": "InstallPlay", "click_action_packagename": ""})", PlrActionType::InstallPlay,
          R"({"click_action_packagename":"","click_generic_action":"InstallPlay"})" },
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        std::unique_ptr<PlrAction> action = plrActionParseFromJson(json(c.json));
        ASSERT_TRUE(action);
        EXPECT_EQ(action->type(), c.type);
        QJsonObject written;
        action->toJson(written);
        EXPECT_EQ(QJsonDocument(written).toJson(QJsonDocument::Compact).toStdString(), c.written);
        std::unique_ptr<PlrAction> again = plrActionParseFromJson(written);
        ASSERT_TRUE(again);
        QJsonObject rewritten;
        again->toJson(rewritten);
        EXPECT_EQ(rewritten, written);
    }
}

// A null value counts as a missing one. The type numbers are those of QJsonValue: 1 is Bool, 2 is
// Double. Kinds are matched with their case, so installplay is unknown, and that is a warning
// where the other rows are errors.
TEST(PlrAction, InvalidObjectsGiveNoActionAndOneMessage)
{
    struct Case {
        const char* json;
        int level;
        const char* message;
    };
    // clang-format off
    const Case cases[] = {
        { "{}", XLOG_LEVEL_E, "json value click_generic_action: Not defined" },
        { R"({"click_generic_action": null})", XLOG_LEVEL_E, "json value click_generic_action: Not defined" },
        { R"({"click_generic_action": true})", XLOG_LEVEL_E,
          "json value click_generic_action: Invalid type 1 expected String" },
        { R"({"click_generic_action": 3})", XLOG_LEVEL_E, "json value click_generic_action: Invalid type 2 expected String" },
        { R"({"click_generic_action": "installplay", "click_action_packagename": "a"})", XLOG_LEVEL_W,
          "plrActionParseFromJson Invalid PlrAction type installplay" },
        { R"({"click_generic_action": "UserBrowser"})", XLOG_LEVEL_E, "json value click_action_value: Not defined" },
        { R"({"click_generic_action": "InstallPlay", "click_action_packagename": 7})", XLOG_LEVEL_E,
          "json value click_action_packagename: Invalid type 2 expected String" },
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        LogCapture log;
        EXPECT_FALSE(plrActionParseFromJson(json(c.json)));
        EXPECT_TRUE(log.has(c.level, c.message)) << log.text();
        // With one record in all, the next check finds the parser's name in the same record as the
        // message.
        EXPECT_EQ(log.records().size(), 1u) << log.text();
        EXPECT_TRUE(log.has(c.level, "plrActionParseFromJson"));
    }
}

TEST(PlrAction, CloneOutlivesItsOriginal)
{
    auto original = plrActionParseFromJson(json(R"({"click_generic_action": "UserBrowser",
                                                   "click_action_value": "https://example.com/x"})"));
    ASSERT_TRUE(original);
    std::unique_ptr<PlrAction> copy = original->clone();
    // The original goes before the copy runs, so an address the copy merely borrowed from it would
    // no longer be there.
    original.reset();
    OpenedUrls opened;
    copy->execute();
    EXPECT_EQ(opened.urls(), (std::vector<std::string> { "https://example.com/x" }));
}

TEST(PlrAction, InstallPlayStartsACachedAppElseOpensTheStore)
{
    appcInit(kInstance);
    ASSERT_EQ(
        appcGetInstance()->syncInstalledApps(R"({"apps": [{"package": "com.cached", "activity": ".Start",
        "appLabel": "Cached", "versionCode": 2, "versionName": "2"}]})"),
        0);
    gcalltest::FakeGuest guest;
    // Posted before execute(), so that message(launch) is the one this action sends; the store
    // half below does the same with an area of its own.
    size_t launch = guest.post();
    PlrActionInstallPlay("com.cached").execute();
    EXPECT_EQ(opcode(guest.message(launch)), 1009u);
    // The length is given because a plain literal would end at the zero: 10 characters and the
    // terminator make 11, so a longer name that merely starts with com.cached would not match.
    EXPECT_NE(bytes(guest.message(launch)).find(std::string("com.cached\0", 11)), std::string::npos);
    EXPECT_NE(bytes(guest.message(launch)).find(std::string(".Start\0", 7)), std::string::npos);

    size_t store = guest.post();
    PlrActionInstallPlay("com.unknown").execute();
    EXPECT_EQ(opcode(guest.message(store)), 1015u);
    EXPECT_NE(bytes(guest.message(store)).find(std::string("com.android.vending\0", 20)), std::string::npos);
    EXPECT_NE(bytes(guest.message(store)).find(std::string("com.unknown\0", 12)), std::string::npos);
}

TEST(PlrAction, BrowserOpensOnlyWebAddresses)
{
    OpenedUrls opened;
    // clang-format off
    const std::pair<const char*, bool> cases[] = {
        { "https://example.com/offer?a=1", true }, { "http://example.com/", true }, { "file:///etc/passwd", false },
        { "javascript:alert(1)", false },          { "tallowmersgp:x", false },      { "", false },
        { "https:///nohost", false },
    };
    // clang-format on
    std::vector<std::string> expected;
    for (const auto& [url, opens] : cases) {
        PlrActionUserBrowser(url).execute();
        if (opens)
            expected.push_back(url);
    }
    EXPECT_EQ(opened.urls(), expected);
    PlrActionNone().execute();
    EXPECT_EQ(opened.urls(), expected);
}
