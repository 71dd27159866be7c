// Test support of the cloud services.
#include "cld/CldTestSupport.h"

#include <QDir>
#include <QHostAddress>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QThread>
#include <QTimer>
#include <QUrlQuery>
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <future>
#include <memory>
#include <set>
#include <thread>

#include <zlib.h>

#include "cld/CldInternal.h"
#include "common/HangBound.h"
#include "common/ProcStatus.h"
#include "conf/Conf.h"

namespace cldtest
{

// The first match wins, and an absent header and one sent with an empty value both come back
// empty. Tests that must tell these apart use hasHeader.
QByteArray HttpRequest::header(const QByteArray& name) const
{
    for (const auto& [key, value] : headers)
        if (key.toLower() == name.toLower())
            return value;
    return {};
}

bool HttpRequest::hasHeader(const QByteArray& name) const
{
    for (const auto& pair : headers)
        if (pair.first.toLower() == name.toLower())
            return true;
    return false;
}

// Duplicates stay in the list, so a test can check how often a header was sent as well as the
// order.
std::vector<std::string> HttpRequest::headerNames() const
{
    std::vector<std::string> names;
    for (const auto& pair : headers)
        names.push_back(pair.first.toLower().toStdString());
    return names;
}

// ---- The server -------------------------------------------------------------------------

struct TestServer::Impl {
    // Runs the event loop in which the server, its sockets and their timers live. Other threads
    // reach those objects through calls queued on anchor, not directly.
    QThread thread;
    QObject anchor; // moved to thread: work for the thread is queued on it
    QTcpServer* server = nullptr; // lives on thread
    quint16 port = 0;
    // Guards routes, requests, holding, held, the sent map and writing, which the test threads and
    // the server thread share. It is not recursive, so nothing that holds it may call sentCounter,
    // record, isHeld or noteWriting. The port needs no lock: it is set once, before the
    // constructor returns.
    mutable std::mutex mutex;
    mutable std::condition_variable arrived;
    std::map<std::string, HttpResponse> routes;
    std::vector<HttpRequest> requests;
    std::set<std::string> holding; // paths answered only on release
    // QPointer, because a client may give up while its path is held. The socket then deletes
    // itself and the entry turns null instead of dangling.
    std::map<std::string, std::vector<QPointer<QTcpSocket>>> held; // their waiting connections
    // The counters are shared and atomic so that a running answer can add to its own without the
    // mutex; the mutex covers only the lookup in the map.
    std::map<std::string, std::shared_ptr<std::atomic<qint64>>> sent; // body bytes written per path
    // How the answer to a path is going out; a path not in the map has not begun.
    enum class Writing { Flowing, Full, Ended };
    // One state per path, not per connection: a later answer to the same path overwrites it, and
    // Ended stays until then.
    std::map<std::string, Writing> writing;

    // Makes the counter on first use, so asking about a path that was never requested gives 0.
    // Locks the mutex itself, so the caller must not hold it.
    std::shared_ptr<std::atomic<qint64>> sentCounter(const std::string& path)
    {
        std::lock_guard lock(mutex);
        std::shared_ptr<std::atomic<qint64>>& counter = sent[path];
        if (!counter)
            counter = std::make_shared<std::atomic<qint64>>(0);
        return counter;
    }

    // One connection: reads one request, then answers it by its route.
    void serve(QTcpSocket* socket)
    {
        // A request may arrive in several pieces, so the bytes gathered so far must outlive one
        // call of the readyRead handler. The handler shares ownership and frees them with the
        // connection.
        auto buffer = std::make_shared<QByteArray>();
        // Deleted later, from the event loop, as the socket is still emitting its own signal at
        // this point.
        QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket, buffer] {
            buffer->append(socket->readAll());
            // Fresh on each pass: parse starts again from the first byte, and a request kept from
            // an incomplete pass would collect its headers twice.
            HttpRequest request;
            if (!parse(*buffer, request))
                return;
            buffer->clear();
            // Recorded before any decision on the answer, so hung, held and delayed requests also
            // show up in requests() and wake waitForRequests.
            HttpResponse response = record(request);
            // The connection stays open without a byte of answer. This comes before the check for
            // a hold, so a request that hangs is not kept for release either.
            if (response.hang)
                return;
            if (isHeld(request.path.toStdString(), socket))
                return;
            // Captures copies, as the answer may run from the timer after this handler has
            // returned. The socket is the timer's context object, so a client that disconnects
            // during the delay cancels the answer.
            auto answer = [this, socket, response, path = request.path.toStdString()] {
                write(socket, response, path);
            };
            if (response.delayMs > 0)
                QTimer::singleShot(response.delayMs, socket, answer);
            else
                answer();
        });
    }

    // Keeps the socket for release when its path is held; true when kept.
    bool isHeld(const std::string& path, QTcpSocket* socket)
    {
        // The check and the push share one lock with the erase and swap in release. A request is
        // therefore either kept before the swap and answered by release, or finds the path no
        // longer held and is answered at once.
        std::lock_guard lock(mutex);
        if (!holding.count(path))
            return false;
        held[path].push_back(socket);
        return true;
    }

    // True once the buffer holds a whole request.
    static bool parse(const QByteArray& buffer, HttpRequest& request)
    {
        int end = buffer.indexOf("\r\n\r\n");
        if (end < 0)
            return false;
        // Splitting at "\n" leaves a "\r" at the end of the lines, which trimmed() removes below.
        // value() yields an empty item when a part is missing, so a malformed start line gives
        // empty fields instead of an out-of-range access.
        QList<QByteArray> lines = buffer.left(end).split('\n');
        QList<QByteArray> start = lines.value(0).trimmed().split(' ');
        request.method = start.value(0);
        QByteArray target = start.value(1);
        // "/a?x=1" gives the path "/a" and the query "x=1"; without "?" the whole target is the
        // path. Routes are looked up by path alone, so the query does not affect which one
        // answers.
        int question = target.indexOf('?');
        request.path = question < 0 ? target : target.left(question);
        request.query = question < 0 ? QByteArray() : target.mid(question + 1);
        qsizetype length = 0;
        for (int i = 1; i < lines.size(); ++i) {
            QByteArray line = lines[i].trimmed();
            int colon = line.indexOf(':');
            if (colon < 0)
                continue;
            QByteArray name = line.left(colon);
            QByteArray value = line.mid(colon + 1).trimmed();
            request.headers.append({ name, value });
            if (name.toLower() == "content-length")
                length = value.toLongLong();
        }
        // The 4 is the blank line "\r\n\r\n" that ends the head. With end at 50 and a
        // Content-Length of 10, the request is whole at 64 bytes. Without that header length stays
        // 0 and the head alone is enough.
        if (buffer.size() < end + 4 + length)
            return false;
        request.body = buffer.mid(end + 4, static_cast<int>(length));
        return true;
    }

    HttpResponse record(const HttpRequest& request)
    {
        // The lookup happens under the same lock and returns a copy, so a route() call made
        // afterwards changes later answers but not this one.
        std::lock_guard lock(mutex);
        requests.push_back(request);
        arrived.notify_all();
        auto found = routes.find(request.path.toStdString());
        if (found != routes.end())
            return found->second;
        HttpResponse missing;
        missing.status = 404;
        missing.reason = "Not Found";
        missing.body = "no such page";
        return missing;
    }

    // Notes how path's answer goes out, and wakes the waits.
    void noteWriting(const std::string& path, Writing state)
    {
        std::lock_guard lock(mutex);
        writing[path] = state;
        arrived.notify_all();
    }

    // Runs on the server thread, from serve or release, with the mutex free, as sentCounter and
    // noteWriting take it. The head is not counted in the path's sent bytes.
    void write(QTcpSocket* socket, const HttpResponse& response, const std::string& path)
    {
        const std::shared_ptr<std::atomic<qint64>> sent = sentCounter(path);
        QByteArray head = "HTTP/1.1 " + QByteArray::number(response.status) + " " + response.reason + "\r\n";
        for (const auto& [name, value] : response.headers)
            head += name + ": " + value + "\r\n";
        // Chunked wins over announceLength. With neither, the client learns the end of the body
        // from the close of the connection. The announced length covers all repeats: a body of
        // 1000 bytes with repeat 3 announces 3000.
        if (response.chunked)
            head += "Transfer-Encoding: chunked\r\n";
        else if (response.announceLength)
            head += "Content-Length: " + QByteArray::number(response.body.size() * response.repeat) + "\r\n";
        head += "Connection: close\r\n\r\n";
        socket->write(head);
        if (response.trickleMs > 0) {
            trickle(socket, response, sent);
            return;
        }
        // The body goes out as the client takes it, so a long answer never sits in memory here.
        auto left = std::make_shared<qint64>(response.repeat);
        // One piece is one repeat, framed as a chunk where asked. A body of 26 bytes becomes
        // "1a\r\n", the body and "\r\n", 32 bytes in all, and bytesSent counts those 32.
        QByteArray piece = response.body;
        if (response.chunked)
            piece = QByteArray::number(piece.size(), 16) + "\r\n" + piece + "\r\n";
        const bool chunked = response.chunked;
        // A flush hands the kernel all it takes: what stays queued waits for the client. A flush
        // that takes everything is followed by more at once, as bytesWritten does not come again
        // while it runs.
        auto feed = [this, socket, left, piece, sent, chunked, path] {
            for (;;) {
                // Tops the socket's own queue up to about 4 MiB. The limit is checked before a
                // piece is written, so the queue can pass it by up to one piece.
                while (*left > 0 && socket->bytesToWrite() < 4 * 1024 * 1024) {
                    socket->write(piece);
                    *sent += piece.size();
                    --*left;
                }
                // All pieces are queued. Moving on to -1 makes this step happen once, although
                // bytesWritten calls feed again while the queue drains. disconnectFromHost closes
                // only after the queued bytes are written, so the tail of the answer is not cut
                // off. The closing chunk is not added to the sent count.
                if (*left == 0) {
                    *left = -1;
                    if (chunked)
                        socket->write("0\r\n\r\n");
                    socket->disconnectFromHost();
                }
                if (*left < 0) {
                    // Ended means that everything was handed to the socket; the client may still
                    // have bytes to read.
                    noteWriting(path, Writing::Ended);
                    return;
                }
                socket->flush();
                // Bytes left over mean that the kernel took no more, and the next bytesWritten
                // resumes the feeding. The state check ends the loop for a client that has gone,
                // which would otherwise be fed on.
                if (socket->bytesToWrite() > 0 || socket->state() != QAbstractSocket::ConnectedState)
                    break;
            }
            noteWriting(path, socket->bytesToWrite() > 0 ? Writing::Full : Writing::Flowing);
        };
        QObject::connect(
            socket, &QTcpSocket::disconnected, socket, [this, path] { noteWriting(path, Writing::Ended); });
        // Connected before the first feed, whose queued remainder depends on this signal to go on.
        QObject::connect(socket, &QTcpSocket::bytesWritten, socket, feed);
        feed();
    }

    // The body one byte at a time, trickleMs apart (never silent long enough for a time-out).
    static void trickle(
        QTcpSocket* socket, const HttpResponse& response, const std::shared_ptr<std::atomic<qint64>>& sent)
    {
        // A child of the socket, so the timer stops and goes away with the connection.
        auto* timer = new QTimer(socket);
        auto next = std::make_shared<qint64>(0);
        const QByteArray body = response.body;
        const qint64 total = body.size() * response.repeat;
        QObject::connect(timer, &QTimer::timeout, socket, [socket, timer, next, body, total, sent] {
            // The empty check also keeps the modulo below from dividing by zero. The close comes
            // one tick after the last byte.
            if (*next == total || body.isEmpty()) {
                timer->stop();
                socket->disconnectFromHost();
                return;
            }
            // Wraps around the body for repeats: with "abc" and repeat 2 the total is 6, and at 4
            // the index is 4 % 3 = 1, the "b".
            socket->write(body.mid(static_cast<int>(*next % body.size()), 1));
            ++*sent;
            ++*next;
        });
        timer->start(response.trickleMs);
    }
};

TestServer::TestServer()
    : impl_(std::make_unique<Impl>())
{
    impl_->thread.setObjectName("TestServer");
    // Must come before the queued calls: a call on anchor runs on the thread that anchor lives on.
    impl_->anchor.moveToThread(&impl_->thread);
    impl_->thread.start();
    Impl* impl = impl_.get();
    // The server is created on its own thread because a QObject belongs to the thread that makes
    // it. The blocking call returns only after listen, so server and port are set before a test
    // can use them.
    QMetaObject::invokeMethod(
        &impl->anchor,
        [impl] {
            impl->server = new QTcpServer();
            QObject::connect(impl->server, &QTcpServer::newConnection, impl->server, [impl] {
                // One newConnection signal may stand for several waiting connections, so all are
                // taken.
                while (QTcpSocket* socket = impl->server->nextPendingConnection())
                    impl->serve(socket);
            });
            // Port 0 lets the system pick a free one, which keeps test programs that run side by
            // side apart. serverPort() stays 0 if listening failed, which the check below reports.
            impl->server->listen(QHostAddress::LocalHost, 0);
            impl->port = impl->server->serverPort();
        },
        Qt::BlockingQueuedConnection);
    EXPECT_NE(impl_->port, 0);
}

TestServer::~TestServer()
{
    Impl* impl = impl_.get();
    // The server owns the sockets it handed out, so this closes them too, on the thread they live
    // on. The thread must still be running for it, and must have ended before impl_ is destroyed,
    // as a QThread may not be destroyed while it runs.
    QMetaObject::invokeMethod(
        &impl->anchor, [impl] { delete impl->server; }, Qt::BlockingQueuedConnection);
    impl_->thread.quit();
    impl_->thread.wait();
}

std::string TestServer::url(const std::string& path) const
{
    return "http://127.0.0.1:" + std::to_string(impl_->port) + path;
}

void TestServer::route(const std::string& path, HttpResponse response)
{
    std::lock_guard lock(impl_->mutex);
    impl_->routes[path] = std::move(response);
}

void TestServer::hold(const std::string& path)
{
    std::lock_guard lock(impl_->mutex);
    impl_->holding.insert(path);
}

void TestServer::release(const std::string& path)
{
    Impl* impl = impl_.get();
    // Sockets may be written only on their own thread. The blocking call means that the answers
    // have been started when release returns; it would deadlock if called from the server thread.
    QMetaObject::invokeMethod(
        &impl->anchor,
        [impl, path] {
            std::vector<QPointer<QTcpSocket>> sockets;
            HttpResponse response;
            {
                // The lock ends before the answers are written, because write locks the mutex
                // again. The route is read here and not when the request came, so a test can set
                // it between hold and release. The route's delayMs does not apply to these
                // answers.
                std::lock_guard lock(impl->mutex);
                impl->holding.erase(path);
                sockets.swap(impl->held[path]);
                response = impl->routes[path];
            }
            for (const QPointer<QTcpSocket>& socket : sockets) {
                if (socket)
                    impl->write(socket, response, path);
            }
        },
        Qt::BlockingQueuedConnection);
}

void TestServer::redirect(const std::string& path, const std::string& location, int status)
{
    HttpResponse response;
    response.status = status;
    response.reason = "Found";
    response.headers.append({ "Location", QByteArray::fromStdString(location) });
    response.body = "moved";
    route(path, response);
}

qint64 TestServer::bytesSent(const std::string& path) const
{
    return impl_->sentCounter(path)->load();
}

std::vector<HttpRequest> TestServer::requests() const
{
    std::lock_guard lock(impl_->mutex);
    return impl_->requests;
}

std::vector<HttpRequest> TestServer::requestsTo(const std::string& path) const
{
    std::vector<HttpRequest> matching;
    for (const HttpRequest& request : requests())
        if (request.path.toStdString() == path)
            matching.push_back(request);
    return matching;
}

bool TestServer::waitForBlockedOrSent(const std::string& path, qint64 bytes) const
{
    // Fetched before the lock below, since sentCounter takes the same mutex and would deadlock
    // under it.
    std::shared_ptr<std::atomic<qint64>> sent = impl_->sentCounter(path);
    std::unique_lock lock(impl_->mutex);
    return impl_->arrived.wait_for(lock, zqtest::hangBound(), [&] {
        auto found = impl_->writing.find(path);
        return (found != impl_->writing.end() && found->second != Impl::Writing::Flowing) || *sent >= bytes;
    });
}

// Counts from the start of the server, not of the call: after waiting for 1 request, a test waits
// for the next one with count 2.
bool TestServer::waitForRequests(const std::string& path, size_t count, std::chrono::milliseconds limit) const
{
    std::unique_lock lock(impl_->mutex);
    return impl_->arrived.wait_for(lock, limit, [&] {
        size_t seen = 0;
        for (const HttpRequest& request : impl_->requests)
            seen += request.path.toStdString() == path ? 1 : 0;
        return seen >= count;
    });
}

// ---- The environment --------------------------------------------------------------------

namespace
{

std::string g_dataDir;

class CloudEnvironment : public ::testing::Environment
{
public:
    void SetUp() override
    {
        // Set first, as standinRecordsDir() and the paths below are built from it.
        g_dataDir = dir_.path() + "/Data/";
        std::string registry = dir_.file("registry.json");
        QJsonObject values { { "UserDefinedDir", QString::fromStdString(dir_.path() + "/Data") },
            { "InstallDir", QString::fromStdString(zqtest::binDir()) } };
        QJsonObject root { { "HKEY_LOCAL_MACHINE\\SOFTWARE\\Tallowmers_qim", values } };
        // mkpath also creates the missing parents, among them the data directory into which the
        // configuration file is written below.
        QDir().mkpath(QString::fromStdString(g_dataDir + "Engine/" + kInstance));
        QDir().mkpath(QString::fromStdString(g_dataDir + "Engine/UserData/SharedFolder"));
        zqtest::writeFile(registry, QJsonDocument(root).toJson().toStdString());
        // Set before confInit and cldInit run. setenv copies its text, so the local string may go
        // out of scope.
        setenv("WYR_REGISTRY_FILE", registry.c_str(), 1);
        // Set before the cloud thread starts: the environment must not change under threads
        // that read it (Qt's D-Bus thread does).
        setenv("WYR_STANDIN_RECORDS", standinRecordsDir().c_str(), 1);
        std::string conf = g_dataDir + "tallowmers.conf";
        // Prefix of the per-instance keys, so that the lines below read like
        // wyr.instance.Pie64_2.cpus="4".
        std::string key = std::string("wyr.instance.") + kInstance;
        zqtest::writeFile(conf,
            "wyr.guid=\"g-1\"\nwyr.locale=\"en-US\"\nwyr.campaign_name=\"spring\"\n"
            "wyr.campaign_hash=\"c0ffee\"\nwyr.install_id=\"inst-9\"\n"
            "wyr.machine_id=\"m-7\"\nwyr.version_machine_id=\"vm-8\"\n"
            "wyr.tallowmers_account_id=\"user@example.com\"\nwyr.country=\"DE\"\n"
            "wyr.status.hypervisor=\"vbox\"\nwyr.status.raw_mode=\"0\"\n"
            "wyr.discord_application_id=\"1171453915012817010\"\n"
            "wyr.enable_discord_integration=\"1\"\nwyr.translate_token_salt=\"k7Qz2mWx9Rpa\"\n"
                + key + ".fb_width=\"1600\"\n" + key + ".fb_height=\"900\"\n" + key + ".cpus=\"4\"\n" + key
                + ".ram=\"4096\"\n" + key + ".android_id=\"aid-3\"\n" + key
                + ".android_google_ad_id=\"gaid-5\"\n" + key + ".device_country_code=\"de\"\n");
        // The order matters: the configuration is loaded, then the current instance chosen, then
        // the client started on both. A failed ASSERT returns from SetUp, so the later steps do
        // not run on a half-made setup.
        ASSERT_EQ(confInit(conf, false), 0);
        ASSERT_EQ(confSetCurrentInstance(kInstance), 0);
        ASSERT_EQ(cldInit(kInstance, false), 0);
        // The cloud thread reads the environment while it makes its network manager: the tests,
        // some of which set variables for the stand-ins they drive, start once it has.
        auto made = std::make_shared<std::promise<void>>();
        // The lambda shares ownership of the promise: if the wait below gives up and SetUp
        // returns, a late call still finds it alive.
        cldRunOnThread([made](QNetworkAccessManager&) { made->set_value(); });
        ASSERT_EQ(made->get_future().wait_for(zqtest::hangBound()), std::future_status::ready);
    }

private:
    zqtest::TempDir dir_;
};

} // namespace

// GoogleTest takes ownership of the environment and deletes it. Call this before RUN_ALL_TESTS,
// which runs SetUp.
void installEnvironment()
{
    ::testing::AddGlobalTestEnvironment(new CloudEnvironment());
}

std::string dataDir()
{
    return g_dataDir;
}

std::string standinRecordsDir()
{
    return g_dataDir + "standin-records";
}

// The port differs from server to server, so a test that makes its own TestServer calls this again
// for it.
void useCloud(const TestServer& server)
{
    confSetString("wyr.tallowmers_cloud_url", server.url());
}

// ---- Probes and helpers -----------------------------------------------------------------

CldReplyCallback ReplyProbe::callback()
{
    // The callback holds the state, not the probe, so one that arrives after the test has dropped
    // its probe still writes to live memory.
    std::shared_ptr<State> state = state_;
    return [state](int status, const QByteArray& body) {
        std::lock_guard lock(state->mutex);
        ++state->calls;
        state->status = status;
        state->body = body;
        // The object name of the thread that runs the callback, which lets a test check where
        // replies are delivered.
        state->threadName = QThread::currentThread()->objectName().toStdString();
        state->done.notify_all();
    };
}

bool ReplyProbe::wait(std::chrono::milliseconds limit)
{
    std::unique_lock lock(state_->mutex);
    // Returns at once when a reply has already come. calls is not reset, so a probe used for
    // several requests waits only for the first; status and body keep the latest reply.
    return state_->done.wait_for(lock, limit, [this] { return state_->calls > 0; });
}

int ReplyProbe::status() const
{
    std::lock_guard lock(state_->mutex);
    return state_->status;
}

QByteArray ReplyProbe::body() const
{
    std::lock_guard lock(state_->mutex);
    return state_->body;
}

std::string ReplyProbe::threadName() const
{
    std::lock_guard lock(state_->mutex);
    return state_->threadName;
}

int ReplyProbe::calls() const
{
    std::lock_guard lock(state_->mutex);
    return state_->calls;
}

std::vector<std::pair<std::string, std::string>> formItems(const QByteArray& encoded)
{
    std::vector<std::pair<std::string, std::string>> items;
    // Split first and decoded afterwards, so an escaped separator stays in its value: "a=1%262&b"
    // gives ("a", "1&2") and ("b", ""). A "+" is kept as it is, since fromPercentEncoding does not
    // turn it into a space.
    for (const QByteArray& item : encoded.split('&')) {
        if (item.isEmpty())
            continue;
        int eq = item.indexOf('=');
        QByteArray key = eq < 0 ? item : item.left(eq);
        QByteArray value = eq < 0 ? QByteArray() : item.mid(eq + 1);
        items.emplace_back(QByteArray::fromPercentEncoding(key).toStdString(),
            QByteArray::fromPercentEncoding(value).toStdString());
    }
    return items;
}

// The marker tells a missing key from an empty value: "a=" gives "" for a. With "a=1&a=2" the
// result is "2".
std::string formValue(const QByteArray& encoded, const std::string& key)
{
    std::string value = "<absent>";
    for (const auto& [name, text] : formItems(encoded))
        if (name == key)
            value = text;
    return value;
}

std::string b64(const std::string& text)
{
    return QByteArray::fromStdString(text).toBase64().toStdString();
}

QByteArray gzipZeros(qint64 size)
{
    static std::mutex mutex;
    static std::map<qint64, QByteArray> made;
    // Held through the compression, so a second caller asking for the same size waits and then
    // gets the stored bytes.
    std::lock_guard lock(mutex);
    if (auto found = made.find(size); found != made.end())
        return found->second;
    z_stream stream {};
    // Zeros are one run: the run-length strategy packs them as tightly at half the work.
    EXPECT_EQ(deflateInit2(&stream, Z_BEST_COMPRESSION, Z_DEFLATED, 15 + 16, 9, Z_RLE), Z_OK);
    QByteArray zeros(1 << 20, '\0');
    QByteArray out;
    char buffer[1 << 16];
    qint64 left = size;
    int flush = Z_NO_FLUSH;
    // Feeds the same block of 1 MiB again and again. For 2.5 MiB the chunks are 1, 1 and 0.5 MiB,
    // the last with Z_FINISH. As a do loop it also runs once for size 0, which gives a valid empty
    // gzip stream.
    do {
        qint64 chunk = std::min<qint64>(left, zeros.size());
        left -= chunk;
        flush = left == 0 ? Z_FINISH : Z_NO_FLUSH;
        stream.next_in = reinterpret_cast<Bytef*>(zeros.data());
        stream.avail_in = static_cast<uInt>(chunk);
        // A full output buffer may mean that more is pending, so deflate runs again until it
        // leaves room. Only then may next_in be pointed at the next chunk.
        do {
            stream.next_out = reinterpret_cast<Bytef*>(buffer);
            stream.avail_out = sizeof buffer;
            deflate(&stream, flush);
            out.append(buffer, static_cast<int>(sizeof buffer - stream.avail_out));
        } while (stream.avail_out == 0);
    } while (flush != Z_FINISH);
    deflateEnd(&stream);
    made[size] = out;
    return out;
}

// The peak covers the whole life of the process, so a test that measures one step compares it with
// a value read before that step.
qint64 rssKib(qint64 pid, bool peak)
{
    return zqtest::statusKb(pid, peak ? "VmHWM" : "VmRSS");
}

// The predicate runs before the clock is looked at, so it is tried at least once even with a limit
// of 0. It runs on the calling thread, and the wait may pass the limit by one sleep and one run of
// the predicate.
bool waitUntil(const std::function<bool()>& predicate, std::chrono::milliseconds limit)
{
    auto deadline = std::chrono::steady_clock::now() + limit;
    while (!predicate()) {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        // For state that signals nothing (files, the fixture's records): looked at again.
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return true;
}

} // namespace cldtest
