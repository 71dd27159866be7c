// The senders: each queues its request to CldThread, which starts it with the bounds of
// CldLimits and hands the outcome to the caller's callback.
//
// Failures the client decides itself (an address that is not https, a redirect off the
// request's origin, an answer over the size cap or in an encoding not asked for, an exchange
// past its deadline, a stopped download) abort the reply after storing their own error value on
// it; the only other abort is the request's transfer time-out.
//
// Answers are asked for without content coding ("Accept-Encoding: identity"), so the network
// stack never inflates an answer: the bytes counted against the cap are the bytes held.
#include <QFileInfo>
#include <QHostAddress>
#include <QHttpMultiPart>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSaveFile>
#include <QTimer>
#include <QUrlQuery>

#include <memory>
#include <mutex>

#include "cld/Cld.h"
#include "cld/CldInternal.h"
#include "xpl/Xerr.h"
#include "xpl/Xlog.h"

XLOG_MODULE(XLOG_MOD_CLD);

namespace
{

constexpr char kRefusalCode[] = "cldRefusalCode";
constexpr char kRefusalText[] = "cldRefusalText";
constexpr char kFormContentType[] = "application/x-www-form-urlencoded";

// The limits every exchange reads, guarded by cldLimitsLock.
std::mutex cldLimitsLock;
CldLimits cldLimits;

// The kinds of exchange, each with its own deadline; a GET's failure reports the network's
// error, a POST's -1.
enum class CldKind { Form, Upload, Fetch, Download };

// https anywhere; plain http only to a loopback address (the tests' local server), never to a
// name, which a hosts file or a resolver may point elsewhere.
bool isAllowedUrl(const QUrl& url)
{
    if (!url.isValid() || url.host().isEmpty())
        return false;
    if (url.scheme() == "https")
        return true;
    if (url.scheme() != "http")
        return false;
    QHostAddress address(url.host());
    return !address.isNull() && address.isLoopback();
}

void logFailure(const QString& error, const QUrl& url)
{
    XLOGW("Cloud request failed: error %s, url %s", error.toUtf8().constData(),
        url.toString(QUrl::FullyEncoded).toUtf8().constData());
}

void refuse(QNetworkReply* reply, QNetworkReply::NetworkError code, const QString& text)
{
    if (reply->property(kRefusalCode).isValid())
        return;
    reply->setProperty(kRefusalCode, static_cast<int>(code));
    reply->setProperty(kRefusalText, text);
    reply->abort();
}

// NoError, or what ended the reply: our own refusal, else the network's error (an abort we
// did not make is the transfer time-out).
QNetworkReply::NetworkError replyError(QNetworkReply* reply, QString& text)
{
    QVariant refusal = reply->property(kRefusalCode);
    if (refusal.isValid()) {
        text = reply->property(kRefusalText).toString();
        return static_cast<QNetworkReply::NetworkError>(refusal.toInt());
    }
    QNetworkReply::NetworkError error = reply->error();
    text = reply->errorString();
    if (error == QNetworkReply::InsecureRedirectError) {
        QUrl target = QUrl::fromEncoded(reply->rawHeader("Location"));
        text = "Redirect refused to " + reply->url().resolved(target).toString(QUrl::FullyEncoded);
    }
    if (error == QNetworkReply::OperationCanceledError) {
        text = "Transfer timed out";
        return QNetworkReply::TimeoutError;
    }
    return error;
}

// The request as it is sent: bounded in time and in redirects, and the answer asked for without
// content coding. A redirect is followed only to the request's own scheme, host and port: the
// network stack decides that from the redirect answer, before any request goes to the target.
QNetworkRequest boundedRequest(const QNetworkRequest& request, const CldLimits& limits)
{
    QNetworkRequest bounded(request);
    bounded.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::SameOriginRedirectPolicy);
    bounded.setMaximumRedirectsAllowed(limits.maxRedirects);
    bounded.setTransferTimeout(limits.transferTimeoutMs);
    bounded.setRawHeader("Accept-Encoding", "identity");
    return bounded;
}

// An answer in a content coding is refused (it was not asked for, and inflating it is
// unbounded work), and so is one whose announced length passes the cap, when its headers
// arrive; the bytes received stay under the cap.
void watchReply(QNetworkReply* reply, qint64 cap)
{
    QObject::connect(reply, &QNetworkReply::metaDataChanged, reply, [reply, cap] {
        QByteArray coding = reply->rawHeader("Content-Encoding").trimmed().toLower();
        if (!coding.isEmpty() && coding != "identity")
            refuse(reply, QNetworkReply::UnknownContentError,
                "Answer in content coding " + QString::fromLatin1(coding) + " refused");
        QVariant length = reply->header(QNetworkRequest::ContentLengthHeader);
        if (length.isValid() && length.toLongLong() > cap)
            refuse(
                reply, QNetworkReply::UnknownContentError, QString("Answer larger than %1 bytes").arg(cap));
    });
    QObject::connect(
        reply, &QNetworkReply::downloadProgress, reply, [reply, cap](qint64 received, qint64 total) {
            if (received > cap || total > cap)
                refuse(reply, QNetworkReply::UnknownContentError,
                    QString("Answer larger than %1 bytes").arg(cap));
        });
}

int deadlineMs(CldKind kind, const CldLimits& limits)
{
    switch (kind) {
    case CldKind::Form:
        return limits.formDeadlineMs;
    case CldKind::Upload:
        return limits.uploadDeadlineMs;
    case CldKind::Fetch:
        return limits.fetchDeadlineMs;
    case CldKind::Download:
        return limits.downloadDeadlineMs;
    }
    return limits.formDeadlineMs;
}

// The whole exchange ends at its kind's deadline: the transfer time-out alone never ends an
// answer that trickles in a byte at a time.
void limitDuration(QNetworkReply* reply, CldKind kind, const CldLimits& limits)
{
    const int deadline = deadlineMs(kind, limits);
    auto* timer = new QTimer(reply);
    timer->setSingleShot(true);
    QObject::connect(timer, &QTimer::timeout, reply, [reply, deadline] {
        refuse(reply, QNetworkReply::TimeoutError, QString("Exchange not done within %1 ms").arg(deadline));
    });
    timer->start(deadline);
}

// Bytes the network stack reads ahead of the reply's reader: without a bound it reads a fast
// answer far past the cap before the cap's check runs.
constexpr qint64 kReadAheadBytes = 256 * 1024;

// Bounds the network stack's read-ahead. Its HTTP thread takes the bound only for a request it
// already has: a GET reaches it while get() runs, but a request with a body only from an event
// the reply posts to itself, so a bound given at once would be lost for a POST and its answer
// read as fast as the server sends. The bound is given again after that event, and once more
// when the answer's headers arrive.
void limitReadAhead(QNetworkReply* reply)
{
    reply->setReadBufferSize(kReadAheadBytes);
    QMetaObject::invokeMethod(
        reply, [reply] { reply->setReadBufferSize(kReadAheadBytes); }, Qt::QueuedConnection);
    QObject::connect(reply, &QNetworkReply::metaDataChanged, reply,
        [reply] { reply->setReadBufferSize(kReadAheadBytes); });
}

// Collects an answer held in memory as it arrives (so the network stack holds at most
// kReadAheadBytes of it); an answer growing past the cap is refused and dropped.
std::shared_ptr<QByteArray> collectBody(QNetworkReply* reply, qint64 cap)
{
    limitReadAhead(reply);
    auto body = std::make_shared<QByteArray>();
    QObject::connect(reply, &QNetworkReply::readyRead, reply, [reply, cap, body] {
        if (reply->property(kRefusalCode).isValid())
            return;
        QByteArray chunk = reply->readAll();
        if (body->size() + chunk.size() > cap) {
            body->clear();
            refuse(
                reply, QNetworkReply::UnknownContentError, QString("Answer larger than %1 bytes").arg(cap));
            return;
        }
        body->append(chunk);
    });
    return body;
}

int failureStatus(CldKind kind, QNetworkReply::NetworkError error)
{
    return kind == CldKind::Fetch ? static_cast<int>(error) : XERR_FAILURE;
}

// The reply handler of GETs and POSTs: the callback once, then the reply goes.
void finishReply(QNetworkReply* reply, CldKind kind, QByteArray& body, const CldReplyCallback& callback)
{
    QString text;
    QNetworkReply::NetworkError error = replyError(reply, text);
    if (error != QNetworkReply::NoError) {
        body.clear();
        logFailure(text, reply->request().url());
        if (callback)
            callback(failureStatus(kind, error), QByteArray());
    } else if (callback) {
        body.append(reply->readAll());
        QByteArray whole;
        whole.swap(body);
        callback(0, whole);
    }
    reply->deleteLater();
}

// Starts a request with its body on CldThread, or fails it there when its address is refused.
using CldStart = std::function<QNetworkReply*(QNetworkAccessManager&, const QNetworkRequest&)>;

// maxBytes: the cap of this answer, 0 for the limits' cap of answers held in memory.
void sendOnThread(const std::shared_ptr<QNetworkRequest>& request, CldKind kind, CldStart start,
    CldReplyCallback callback, qint64 maxBytes = 0)
{
    cldRunOnThread([request, kind, start = std::move(start), callback = std::move(callback), maxBytes](
                       QNetworkAccessManager& manager) {
        if (!isAllowedUrl(request->url())) {
            logFailure("Only https addresses, or http to a loopback address, are allowed", request->url());
            if (callback)
                callback(failureStatus(kind, QNetworkReply::ProtocolUnknownError), QByteArray());
            return;
        }
        CldLimits limits = cldGetLimits();
        qint64 cap = maxBytes > 0 ? std::min(maxBytes, limits.maxBodyBytes) : limits.maxBodyBytes;
        QNetworkReply* reply = start(manager, boundedRequest(*request, limits));
        limitDuration(reply, kind, limits);
        watchReply(reply, cap);
        std::shared_ptr<QByteArray> body = collectBody(reply, cap);
        QObject::connect(reply, &QNetworkReply::finished, reply,
            [reply, kind, body, callback] { finishReply(reply, kind, *body, callback); });
    });
}

QNetworkRequest* plainRequest(const std::string& url)
{
    auto* request = new QNetworkRequest(QUrl(QString::fromStdString(url), QUrl::TolerantMode));
    request->setHeader(QNetworkRequest::ContentTypeHeader, QByteArray(kFormContentType));
    return request;
}

QHttpMultiPart* buildMultipart(const std::vector<CldFilePart>& files, const std::vector<CldTextPart>& texts)
{
    auto* multipart = new QHttpMultiPart(QHttpMultiPart::FormDataType);
    for (const CldFilePart& file : files) {
        QHttpPart part;
        part.setHeader(QNetworkRequest::ContentDispositionHeader,
            QString("form-data; name=\"%1\"; filename=\"%2\"").arg(file.name, file.fileName));
        part.setHeader(QNetworkRequest::ContentTypeHeader, file.contentType);
        part.setBody(file.data);
        multipart->append(part);
    }
    for (const CldTextPart& text : texts) {
        QHttpPart part;
        part.setHeader(
            QNetworkRequest::ContentDispositionHeader, QString("form-data; name=\"%1\"").arg(text.name));
        part.setBody(text.value.toUtf8());
        multipart->append(part);
    }
    return multipart;
}

} // namespace

void cldSetLimits(const CldLimits& limits)
{
    std::lock_guard lock(cldLimitsLock);
    cldLimits = limits;
}

CldLimits cldGetLimits()
{
    std::lock_guard lock(cldLimitsLock);
    return cldLimits;
}

int cldPostAsync(QNetworkRequest* request, QUrlQuery* query, CldReplyCallback callback, qint64 maxBytes)
{
    std::unique_ptr<QUrlQuery> owned(query);
    QByteArray body = owned->toString(QUrl::FullyEncoded).toUtf8();
    sendOnThread(
        std::shared_ptr<QNetworkRequest>(request), CldKind::Form,
        [body](QNetworkAccessManager& manager, const QNetworkRequest& r) { return manager.post(r, body); },
        std::move(callback), maxBytes);
    return 0;
}

int cldPostMultipartAsync(QNetworkRequest* request, const std::vector<CldFilePart>& files,
    const std::vector<CldTextPart>& texts, CldReplyCallback callback)
{
    // The body is a QObject that must live on CldThread with its reply, so it is made there.
    sendOnThread(
        std::shared_ptr<QNetworkRequest>(request), CldKind::Upload,
        [files, texts](QNetworkAccessManager& manager, const QNetworkRequest& r) {
            QHttpMultiPart* multipart = buildMultipart(files, texts);
            QNetworkRequest withType(r);
            withType.setHeader(QNetworkRequest::ContentTypeHeader,
                QByteArray("multipart/form-data; boundary=") + multipart->boundary());
            QNetworkReply* reply = manager.post(withType, multipart);
            multipart->setParent(reply);
            return reply;
        },
        std::move(callback));
    return 0;
}

int cldGetUrlAsync(const std::string& url, CldReplyCallback callback, qint64 maxBytes)
{
    sendOnThread(
        std::shared_ptr<QNetworkRequest>(plainRequest(url)), CldKind::Fetch,
        [](QNetworkAccessManager& manager, const QNetworkRequest& r) { return manager.get(r); },
        std::move(callback), maxBytes);
    return 0;
}

int cldGetAsync(QNetworkRequest* request, CldReplyCallback callback)
{
    sendOnThread(
        std::shared_ptr<QNetworkRequest>(request), CldKind::Fetch,
        [](QNetworkAccessManager& manager, const QNetworkRequest& r) { return manager.get(r); },
        std::move(callback));
    return 0;
}

namespace
{

void startDownload(QNetworkAccessManager& manager, const QNetworkRequest& request,
    const std::string& filePath, const CldDownloadCallback& callback)
{
    auto file = std::make_shared<QSaveFile>(QString::fromStdString(filePath));
    if (!file->open(QIODevice::WriteOnly)) {
        XLOGE(
            "Could not open %s for writing: %s", filePath.c_str(), file->errorString().toUtf8().constData());
        if (callback)
            callback(XERR_FAILURE, 0, 0);
        return;
    }
    if (!isAllowedUrl(request.url())) {
        file->cancelWriting();
        logFailure("Only https addresses, or http to a loopback address, are allowed", request.url());
        if (callback)
            callback(XERR_FAILURE, 0, 0);
        return;
    }
    CldLimits limits = cldGetLimits();
    QNetworkReply* reply = manager.get(boundedRequest(request, limits));
    limitReadAhead(reply); // written to the file as it arrives
    limitDuration(reply, CldKind::Download, limits);
    watchReply(reply, limits.maxDownloadBytes);
    QObject::connect(reply, &QNetworkReply::readyRead, reply, [reply, file] {
        if (file->write(reply->readAll()) < 0)
            refuse(reply, QNetworkReply::UnknownContentError, "Write failed: " + file->errorString());
    });
    QObject::connect(
        reply, &QNetworkReply::downloadProgress, reply, [reply, callback](qint64 received, qint64 total) {
            if (callback && !callback(XERR_INPROGRESS, total, received))
                refuse(reply, QNetworkReply::OperationCanceledError, "Download stopped");
        });
    QObject::connect(reply, &QNetworkReply::finished, reply, [reply, file, callback] {
        QString text;
        QNetworkReply::NetworkError error = replyError(reply, text);
        if (error == QNetworkReply::NoError) {
            // QSaveFile buffers: a full disk shows at the flush, and commit() would otherwise
            // rename a short file over the old one.
            if (file->write(reply->readAll()) < 0 || !file->flush() || !file->commit()) {
                error = QNetworkReply::UnknownContentError;
                text = "Could not store the file: " + file->errorString();
                file->cancelWriting();
            }
        } else {
            file->cancelWriting();
        }
        if (error != QNetworkReply::NoError) {
            logFailure(text, reply->request().url());
            if (callback)
                callback(XERR_FAILURE, 0, 0);
        } else if (callback) {
            qint64 size = QFileInfo(file->fileName()).size();
            callback(0, size, size);
        }
        reply->deleteLater();
    });
}

} // namespace

int cldDownloadFileAsync(const std::string& url, const std::string& filePath, CldDownloadCallback callback)
{
    std::shared_ptr<QNetworkRequest> request(plainRequest(url));
    cldRunOnThread([request, filePath, callback = std::move(callback)](QNetworkAccessManager& manager) {
        startDownload(manager, *request, filePath, callback);
    });
    return 0;
}
