// The download of the rules from a local cloud, the cache it writes and the cache fallback
// for every failure.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

#include "GrmTestSupport.h"
#include "common/LogCapture.h"
#include "common/TestUtil.h"
#include "common/disk/FullDisk.h"
#include "conf/Conf.h"
#include "grm/GrmState.h"

using namespace grmtest;
using cldtest::HttpResponse;
using cldtest::TestServer;
using zqtest::LogCapture;

namespace
{

// The order in which source files initialize their globals is not fixed, so this file makes its
// own call and does not count on another one having done it.
[[maybe_unused]] const bool kEnvironment = (cldtest::installEnvironment(), true);

// Serves both as the downloaded texts and as the old cache content, and is later compared byte for
// byte with the file.
const std::string kTexts = R"({"en-US": {"hdr": "Blocked"}})";
// What the cache's reader takes: as much as one download may hold.
constexpr qint64 kMaxCacheBytes = 32 * 1024 * 1024;
std::string rules(const std::string& ruleId)
{
    // An empty rule matches always, so the set is found whatever the settings are. The rule id
    // then tells where the model came from: "fresh" from the download, "cached" from the files.
    return "[" + package("com.game", { ruleSet(ruleId, { "[]" }) }) + "]";
}

// The rules of rules("fresh") with one more package field, holding extra, that the rules ignore.
std::string rulesWith(const std::string& extra)
{
    // extra is inserted as a raw JSON value, so a text has to bring its own quotes. The set stays
    // valid, which leaves the extra field as the sole reason for a refusal.
    return "[" + zqtest::withFirstField(package("com.game", { ruleSet("fresh", { "[]" }) }), extra) + "]";
}

std::string cacheFile(const char* name)
{
    return grmDir() + "/" + name;
}

// Sets the body alone; the failure cases change the status or the hang flag themselves.
HttpResponse ok(const std::string& body)
{
    HttpResponse response;
    response.body = QByteArray::fromStdString(body);
    return response;
}

// Runs the download cycle against a local server and reads the outcome from the installed model,
// the two cache files and the log. A test first sets up its routes and, if it wants one, an old
// cache, and then calls run(). Tests of the cache alone skip the server and call grmLoadFromFile()
// or grmSaveDataToFile() directly.
class GrmStore : public ::testing::Test
{
protected:
    void SetUp() override
    {
        reset();
        // Without this the files of an earlier test could serve as a fallback and hide a failure.
        QFile::remove(QString::fromStdString(cacheFile("translations.json")));
        QFile::remove(QString::fromStdString(cacheFile("requirements.json")));
        cldtest::useCloud(server);
    }
    // Puts the default limits back for the next test. TearDown() runs after a failed ASSERT too,
    // which a last line in the test body would not.
    void TearDown() override { cldSetLimits(CldLimits {}); }

    void serveFilesInfo()
    {
        // Only the files info is routed here; the test adds /t.json and /c.json itself. The
        // fractional code 200.4 must pass for 200.
        server.route("/grm/files",
            ok(R"({"code": 200.4, "data": {"files": {"translations_file": ")" + server.url("/t.json")
                + R"(", "config_file": ")" + server.url("/c.json") + "\"}}}"));
    }
    void writeCache(const std::string& ruleId)
    {
        QDir().mkpath(QString::fromStdString(grmDir()));
        // The files are written directly, not through grmSaveDataToFile(), so a test can store a
        // document that the writer would not produce. The text has no indentation, which makes any
        // rewrite visible.
        zqtest::writeFile(cacheFile("translations.json"), kTexts);
        zqtest::writeFile(cacheFile("requirements.json"), rules(ruleId));
    }
    // Runs one download cycle and waits until it ended with a model or with the given log text.
    std::string run(const std::string& endText = "")
    {
        // The cycle goes on in the background after this call, so the outcome has to be waited
        // for.
        grmInit(cldtest::kInstance);
        // Without an endText only a model ends the wait, which suits the cases with a fallback. A
        // cycle that ends with no model needs the text of its last log line.
        bool ended = cldtest::waitUntil(
            [&] { return grmInstalledModel() || (!endText.empty() && log.contains(endText)); });
        EXPECT_TRUE(ended) << log.text();
        const GrmMessageWindow* window = grmFindRuleSetForPackage("com.game", "0");
        return window ? window->ruleId : "-";
    }

    TestServer server;
    LogCapture log;
};

TEST_F(GrmStore, ADownloadThatParsesIsInstalledAndCached)
{
    // The old cache holds another rule id, so "fresh" proves that the download won over it.
    writeCache("cached");
    serveFilesInfo();
    server.route("/t.json", ok(kTexts));
    server.route("/c.json", ok(rules("fresh")));
    EXPECT_EQ(run(), "fresh");
    // The model can be installed before the cache is written, so the file is polled until the new
    // id appears.
    ASSERT_TRUE(cldtest::waitUntil(
        [&] { return zqtest::readFile(cacheFile("requirements.json")).find("fresh") != std::string::npos; }));
    std::string cached = zqtest::readFile(cacheFile("requirements.json"));
    // The test server sent the rules on one line, so the indentation comes from the cache writer.
    EXPECT_NE(cached.find("\n    "), std::string::npos); // written indented
    EXPECT_EQ(server.requestsTo("/grm/files").size(), 1u);
    std::string text;
    grmGetTranslatedString("hdr", text);
    EXPECT_EQ(text, "Blocked");
}

struct FailureCase {
    const char* name;
    // Sets up the routes of the case on a server that has none yet.
    std::function<void(TestServer&)> serve;
    // Part of the expected log line; an empty text skips that check.
    const char* logText;
};

TEST_F(GrmStore, EveryFailureFallsBackToTheCacheAndLeavesItUnchanged)
{
    // Answers the files info correctly and leaves the two documents to the case, so the failure
    // lies in the document that is under test.
    auto files = [](TestServer& s, HttpResponse texts, HttpResponse config) {
        s.route("/grm/files",
            ok(R"({"code": 200, "data": {"files": {"translations_file": ")" + s.url("/t.json")
                + R"(", "config_file": ")" + s.url("/c.json") + "\"}}}"));
        s.route("/t.json", texts);
        s.route("/c.json", config);
    };
    HttpResponse hang;
    // The answer never completes, so only the transfer timeout set in the loop ends this download.
    hang.hang = true;
    HttpResponse missing;
    missing.status = 404;
    // clang-format off
    const FailureCase cases[] = {
        { "files info refused", [](TestServer& s) { HttpResponse r; r.status = 500; s.route("/grm/files", r); }, "" },
        { "code as text", [](TestServer& s) { s.route("/grm/files", ok(R"({"code": "200"})")); },
          "json value code: Invalid type 3 expected Double" },
        { "wrong code", [](TestServer& s) { s.route("/grm/files", ok(R"({"code": 404})")); }, "Error in fetching Grm files info" },
        { "no config file", [](TestServer& s) { s.route("/grm/files", ok(R"({"code": 200, "data": {"files": {"translations_file": "x"}}})")); },
          "json value config_file: Not defined" },
        { "null document", [](TestServer& s) { s.route("/grm/files", ok("null")); }, "json value code: Not defined" },
        { "texts fail", [&](TestServer& s) { files(s, missing, ok(rules("fresh"))); }, "Error in fetching grm translations File" },
        { "config fails", [&](TestServer& s) { files(s, ok(kTexts), missing); }, "Error in fetching grm config File" },
        { "texts not JSON", [&](TestServer& s) { files(s, ok("<html>"), ok(rules("fresh"))); }, "Error in fetching grm translations File" },
        { "texts empty", [&](TestServer& s) { files(s, ok(""), ok(rules("fresh"))); }, "Error in fetching grm translations File" },
        { "rules not JSON", [&](TestServer& s) { files(s, ok(kTexts), ok("garbage")); }, "Could not parse grm requirements" },
        { "texts with a null", [&](TestServer& s) { files(s, ok(R"({"en-US": {"a": null}})"), ok(rules("fresh"))); },
          "Could not parse grm translations" },
        { "download hangs", [&](TestServer& s) { files(s, ok(kTexts), hang); }, "Error in fetching grm config File" },
        // Documents that would read but for a field that costs the parser far more than rules need.
        { "files info with many arrays beside", [&](TestServer& s) { files(s, ok(kTexts), ok(rules("fresh")));
              // files() has already routed /grm/files, and this later route takes its place. The
              // answer still has valid fields, but 1000 arrays stand before them.
              s.route("/grm/files", ok(zqtest::withFirstField(R"({"code": 200, "data": {"files": {"translations_file": ")"
                  + s.url("/t.json") + R"(", "config_file": ")" + s.url("/c.json") + "\"}}}", zqtest::nestedJsonArrays(1000)))); },
          "grm files info answer refused unparsed" },
        { "texts with many arrays beside", [&](TestServer& s) { files(s, ok(R"({"x": )" + zqtest::nestedJsonArrays(5000) + "}"), ok(rules("fresh"))); },
          "grm translations file refused unparsed" },
        { "rules nested deep", [&](TestServer& s) { files(s, ok(kTexts), ok(rulesWith(zqtest::deepJsonArrays(64)))); },
          "grm requirements file refused unparsed" },
    };
    // clang-format on
    for (const FailureCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The model of the previous case would end the wait in run() at once and pass for the
        // fallback, so it has to go first.
        reset();
        log.clear();
        // A new server per case keeps the routes of earlier cases out of this one.
        TestServer fresh;
        cldtest::useCloud(fresh);
        // One second is enough for the local server and keeps the hanging case short.
        cldSetLimits(CldLimits { .transferTimeoutMs = 1000 });
        c.serve(fresh);
        writeCache("cached");
        std::string before = zqtest::readFile(cacheFile("requirements.json"));
        // Some cases serve good rules next to bad texts. "cached" shows that the two documents are
        // taken together or not at all.
        EXPECT_EQ(run(), "cached");
        if (*c.logText)
            EXPECT_TRUE(log.contains(c.logText)) << log.text();
        // The fallback reads the cache and must not write it back: an indented copy would differ
        // from these bytes.
        EXPECT_EQ(zqtest::readFile(cacheFile("requirements.json")), before);
    }
}

// New rules that cannot be stored on a full disk are used, and the cache keeps the old ones.
TEST_F(GrmStore, AFullDiskKeepsTheCache)
{
    zqtest::FullDisk disk(256 * 1024, grmDir());
    ZQ_NEED_FULL_DISK(disk);
    // The old cache must be written before fill(), while there is still room for it.
    writeCache("cached");
    const std::string texts = zqtest::readFile(cacheFile("translations.json"));
    const std::string requirements = zqtest::readFile(cacheFile("requirements.json"));
    ASSERT_TRUE(disk.fill());
    serveFilesInfo();
    server.route("/t.json", ok(kTexts));
    server.route("/c.json", ok(rules("fresh")));
    // The model comes from the downloaded documents in memory, so a failed write does not keep the
    // new rules from being used.
    EXPECT_EQ(run(), "fresh");
    // The write may still be pending when run() returns. Waiting for its log line makes sure the
    // files are compared after the attempt.
    ASSERT_TRUE(log.waitFor("Write to grm translations file")) << log.text();
    EXPECT_EQ(zqtest::readFile(cacheFile("translations.json")), texts);
    EXPECT_EQ(zqtest::readFile(cacheFile("requirements.json")), requirements);
}

TEST_F(GrmStore, NoCacheAndNoNetworkRunsWithoutRules)
{
    HttpResponse refused;
    refused.status = 503;
    server.route("/grm/files", refused);
    // With neither download nor cache no model ever appears, so the wait has to end on this line.
    // The texts are read first, which is why they are the file named.
    EXPECT_EQ(run("Could not open translations.json"), "-");
    EXPECT_TRUE(log.has(XLOG_LEVEL_W, "Could not open translations.json"));

    reset();
    QDir().mkpath(QString::fromStdString(grmDir()));
    // With the texts in place the load gets as far as the requirements and fails there.
    zqtest::writeFile(cacheFile("translations.json"), kTexts);
    EXPECT_EQ(grmLoadFromFile(), -1);
    EXPECT_TRUE(log.has(XLOG_LEVEL_W, "Could not open requirements.json"));
    // An empty file is a different case from an absent one: it opens but holds no data, and it is
    // logged as an error, not as a warning.
    zqtest::writeFile(cacheFile("requirements.json"), "");
    EXPECT_EQ(grmLoadFromFile(), -1);
    EXPECT_TRUE(log.has(XLOG_LEVEL_E, "Could not read data from requirements.json"));
    // The texts alone could be read, yet no half model is installed.
    EXPECT_EQ(grmInstalledModel(), nullptr);
}

// A cache that would read but for its size or a field costing the parser far more than rules
// need is treated as a corrupt one, and the one line that says so says why.
TEST_F(GrmStore, AnOversizedCacheIsNotReadAndTheLogSaysWhy)
{
    QDir().mkpath(QString::fromStdString(grmDir()));
    const struct {
        const char* name;
        std::string text;
        // The start of the reason. The fixed numbers are the reader's limits, and each text goes
        // past just one of them: 5000 arrays against 1024, 600000 against 524288, 64 levels
        // against 32.
        const char* why;
    } cases[] = {
        { "translations.json",
            R"({"en-US": {"hdr": "Blocked"}, "x": )" + zqtest::nestedJsonArrays(5000) + "}",
            "it holds more than 1024 arrays and objects" },
        { "requirements.json", rulesWith(zqtest::nestedJsonArrays(600'000)),
            "it holds more than 524288 arrays" },
        { "requirements.json", rulesWith(zqtest::deepJsonArrays(64)), "it nests deeper than 32 levels" },
        { "requirements.json", rulesWith("\"" + std::string(kMaxCacheBytes, 'x') + "\""),
            "it is over 33554432 bytes" },
        { "requirements.json", "[{\"pkgName\": ", "it is not JSON: " },
    };
    for (const auto& c : cases) {
        // The texts run to over 32 MB, so the trace shows only their first 40 characters.
        SCOPED_TRACE(c.text.substr(0, 40));
        // Both files are good before one is replaced, so the refusal can only be due to the file
        // named in the case.
        writeCache("cached");
        zqtest::writeFile(cacheFile(c.name), c.text);
        log.clear();
        EXPECT_EQ(grmLoadFromFile(), -1);
        EXPECT_TRUE(log.has(XLOG_LEVEL_E, std::string("Could not read data from ") + c.name + ": " + c.why))
            << log.text();
        EXPECT_EQ(grmInstalledModel(), nullptr);
    }
}

// What the cache writes, its reader reads: at the reader's byte cap the rules are written and
// read back; one byte past it nothing is written, and the old pair stays as it was.
TEST_F(GrmStore, TheLargestCacheIsReadBackAndOnePastIsNotWritten)
{
    // Each x adds exactly one byte to the compact form, as it needs no escaping. That allows a
    // document of any chosen size.
    auto withPadding
        = [](size_t padding) { return json(rulesWith("\"" + std::string(padding, 'x') + "\"")); };
    const QJsonDocument texts = json(kTexts);
    // Written compact: the indented form of the same document is larger than the cap.
    const size_t overhead = size_t(withPadding(0).toJson(QJsonDocument::Compact).size());
    // The empty padding measures all that surrounds the x's. Filling up the rest gives a compact
    // document of exactly 33554432 bytes.
    const QJsonDocument largest = withPadding(size_t(kMaxCacheBytes) - overhead);

    writeCache("cached");
    grmSaveDataToFile(texts, largest);
    EXPECT_EQ(QFileInfo(QString::fromStdString(cacheFile("requirements.json"))).size(), kMaxCacheBytes);
    // Leaves no model in memory, so the one found below must come from the file.
    reset();
    EXPECT_EQ(grmLoadFromFile(), 0) << log.text();
    const GrmMessageWindow* window = grmFindRuleSetForPackage("com.game", "0");
    EXPECT_EQ(window ? window->ruleId : "-", "fresh");

    // Puts a small old pair in place of the large one, so that a partial save would be seen in
    // either file.
    writeCache("cached");
    const std::string before = zqtest::readFile(cacheFile("requirements.json"));
    log.clear();
    grmSaveDataToFile(
        json(R"({"en-US": {"hdr": "New"}})"), withPadding(size_t(kMaxCacheBytes) - overhead + 1));
    EXPECT_TRUE(log.has(XLOG_LEVEL_E, "requirements.json refused: it is 33554433 bytes, over 33554432"))
        << log.text();
    EXPECT_EQ(zqtest::readFile(cacheFile("requirements.json")), before);
    // The new texts would fit by themselves, but they are held back with the refused rules, since
    // the two files belong together.
    EXPECT_EQ(zqtest::readFile(cacheFile("translations.json")), kTexts);
}

// Rules whose indentation alone would take the cache past what its reader takes (a deep field
// of many small values: 280000 lines of 123 bytes indented, 560 kB compact) are written compact,
// and the next start reads them.
TEST_F(GrmStore, RulesTooLargeIndentedAreCachedCompact)
{
    // The field sits inside the package object and the outer array, so 28 brackets make 30 levels,
    // still within the reader's 32. Indented by 4 blanks a level, each value takes 120 + 2 + 1 =
    // 123 bytes, in all about 34.4 million against the cap of 33554432.
    std::string deep = std::string(28, '[');
    for (int i = 0; i < 280'000; ++i)
        deep += i ? ",0" : "0";
    deep += std::string(28, ']');
    grmSaveDataToFile(json(kTexts), json(rulesWith(deep)));
    const std::string cached = zqtest::readFile(cacheFile("requirements.json"));
    EXPECT_NE(cached.find("fresh"), std::string::npos);
    EXPECT_EQ(cached.find('\n'), std::string::npos); // compact
    reset();
    EXPECT_EQ(grmLoadFromFile(), 0) << log.text();
    const GrmMessageWindow* window = grmFindRuleSetForPackage("com.game", "0");
    EXPECT_EQ(window ? window->ruleId : "-", "fresh");
}

// Rules for a thousand packages and texts in thirty languages are read whole from the cache.
TEST_F(GrmStore, ALargeCacheIsRead)
{
    std::string texts = "{";
    for (int locale = 0; locale < 30; ++locale) {
        // Locale 0 opens with "en-US" and no comma, the others follow as ", \"l1" to ", \"l29".
        // The std::string around the first literal gives both branches of the conditional the same
        // type.
        texts += (locale ? ", \"l" + std::to_string(locale) : std::string("\"en-US"))
            + "\": {\"hdr\": \"Blocked\"";
        for (int i = 0; i < 400; ++i)
            texts += ", \"t" + std::to_string(i) + "\": \"text\"";
        texts += "}";
    }
    const std::string rule = "[" + expression("Ram", "Equal", "4096") + "]";
    std::string requirements = "[";
    // The number in the name keeps the packages apart. With equal names the later ones would
    // replace the earlier, and the count of 1000 would not be reached.
    for (int i = 0; i < 1000; ++i)
        requirements += (i ? ", " : "") + package("com.game" + std::to_string(i), { ruleSet("r", { rule }) });
    QDir().mkpath(QString::fromStdString(grmDir()));
    // The closing brace and bracket are added only here, after the loops have written the last
    // entries.
    zqtest::writeFile(cacheFile("translations.json"), texts + "}");
    zqtest::writeFile(cacheFile("requirements.json"), requirements + "]");
    // ASSERT on both lines, since the next check dereferences the installed model.
    ASSERT_EQ(grmLoadFromFile(), 0) << log.text();
    ASSERT_NE(grmInstalledModel(), nullptr);
    EXPECT_EQ(grmInstalledModel()->requirements.size(), 1000u);
    std::string text;
    grmGetTranslatedString("hdr", text);
    EXPECT_EQ(text, "Blocked");
}

} // namespace
