// What a click on a boot promotion does: open an app in the guest (or the store on its page),
// open a web page in the user's browser, or nothing. Actions are built from their JSON form,
// never change afterwards and are copied with clone; each has one owner.
#pragma once

#include <QJsonObject>
#include <QUrl>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

enum class PlrActionType : int32_t {
    InstallPlay = 0,
    UserBrowser = 1,
    None = 2,
};

class PlrAction
{
public:
    virtual ~PlrAction() = default;
    virtual std::unique_ptr<PlrAction> clone() const = 0;
    // Carries the action out on the caller's thread (never the device-callback thread).
    virtual void execute() = 0;
    // Writes the action's keys into object, overwriting those keys only.
    virtual void toJson(QJsonObject& object) const = 0;
    virtual PlrActionType type() const = 0;
};

// Starts the cached app ("launch activity"), else opens the store on its page.
class PlrActionInstallPlay : public PlrAction
{
public:
    explicit PlrActionInstallPlay(std::string package)
        : package_(std::move(package))
    {
    }
    std::unique_ptr<PlrAction> clone() const override;
    void execute() override;
    void toJson(QJsonObject& object) const override;
    PlrActionType type() const override { return PlrActionType::InstallPlay; }
    const std::string& package() const { return package_; }

private:
    std::string package_;
};

// Opens an http or https address with the user's browser.
class PlrActionUserBrowser : public PlrAction
{
public:
    explicit PlrActionUserBrowser(std::string url)
        : url_(std::move(url))
    {
    }
    std::unique_ptr<PlrAction> clone() const override;
    void execute() override;
    void toJson(QJsonObject& object) const override;
    PlrActionType type() const override { return PlrActionType::UserBrowser; }
    const std::string& url() const { return url_; }

private:
    std::string url_;
};

class PlrActionNone : public PlrAction
{
public:
    std::unique_ptr<PlrAction> clone() const override;
    void execute() override { }
    void toJson(QJsonObject& object) const override;
    PlrActionType type() const override { return PlrActionType::None; }
};

// The action an object describes ("click_generic_action" and its data key), or null after
// logging why the object is not a valid action.
std::unique_ptr<PlrAction> plrActionParseFromJson(const QJsonObject& object);

// Opens a web page with the desktop's handler. Only http and https addresses with a host are
// handed on; false for any other (logged) or when the handler fails.
bool plrOpenUserUrl(const QUrl& url);
// Test seam: where plrOpenUserUrl hands its addresses (null: the desktop's handler).
using PlrUrlOpener = std::function<bool(const QUrl&)>;
void plrSetUrlOpener(PlrUrlOpener opener);
