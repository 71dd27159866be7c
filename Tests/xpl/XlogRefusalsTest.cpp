// The bound on one document's refusal records: a few lines and a count, per thread and scope.
#include <gtest/gtest.h>

#include <thread>

#include "common/LogCapture.h"
#include "xpl/XlogRefusals.h"

XLOG_MODULE(XLOG_MOD_XLOG);

namespace
{

void refuse(int n, const char* what)
{
    for (int i = 0; i < n; ++i)
        XLOGW_REFUSAL("%s %d refused", what, i);
}

} // namespace

TEST(XlogRefusals, AScopeLogsTheFirstFewThenACount)
{
    zqtest::LogCapture log;
    {
        XlogRefusals refusals(kXlogModule, "document", 3);
        refuse(1000, "element");
        EXPECT_EQ(refusals.count(), 1000u);
    }
    EXPECT_EQ(log.count(" refused"), 3) << log.text();
    EXPECT_TRUE(log.has(XLOG_LEVEL_W, "document: 997 more refusals not logged"));
    EXPECT_EQ(log.records().size(), 4u);

    // At the bound no count is due; without a scope every refusal is logged.
    log.clear();
    {
        XlogRefusals refusals(kXlogModule, "document", 3);
        refuse(3, "element");
    }
    refuse(20, "alone");
    EXPECT_EQ(log.count("element"), 3);
    EXPECT_EQ(log.count("alone"), 20);
    EXPECT_FALSE(log.contains("more refusals"));
}

TEST(XlogRefusals, ScopesNestAndThreadsCountTheirOwn)
{
    zqtest::LogCapture log;
    {
        XlogRefusals outer(kXlogModule, "outer", 2);
        refuse(5, "outer-element");
        {
            XlogRefusals inner(kXlogModule, "inner", 1);
            refuse(4, "inner-element");
            // Another thread reading its own document is bound by nothing of this one.
            std::thread([] { refuse(10, "other-thread"); }).join();
        }
        refuse(1, "outer-again");
        EXPECT_EQ(outer.count(), 6u);
    }
    EXPECT_EQ(log.count("outer-element"), 2);
    EXPECT_EQ(log.count("outer-again"), 0);
    EXPECT_EQ(log.count("inner-element"), 1);
    EXPECT_EQ(log.count("other-thread"), 10);
    EXPECT_TRUE(log.contains("inner: 3 more refusals not logged"));
    EXPECT_TRUE(log.contains("outer: 4 more refusals not logged"));
}
