// The cloud client: one thread that runs every HTTP exchange of the player, the request
// builders, the senders, the cloud endpoints and the usage statistics (module CLD).
//
// Threads: builders and senders may be called from any thread; senders queue their work to
// CldThread and return 0 at once. Every callback runs on CldThread, once per request, one at
// a time; a callback must not block and reaches the GUI thread only by queued invocation. A
// request sent from a callback starts at once, before the sender returns. CldThread ends when
// the application object is destroyed; requests still running then get no callback.
//
// Every request is bounded: a transfer time-out, a deadline for the whole exchange, a cap on
// the answer's size (answers are asked for without content coding, and one sent compressed
// anyway is refused, so the cap counts the bytes held), at most a few redirects, each followed
// only when it stays on the request's scheme, host and port; only https addresses leave the
// host (plain http is accepted for loopback addresses alone, not for names). A request refused
// by these rules fails like a network error.
#pragma once

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <functional>
#include <list>
#include <string>
#include <vector>

class QNetworkRequest;
class QUrlQuery;

// (status, body): status 0 with the whole body on success; a failed GET gives the reply's
// QNetworkReply::NetworkError value, a failed POST -1; a failure always has an empty body.
using CldReplyCallback = std::function<void(int status, const QByteArray& body)>;

// Progress (115, bytes expected or -1, bytes so far): return false to stop the download.
// Completion (0, size, size); failure (-1, 0, 0). The return value of the last two is unused.
using CldDownloadCallback = std::function<bool(int status, qint64 total, qint64 received)>;

struct CldFilePart {
    QByteArray data;
    QString fileName;
    QString contentType;
    QString name;
};

struct CldTextPart {
    QString name;
    QString value;
};

// ---- Client thread, builders and senders ------------------------------------------------

// Records the instance (header "vmname"; its image name is the text before the first "_")
// and the warm-boot flag, starts CldThread (unless the network is held) and finds the primary
// display adapter; 0. Requests sent before the thread's network manager exists wait for it, in
// order.
int cldInit(const std::string& instanceName, bool warmBoot);
// Requests wait, in order, until cldReleaseNetwork: cldInit then leaves CldThread and its
// network manager to it. Making the manager loads Qt's network bearer plugins and the system bus
// libraries under the dynamic loader's lock, which every other thread's start and library load
// waits for; the player's start-up holds the network until its window shows. Before cldInit.
void cldHoldNetwork();
// Ends the hold and, once cldInit ran, starts CldThread (nothing when it runs); the requests
// waiting go out in order.
void cldReleaseNetwork();
// Fills the primary display adapter's description (empty when there is none).
void cldSetPrimaryGpu();
// The image name recorded by cldInit.
std::string cldGetImageName();
// The primary display adapter recorded by cldInit.
std::string cldGetPrimaryGpu();

// A request to the configured cloud base URL + path with the product's identity headers. The
// caller owns it until it hands it to a sender.
QNetworkRequest* cldMakeBaseRequest(const std::string& path);
// cldMakeBaseRequest plus the instance headers ("vmname", "x_android_image", "x_android_id").
QNetworkRequest* cldMakeRequest(const std::string& path);
// A new query with the common parameters, configuration values read now.
QUrlQuery* cldMakeCommonQuery();
// url with the short identity parameters added to its query (percent-encoded), for pages
// opened in the user's browser.
std::string cldAppendUrlParams(const std::string& url);

// The senders own what they are given from now on and return 0.
// maxBytes: a smaller cap for this answer than the limits' (0: the limits' cap).
int cldPostAsync(QNetworkRequest* request, QUrlQuery* query, CldReplyCallback callback, qint64 maxBytes = 0);
int cldPostMultipartAsync(QNetworkRequest* request, const std::vector<CldFilePart>& files,
    const std::vector<CldTextPart>& texts, CldReplyCallback callback);
// maxBytes: a smaller cap for this answer than the limits' (0: the limits' cap).
int cldGetUrlAsync(const std::string& url, CldReplyCallback callback, qint64 maxBytes = 0);
int cldGetAsync(QNetworkRequest* request, CldReplyCallback callback);
// Streams the GET's answer into filePath, replacing the file only when the download completed.
int cldDownloadFileAsync(const std::string& url, const std::string& filePath, CldDownloadCallback callback);

// Bounds every request obeys; tests shorten them.
struct CldLimits {
    int transferTimeoutMs = 30000; // no byte for this long ends the request
    qint64 maxBodyBytes = 32 * 1024 * 1024; // answers held in memory
    qint64 maxDownloadBytes = 512LL * 1024 * 1024; // answers streamed into a file
    int maxRedirects = 5;
    // The whole exchange, from sending to the answer's last byte, ends at its deadline however
    // steadily the answer trickles in. Per kind of exchange:
    int formDeadlineMs = 60000; // a form POST: statistics and queries answered by a short JSON text
    int uploadDeadlineMs = 60000; // a multipart upload: the screen a user waits to see translated
    int fetchDeadlineMs = 180000; // a GET held in memory: a picture or a file up to maxBodyBytes
    int downloadDeadlineMs = 30 * 60000; // a GET streamed into a file, up to maxDownloadBytes
};
void cldSetLimits(const CldLimits& limits);
CldLimits cldGetLimits();

// A personal identifier (e-mail address, advertising id) as it may appear in the log: its
// first character, "***" and, for an e-mail address, the part from "@" on.
std::string cldMaskForLog(const std::string& id);

// ---- Endpoints --------------------------------------------------------------------------

int cldCheckForUpgradeAsync(CldReplyCallback callback);
int cldGetDeviceProfileListAsync(CldReplyCallback callback);
// The largest key-mapping configuration file the player takes (the input mapper's own cap).
constexpr qint64 kCldMaxCfgBytes = 8LL << 20;
// The package's key-mapping configuration file: asks "/get_cfg_info" for its address, then
// downloads it, reading no more than kCldMaxCfgBytes of either answer. (0, file) after both steps; the
// download's failure status (a larger file: UnknownContentError); -1 when the first step
// failed or named no file.
int cldGetPackageCfgAsync(int parserVersion, const std::string& package, CldReplyCallback callback);
int cldGetPromotionsAsync(int frameHeight, int frameWidth, const std::list<std::string>& packages,
    const std::string& package, CldReplyCallback callback);
// Sends a JPEG of the guest screen for translation; the answer is the translated JPEG.
int cldTranslateImageAsync(QByteArray jpeg, CldReplyCallback callback);
int cldGetCaCodeAsync(const std::string& imageName, CldReplyCallback callback);

// ---- Usage statistics (sent without a callback) -----------------------------------------

int cldSendAppClickStats(const std::string& appName, const std::string& package, int versionCode);
int cldSendAppInstallStats(const std::string& appName, const std::string& package, int versionCode,
    const std::string& source, bool isUpdate);
int cldSendAppUninstallStats(const std::string& appName, const std::string& package, int versionCode);
// op "init" adds glMode and glRenderMode, op "vm_started" the engine mode.
int cldSendClientBootStats(const std::string& op, int glMode, int glRenderMode);
// op "first_app_displayed" adds detail (the package).
int cldSendEngineBootStats(const std::string& op, const std::string& detail);
int cldSendTallowmersLoginCompletedStats(const std::string& email);
int cldSendGoogleLoginCompletedStats(const std::string& email);
int cldSendSilentBootShutdownStats(const std::string& duration);
int cldSendMiscStats(const std::string& tag, const std::string& arg3, const std::string& arg4,
    const std::string& arg5, const std::string& arg6, const std::string& arg7, const std::string& arg8);
// A click on a boot promotion that installs and plays an app; actionJson is the action's
// compact JSON text.
int cldSendBootPromotionClickStats(const QString& actionJson);
