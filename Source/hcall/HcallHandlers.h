// What the guest calls share inside the service: the sink, the task queue, saves and URLs.
#pragma once

#include <functional>
#include <memory>
#include <string>

struct HcallSink;

// The sink handed in last; never null.
std::shared_ptr<const HcallSink> hcallCurrentSink();
// Queues work for the guest-call worker; tasks run one at a time in the order queued. False
// (logged) when HCALL_QUEUE_MAX tasks wait already or the service is stopped.
bool hcallQueueTask(std::function<void()> task);
// Saves an instance key for the guest: the value is remembered at once and one queued task
// stages every remembered value and commits them together, so a guest that repeats a call
// costs one commit, not one per call, and a stop that discards staged settings in between
// does not lose it.
void hcallQueueInstanceSave(const std::string& key, const std::string& value);
// Opens an http or https URL with the desktop's default handler; any other text is refused
// (logged). Through the opener below; false when refused or not opened.
bool hcallOpenWebUrl(const std::string& text);
