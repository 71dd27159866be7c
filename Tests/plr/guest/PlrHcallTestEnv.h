// What the reaction tests share: a data directory with the instance's configuration, the
// window's QML calls and the front end's operations recorded, and a settings window and page
// made of small QML objects that record their calls.
#pragma once

#include <gtest/gtest.h>

#include <QObject>
#include <QQmlEngine>

#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "common/EventQueue.h"
#include "plr/guest/PlrHcallFrontEnd.h"

namespace hcalltest
{

class Reactions : public ::testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;

    // Calls so far, as "function(arg|arg)"; window children as "sidebar.function(...)", the
    // front end's operations as "@operation(...)".
    std::vector<std::string> calls();
    bool called(const std::string& call);
    void clearCalls();
    void record(const std::string& call);

    // Opens a settings window (page "" ) or one of its pages by object name.
    QObject* openSettings(const std::string& page = "");
    // The calls a settings window or page recorded.
    std::vector<std::string> settingsCalls(const std::string& page = "");

    std::string sharedFolder() const;
    std::string mediaFolder() const { return mediaFolder_; }

    PlrHcallFrontEnd previous_;
    std::mutex mutex_;
    std::vector<std::string> calls_;
    QQmlEngine engine_;
    std::map<std::string, std::unique_ptr<QObject>> settings_;
    std::string mediaFolder_;
};

} // namespace hcalltest
