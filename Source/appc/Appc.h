// The installed-app cache as the player core uses it.
#pragma once

#include <string>

struct AppcAppInfo {
    std::string package;
    std::string activity;
    std::string appLabel;
    std::string versionCode;
    std::string versionName;
    std::string iconFileName;
};

class AppcInstance {
public:
    // 0 and the app's record when the package is cached, -1 when not.
    int getApp(const std::string& package, AppcAppInfo& app);
};

// The process-wide cache; null before the front end created it.
AppcInstance* appcGetInstance();
