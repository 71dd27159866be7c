// The module's state, its start-up, and the active package and configuration.
#include <QCoreApplication>
#include <QThread>

#include <algorithm>
#include <utility>

#include "imap/Imap.h"
#include "imap/load/ImapLoad.h"
#include "kmm/Kmm.h"
#include "kmm/KmmState.h"
#include "kmm/KmmStoreTurn.h"
#include "kmm/editor/KmmEditorState.h"
#include "xpl/Xlog.h"

XLOG_MODULE(XLOG_MOD_KMM);

std::atomic<bool> kmmKeyMappingEnabled { false };
std::atomic<bool> kmmGamepadConnected { false };

namespace
{

// The activation's log lines keep the name its readers know it by.
constexpr const char kLogName[] = "kmmSetActiveCfg";

// The version the engine reads; saved files and the cloud request carry it.
const QString kParserVersion = QString::number(kImapParserVersion);

class KmmLockGuard
{
public:
    KmmLockGuard() { imapLock(); }
    ~KmmLockGuard() { imapUnlock(); }
    KmmLockGuard(const KmmLockGuard&) = delete;
    KmmLockGuard& operator=(const KmmLockGuard&) = delete;
};

QString selectedName(const KmmCfg& cfg)
{
    return cfg.selected ? cfg.selected->Name : QStringLiteral("(none)");
}

// A configuration the state lets go holds controls the overlay and the editor may still show, and
// QML's wrappers of them live on the GUI thread: let go anywhere else, it ends there.
void letGoOnGui(std::shared_ptr<KmmCfg> cfg)
{
    QCoreApplication* app = QCoreApplication::instance();
    if (!cfg || !app || QThread::currentThread() == app->thread())
        return;
    kmmEditorPostToGui([cfg = std::move(cfg)] {});
}

} // namespace

KmmState& kmmState()
{
    static KmmState state { {}, {}, kParserVersion, {}, {}, {}, 0 };
    return state;
}

int kmmInit(QObject* rootWindow, std::function<void()> relayout)
{
    {
        KmmLockGuard lock;
        KmmState& state = kmmState();
        // The guest may finish booting before the player window is loaded: a window named
        // later (kmmSetRootObject) is the one the overlay and the editor are made under.
        if (rootWindow)
            state.rootObject = rootWindow;
        state.activeCfg.reset();
        // Without its configuration the package must load again at its next activation.
        state.activePackage.clear();
        state.parserVersion = kParserVersion;
    }
    kmmKeyMappingEnabled = true;
    auto start = [relayout = std::move(relayout)] {
        QObject* root = kmmGetRootObject();
        kmmOverlayInit(root, relayout);
        kmmEditorInit(root);
        kmmWatchFilesStart();
    };
    if (QCoreApplication* app = QCoreApplication::instance())
        QMetaObject::invokeMethod(app, start, Qt::AutoConnection);
    else
        start();
    return 0;
}

void kmmLibFini()
{
    {
        KmmLockGuard lock;
        const uint64_t lastGeneration = kmmState().lastGeneration;
        kmmState() = KmmState { {}, {}, kParserVersion, {}, {}, {}, lastGeneration };
    }
    kmmKeyMappingEnabled = false;
    kmmGamepadConnected = false;
    kmmKeyCaptureReset();
    kmmPopupReset();
}

void kmmLock()
{
    imapLock();
}

void kmmUnlock()
{
    imapUnlock();
}

std::shared_ptr<KmmCfg> kmmGetActiveCfg()
{
    KmmLockGuard lock;
    return kmmState().activeCfg;
}

std::string kmmGetActivePackage()
{
    KmmLockGuard lock;
    return kmmState().activePackage;
}

bool kmmHasActiveCfg()
{
    KmmLockGuard lock;
    return kmmState().activeCfg != nullptr;
}

QString kmmGetParserVersion()
{
    KmmLockGuard lock;
    return kmmState().parserVersion;
}

bool kmmIsKeyMappingEnabled()
{
    return kmmKeyMappingEnabled;
}

void kmmSetKeyMappingEnabled(bool enabled)
{
    kmmKeyMappingEnabled = enabled;
}

bool kmmIsGamepadConnected()
{
    return kmmGamepadConnected;
}

bool kmmGetGamepadControlsSelected(const std::string& package)
{
    KmmLockGuard lock;
    const auto& selected = kmmState().gamepadControlsSelected;
    const auto it = selected.find(package);
    return it != selected.end() && it->second;
}

void kmmSetGamepadControlsSelected(const std::string& package, bool selected)
{
    KmmLockGuard lock;
    kmmState().gamepadControlsSelected[package] = selected;
}

bool kmmIsPackageFetched(const std::string& package)
{
    KmmLockGuard lock;
    const auto& fetched = kmmState().fetchedPackages;
    return std::find(fetched.begin(), fetched.end(), package) != fetched.end();
}

void kmmMarkPackageFetched(const std::string& package)
{
    KmmLockGuard lock;
    if (!kmmIsPackageFetched(package))
        kmmState().fetchedPackages.push_back(package);
}

void kmmSetRootObject(QObject* rootWindow)
{
    KmmLockGuard lock;
    kmmState().rootObject = rootWindow;
}

QObject* kmmGetRootObject()
{
    KmmLockGuard lock;
    return kmmState().rootObject.data();
}

int kmmSetActivePackage(const std::string& package)
{
    {
        KmmLockGuard lock;
        if (package == kmmState().activePackage)
            return 0;
        // Without the engine there is nothing to hand a configuration to, and its files' folder may
        // not be known yet; the next display after its start loads the package.
        if (!imapIsInitialized()) {
            XLOGW("%s: package %s: input mapper not started, no cfg loaded", __func__, package.c_str());
            return 0;
        }
    }
    // The files are read and parsed without the lock (the caller does not hold it), and the
    // engine's parsed file is freed after it: input, and the IPC requests that feed the engine,
    // go on while a large file is parsed.
    std::shared_ptr<KmmCfg> cfg = kmmLoadCfgForPackage(package);
    const ImapCfgFile engineFile = imapReadCfgFile(package);
    KmmLockGuard lock;
    KmmState& state = kmmState();
    state.activePackage = package;
    // A package's first visit takes the gamepad state of the moment; later visits keep it.
    state.gamepadControlsSelected.try_emplace(package, kmmGamepadConnected.load());
    letGoOnGui(std::exchange(state.activeCfg, std::move(cfg)));
    state.activeCfg->generation = ++state.lastGeneration;
    XLOGI("Active package %s: %d schemes, selected %s", package.c_str(), int(state.activeCfg->schemes.size()),
        qUtf8Printable(selectedName(*state.activeCfg)));
    imapLoadCfgRead(engineFile);
    if (!kmmIsPackageFetched(package))
        kmmFetchCfgForPackage(package);
    return 0;
}

uint64_t kmmGetActiveGeneration()
{
    KmmLockGuard lock;
    const std::shared_ptr<KmmCfg>& active = kmmState().activeCfg;
    return active ? active->generation : 0;
}

std::shared_ptr<KmmCfg> kmmCloneActiveCfg()
{
    KmmLockGuard lock;
    const std::shared_ptr<KmmCfg>& active = kmmState().activeCfg;
    return active ? active->clone() : nullptr;
}

int kmmActivateInTurn(
    const std::shared_ptr<KmmCfg>& cfg, bool save, uint64_t basedOn, ImapCfgVerdict* refusal)
{
    if (!cfg) {
        XLOGE("%s: no configuration", kLogName);
        return -1;
    }
    // The file first: a configuration the file did not take is not played either, or the game
    // would run what the next start no longer has.
    if (save) {
        if (const int err = kmmSaveCfgForPackage(cfg, cfg->package, refusal); err != 0) {
            XLOGE("%s: controls of %s not saved, err = %d: the active ones stay", kLogName,
                cfg->package.c_str(), err);
            return err;
        }
    }
    // As in an activation, the engine's file is read and parsed, and freed, without the lock; the
    // files' lock the turn holds keeps other instances from writing between the two reads.
    const ImapCfgFile engineFile = imapReadCfgFile(cfg->package);
    const std::string stamp = kmmPackageFilesStamp(cfg->package);
    KmmLockGuard lock;
    KmmState& state = kmmState();
    if (cfg->package != state.activePackage) {
        XLOGW("%s: Active package %s does not match cfg package %s. Ignoring!!!", kLogName,
            state.activePackage.c_str(), cfg->package.c_str());
        return -1;
    }
    // The turn keeps every other store out; only the package's load from its file (the app shown
    // again) can have come between, and the file holds cfg now.
    const uint64_t active = state.activeCfg ? state.activeCfg->generation : 0;
    if (basedOn != 0 && active != basedOn)
        XLOGI("%s: %s was loaded again meanwhile (generation %llu, now %llu): its file holds these controls",
            kLogName, cfg->package.c_str(), static_cast<unsigned long long>(basedOn),
            static_cast<unsigned long long>(active));
    letGoOnGui(std::exchange(state.activeCfg, cfg));
    cfg->generation = ++state.lastGeneration;
    cfg->fileStamp = stamp;
    cfg->dirty = false;
    imapLoadCfgRead(engineFile);
    return 0;
}

bool kmmSyncActiveInTurn()
{
    std::string package, held;
    {
        KmmLockGuard lock;
        const std::shared_ptr<KmmCfg>& active = kmmState().activeCfg;
        if (!active)
            return false;
        package = active->package;
        held = active->fileStamp;
    }
    if (kmmPackageFilesStamp(package) == held)
        return false;
    std::shared_ptr<KmmCfg> now = kmmLoadCfgForPackage(package);
    XLOGI("%s: the controls of %s changed in their files (another instance stored them): %d schemes, "
          "selected %s, made active",
        __func__, package.c_str(), int(now->schemes.size()), qUtf8Printable(selectedName(*now)));
    return kmmActivateInTurn(now, false, 0) == 0;
}

int kmmSetActiveCfg(const std::shared_ptr<KmmCfg>& cfg, bool save)
{
    int err = -1;
    kmmStoreNow([&] { err = kmmActivateInTurn(cfg, save, 0); });
    return err;
}
