// Stand-in of "ComputeCore.dll" (libComputeCore.so): operations and compute systems.
#include <boost/json/parse.hpp>

#include "HcsExport.h"

namespace
{

// Reports a failure through the operation: the record and code reach whoever waits on it, while
// the call itself returns kHcOk. Use it only after begin() has succeeded, because complete() does
// not set started and HcsWaitForOperationResult refuses an operation without it.
HRESULT failCall(HCS_OPERATION operation, HRESULT result, const std::string& message)
{
    operation->complete(result, hcsErrorRecord(result, message));
    return kHcOk;
}

} // namespace

// A completion callback is not supported: asking for one gives null, so results are collected with
// HcsWaitForOperationResult. An injected fault also gives null, and its code is dropped because a
// handle cannot carry one.
HCS_EXPORT HCS_OPERATION HcsCreateOperation(const void* context, HCS_OPERATION_COMPLETION callback)
{
    hcsOpenServiceLog();
    if (hcsFault("createOperation") || callback)
        return nullptr;
    return new HcsOperationHandle();
}

HCS_EXPORT void HcsCloseOperation(HCS_OPERATION operation)
{
    if (!operation)
        return;
    // The worker writes its result into this handle through complete(), so it must end before the
    // delete. Closing therefore blocks for as long as a start or terminate is still running.
    if (operation->worker.joinable())
        operation->worker.join();
    delete operation;
}

HCS_EXPORT HRESULT HcsWaitForOperationResult(
    HCS_OPERATION operation, uint32_t timeoutMs, PWSTR* resultDocument)
{
    // Cleared before any check, so an early return or a timeout leaves null and not a stale
    // pointer.
    if (resultDocument)
        *resultDocument = nullptr;
    if (!operation)
        return kHcInvalidArgument;
    std::unique_lock lock(operation->lock);
    // Without a begun call nothing would ever set done, and an infinite wait would hang.
    if (!operation->started)
        return kHcInvalidState;
    // As the wait's predicate this covers both a completion that came before the wait and a
    // spurious wakeup.
    auto done = [operation] { return operation->done; };
    if (timeoutMs == kHcsInfinite)
        operation->changed.wait(lock, done);
    else if (!operation->changed.wait_for(lock, std::chrono::milliseconds(timeoutMs), done))
        return kHcTimeout;
    // The stored document stays in the operation, so waiting again returns the same result with a
    // newly allocated text. An empty document is handed out as null.
    hcsGiveText(resultDocument, operation->document);
    return operation->result;
}

// Failures take two routes. Until begin() succeeds, the return code tells them and the operation
// is untouched; afterwards the call returns kHcOk and the operation holds the outcome. The work is
// done on the calling thread, so the operation is already complete on return.
HCS_EXPORT HRESULT HcsCreateComputeSystem(PCWSTR id, PCWSTR configuration, HCS_OPERATION operation,
    const void* securityDescriptor, HCS_SYSTEM* computeSystem)
{
    hcsOpenServiceLog();
    if (!computeSystem || !operation || !id || !configuration)
        return kHcInvalidArgument;
    *computeSystem = nullptr;
    std::string name = hcsUtf8(id);
    hcsRecord({ "createSystem", name });
    if (auto fault = hcsFault("createSystem"))
        return *fault;
    if (!operation->begin())
        return kHcInvalidState;
    boost::system::error_code ec;
    boost::json::value document = boost::json::parse(hcsUtf8(configuration), ec);
    if (ec || !document.is_object())
        return failCall(operation, kHcInvalidArgument, "the configuration is not a JSON object");
    if (auto fault = hcsFault("createSystemResult"))
        return failCall(operation, *fault, "injected failure creating the compute system");
    HRESULT result = kHcOk;
    // Registering comes before create(), so a name already in use is refused before anything is
    // set up for it.
    auto system = hcsRegisterSystem(name, std::move(document), &result);
    if (!system)
        return failCall(operation, result, "a compute system named " + name + " exists");
    std::string error;
    if ((result = system->create(&error)) != kHcOk) {
        // Takes back the registration made above; otherwise the failed system would keep its name
        // and a retry with the same id would be refused as existing.
        hcsForgetSystem(name);
        return failCall(operation, result, error);
    }
    *computeSystem = new HcsSystemHandle { system };
    // Completed only after the handle is stored, so another thread woken by this finds
    // computeSystem filled in.
    operation->complete(kHcOk);
    return kHcOk;
}

HCS_EXPORT void HcsCloseComputeSystem(HCS_SYSTEM computeSystem)
{
    if (!computeSystem)
        return;
    hcsRecord({ "closeSystem", computeSystem->system->id() });
    computeSystem->system->close();
    // The id is read through the handle, so this has to precede the delete. A start or terminate
    // still running holds its own shared pointer to the system and does not need the handle.
    hcsForgetSystem(computeSystem->system->id());
    delete computeSystem;
}

// kHcOk means only that the start was handed to a worker; whether the system started is learned by
// waiting on the operation. The options are ignored.
HCS_EXPORT HRESULT HcsStartComputeSystem(HCS_SYSTEM computeSystem, HCS_OPERATION operation, PCWSTR options)
{
    if (!computeSystem || !operation)
        return kHcInvalidArgument;
    hcsRecord({ "startSystem", computeSystem->system->id() });
    if (auto fault = hcsFault("startSystem"))
        return *fault;
    if (!operation->begin())
        return kHcInvalidState;
    // The worker captures this copy, not the handle, so the system outlives an
    // HcsCloseComputeSystem that comes while it is starting.
    std::shared_ptr<HcsComputeSystem> system = computeSystem->system;
    operation->runAsync([system](std::string* document) {
        // Checked on the worker, so this fault shows up as the operation's result, whereas
        // "startSystem" above fails the call itself.
        if (auto fault = hcsFault("startSystemResult")) {
            *document = hcsErrorRecord(*fault, "injected failure starting the compute system");
            return *fault;
        }
        std::string error;
        HRESULT result = system->start(&error);
        if (result != kHcOk) {
            hcsRecord({ "startFailed", system->id(), error });
            *document = hcsErrorRecord(result, error);
        }
        return result;
    });
    return kHcOk;
}

// Works like HcsStartComputeSystem: the worker shares ownership of the system and the outcome
// arrives through the operation. On success the document stays empty, so the waiter receives a
// null text.
HCS_EXPORT HRESULT HcsTerminateComputeSystem(
    HCS_SYSTEM computeSystem, HCS_OPERATION operation, PCWSTR options)
{
    if (!computeSystem || !operation)
        return kHcInvalidArgument;
    hcsRecord({ "terminateSystem", computeSystem->system->id() });
    if (auto fault = hcsFault("terminate"))
        return *fault;
    if (!operation->begin())
        return kHcInvalidState;
    std::shared_ptr<HcsComputeSystem> system = computeSystem->system;
    operation->runAsync([system](std::string* document) {
        std::string error;
        HRESULT result = system->terminate(&error);
        if (result != kHcOk)
            *document = hcsErrorRecord(result, error);
        return result;
    });
    return kHcOk;
}

HCS_EXPORT HRESULT HcsGetComputeSystemProperties(
    HCS_SYSTEM computeSystem, HCS_OPERATION operation, PCWSTR propertyQuery)
{
    if (!computeSystem || !operation)
        return kHcInvalidArgument;
    if (auto fault = hcsFault("getProperties"))
        return *fault;
    if (!operation->begin())
        return kHcInvalidState;
    boost::system::error_code ec;
    boost::json::value query = boost::json::parse(hcsUtf8(propertyQuery), ec);
    // A parse error, a query that is not an object and a missing key all leave this null and share
    // the failure below. A null propertyQuery ends there too, since it becomes an empty text,
    // which is not valid JSON.
    const boost::json::value* types
        = !ec && query.is_object() ? query.get_object().if_contains("PropertyTypes") : nullptr;
    if (!types || !types->is_array())
        return failCall(operation, kHcInvalidArgument, "the property query names no PropertyTypes");
    std::vector<std::string> names;
    // An entry that is not a string is kept as an empty name: ["Memory", 5] becomes "Memory" and
    // "".
    for (const auto& type : types->get_array())
        names.push_back(type.is_string() ? std::string(type.get_string()) : "");
    if (auto fault = hcsFault("propertiesResult"))
        return failCall(operation, *fault, "injected failure reading the properties");
    HRESULT result = kHcOk;
    std::string properties = computeSystem->system->properties(names, &result);
    operation->complete(result, properties);
    return kHcOk;
}

// Takes effect at once, without an operation to wait on. The options are ignored, and the callback
// and context are passed on unchecked.
HCS_EXPORT HRESULT HcsSetComputeSystemCallback(
    HCS_SYSTEM computeSystem, uint32_t callbackOptions, const void* context, HCS_EVENT_CALLBACK callback)
{
    if (!computeSystem)
        return kHcInvalidArgument;
    if (auto fault = hcsFault("setCallback"))
        return *fault;
    computeSystem->system->setCallback(callback, context);
    return kHcOk;
}

// Each line defines a complete function, so giving one of these a real body means removing its
// line here, or the name is defined twice.
HCS_UNUSED_ENTRY(HcsGetOperationContext)
HCS_UNUSED_ENTRY(HcsSetOperationContext)
HCS_UNUSED_ENTRY(HcsGetComputeSystemFromOperation)
HCS_UNUSED_ENTRY(HcsGetProcessFromOperation)
HCS_UNUSED_ENTRY(HcsGetOperationType)
HCS_UNUSED_ENTRY(HcsGetOperationId)
HCS_UNUSED_ENTRY(HcsGetOperationResult)
HCS_UNUSED_ENTRY(HcsGetOperationResultAndProcessInfo)
HCS_UNUSED_ENTRY(HcsWaitForOperationResultAndProcessInfo)
HCS_UNUSED_ENTRY(HcsSetOperationCallback)
HCS_UNUSED_ENTRY(HcsCancelOperation)
HCS_UNUSED_ENTRY(HcsOpenComputeSystem)
HCS_UNUSED_ENTRY(HcsShutDownComputeSystem)
HCS_UNUSED_ENTRY(HcsCrashComputeSystem)
HCS_UNUSED_ENTRY(HcsPauseComputeSystem)
HCS_UNUSED_ENTRY(HcsResumeComputeSystem)
HCS_UNUSED_ENTRY(HcsSaveComputeSystem)
HCS_UNUSED_ENTRY(HcsModifyComputeSystem)
HCS_UNUSED_ENTRY(HcsEnumerateComputeSystems)
