// The promotions state shared by the promotions files: one per process.
#pragma once

#include <memory>
#include <mutex>
#include <string>

#include "plr/promotions/PlrPromotions.h"

struct PlrPromotionsState {
    std::recursive_mutex lock; // guards the fields below (downloadFailed: read under it)
    std::string instanceName; // set by plrPromotionsInit
    std::string folder;
    std::shared_ptr<PlrBootPromotionBundle> current;
    std::unique_ptr<PlrAction> currentAction; // a clone of the action of the image on screen
    bool clicked = false;
    size_t position = 0; // the image the next plrPromotionsNextImage hands out
    int32_t completedDownloads = 0;
    bool downloadFailed = false; // written on CldThread only
    bool launchDeferred = false;
};
PlrPromotionsState& plrPromotionsState();

// Writes bytes as the file name in the promotions folder (made when missing), replacing it
// atomically. The caller logs a failure with its own message.
enum class PlrWriteResult { Written, OpenFailed, WriteFailed };
PlrWriteResult plrPromotionsWriteFile(const std::string& name, const QByteArray& bytes);
