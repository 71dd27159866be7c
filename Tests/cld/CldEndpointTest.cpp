// Endpoints that do more than one POST: the two-step configuration download and the
// multipart screen translation.
#include <QCryptographicHash>
#include <QNetworkReply>
#include <gtest/gtest.h>

#include "cld/CldTestSupport.h"
#include "common/TestUtil.h"
#include "conf/Conf.h"

using namespace cldtest;

namespace
{

// The comma expression makes installEnvironment() run while this file's globals are initialised,
// before a test body starts; the bool only gives the call a place to stand.
[[maybe_unused]] const bool kEnvironment = (installEnvironment(), true);

// GoogleTest builds a new fixture object for each test, so the server's routes and request lists
// start afresh. Within one test they accumulate, which is why the loops below compare counts taken
// before and after a call.
class CldEndpoint : public ::testing::Test
{
protected:
    void SetUp() override { useCloud(server); }
    TestServer server;
};

// The multipart part named name: its body, or "<absent>".
std::string partBody(const QByteArray& body, const QByteArray& boundary, const QByteArray& name)
{
    // The closing quote is part of the marker, so a search for "prod" would not stop at
    // "prod_ver".
    QByteArray marker = "name=\"" + name + "\"";
    int at = body.indexOf(marker);
    if (at < 0)
        return "<absent>";
    // The first blank line after the name ends the part's headers; the 4 skips its two line
    // breaks, leaving start on the first byte of the body.
    int start = body.indexOf("\r\n\r\n", at) + 4;
    // The line break before the delimiter belongs to the delimiter, so it is left out of the body.
    // Searching from start passes over the delimiter that opened this part.
    int end = body.indexOf("\r\n--" + boundary, start);
    return body.mid(start, end - start).toStdString();
}

} // namespace

TEST_F(CldEndpoint, PackageConfigurationIsFetchedFromTheAddressTheInfoNames)
{
    // Only this file gets a route. The "gone.cfg" address is left without one, and its case
    // expects the download to end in ContentNotFoundError.
    server.route("/cfg/a.b.cfg", { 200, "OK", {}, "{\"cfg\": 1}" });
    std::string fileUrl = server.url("/cfg/a.b.cfg");
    std::string missingUrl = server.url("/cfg/gone.cfg");
    struct Case {
        const char* name;
        HttpResponse info;
        // The three outcomes differ: 0 when the file arrived, the QNetworkReply error when the
        // second step failed, and -1 when the first step gave no usable address. A 500 from the
        // info request therefore counts as -1, and so does a "success" that is the text "true"
        // instead of a boolean.
        int status;
        QByteArray body;
        // Whether either file address was requested. It tells a refused info answer, where no
        // second request may go out, from a download that was tried and failed, as in the 404
        // case.
        bool downloads;
    };
    // clang-format off
    const Case cases[] = {
        { "both steps succeed",
          { 200, "OK", {}, QByteArray::fromStdString(R"({"success": true, "cfg_file_url": {"normal": ")" + fileUrl + "\"}}") },
          0, "{\"cfg\": 1}", true },
        { "file answered 404",
          { 200, "OK", {}, QByteArray::fromStdString(R"({"success": true, "cfg_file_url": {"normal": ")" + missingUrl + "\"}}") },
          QNetworkReply::ContentNotFoundError, "", true },
        { "empty address", { 200, "OK", {}, R"({"success": true, "cfg_file_url": {"normal": ""}})" }, -1, "", false },
        { "success as text", { 200, "OK", {}, QByteArray::fromStdString(R"({"success": "true", "cfg_file_url": {"normal": ")" + fileUrl + "\"}}") }, -1, "", false },
        { "success false", { 200, "OK", {}, QByteArray::fromStdString(R"({"success": false, "cfg_file_url": {"normal": ")" + fileUrl + "\"}}") }, -1, "", false },
        { "info not JSON", { 200, "OK", {}, "<html>" }, -1, "", false },
        // A success naming the file, beside a field that would make the parser build too much.
        { "info with many arrays beside",
          { 200, "OK", {}, QByteArray::fromStdString(R"({"success": true, "cfg_file_url": {"normal": ")" + fileUrl + "\"}, \"x\": " + zqtest::nestedJsonArrays(1000) + "}") },
          -1, "", false },
        { "info nested too deep",
          { 200, "OK", {}, QByteArray::fromStdString(R"({"success": true, "cfg_file_url": {"normal": ")" + fileUrl + "\"}, \"x\": " + zqtest::deepJsonArrays(64) + "}") },
          -1, "", false },
        { "info fails", { 500, "Internal Server Error", {}, "" }, -1, "", false },
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        server.route("/get_cfg_info", c.info);
        // The requests of earlier cases are still listed, so the sum over both addresses is taken
        // before the call and only its growth is judged.
        size_t downloads
            = server.requestsTo("/cfg/a.b.cfg").size() + server.requestsTo("/cfg/gone.cfg").size();
        ReplyProbe probe;
        cldGetPackageCfgAsync(17, "a.b", probe.callback());
        ASSERT_TRUE(probe.wait());
        EXPECT_EQ(probe.status(), c.status);
        EXPECT_EQ(probe.body(), c.body);
        EXPECT_EQ(probe.threadName(), "CldThread");
        size_t after = server.requestsTo("/cfg/a.b.cfg").size() + server.requestsTo("/cfg/gone.cfg").size();
        EXPECT_EQ(after > downloads, c.downloads);
    }
}

// The file is held to a key-mapping file's cap while it arrives, not to the cap of any answer.
TEST_F(CldEndpoint, PackageConfigurationIsReadNoFurtherThanAKeyMappingFileMayBe)
{
    server.route("/get_cfg_info",
        { 200, "OK", {},
            QByteArray::fromStdString(
                R"({"success": true, "cfg_file_url": {"normal": ")" + server.url("/cfg/a.b.cfg") + "\"}}") });
    // One block of 1 MiB, sent 1024 times. With no length announced, the client cannot refuse the
    // file from its headers and has to stop by counting the bytes that arrive.
    HttpResponse endless { 200, "OK", {}, QByteArray(1 << 20, 'e') };
    endless.repeat = 1024; // 1 GiB, more than any answer may be
    endless.announceLength = false;
    struct Case {
        const char* what;
        HttpResponse file;
        int status;
        // A file that breaks the cap yields an empty body, not its first kCldMaxCfgBytes bytes, so
        // a caller never gets a cut-off configuration in these cases.
        qint64 bodyBytes;
    };
    // clang-format off
    const Case cases[] = {
        { "at the cap", { 200, "OK", {}, QByteArray(int(kCldMaxCfgBytes), 'c') }, 0, kCldMaxCfgBytes },
        { "one byte past it", { 200, "OK", {}, QByteArray(int(kCldMaxCfgBytes) + 1, 'c') },
            QNetworkReply::UnknownContentError, 0 },
        { "endless, length not announced", endless, QNetworkReply::UnknownContentError, 0 },
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        server.route("/cfg/a.b.cfg", c.file);
        ReplyProbe probe;
        cldGetPackageCfgAsync(17, "a.b", probe.callback());
        ASSERT_TRUE(probe.wait(std::chrono::seconds(60)));
        EXPECT_EQ(probe.status(), c.status);
        EXPECT_EQ(probe.body().size(), c.bodyBytes);
    }
    // The first step's answer is held to the same cap: one past it names no file.
    const size_t downloads = server.requestsTo("/cfg/a.b.cfg").size();
    QByteArray info = QByteArray::fromStdString(
        R"({"success": true, "cfg_file_url": {"normal": ")" + server.url("/cfg/a.b.cfg") + "\"}}");
    // Spaces after the closing brace are still valid JSON, so the padded answer differs from a
    // good one in size alone. The count brings the total to exactly one byte more than the cap.
    info += QByteArray(int(kCldMaxCfgBytes) + 1 - info.size(), ' ');
    server.route("/get_cfg_info", { 200, "OK", {}, info });
    ReplyProbe probe;
    cldGetPackageCfgAsync(17, "a.b", probe.callback());
    ASSERT_TRUE(probe.wait(std::chrono::seconds(60)));
    // Too long an info answer ends in -1, like an unusable address, while too long a file ends in
    // UnknownContentError.
    EXPECT_EQ(probe.status(), -1);
    EXPECT_EQ(server.requestsTo("/cfg/a.b.cfg").size(), downloads);
}

TEST_F(CldEndpoint, TranslationSendsTheImageWithItsToken)
{
    server.route("/translate/postimage", { 200, "OK", {}, "translated-jpeg" });
    QByteArray jpeg("\xff\xd8\xff\xe0 image", 10);
    // clang-format off
    const std::pair<const char*, const char*> locales[] = { { "en-US", "en" }, { "e", "e" }, { "", "" } };
    // At most the first two characters of the locale are sent: "en-US" gives "en" and "e" stays
    // "e". An empty locale still sends its part with an empty body, since a missing part would
    // read as "<absent>".
    for (const auto& [locale, sent] : locales) {
        SCOPED_TRACE(locale);
        confSetString("wyr.locale", locale);
        size_t before = server.requestsTo("/translate/postimage").size();
        ReplyProbe probe;
        cldTranslateImageAsync(jpeg, probe.callback());
        ASSERT_TRUE(probe.wait());
        EXPECT_EQ(probe.status(), 0);
        EXPECT_EQ(probe.body(), "translated-jpeg");
        // The list held before entries ahead of this call, so that index is the request just made:
        // in the third round before is 2 and the request is the third.
        HttpRequest request = server.requestsTo("/translate/postimage").at(before);
        QByteArray type = request.header("Content-Type");
        // Takes all that follows the first equals sign, so the boundary has to be the header's
        // last parameter and stand there without quotes.
        QByteArray boundary = type.mid(type.indexOf('=') + 1);
        EXPECT_EQ(partBody(request.body, boundary, "locale"), sent);
        EXPECT_EQ(partBody(request.body, boundary, "oem"), "qim");
        EXPECT_EQ(partBody(request.body, boundary, "guid"), "g-1");
        EXPECT_EQ(partBody(request.body, boundary, "prod_ver"), "5.3.100.1064");
        // The token is the MD5, in hex, of the image's Base64 text, the guid and the salt, joined
        // in that order with nothing between. The image part itself carries the raw bytes, as
        // checked below.
        QByteArray salted = jpeg.toBase64() + "g-1" + QByteArray::fromStdString(confGetString("wyr.translate_token_salt"));
        std::string token = QCryptographicHash::hash(salted, QCryptographicHash::Md5).toHex().toStdString();
        EXPECT_EQ(partBody(request.body, boundary, "token"), token);
        EXPECT_EQ(token.size(), 32u);
        EXPECT_EQ(partBody(request.body, boundary, "inputImage"), jpeg.toStdString());
        // The image comes first, then the texts in their order.
        EXPECT_LT(request.body.indexOf("name=\"inputImage\"; filename=\"image.jpg\"\r\nContent-Type: image/jpg"),
                  request.body.indexOf("name=\"locale\""));
        EXPECT_LT(request.body.indexOf("name=\"locale\""), request.body.indexOf("name=\"oem\""));
        EXPECT_LT(request.body.indexOf("name=\"prod_ver\""), request.body.indexOf("name=\"token\""));
    }
    // clang-format on
    confSetString("wyr.locale", "en-US");
}

TEST_F(CldEndpoint, TranslationTokenChangesWithImageGuidAndSalt)
{
    server.route("/translate/postimage", { 200, "OK", {}, "" });
    // Sends one image and returns the token of that request. The wait is checked with EXPECT
    // because ASSERT returns without a value, which a lambda returning a string does not allow.
    auto tokenFor = [&](const QByteArray& jpeg) {
        size_t before = server.requestsTo("/translate/postimage").size();
        ReplyProbe probe;
        cldTranslateImageAsync(jpeg, probe.callback());
        EXPECT_TRUE(probe.wait());
        HttpRequest request = server.requestsTo("/translate/postimage").at(before);
        QByteArray type = request.header("Content-Type");
        return partBody(request.body, type.mid(type.indexOf('=') + 1), "token");
    };
    std::string first = tokenFor("one");
    EXPECT_NE(tokenFor("two"), first);
    confSetString("wyr.guid", "g-2");
    EXPECT_NE(tokenFor("one"), first);
    // The guid goes back to its first value before the salt changes, so each comparison with first
    // differs in one input only.
    confSetString("wyr.guid", "g-1");
    confSetString("wyr.translate_token_salt", "another-salt");
    EXPECT_NE(tokenFor("one"), first);
    confDiscard();
    useCloud(server);
    // With image, guid and salt as at the start, the token has to be the same again, which shows
    // that it holds nothing random or time-based.
    EXPECT_EQ(tokenFor("one"), first);
}
