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

// Key capture back to its state at process start.
void kmmKeyCaptureReset();
