// Game rules: the cloud's rules that may stop an app from being launched or installed, their
// popups' texts and the actions of the popups' buttons (module GRM).
//
// Threads: grmInit and grmPerformAction run on the GUI thread; the download, parsing and
// installation run on the cloud client's thread; the checks run on their callers' threads.
// The game-rules lock (recursive) guards the download bookkeeping and the installed model;
// a model is installed at most once per process and never changed or replaced, so what a
// check returns stays valid for the rest of the process.
#pragma once

#include <QByteArray>
#include <QJsonDocument>

#include <functional>
#include <list>
#include <memory>
#include <string>

#include "grm/GrmModel.h"

// ---- Download and storage ------------------------------------------------------------------

// Stores the instance name and starts the one download of the rules; 0.
int grmInit(const std::string& instanceName);
// Asks the cloud ("wyr.tallowmers_cloud_url" + "/grm/files") for the two rule files.
void grmGetFromCloudAsync();
// Replies of the files-info request and the two file downloads (cloud client thread).
void grmOnFilesInfoReceived(int status, const QByteArray& body);
void grmOnTranslationsFileDownloaded(int status, const QByteArray& body);
void grmOnConfigFileDownloaded(int status, const QByteArray& body);
// Parses both documents into a new model and installs it: 0, else the failing parser's result.
int grmUpdate(const QJsonDocument& translations, const QJsonDocument& requirements);
// Writes the cache files "translations.json" and "requirements.json" in the Engine folder:
// indented, or compact when indented they would pass what grmLoadFromFile reads (32 MiB). When
// either would still be refused there, neither is written (logged) and the old pair stays.
void grmSaveDataToFile(const QJsonDocument& translations, const QJsonDocument& requirements);
// Loads and installs the cached files: 0; -1 when a file is missing, larger than 32 MiB, past
// the parse limits or holds no JSON document (logged with why); else grmUpdate's result.
int grmLoadFromFile();
// The folder of the cache files and downloaded action files (<data>/Engine).
std::string grmDir();
// The instance name given to grmInit.
std::string grmInstanceName();

// ---- Evaluation ----------------------------------------------------------------------------

// The message window of the package's first matching rule set of the kind ("1" install,
// "2" both, anything else launch), or null (no model, no rules, nothing matched).
const GrmMessageWindow* grmFindRuleSetForPackage(const std::string& package, const std::string& kind);
// The text of key in the locale "wyr.locale", else in "en-US", else empty; 0.
int grmGetTranslatedString(const std::string& key, std::string& text);

// ---- Actions --------------------------------------------------------------------------------

// Runs a pressed popup button's actions in order, then restarts the player or launches the
// package as they ask (restart wins). Each settings action commits what it changed in one write,
// or drops it all when the file does not take it: nothing an action staged outlives it. When a
// settings change was not saved, that is logged and told with the first failure's code
// (tellNotSaved) and the player is not restarted: it would start with the old values. The
// actions' refusals log the first few lines and a count (XlogRefusals). GUI thread.
void grmPerformAction(const std::string& package, const std::list<std::unique_ptr<GrmAction>>& actions,
    bool dontShowAgain, const std::string& ruleId);
// Reply of a rule's file download (cloud client thread).
void grmOnActionFileDownloaded(const std::string& package, const std::string& url, const GrmAction* action,
    int status, const QByteArray& body);

// What the actions need of the player; the player installs its own at start. Unset entries
// are logged and skipped.
struct GrmPlayerServices {
    std::function<void()> restartPlayer;
    std::function<int()> notifyInstanceConfigChanged;
    // Opens a web page with the desktop's handler.
    std::function<void(const std::string& url)> openUrl;
    // Asks the user whether the computer may restart; runs onConfirmed only when they agree.
    std::function<void(std::function<void()> onConfirmed)> confirmMachineRestart;
    // Tells the user that the settings a pressed button changed could not be saved, and why:
    // err is the code (an XERR_ value) of the first write that failed.
    std::function<void(int err)> tellNotSaved;
    // Asks the guest for a device profile the file already holds; a refusal gives the file back
    // formerProfile. Unset: the request goes to the guest without that care.
    std::function<void(
        const std::string& profile, const std::string& carrier, const std::string& formerProfile)>
        sendDeviceProfile;
};
void grmSetPlayerServices(GrmPlayerServices services);

// Drops the installed model (kept alive for holders of its windows) and the download
// bookkeeping, and sets the instance name. Tests only.
void grmResetForTest(const std::string& instanceName);
