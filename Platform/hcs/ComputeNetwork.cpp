// Stand-in of "ComputeNetwork.dll" (libComputeNetwork.so): host networks and endpoints.
#include "HcsExport.h"
#include "HcsNetworks.h"

namespace
{

// Hands a failure's error record to the caller; a success leaves none.
HRESULT answer(HRESULT result, const std::string& error, PWSTR* errorRecord)
{
    // Written on success too, so a caller's old pointer is replaced by null. An empty error text
    // also gives null.
    if (errorRecord)
        *errorRecord = result == kHcOk ? nullptr : hcsNewText(error);
    return result;
}

} // namespace

// Among the network entry points, only this one opens the service's log.
HCS_EXPORT HRESULT HcnOpenNetwork(const GUID* id, HCN_NETWORK* network, PWSTR* errorRecord)
{
    hcsOpenServiceLog();
    if (!id || !network)
        return answer(kHcInvalidArgument, hcsErrorRecord(kHcInvalidArgument, "no id or handle"), errorRecord);
    std::string error;
    // answer() takes the text by reference and reads it only in its body, after hcnOpen has run.
    // With a by-value parameter the text could be copied while still empty, as the order of
    // evaluating arguments is not fixed.
    return answer(hcnOpen(id, network, &error), error, errorRecord);
}

// Only the id and the place for the handle are checked here; settings go to hcnCreate as they
// came.
HCS_EXPORT HRESULT HcnCreateNetwork(const GUID* id, PCWSTR settings, HCN_NETWORK* network, PWSTR* errorRecord)
{
    if (!id || !network)
        return answer(kHcInvalidArgument, hcsErrorRecord(kHcInvalidArgument, "no id or handle"), errorRecord);
    std::string error;
    return answer(hcnCreate(id, settings, network, &error), error, errorRecord);
}

// The query text is ignored: the same properties are asked for whatever it says.
HCS_EXPORT HRESULT HcnQueryNetworkProperties(
    HCN_NETWORK network, PCWSTR query, PWSTR* properties, PWSTR* errorRecord)
{
    // Cleared first, so every failure leaves null here.
    if (properties)
        *properties = nullptr;
    if (!network || !properties)
        return answer(kHcInvalidArgument, hcsErrorRecord(kHcInvalidArgument, "no handle"), errorRecord);
    std::string text;
    std::string error;
    HRESULT result = hcnQueryNetwork(network, &text, &error);
    // The text is handed out only on success and the error record only on failure, so the caller
    // never receives both.
    if (result == kHcOk)
        *properties = hcsNewText(text);
    return answer(result, error, errorRecord);
}

HCS_EXPORT HRESULT HcnCloseNetwork(HCN_NETWORK network)
{
    if (!network)
        return kHcInvalidArgument;
    // The id belongs to the handle, so it is recorded before the delete.
    hcsRecord({ "closeNetwork", network->id });
    delete network;
    return kHcOk;
}

// Works by id alone, so the caller needs no open endpoint handle.
HCS_EXPORT HRESULT HcnDeleteEndpoint(const GUID* id, PWSTR* errorRecord)
{
    if (!id)
        return answer(kHcInvalidArgument, hcsErrorRecord(kHcInvalidArgument, "no id"), errorRecord);
    std::string error;
    return answer(hcnDeleteEndpoint(id, &error), error, errorRecord);
}

// A missing id or handle place is refused here; network and settings are passed to
// hcnCreateEndpoint unchecked.
HCS_EXPORT HRESULT HcnCreateEndpoint(
    HCN_NETWORK network, const GUID* id, PCWSTR settings, HCN_ENDPOINT* endpoint, PWSTR* errorRecord)
{
    if (!id || !endpoint)
        return answer(kHcInvalidArgument, hcsErrorRecord(kHcInvalidArgument, "no id or handle"), errorRecord);
    std::string error;
    return answer(hcnCreateEndpoint(network, id, settings, endpoint, &error), error, errorRecord);
}

// Follows HcnQueryNetworkProperties: the query is ignored, and the caller gets either properties
// or an error record.
HCS_EXPORT HRESULT HcnQueryEndpointProperties(
    HCN_ENDPOINT endpoint, PCWSTR query, PWSTR* properties, PWSTR* errorRecord)
{
    if (properties)
        *properties = nullptr;
    if (!endpoint || !properties)
        return answer(kHcInvalidArgument, hcsErrorRecord(kHcInvalidArgument, "no handle"), errorRecord);
    std::string text;
    std::string error;
    HRESULT result = hcnQueryEndpoint(endpoint, &text, &error);
    if (result == kHcOk)
        *properties = hcsNewText(text);
    return answer(result, error, errorRecord);
}

// Frees the handle and calls no hcn function; HcnDeleteEndpoint is the separate call that deletes
// by id.
HCS_EXPORT HRESULT HcnCloseEndpoint(HCN_ENDPOINT endpoint)
{
    if (!endpoint)
        return kHcInvalidArgument;
    hcsRecord({ "closeEndpoint", endpoint->id });
    delete endpoint;
    return kHcOk;
}

// A call to one of these leaves an "unsupported" record with its name, which shows when a caller
// starts to need it.
HCS_UNUSED_ENTRY(HcnEnumerateNetworks)
HCS_UNUSED_ENTRY(HcnModifyNetwork)
HCS_UNUSED_ENTRY(HcnDeleteNetwork)
HCS_UNUSED_ENTRY(HcnEnumerateEndpoints)
HCS_UNUSED_ENTRY(HcnOpenEndpoint)
HCS_UNUSED_ENTRY(HcnModifyEndpoint)
