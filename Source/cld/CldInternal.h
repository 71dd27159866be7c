// What the cloud client's files share: the module state written by cldInit and the queue
// to CldThread.
#pragma once

#include <QByteArray>

#include <functional>
#include <string>

class QNetworkAccessManager;

// Written by cldInit before the first request can be built, only read afterwards.
struct CldModuleState {
    std::string instanceName;
    std::string imageName;
    bool warmBoot = false;
    std::string primaryGpu;
};
CldModuleState& cldState();

// Runs work on CldThread with the one network manager: at once when the caller already runs
// there, otherwise queued behind earlier work (also when the manager does not exist yet).
void cldRunOnThread(std::function<void(QNetworkAccessManager&)> work);

// The configuration file's address in a "/get_cfg_info" answer; empty when the answer is not
// a success or names none.
std::string cldParseCfgInfoAnswer(const QByteArray& body);

// An instance property of the configuration's current instance; "" or 0 when no instance is
// selected (a start that failed to select one still reports its statistics).
std::string cldInstanceString(const std::string& name);
int cldInstanceI32(const std::string& name);

// The product's version text, sent in headers and parameters.
constexpr const char* kCldProductVersion = "5.3.100.1064";
constexpr const char* kCldOem = "qim";
