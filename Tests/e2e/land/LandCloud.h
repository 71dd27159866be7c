// The cloud the landing players ask for an app's controls: a server on 127.0.0.1 (the players are
// pointed at it through ZQ_CLOUD_URL before the demo is prepared) that answers every app's request
// (the launcher's too) with the configuration the case set last, until it sets another.
#pragma once

#include <string>
#include <vector>

#include "cld/CldTestSupport.h"

namespace e2e
{

// One answer: its serial orders the answers (a larger one carries a later update time) and names
// its schemes apart from every other answer's; it brings that many built-in schemes.
struct LandCloudAnswer {
    int serial = 0;
    int schemes = 1;

    // Its CloudUpdateTimeUTC.
    std::string time() const;
    // Its built-in schemes' names, sorted.
    std::vector<std::string> names() const;
    // The configuration file it serves.
    std::string cfgText() const;
};

class LandCloud
{
public:
    // The address the players take as the cloud's.
    std::string url() const { return server_.url(); }
    // From now on, the requests get answer.
    void answer(const LandCloudAnswer& answer);
    const LandCloudAnswer& current() const { return current_; }

private:
    cldtest::TestServer server_;
    LandCloudAnswer current_;
};

} // namespace e2e
