// The fixture of tests that start with the hypervisor glue up and no stand-in faults or records.
#pragma once

#include <gtest/gtest.h>

#include "VboxTestEnv.h"
#include "vmmgr/vbox/VmmgrGlueInternal.h"

namespace vboxtest
{

class GlueReadyTest : public testing::Test
{
protected:
    void SetUp() override
    {
        clearFaults();
        clearRecords();
        if (!vmmgrGlueState().ready()) {
            ASSERT_EQ(vmmgrGlueInit(), 0);
        }
    }
    void TearDown() override { clearFaults(); }
};

} // namespace vboxtest
