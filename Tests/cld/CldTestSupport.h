// Test support of the cloud services: a local HTTP server, a product data directory with its
// configuration, and probes that wait for callbacks.
#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>

#include <chrono>
#include <condition_variable>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "cld/Cld.h"
#include "common/HangBound.h"
#include "common/TestUtil.h"

namespace cldtest
{

using Headers = QList<QPair<QByteArray, QByteArray>>;

// One request as it reached the server.
struct HttpRequest {
    QByteArray method;
    QByteArray path; // without the query
    QByteArray query; // after "?", as sent
    Headers headers; // in the order sent
    QByteArray body;
    // The value of the first header of that name (compared without case); empty if none.
    QByteArray header(const QByteArray& name) const;
    bool hasHeader(const QByteArray& name) const;
    // The names of the headers in order, lower-cased.
    std::vector<std::string> headerNames() const;
};

// What the server answers on a path.
struct HttpResponse {
    int status = 200;
    QByteArray reason = "OK";
    Headers headers;
    QByteArray body;
    int delayMs = 0; // answer only after this long
    bool hang = false; // never answer
    qint64 repeat = 1; // the body is sent this many times, as fast as the client reads
    bool announceLength = true; // false: no Content-Length, the end of the connection ends the body
    bool chunked = false; // the body in chunks, one per repeat (no Content-Length)
    int trickleMs = 0; // above 0: the body one byte at a time, this long apart
};

// An HTTP/1.1 server on 127.0.0.1 with its own thread; every connection serves one request
// and is closed. Paths without a route answer 404.
class TestServer
{
public:
    TestServer();
    ~TestServer();
    TestServer(const TestServer&) = delete;
    TestServer& operator=(const TestServer&) = delete;

    // "http://127.0.0.1:<port>" + path.
    std::string url(const std::string& path = "") const;
    void route(const std::string& path, HttpResponse response);
    // Requests to a held path are recorded but answered only when it is released (then by its
    // route); later requests to it are answered at once.
    void hold(const std::string& path);
    void release(const std::string& path);
    // A redirect answer to location.
    void redirect(const std::string& path, const std::string& location, int status = 302);
    std::vector<HttpRequest> requests() const;
    // The requests to path so far.
    std::vector<HttpRequest> requestsTo(const std::string& path) const;
    // The bytes of answer bodies written to path's connections so far (chunk framing included).
    qint64 bytesSent(const std::string& path) const;
    // Waits until path's answer waits for the client to read on (the server's last write found the
    // connection full), has ended (all written, or the connection closed) or bytes of its body
    // were written; false after the hang bound.
    bool waitForBlockedOrSent(const std::string& path, qint64 bytes) const;
    // Waits until count requests to path arrived; false after the limit.
    bool waitForRequests(
        const std::string& path, size_t count, std::chrono::milliseconds limit = zqtest::hangBound()) const;

    struct Impl;

private:
    std::unique_ptr<Impl> impl_;
};

// A GoogleTest environment: a data directory named by a registry file of its own
// (WYR_REGISTRY_FILE, with the build's install directory), a tallowmers.conf loaded with
// confInit whose current instance is kInstance, and the cloud client started. Register it once
// per test program with cldtest::installEnvironment().
constexpr char kInstance[] = "Pie64_2";
void installEnvironment();
// The data directory with a trailing "/".
std::string dataDir();
// Where the stand-in programs record their starts (WYR_STANDIN_RECORDS, set for the process).
std::string standinRecordsDir();
// Points the cloud base URL at the server (staged, not committed).
void useCloud(const TestServer& server);

// A callback for the cloud senders whose outcome a test can wait for.
class ReplyProbe
{
public:
    CldReplyCallback callback();
    // False when no callback came within the limit.
    bool wait(std::chrono::milliseconds limit = zqtest::hangBound());
    int status() const;
    QByteArray body() const;
    std::string threadName() const;
    int calls() const;

private:
    struct State {
        std::mutex mutex;
        std::condition_variable done;
        int calls = 0;
        int status = 0;
        QByteArray body;
        std::string threadName;
    };
    std::shared_ptr<State> state_ = std::make_shared<State>();
};

// The decoded items of a form body or query, in order.
std::vector<std::pair<std::string, std::string>> formItems(const QByteArray& encoded);
// The value of the last item named key; "<absent>" when there is none.
std::string formValue(const QByteArray& encoded, const std::string& key);
// Base64 of a UTF-8 text.
std::string b64(const std::string& text);

// The gzip form of size zero bytes (made once per size, without holding the zeros).
QByteArray gzipZeros(qint64 size);
// The resident set of a process in KiB: now (VmRSS) or its peak (VmHWM); -1 when unknown.
qint64 rssKib(qint64 pid, bool peak);

// Waits until predicate holds; false after the limit.
bool waitUntil(const std::function<bool()>& predicate, std::chrono::milliseconds limit = zqtest::hangBound());

} // namespace cldtest
