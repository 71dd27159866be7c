// The cloud refresh of a package's configuration: the request, the checks a downloaded body
// passes, and what a newer answer becomes (the default file, or a merge into the user's file).
#include <QCoreApplication>
#include <QDateTime>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>

#include <jansson.h>

#include "cld/Cld.h"
#include "imap/Imap.h"
#include "imap/ImapLoadPrim.h"
#include "imap/load/ImapLoad.h"
#include "kmm/Kmm.h"
#include "kmm/KmmSeams.h"
#include "kmm/KmmState.h"
#include "kmm/KmmStoreTurn.h"
#include "kmm/store/KmmFile.h"
#include "xpl/Xlog.h"

XLOG_MODULE(XLOG_MOD_KMM);

namespace
{

constexpr char kTimeFormat[] = "yyyy-MM-dd HH:mm:ss";

struct JsonDeleter {
    void operator()(json_t* value) const { json_decref(value); }
};
using JsonPtr = std::unique_ptr<json_t, JsonDeleter>;

// The editor's check of a script control's commands.
QString scriptProblem(json_t* control, size_t index)
{
    JsonPtr wrapper(json_pack("{s:O}", "Commands", json_object_get(control, "Commands")));
    std::unique_ptr<char, decltype(&free)> text(
        wrapper ? json_dumps(wrapper.get(), JSON_COMPACT) : nullptr, free);
    int errorIndex = -1, failed = 0;
    if (!text || imapValidateScriptCommands(text.get(), &errorIndex, &failed) != 0 || failed)
        return QStringLiteral("the script of control %1 fails its check at line %2")
            .arg(index)
            .arg(errorIndex);
    return {};
}

// Every scheme as the engine would load it were it selected (the readers' verdict), and every
// script as the editor checks it.
QString engineProblem(const QByteArray& body)
{
    json_error_t error;
    JsonPtr root(imapParseCfgText(body.constData(), size_t(body.size()), &error));
    if (!json_is_object(root.get()))
        return QStringLiteral("the input mapper cannot parse it (line %1)").arg(error.line);
    if (const ImapCfgVerdict verdict = imapCheckCfgRoot(root.get()); verdict.refused())
        return QStringLiteral("the input mapper refuses it: %1")
            .arg(QString::fromStdString(imapCfgVerdictText(verdict)));
    json_t* schemes = json_object_get(root.get(), "ControlSchemes");
    for (size_t s = 0; s < json_array_size(schemes); ++s) {
        json_t* controls = json_object_get(json_array_get(schemes, s), "GameControls");
        for (size_t c = 0; c < json_array_size(controls); ++c) {
            json_t* control = json_array_get(controls, c);
            const ImapTypeRow* row = imapTypeRowNamed(json_string_value(json_object_get(control, "Type")));
            if (row && row->type == IMAP_PRIM_SCRIPT) {
                if (QString problem = scriptProblem(control, c); !problem.isEmpty())
                    return problem;
            }
        }
    }
    return {};
}

std::shared_ptr<KmmCfg> readBody(const QByteArray& body)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(body, &error);
    return error.error == QJsonParseError::NoError ? kmmCfgFromJsonDoc(document) : nullptr;
}

// Whether the downloaded time is newer than the active configuration's (when that one is the
// package's and has a time). A downloaded time that does not parse is never newer; an active
// time that does not parse never holds an answer back.
bool newerThanActive(const std::string& package, const QString& downloadedTime)
{
    const QDateTime downloaded = QDateTime::fromString(downloadedTime, QLatin1String(kTimeFormat));
    kmmLock();
    const std::shared_ptr<KmmCfg> active = kmmGetActiveCfg();
    const QString activeTime = active && active->package == package ? active->CloudUpdateTimeUTC : QString();
    kmmUnlock();
    if (activeTime.isEmpty())
        return true;
    const QDateTime current = QDateTime::fromString(activeTime, QLatin1String(kTimeFormat));
    if (!downloaded.isValid())
        return false;
    return !current.isValid() || current < downloaded;
}

bool fileExists(const std::string& path)
{
    return QFileInfo::exists(QString::fromStdString(path));
}

// In the answer's store turn, on what the files hold then (an import or a merge stored since the
// answer came, here or in another instance, is in them): ignored, merged into the user's file, or
// stored as the default file and made active. What the user is told, empty for nothing.
QString answerInTurn(const std::string& package, const QByteArray& body)
{
    std::shared_ptr<KmmCfg> cfg = readBody(body);
    if (!cfg)
        return {};
    const QString& time = cfg->CloudUpdateTimeUTC;
    if (time.isEmpty() && fileExists(kmmDefaultCfgPath(package))) {
        XLOGI("%s: cloud cfg of %s has no update time and a default file exists: ignored", __func__,
            package.c_str());
        return {};
    }
    if (!newerThanActive(package, time)) {
        XLOGI("%s: cloud cfg of %s (%s) is not newer than the active one: ignored", __func__, package.c_str(),
            qUtf8Printable(time));
        return {};
    }
    const bool userFileExists = fileExists(kmmUserCfgPath(package));
    XLOGI("%s: cloud cfg of %s (%s) taken, %s", __func__, package.c_str(), qUtf8Printable(time),
        userFileExists ? "merging into the user file" : "stored as the default file");
    if (userFileExists) {
        ImapCfgVerdict refusal;
        kmmMergeCfg(cfg, package, false, &refusal);
        return kmmMergeRefusedText(refusal);
    }
    if (kmmCfgSaveToFile(cfg, kmmDefaultCfgPath(package), false) != 0)
        return {};
    cfg->package = package;
    // Refused (logged) when another app came to the front meanwhile: the default file serves
    // the package's next activation.
    kmmActivateInTurn(cfg, false, 0);
    return {};
}

} // namespace

static_assert(kCldMaxCfgBytes == kImapMaxCfgBytes, "the download stops where the reader's cap is");

QString kmmCheckDownloadedCfg(const QByteArray& body)
{
    if (body.size() > kImapMaxCfgBytes)
        return QStringLiteral("%1 bytes, more than %2").arg(body.size()).arg(kImapMaxCfgBytes);
    if (const std::string problem = imapCfgTextProblem(body.constData(), size_t(body.size()));
        !problem.empty())
        return QString::fromStdString(problem);
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(body, &error);
    if (error.error != QJsonParseError::NoError)
        return QStringLiteral("not JSON: %1 at %2").arg(error.errorString()).arg(error.offset);
    if (!kmmCfgFromJsonDoc(document))
        return QStringLiteral("not a key-mapping configuration");
    return engineProblem(body);
}

std::shared_ptr<KmmCfg> kmmReadDownloadedCfg(const QByteArray& body, QString* problem)
{
    *problem = kmmCheckDownloadedCfg(body);
    return problem->isEmpty() ? readBody(body) : nullptr;
}

void kmmFetchCfgForPackage(const std::string& package)
{
    XLOGI("%s: package %s: asking the cloud for its cfg", __func__, package.c_str());
    cldGetPackageCfgAsync(kImapParserVersion, package,
        [package](int status, const QByteArray& body) { kmmOnPackageCfgReply(package, status, body); });
}

void kmmOnPackageCfgReply(const std::string& package, int status, const QByteArray& body)
{
    if (status != 0 || body.isEmpty()) {
        XLOGI("%s: no cfg from the cloud for %s (status %d)", __func__, package.c_str(), status);
        return;
    }
    kmmMarkPackageFetched(package);
    if (const QString problem = kmmCheckDownloadedCfg(body); !problem.isEmpty()) {
        XLOGE("%s: cloud cfg of %s refused: %s", __func__, package.c_str(), qUtf8Printable(problem));
        return;
    }
    // Decided in a turn of its own, taken now: the stores the user asked for before land first, and
    // the answer is read, merged and written off the GUI thread.
    kmmStoreQueue("kmm-merge", [package, body] {
        const QString told = answerInTurn(package, body);
        XLOGI("%s: the cloud's answer for %s is decided", "kmmOnPackageCfgReply", package.c_str());
        QCoreApplication* app = QCoreApplication::instance();
        if (!told.isEmpty() && app)
            QMetaObject::invokeMethod(
                app, [told] { kmmTellInPlayerWindow(told); }, Qt::QueuedConnection);
    });
}
