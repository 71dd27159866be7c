// Long macro work off the GUI thread: import, export, unify, a delete (the merged macros that
// run the macro are flattened first) and a recording's save. One job runs at a time on the thread
// "mns-longwork", later ones wait their turn in order; the macro manager shows a job's progress once it takes
// over a second; each job's result is applied on the GUI thread, where the macro list lives.
//
// Every call runs on the GUI thread.
#pragma once

#include <atomic>
#include <cstdint>
#include <functional>

// How far a job has come: written by its worker, read by the GUI thread. A total of 0: not
// known (the manager shows that work goes on, without a share). A job of several steps (macros)
// counts them in done and total, and how far the step under way has come in stepPermille
// (MnsStepProgress.h).
struct MnsLongWorkProgress {
    std::atomic<int> done { 0 };
    std::atomic<int> total { 0 };
    std::atomic<int> stepPermille { 0 };
};

// What a job's worker hands back: run on the GUI thread once the work is done.
using MnsLongWorkDone = std::function<void()>;
// A job's work on the worker thread. It touches neither the macro list nor QML.
using MnsLongWorkFn = std::function<MnsLongWorkDone(MnsLongWorkProgress&)>;

// Queues a job named what (a literal, for the log). When its turn comes, start runs on the GUI
// thread with the list as it is then and returns the work (empty: the job is over at once).
void mnsQueueLongWork(const char* what, std::function<MnsLongWorkFn()> start);
// The same for work nobody can do again (a stopped recording's save): at the player's stop
// (mnsFinishLongWork), while it waits, it goes first, beside the job under way, so that it is
// not left behind work that may pass the stop's bound.
void mnsQueueLongWorkFirstAtStop(const char* what, std::function<MnsLongWorkFn()> start);
// A job runs or waits.
bool mnsLongWorkBusy();
// Finishes the work accepted, for the player's stop: the waiting jobs that go first run here at
// once, whatever the bound; then it waits for the running job and runs every other waiting one in
// turn, each result landing here, without the event loop, at most boundMs from the call in all.
// 0 when nothing is left; else the number of jobs not done (each logged by name).
int mnsFinishLongWork(int64_t boundMs);
