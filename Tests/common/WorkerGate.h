// Holds a one-worker queue inside one of its tasks until released, so that work queued
// behind it waits: tests then see what is queued before anything of it runs.
#pragma once

#include <chrono>
#include <functional>
#include <future>
#include <memory>

#include "common/HangBound.h"

namespace zqtest
{

class WorkerGate
{
public:
    // post queues a task on the worker and answers whether it took it. Returns once the
    // worker runs the gate (or after 5 s, when it could not be queued).
    explicit WorkerGate(const std::function<bool(std::function<void()>)>& post)
    {
        auto released = released_.get_future().share();
        auto started = std::make_shared<std::promise<void>>();
        std::future<void> running = started->get_future();
        queued_ = post([released, started] {
            started->set_value();
            released.wait_for(zqtest::hangBound());
        });
        running.wait_for(queued_ ? zqtest::hangBound() : std::chrono::milliseconds(0));
    }
    ~WorkerGate() { release(); }
    WorkerGate(const WorkerGate&) = delete;
    WorkerGate& operator=(const WorkerGate&) = delete;

    bool queued() const { return queued_; }
    void release()
    {
        if (!released)
            released_.set_value();
        released = true;
    }

private:
    std::promise<void> released_;
    bool released = false;
    bool queued_ = false;
};

} // namespace zqtest
