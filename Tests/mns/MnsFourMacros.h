// A macro folder of four macros, "A", "X", "N" (a merged macro running "A" twice) and "Y", loaded
// into the store with a recorded player window.
#pragma once

#include <future>
#include <string>
#include <vector>

#include "MnsFakeRoot.h"
#include "MnsTestSupport.h"
#include "mns/MnsBackend.h"
#include "mns/MnsLongWork.h"
#include "mns/MnsState.h"
#include "mns/list/MnsMacroViewModel.h"

class MnsFourMacros : public MnsTest
{
protected:
    void SetUp() override
    {
        MnsTest::SetUp();
        for (const char* name : { "A", "X", "N", "Y" })
            put(std::string(name) + ".json", mnsKeyEventsFile(keyTimes(name)));
        put("MetaData.json",
            mnsIndexFile({ mnsIndexRecord("A"), mnsIndexRecord("X"),
                mnsIndexRecord("N", { mnsMergeStep({ "A" }, 2, 0, 0, 1.0) }), mnsIndexRecord("Y") }));
        mnsInit("Nougat64", nullptr);
        mnsState().qmlRoot = &root_;
        root_.clear();
    }
    void TearDown() override
    {
        mnsState().qmlRoot = nullptr;
        MnsTest::TearDown();
    }
    // The times of a macro's key presses in its events file.
    virtual std::vector<int64_t> keyTimes(const std::string& /*name*/) const { return { 0, 10 }; }

    MnsBackend& backend() { return *mnsState().backend; }
    MnsMacroViewModel& list() { return *mnsState().macroList; }
    int rowOf(const QString& name) { return list().indexOfMacro(name); }

    // Queues a job named "held" that runs until the promise is kept: later work waits its turn.
    static std::promise<void> holdLongWork()
    {
        std::promise<void> release;
        std::shared_future<void> released = release.get_future().share();
        mnsQueueLongWork("held", [released]() -> MnsLongWorkFn {
            return [released](MnsLongWorkProgress&) -> MnsLongWorkDone {
                released.wait();
                return {};
            };
        });
        return release;
    }

    MnsFakeRoot root_;
};
