// The part of the Discord Game SDK's C interface that rich presence uses, as our own
// declarations: create a core, run its callbacks, update or clear the activity, destroy it.
// The library is "discord_game_sdk.dll" with the entry point DiscordCreate.
#pragma once

#include <cstdint>

constexpr int32_t kDcrdSdkVersion = 3;
constexpr uint64_t kDcrdSdkNoRequireDiscord = 1; // the core works without a running client
constexpr int32_t kDcrdSdkResultOk = 0;
constexpr int32_t kDcrdSdkResultNotRunning = 4;
constexpr int kDcrdSdkTextSize = 128; // every text field: NUL-terminated, at most 127 bytes

extern "C" {

struct DcrdSdkActivityTimestamps {
    int64_t start; // milliseconds since 1970 UTC
    int64_t end;
};

struct DcrdSdkActivityAssets {
    char largeImage[kDcrdSdkTextSize];
    char largeText[kDcrdSdkTextSize];
    char smallImage[kDcrdSdkTextSize];
    char smallText[kDcrdSdkTextSize];
};

struct DcrdSdkActivity {
    int32_t type; // 0 playing
    int64_t applicationId;
    char name[kDcrdSdkTextSize];
    char state[kDcrdSdkTextSize];
    char details[kDcrdSdkTextSize];
    DcrdSdkActivityTimestamps timestamps;
    DcrdSdkActivityAssets assets;
    bool instance;
};

// Completion of an activity change, run by the core's callback run with the SDK's result.
typedef void (*DcrdSdkResultCallback)(void* callbackData, int32_t result);

struct DcrdSdkActivityManager {
    void (*updateActivity)(DcrdSdkActivityManager* manager, const DcrdSdkActivity* activity,
        void* callbackData, DcrdSdkResultCallback callback);
    void (*clearActivity)(
        DcrdSdkActivityManager* manager, void* callbackData, DcrdSdkResultCallback callback);
};

struct DcrdSdkCore {
    void (*destroy)(DcrdSdkCore* core);
    int32_t (*runCallbacks)(DcrdSdkCore* core);
    DcrdSdkActivityManager* (*getActivityManager)(DcrdSdkCore* core);
};

struct DcrdSdkCreateParams {
    int64_t clientId; // the application id
    uint64_t flags;
};

// Fills *core (null on failure) and returns the SDK's result.
typedef int32_t (*DcrdSdkCreateFn)(int32_t version, DcrdSdkCreateParams* params, DcrdSdkCore** core);
}
