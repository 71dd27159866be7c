// The cloud client against a local server: what a request carries, the outcome each kind of
// answer gives its callback, the bounds, and the thread the callbacks run on.
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QProcess>
#include <QTcpServer>
#include <QUrlQuery>
#include <gtest/gtest.h>

#include <atomic>
#include <future>
#include <set>

#include "cld/CldInternal.h"
#include "cld/CldTestSupport.h"
#include "common/LogCapture.h"
#include "common/WorkerGate.h"
#include "common/disk/FullDisk.h"
#include "conf/Conf.h"
#include "xpl/Xerr.h"

using namespace cldtest;
using namespace std::chrono_literals;

namespace
{

// Drives the cloud client's asynchronous senders against an in-process TestServer and checks both
// ends: the requests the server recorded, and the status and body a callback handed to a
// ReplyProbe. A test sets its routes first, then sends, then waits on the probe before it reads
// anything from it, because callbacks run on CldThread. The limits, the instance name and the
// configuration are shared by the whole process, so a test that changes them puts them back. This
// constant exists for its initializer: the comma expression runs installEnvironment() during
// static initialization, ahead of the tests.
[[maybe_unused]] const bool kEnvironment = (installEnvironment(), true);

// Sends a form POST of the common query (plus extra items) to path on the server.
void postCommon(const std::string& path, const std::vector<std::pair<std::string, std::string>>& extra,
    CldReplyCallback callback)
{
    // The query travels as a raw pointer and is handed on together with the request; neither is
    // used or freed here after the call.
    QUrlQuery* query = cldMakeCommonQuery();
    for (const auto& [key, value] : extra)
        query->addQueryItem(QString::fromStdString(key), QString::fromStdString(value));
    cldPostAsync(cldMakeRequest(path), query, std::move(callback));
}

// Restores the default bounds when a test shortened them.
struct LimitsScope {
    explicit LimitsScope(const CldLimits& limits) { cldSetLimits(limits); }
    // Puts back default-constructed limits, not the ones found at construction, so scopes must not
    // be nested: the inner one would end the outer one's limits too. As a destructor it also runs
    // when a failed ASSERT leaves the test early.
    ~LimitsScope() { cldSetLimits(CldLimits()); }
};

// Points the client at a server of the test's own. GoogleTest builds a new fixture object for each
// test, so neither routes nor recorded requests carry over to the next one.
class CldClient : public ::testing::Test
{
protected:
    void SetUp() override { useCloud(server); }
    TestServer server;
};

} // namespace

TEST_F(CldClient, CloudPostCarriesTheIdentityHeadersAndTheCommonQuery)
{
    server.route("/probe", { 200, "OK", {}, "fine" });
    ReplyProbe probe;
    postCommon("/probe", {}, probe.callback());
    // An ASSERT, since status, body and thread name mean nothing until the callback has run.
    ASSERT_TRUE(probe.wait());
    EXPECT_EQ(probe.status(), 0);
    EXPECT_EQ(probe.body(), "fine");
    EXPECT_EQ(probe.threadName(), "CldThread");

    std::vector<HttpRequest> requests = server.requestsTo("/probe");
    // Guards the requests[0] below and shows that the post went out exactly once.
    ASSERT_EQ(requests.size(), 1u);
    const HttpRequest& request = requests[0];
    EXPECT_EQ(request.method, "POST");
    EXPECT_EQ(request.query, "");
    // The whole body is compared with the stored form, so a change in the order or the encoding of
    // the parameters fails here, not only a changed value.
    EXPECT_EQ(request.body.toStdString(), zqtest::readFile(zqtest::fixturePath("cld/common-query.form")));
    const std::pair<const char*, const char*> headers[] = {
        { "User-Agent", "Tallowmers/5.3.100.1064/g-1 gzip" },
        { "Content-Type", "application/x-www-form-urlencoded" },
        { "x_email", "user@example.com" },
        { "x_google_aid", "gaid-5" },
        { "x_machine_id", "m-7" },
        { "x_oem", "qim" },
        { "x_version_machine_id", "vm-8" },
        { "vmname", "Pie64_2" },
        { "x_android_image", "Pie64" },
        { "x_android_id", "aid-3" },
    };
    for (const auto& [name, value] : headers)
        EXPECT_EQ(request.header(name).toStdString(), value) << name;
    // The identity headers keep their order among the headers sent.
    std::vector<std::string> names = request.headerNames();
    // Keeps just the identity headers in the order they arrived; others, such as User-Agent, may
    // stand anywhere between them. rfind with position 0 can match only at the start of the name,
    // which makes it a prefix test.
    std::vector<std::string> identity;
    for (const std::string& name : names)
        if (name.rfind("x_", 0) == 0 || name == "vmname")
            identity.push_back(name);
    EXPECT_EQ(identity,
        (std::vector<std::string> { "x_email", "x_google_aid", "x_machine_id", "x_oem",
            "x_version_machine_id", "vmname", "x_android_image", "x_android_id" }));
}

TEST_F(CldClient, BaseRequestHasNoInstanceHeaders)
{
    // No route is set for /base: the test looks only at the request, so it waits for the server to
    // receive one and not for the answer.
    ReplyProbe probe;
    cldPostAsync(cldMakeBaseRequest("/base"), cldMakeCommonQuery(), probe.callback());
    ASSERT_TRUE(server.waitForRequests("/base", 1));
    HttpRequest request = server.requestsTo("/base")[0];
    EXPECT_TRUE(request.hasHeader("x_email"));
    EXPECT_FALSE(request.hasHeader("vmname"));
    EXPECT_FALSE(request.hasHeader("x_android_image"));
    EXPECT_FALSE(request.hasHeader("x_android_id"));
}

TEST_F(CldClient, FormValuesArePercentEncodedExceptPlusAndSlash)
{
    ReplyProbe probe;
    QUrlQuery* query = new QUrlQuery();
    // The value packs the characters that have a meaning in a form body, then one non-ASCII letter
    // as its two UTF-8 bytes. In the expected body & becomes %26, = becomes %3D, the space %20, #
    // becomes %23, % becomes %25 and the letter %C3%A4, while + and / pass through unchanged.
    query->addQueryItem("k", QString::fromUtf8("a&b=c d+e#f/g%h\xc3\xa4"));
    cldPostAsync(cldMakeRequest("/enc"), query, probe.callback());
    ASSERT_TRUE(server.waitForRequests("/enc", 1));
    EXPECT_EQ(server.requestsTo("/enc")[0].body, "k=a%26b%3Dc%20d+e%23f/g%25h%C3%A4");
}

TEST_F(CldClient, MultipartPostSendsFilePartsThenTextParts)
{
    server.route("/mp", { 200, "OK", {}, "ok" });
    ReplyProbe probe;
    cldPostMultipartAsync(cldMakeRequest("/mp"),
        { { QByteArray("\xff\xd8jpeg", 6), "image.jpg", "image/jpg", "inputImage" } },
        { { "locale", "en" }, { "token", QString::fromUtf8("t\xc3\xa4") } }, probe.callback());
    ASSERT_TRUE(probe.wait());
    EXPECT_EQ(probe.status(), 0);
    HttpRequest request = server.requestsTo("/mp")[0];
    QByteArray type = request.header("Content-Type");
    ASSERT_TRUE(type.startsWith("multipart/form-data; boundary=")) << type.toStdString();
    // The boundary is read from the request's own header, so the test depends on no particular
    // value. Cutting at the first = leaves any later = inside the boundary.
    QByteArray boundary = type.mid(type.indexOf('=') + 1);
    QByteArray expected
        = QByteArray::fromStdString(zqtest::readFile(zqtest::fixturePath("cld/multipart.body")));
    // The fixture is kept with plain line feeds and turned into the CRLF form of a multipart body.
    // This replacement comes first, so that it cannot touch the boundary and the image bytes
    // filled in after it.
    expected.replace("\n", "\r\n")
        .replace("@BOUNDARY@", boundary)
        .replace("@JPEG@", QByteArray("\xff\xd8jpeg", 6));
    EXPECT_EQ(request.body, expected);
    EXPECT_EQ(request.header("vmname"), "Pie64_2");
}

TEST_F(CldClient, GetOfAnAbsoluteUrlHasNoIdentityHeaders)
{
    server.route("/file", { 200, "OK", {}, "bytes" });
    ReplyProbe probe;
    // The query is part of the URL here; the server records it apart from the path, so the request
    // is still found under /file.
    cldGetUrlAsync(server.url("/file?x=1"), probe.callback());
    ASSERT_TRUE(probe.wait());
    EXPECT_EQ(probe.status(), 0);
    EXPECT_EQ(probe.body(), "bytes");
    HttpRequest request = server.requestsTo("/file")[0];
    EXPECT_EQ(request.method, "GET");
    EXPECT_EQ(request.query, "x=1");
    EXPECT_EQ(request.header("Content-Type"), "application/x-www-form-urlencoded");
    EXPECT_FALSE(request.hasHeader("x_email"));
    EXPECT_FALSE(request.hasHeader("vmname"));
}

TEST_F(CldClient, FailuresReachTheCallbackWithTheirStatusAndNoBody)
{
    // Both error pages have a body on purpose: the empty body checked below then shows that the
    // client withheld it, not that there was none.
    server.route("/missing", { 404, "Not Found", {}, "the error page" });
    server.route("/broken", { 500, "Internal Server Error", {}, "the error page" });
    // Two hops that end in the 500 of /broken. The case expects that last status, which can only
    // be reported if both redirects were followed.
    server.redirect("/hop1", server.url("/hop2"));
    server.redirect("/hop2", server.url("/broken"));
    server.redirect("/loop", server.url("/loop"));
    server.redirect("/to-https", "https://127.0.0.1:1/x");
    server.redirect("/to-remote", "http://example.invalid/x");
    QTcpServer closed; // a port that refuses: listen, note the port, close
    ASSERT_TRUE(closed.listen(QHostAddress::LocalHost, 0));
    // Listening on port 0 let the system choose a free port. Its number must be read before
    // close(), since serverPort() returns 0 once the server no longer listens.
    std::string refused = "http://127.0.0.1:" + std::to_string(closed.serverPort()) + "/x";
    closed.close();

    // The expected status depends on the sender: a GET reports the QNetworkReply error code, a
    // POST reports -1 whatever went wrong. The same /missing route thus gives ContentNotFoundError
    // to the GET and -1 to the POST.
    struct Case {
        const char* name;
        std::string url;
        bool post;
        int status;
    };
    // clang-format off
    const Case cases[] = {
        { "GET 404", server.url("/missing"), false, QNetworkReply::ContentNotFoundError },
        { "GET 500", server.url("/broken"), false, QNetworkReply::InternalServerError },
        { "POST 500", server.url("/broken"), true, -1 },
        { "POST 404", server.url("/missing"), true, -1 },
        { "GET refused", refused, false, QNetworkReply::ConnectionRefusedError },
        { "POST refused", refused, true, -1 },
        { "GET redirects followed to their end", server.url("/hop1"), false, QNetworkReply::InternalServerError },
        { "GET endless redirects", server.url("/loop"), false, QNetworkReply::TooManyRedirectsError },
        { "GET redirect to another scheme", server.url("/to-https"), false, QNetworkReply::InsecureRedirectError },
        { "POST redirect to another host's http", server.url("/to-remote"), true, -1 },
        { "GET plain http off this host", "http://example.invalid/x", false, QNetworkReply::ProtocolUnknownError },
        { "GET no address", "", false, QNetworkReply::ProtocolUnknownError },
        { "POST plain http off this host", "http://example.invalid/x", true, -1 },
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new capture for each case, so the count of 1 below belongs to this request alone: a
        // failure is logged once, also when several hops led to it.
        zqtest::LogCapture log;
        ReplyProbe probe;
        if (c.post) {
            // Built by hand because cldMakeRequest takes a path, while these cases need whole
            // URLs, some of them off the test server.
            auto* request = new QNetworkRequest(QUrl(QString::fromStdString(c.url)));
            request->setHeader(QNetworkRequest::ContentTypeHeader, "application/x-www-form-urlencoded");
            cldPostAsync(request, new QUrlQuery("a=1"), probe.callback());
        } else {
            cldGetUrlAsync(c.url, probe.callback());
        }
        ASSERT_TRUE(probe.wait());
        EXPECT_EQ(probe.status(), c.status);
        EXPECT_TRUE(probe.body().isEmpty());
        EXPECT_EQ(log.count("Cloud request failed: error"), 1) << log.text();
    }
}

TEST_F(CldClient, RedirectsOnTheSameSchemeAreFollowed)
{
    server.route("/final", { 200, "OK", {}, "arrived" });
    // The chain mixes a 301 and a 307, so both kinds of redirect are covered on the way to /final.
    server.redirect("/start", server.url("/middle"), 301);
    server.redirect("/middle", server.url("/final"), 307);
    ReplyProbe probe;
    cldGetUrlAsync(server.url("/start"), probe.callback());
    ASSERT_TRUE(probe.wait());
    EXPECT_EQ(probe.status(), 0);
    EXPECT_EQ(probe.body(), "arrived");
    for (const char* path : { "/start", "/middle", "/final" })
        EXPECT_EQ(server.requestsTo(path).size(), 1u) << path; // each hop asked once
}

// A redirect off the request's origin is decided before it is followed: the other server never
// sees the request, and the caller gets a failure.
TEST_F(CldClient, RedirectsToAnotherHostAreRefusedBeforeTheyAreFollowed)
{
    // A second server has a port of its own, which is enough to make it another origin although it
    // runs on the same machine.
    TestServer other;
    other.route("/landing", { 200, "OK", {}, "arrived" });
    // The last colon of the server's bare address is the one before the port, so this yields the
    // port with its colon, ready to follow another host name.
    std::string port = other.url().substr(other.url().rfind(':'));
    server.redirect("/away", other.url("/landing"));
    server.redirect("/away-by-name", "http://localhost" + port + "/landing");
    // A Location without scheme and host is resolved against the request's URL. It therefore stays
    // on the same origin and is followed, in contrast to the two above.
    server.redirect("/relative", "/final", 307);
    server.route("/final", { 200, "OK", {}, "stayed" });
    for (const char* path : { "/away", "/away-by-name" }) {
        SCOPED_TRACE(path);
        zqtest::LogCapture log;
        ReplyProbe get, post;
        cldGetUrlAsync(server.url(path), get.callback());
        postCommon(path, {}, post.callback());
        ASSERT_TRUE(get.wait());
        ASSERT_TRUE(post.wait());
        EXPECT_EQ(get.status(), QNetworkReply::InsecureRedirectError);
        EXPECT_EQ(post.status(), -1);
        EXPECT_TRUE(get.body().isEmpty());
        // One refusal from the GET and one from the POST, which share this log capture.
        EXPECT_EQ(log.count("Redirect refused to"), 2) << log.text();
    }
    EXPECT_TRUE(other.requests().empty());
    ReplyProbe relative;
    cldGetUrlAsync(server.url("/relative"), relative.callback());
    ASSERT_TRUE(relative.wait());
    EXPECT_EQ(relative.status(), 0);
    EXPECT_EQ(relative.body(), "stayed");
}

// Plain http goes to loopback addresses only, never to a name (which a hosts file or a
// resolver could point anywhere).
TEST_F(CldClient, PlainHttpOnlyToLoopbackAddresses)
{
    server.route("/x", { 200, "OK", {}, "here" });
    std::string port = server.url().substr(server.url().rfind(':'));
    struct Case {
        std::string url;
        int status;
    };
    // All three cases lead to the same port, so only the way the host is written differs. The
    // upper-case name shows that a change of case does not get around the rule.
    const Case cases[] = {
        { "http://localhost" + port + "/x", QNetworkReply::ProtocolUnknownError },
        { "http://LOCALHOST" + port + "/x", QNetworkReply::ProtocolUnknownError },
        { server.url("/x"), 0 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.url);
        ReplyProbe probe;
        cldGetUrlAsync(c.url, probe.callback());
        ASSERT_TRUE(probe.wait());
        EXPECT_EQ(probe.status(), c.status);
    }
    // Three URLs were tried but one request arrived: the two with a name were refused before
    // anything was sent.
    EXPECT_EQ(server.requestsTo("/x").size(), 1u);
}

// The three senders of answers held in memory, each to its own path (path + its suffix).
struct Sender {
    const char* suffix;
    int failure; // the status its callback gets when the answer is refused
    // Takes a whole URL, so the caller can give each sender a route of its own.
    std::function<void(const std::string& url, CldReplyCallback)> send;
};

// Lets one test body run over the GET, the form post and the multipart post. The requests are
// built directly from the URL and so carry no instance headers; the tests using them look at how
// answers are bounded, not at what is sent.
std::vector<Sender> senders()
{
    return {
        { "/get", QNetworkReply::UnknownContentError,
            [](const std::string& url, CldReplyCallback callback) {
                cldGetUrlAsync(url, std::move(callback));
            } },
        { "/post", -1,
            [](const std::string& url, CldReplyCallback callback) {
                cldPostAsync(new QNetworkRequest(QUrl(QString::fromStdString(url))), new QUrlQuery("a=1"),
                    std::move(callback));
            } },
        { "/upload", -1,
            [](const std::string& url, CldReplyCallback callback) {
                cldPostMultipartAsync(new QNetworkRequest(QUrl(QString::fromStdString(url))),
                    { { "jpeg", "image.jpg", "image/jpg", "inputImage" } }, {}, std::move(callback));
            } },
    };
}

// Keeps CldThread busy, as a busy player may, until the server finds that the client takes no
// more of route's answer or until it wrote bytes of it: unbounded, the network stack's own
// thread reads a fast answer far past any cap meanwhile; bounded, it stops at its read-ahead.
void stallCloudThread(const TestServer& server, const std::string& route, qint64 bytes)
{
    // The gate is handed a way to queue work on CldThread; the lambda only drops the network
    // manager argument, which the gate's tasks do not take. The gate lives until this function
    // returns, so the wait below happens while the thread is held, and a probe must be waited for
    // afterwards because its callback needs that same thread.
    zqtest::WorkerGate gate([](std::function<void()> task) {
        cldRunOnThread([task = std::move(task)](QNetworkAccessManager&) { task(); });
        return true;
    });
    EXPECT_TRUE(server.waitForBlockedOrSent(route, bytes)) << "the answer neither stopped nor went on";
}

// A compressed answer is never inflated unasked (it is refused when its headers arrive), and an
// endless one is dropped at the cap, announced, unannounced or chunked, by every sender, also
// while CldThread is busy: the server gets to write no more than the cap and what the sockets'
// buffers hold on the way. (The player's memory under such answers is measured by the
// whole-process test, whose sanitizer keeps no quarantine of freed memory.)
TEST_F(CldClient, CompressedAndEndlessAnswersStayBounded)
{
    constexpr qint64 kCap = 4 << 20;
    // Together with the cap this allows 4 + 24 = 28 MiB to leave the server, far below the 1 GiB
    // an unbounded client would draw, so the check does not hinge on exact buffer sizes.
    constexpr qint64 kBuffered = 24 << 20; // the server's own write queue and both sockets'
    // The time-out stays at 30 s, so that the size caps and not the clock are what end these
    // answers.
    LimitsScope limits({ 30000, kCap, kCap, 5 });
    // Deflate shrinks a run of zeros to about a thousandth, so 1 GiB of them travels as roughly 1
    // MiB. That would pass a 4 MiB cap on received bytes, which is why the encoding itself has to
    // be refused.
    HttpResponse bomb { 200, "OK", { { "Content-Encoding", "gzip" } }, gzipZeros(1LL << 30) };
    HttpResponse endless { 200, "OK", {}, QByteArray(1 << 20, 'e') };
    endless.repeat = 1024; // 1 GiB
    // Without an announced length there is nothing to refuse when the headers arrive, so here and
    // in the chunked answer the cap has to act on the bytes as they come in.
    HttpResponse unannounced = endless;
    unannounced.announceLength = false;
    HttpResponse chunked = endless;
    chunked.chunked = true;
    const std::vector<std::pair<std::string, HttpResponse>> answers = { { "/bomb", bomb },
        { "/endless", endless }, { "/unannounced", unannounced }, { "/chunked", chunked } };
    for (const auto& [path, answer] : answers) {
        for (const Sender& sender : senders()) {
            // Each pair of answer and sender has its own route, which keeps the request count and
            // bytesSent of one exchange apart from the other eleven.
            const std::string route = path + sender.suffix;
            SCOPED_TRACE(route);
            server.route(route, answer);
            ReplyProbe probe;
            sender.send(server.url(route), probe.callback());
            // The request must have reached the server before CldThread is held. Otherwise the
            // thread might be stopped before sending it, and the wait for the server's answer
            // would have nothing to watch.
            ASSERT_TRUE(server.waitForRequests(route, 1));
            stallCloudThread(server, route, kCap + kBuffered);
            ASSERT_TRUE(probe.wait(60s));
            EXPECT_EQ(probe.status(), sender.failure);
            EXPECT_TRUE(probe.body().isEmpty());
            EXPECT_LT(server.bytesSent(route), kCap + kBuffered);
        }
    }
    // Asking for identity tells servers not to compress. Setting this header explicitly also
    // switches off Qt's own transparent decompression, so a gzip answer sent anyway is not
    // unpacked by the network stack.
    for (const HttpRequest& request : server.requests())
        EXPECT_EQ(request.header("Accept-Encoding"), "identity") << request.path.toStdString();
}

// An answer that never falls silent long enough for the transfer time-out still ends at its
// exchange's deadline, for every sender and for a download into a file.
TEST_F(CldClient, TricklingAnswerEndsAtTheDeadline)
{
    // Only the four deadlines are shortened; the transfer time-out keeps its default, so an
    // exchange that ends early was ended by its deadline.
    CldLimits shortened;
    shortened.formDeadlineMs = shortened.uploadDeadlineMs = shortened.fetchDeadlineMs
        = shortened.downloadDeadlineMs = 1500;
    LimitsScope limits(shortened);
    // The body is a complete JSON object, so what has arrived by the deadline begins like a good
    // answer, and it must still be reported as a failure without a body. Sent in full, 1000
    // repeats at 100 ms apart take 100 s; a deadline of 1.5 s falls after about 15 of them.
    HttpResponse trickle { 200, "OK", {}, "{\"success\": true}" };
    trickle.repeat = 1000;
    trickle.trickleMs = 100; // far under the 30 s transfer time-out
    for (const Sender& sender : senders()) {
        const std::string route = std::string("/trickle") + sender.suffix;
        SCOPED_TRACE(route);
        server.route(route, trickle);
        ReplyProbe probe;
        sender.send(server.url(route), probe.callback());
        ASSERT_TRUE(probe.wait());
        // Sender::failure is the status for a refused answer. The posts report the same -1 for a
        // deadline, but the GET has a code of its own for it.
        EXPECT_EQ(probe.status(), sender.failure == -1 ? -1 : int(QNetworkReply::TimeoutError));
        EXPECT_TRUE(probe.body().isEmpty());
        // The whole answer would be 17 x 1000 = 17000 bytes; fewer sent means that the exchange
        // was cut off and not merely reported late.
        EXPECT_LT(server.bytesSent(route), trickle.body.size() * trickle.repeat);
    }
    server.route("/trickle/file", trickle);
    const std::string file = dataDir() + "trickled.bin";
    // Starts at a value that is neither success nor the expected -1, so it cannot pass for a
    // reported result.
    std::atomic<int> outcome = 1;
    std::atomic<bool> done = false;
    cldDownloadFileAsync(server.url("/trickle/file"), file, [&](int status, qint64, qint64) {
        if (status != XERR_INPROGRESS) {
            // The outcome is stored before the flag: once the test thread sees done, it also sees
            // the final status. Both are atomic because this callback does not run on the test
            // thread.
            outcome = status;
            done = true;
        }
        return true;
    });
    ASSERT_TRUE(waitUntil([&] { return done.load(); }));
    EXPECT_EQ(outcome.load(), -1);
    // The part received before the deadline must not be left behind under the target name.
    EXPECT_FALSE(QFile::exists(QString::fromStdString(file)));
}

TEST_F(CldClient, HungServerEndsInATimeOut)
{
    // The 300 ms are the transfer time-out, which ends an exchange when no data moves for that
    // long; the deadlines keep their defaults.
    LimitsScope limits({ 300, 1 << 20, 1 << 20, 5 });
    HttpResponse hang;
    hang.hang = true;
    server.route("/hang", hang);
    ReplyProbe get, post;
    cldGetUrlAsync(server.url("/hang"), get.callback());
    postCommon("/hang", {}, post.callback());
    ASSERT_TRUE(get.wait());
    ASSERT_TRUE(post.wait());
    EXPECT_EQ(get.status(), QNetworkReply::TimeoutError);
    EXPECT_EQ(post.status(), -1);
}

TEST_F(CldClient, OversizedAnswerIsRefused)
{
    LimitsScope limits({ 30000, 64 * 1024, 64 * 1024, 5 });
    server.route("/big", { 200, "OK", {}, QByteArray(200 * 1024, 'x') });
    // Exactly as long as the cap of 64 x 1024 bytes: the bound is inclusive, and only an answer
    // beyond it is refused.
    server.route("/fits", { 200, "OK", {}, QByteArray(64 * 1024, 'y') });
    ReplyProbe big, fits;
    cldGetUrlAsync(server.url("/big"), big.callback());
    cldGetUrlAsync(server.url("/fits"), fits.callback());
    ASSERT_TRUE(big.wait());
    ASSERT_TRUE(fits.wait());
    EXPECT_EQ(big.status(), QNetworkReply::UnknownContentError);
    EXPECT_TRUE(big.body().isEmpty());
    EXPECT_EQ(fits.status(), 0);
    EXPECT_EQ(fits.body().size(), 64 * 1024);
}

TEST_F(CldClient, RequestSentFromACallbackRunsAfterIt)
{
    server.route("/one", { 200, "OK", {}, "1" });
    server.route("/two", { 200, "OK", {}, "2" });
    std::mutex mutex;
    std::vector<std::string> events;
    // Called from the callbacks on CldThread, while the test thread reads the list at the end,
    // hence the mutex on both sides.
    auto note = [&](const std::string& event) {
        std::lock_guard lock(mutex);
        events.push_back(event);
    };
    ReplyProbe second;
    CldReplyCallback secondCallback = second.callback();
    cldGetUrlAsync(server.url("/one"), [&, secondCallback](int status, const QByteArray& body) {
        note("first");
        // Sent from inside a callback, on CldThread itself. Were the request handled on the spot,
        // the order would be first, second, first returns; the expected order shows that it is
        // queued until this callback is done.
        cldGetUrlAsync(server.url("/two"), [&, secondCallback](int s, const QByteArray& b) {
            note("second");
            // Comes after the note, so once the probe's wait ends the list already holds all three
            // events.
            secondCallback(s, b);
        });
        note("first returns");
    });
    ASSERT_TRUE(second.wait());
    EXPECT_EQ(second.body(), "2");
    EXPECT_EQ(second.threadName(), "CldThread");
    std::lock_guard lock(mutex);
    EXPECT_EQ(events, (std::vector<std::string> { "first", "first returns", "second" }));
}

TEST_F(CldClient, RequestsBeforeTheClientStartsAreKept)
{
    server.route("/early", { 200, "OK", {}, "kept" });
    // A fresh process has a client that has not started yet, which this one cannot offer once
    // another test has used it. The child's error output is passed through to the test log,
    // leaving standard output for the comparison below.
    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(QCoreApplication::applicationDirPath() + "/cld_EarlyRequestChild",
        { QString::fromStdString(server.url("/early")) });
    // Blocks this thread without running an event loop, so the server has to answer the child from
    // elsewhere than this thread's loop.
    ASSERT_TRUE(child.waitForFinished(zqtest::hangBoundMs()));
    EXPECT_EQ(child.exitCode(), 0);
    EXPECT_EQ(child.readAllStandardOutput().toStdString(), "status 0 body kept\n");
}

// Held until released, the requests sent meanwhile go out and are answered once it is released;
// an application that goes while the network is held ends without sending or answering them.
TEST_F(CldClient, RequestsWaitForAHeldNetworkAndGoOutOnceReleased)
{
    server.route("/held", { 200, "OK", {}, "answered" });
    struct Case {
        const char* mode;
        std::string output;
        size_t requests;
    } cases[] = { { "held", "status 0 body answered\nstatus 0 body answered\n", 2 }, { "held-quit", "", 0 } };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        // The server keeps its records over both cases, so only the growth counts: the first case
        // goes from 0 to 2, the second has to stay at 2.
        const size_t before = server.requestsTo("/held").size();
        QProcess child;
        child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        child.start(QCoreApplication::applicationDirPath() + "/cld_EarlyRequestChild",
            { QString::fromStdString(server.url("/held")), c.mode });
        ASSERT_TRUE(child.waitForFinished(zqtest::hangBoundMs()));
        EXPECT_EQ(child.exitCode(), 0);
        EXPECT_EQ(child.readAllStandardOutput().toStdString(), c.output);
        const std::vector<HttpRequest> received = server.requestsTo("/held");
        ASSERT_EQ(received.size() - before, c.requests);
        // A set, because the two requests may arrive in either order. Their queries, one empty and
        // one "2", show that they are two different requests and not one sent twice.
        std::set<QByteArray> queries;
        for (size_t i = before; i < received.size(); ++i)
            queries.insert(received[i].query);
        if (c.requests == 2)
            EXPECT_EQ(queries, (std::set<QByteArray> { "", "2" }));
    }
}

TEST_F(CldClient, DownloadIsStoredWhole)
{
    zqtest::TempDir dir;
    server.route("/blob", { 200, "OK", {}, QByteArray(100000, 'b') });
    std::string target = dir.file("blob.bin");
    std::atomic<int> progress { 0 };
    ReplyProbe done;
    // The probe takes a status and bytes, so the download callback packs its two sizes into the
    // body as text, total before received.
    CldReplyCallback finish = done.callback();
    cldDownloadFileAsync(
        server.url("/blob"), target, [&progress, finish](int status, qint64 total, qint64 received) {
            // 115 marks a progress call, of which several may come; any other status is the final
            // result and is passed to the probe.
            if (status == 115)
                ++progress;
            else
                finish(status, QByteArray::number(total) + "/" + QByteArray::number(received));
            return true;
        });
    ASSERT_TRUE(done.wait());
    EXPECT_EQ(done.status(), 0);
    EXPECT_EQ(done.body(), "100000/100000");
    // Only a lower bound, since the number of progress calls depends on the pieces in which the
    // data arrives.
    EXPECT_GE(progress.load(), 1);
    EXPECT_EQ(zqtest::readFile(target), std::string(100000, 'b'));
}

TEST_F(CldClient, FailedDownloadsLeaveTheOldFileAndReportOnce)
{
    zqtest::TempDir dir;
    std::string target = dir.file("kept.bin");
    zqtest::writeFile(target, "old");
    struct Case {
        const char* name;
        std::string url;
        std::string path;
        bool requestExpected;
    };
    // clang-format off
    const Case cases[] = {
        { "answer 404", server.url("/none"), target, true },
        { "folder missing", server.url("/never"), dir.file("no/such/dir/x.bin"), false },
        { "plain http off this host", "http://example.invalid/x", target, false },
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        size_t before = server.requests().size();
        std::atomic<int> finals { 0 };
        ReplyProbe done;
        CldReplyCallback finish = done.callback();
        cldDownloadFileAsync(c.url, c.path, [&finals, finish](int status, qint64 total, qint64 received) {
            if (status != 115) {
                // Counted before finish wakes the waiting test, so the count read below includes
                // the call that ended the wait.
                ++finals;
                finish(status, QByteArray::number(total) + "/" + QByteArray::number(received));
            }
            return true;
        });
        ASSERT_TRUE(done.wait());
        EXPECT_EQ(done.status(), -1);
        EXPECT_EQ(done.body(), "0/0");
        EXPECT_EQ(finals.load(), 1);
        // Compares whether any request arrived during this case with whether one should have.
        EXPECT_EQ(server.requests().size() > before, c.requestExpected);
        EXPECT_EQ(zqtest::readFile(target), "old");
    }
}

// The last bytes of a download sit in the save file's buffer until its flush: on a full disk
// the old file stays and the download fails once.
TEST_F(CldClient, ADownloadOntoAFullDiskLeavesTheOldFile)
{
    zqtest::FullDisk disk;
    ZQ_NEED_FULL_DISK(disk);
    const std::string target = disk.file("kept.bin");
    zqtest::writeFile(target, "old");
    // The disk is filled only after the old file is written, since that write needs room too.
    ASSERT_TRUE(disk.fill());
    // Small enough to stay in the buffer, so that the failure comes at the flush and not at an
    // earlier write.
    server.route("/small", { 200, "OK", {}, QByteArray(3000, 'b') });
    ReplyProbe done;
    CldReplyCallback finish = done.callback();
    cldDownloadFileAsync(server.url("/small"), target, [finish](int status, qint64, qint64) {
        if (status != 115)
            finish(status, QByteArray());
        return true;
    });
    ASSERT_TRUE(done.wait());
    EXPECT_EQ(done.status(), -1);
    EXPECT_EQ(zqtest::readFile(target), "old");
}

TEST(CldNames, ImageNameIsTheInstanceNameUpToItsFirstUnderscore)
{
    // clang-format off
    const std::pair<const char*, const char*> cases[] = {
        { "Pie64_2", "Pie64" }, { "Nougat32", "Nougat32" }, { "_x", "" }, { "A_b_c", "A" }, { "", "" },
    };
    // clang-format on
    for (const auto& [instance, image] : cases) {
        // The image name follows from the instance name last given to cldInit, so each case
        // replaces it for the whole process.
        cldInit(instance, false);
        EXPECT_EQ(cldGetImageName(), image) << instance;
    }
    // Other tests expect the headers of the usual instance, so its name is put back whatever the
    // last case was.
    cldInit(kInstance, false);
}

TEST(CldNames, EmptyInstanceSendsNoAdvertisingId)
{
    // A plain TEST has no fixture, so the server is created and made the client's cloud here.
    TestServer server;
    useCloud(server);
    cldInit("", false);
    ReplyProbe probe;
    cldPostAsync(cldMakeRequest("/aid"), cldMakeCommonQuery(), probe.callback());
    ASSERT_TRUE(probe.wait());
    cldInit(kInstance, false);
    HttpRequest request = server.requestsTo("/aid")[0];
    // The presence check tells a header sent with an empty value from one left out: the
    // advertising id is still sent, only without content.
    EXPECT_TRUE(request.hasHeader("x_google_aid"));
    EXPECT_EQ(request.header("x_google_aid"), "");
    EXPECT_EQ(request.header("vmname"), "");
}

TEST(CldNames, BrowserPagesGetTheIdentityParameters)
{
    // The launcher version is unset here, yet its key is kept with an empty value.
    const std::string params
        = "oem=qim&prod_ver=5.3.100.1064&eng_ver=5.3.100.1064&guid=g-1&locale=en-US&launcher_version=&"
          "installation_type=FullEdition";
    // The parameters are joined with ? when the address has no query and with & when it has one.
    // They go in front of a fragment, since whatever follows # is not sent to the server.
    const std::pair<std::string, std::string> cases[] = {
        { "https://help.example.com/article", "https://help.example.com/article?" + params },
        { "https://help.example.com/a?x=1", "https://help.example.com/a?x=1&" + params },
        { "https://help.example.com/a#top", "https://help.example.com/a?" + params + "#top" },
    };
    for (const auto& [url, expected] : cases)
        EXPECT_EQ(cldAppendUrlParams(url), expected);
    // An unencoded & in the value would end the parameter early. The search includes the & on both
    // sides, so it matches only if the encoded value is the whole parameter.
    confSetString("wyr.locale", "a&b c");
    EXPECT_NE(cldAppendUrlParams("https://h/p").find("&locale=a%26b%20c&"), std::string::npos);
    // The setting is shared with the other tests, whose expected parameters contain en-US.
    confSetString("wyr.locale", "en-US");
}

TEST(CldNames, PersonalIdsAreMaskedForTheLog)
{
    // The first character and the part from the @ on are kept; without an @ only the first
    // character remains. An empty id stays empty, and "@x" has no first character to show. In the
    // last case the id starts with a two-byte UTF-8 letter, which is dropped whole, as its first
    // byte alone would be invalid text in the log.
    const std::pair<const char*, const char*> cases[] = {
        { "user@example.com", "u***@example.com" },
        { "38400000-8cf0-11bd-b23e-10b96e40000d", "3***" },
        { "", "" },
        { "@x", "***@x" },
        { "\xc3\xa4@x", "***@x" },
    };
    for (const auto& [id, masked] : cases)
        EXPECT_EQ(cldMaskForLog(id), masked) << id;
}
