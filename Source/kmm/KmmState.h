// The module's state shared by its files: what imapLock guards, and the flags read without it.
#pragma once

#include <QPointer>
#include <QString>

#include <atomic>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "kmm/model/KmmModel.h"

struct ImapCfgVerdict;

// Guarded by imapLock.
struct KmmState {
    std::shared_ptr<KmmCfg> activeCfg;
    std::string activePackage;
    QString parserVersion;
    std::unordered_map<std::string, bool> gamepadControlsSelected;
    std::vector<std::string> fetchedPackages;
    QPointer<QObject> rootObject;
    // Counts activations; the active configuration carries the number of its own. Never
    // reset, so a number is not given out twice in a process.
    uint64_t lastGeneration = 0;
};

KmmState& kmmState();
// Plain flags, set and read without a lock.
extern std::atomic<bool> kmmKeyMappingEnabled;
extern std::atomic<bool> kmmGamepadConnected;

// Makes cfg (of the active package) active, in a store's turn (kmmStoreRunInTurn; it takes no
// place of its own). With save, first writes it (kmmSaveCfgForPackage, outside the lock): a write
// that fails returns its code with nothing made active. -1 (logged) when cfg is null or another
// package is active now (the file then serves that package's next activation). basedOn: the
// active generation the store checked before its write (0: none); found changed at the
// activation, the package was loaded from its file again meanwhile, which the turn leaves the
// only change possible, and the file holds cfg: it is made active all the same (logged).
// The configuration then remembers what the files hold (its fileStamp). refusal as
// kmmSaveCfgForPackage fills it.
int kmmActivateInTurn(
    const std::shared_ptr<KmmCfg>& cfg, bool save, uint64_t basedOn, ImapCfgVerdict* refusal = nullptr);
// In a store's turn, the files' lock held (the turn's runner calls it first): when the active
// package's files no longer hold what its active configuration was read from or stored as (another
// instance stored meanwhile), what they hold is read and made active, a new generation, so the
// game plays the files and the stores decide on them. Whether it changed.
bool kmmSyncActiveInTurn();
// GUI thread, once (kmmInit's start on it): watches the key-mapping folders, so a store of another
// instance of the data folder is brought into the active configuration in a turn of its own
// ("kmm-filesync") without waiting for this instance's next store.
void kmmWatchFilesStart();
// The game-controls popup back to its state at process start (its listener kept); the choices
// still being stored land without touching it.
void kmmPopupReset();
// Key capture back to its state at process start.
void kmmKeyCaptureReset();
