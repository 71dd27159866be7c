// The game-rules module state shared by its files.
#pragma once

#include <QJsonDocument>

#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "grm/Grm.h"

struct GrmState {
    std::recursive_mutex mutex; // the game-rules lock
    std::unique_ptr<GrmModel> model;
    std::vector<std::unique_ptr<GrmModel>> retiredModels;
    std::string instanceName;
    int downloadsDone = 0;
    bool downloadFailed = false;
    std::unique_ptr<QJsonDocument> pendingTranslations;
    std::unique_ptr<QJsonDocument> pendingRequirements;
    GrmPlayerServices services;
};

GrmState& grmState();
// The installed model, read under the lock; null before one is installed.
const GrmModel* grmInstalledModel();
// Whether the ruleId is in the current instance's "grm_ignored_rules" (exact entries).
bool grmIsRuleIgnored(const std::string& ruleId);
