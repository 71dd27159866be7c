// Host networks and endpoints: created from their settings documents, kept for the life of the
// process, with the addresses the service assigns an endpoint.
#include <boost/json/parse.hpp>
#include <boost/json/serialize.hpp>

#include "HcsNetworks.h"

namespace
{

// A network as created: its parsed settings document, kept whole because queries return it and
// assignAddresses reads the subnet from it. The id is not stored here, since it is the key in
// networks.
struct Network {
    boost::json::object settings;
};

// An endpoint refers to its network by key, not by pointer, so its addresses are worked out from
// the network's settings at each query.
struct Endpoint {
    std::string network;
    boost::json::object settings;
};

// One mutex guards both maps, because creating or querying an endpoint has to see its network and
// its own entry in the same state. Keys in both are hcsGuidText of the GUID. Networks are only
// ever added; endpoints can also be erased.
std::mutex lock;
std::map<std::string, Network> networks;
std::map<std::string, Endpoint> endpoints;

// Returns false for malformed or empty text and for valid JSON that is not an object, such as an
// array. In those cases *out is left as it was. Parse errors come back through ec rather than as
// an exception.
bool parseObject(PCWSTR text, boost::json::object* out)
{
    boost::system::error_code ec;
    boost::json::value v = boost::json::parse(hcsUtf8(text), ec);
    if (ec || !v.is_object())
        return false;
    *out = std::move(v.get_object());
    return true;
}

// The guest's side of a network: its first subnet, else a private default.
void assignAddresses(const boost::json::object& network, boost::json::object& properties)
{
    std::string prefix = "172.28.16.0/24";
    // Only the first entry of Ipams and the first of its Subnets are looked at. A step that is
    // missing, empty or of another type leaves the default prefix in place instead of failing the
    // query.
    if (const auto* ipams = network.if_contains("Ipams");
        ipams && ipams->is_array() && !ipams->get_array().empty()) {
        const auto* subnets = ipams->get_array()[0].is_object()
            ? ipams->get_array()[0].get_object().if_contains("Subnets")
            : nullptr;
        if (subnets && subnets->is_array() && !subnets->get_array().empty()
            && subnets->get_array()[0].is_object())
            if (const auto* p = subnets->get_array()[0].get_object().if_contains("IpAddressPrefix");
                p && p->is_string())
                prefix = std::string(p->get_string());
    }
    size_t slash = prefix.find('/');
    std::string base = prefix.substr(0, prefix.rfind('.', slash) + 1);
    std::string gateway = base + "1";
    properties["IPAddress"] = base + "2";
    properties["GatewayAddress"] = gateway;
    properties["PrefixLength"] = std::stoi(prefix.substr(slash + 1));
    properties["DNSServerList"] = gateway;
}

} // namespace

// The handle carries only the key, so later calls look the network up again under the lock. It is
// allocated here and belongs to the caller; on failure *network is not written.
HRESULT hcnOpen(const GUID* id, HcnNetworkHandle** network, std::string* error)
{
    std::string key = hcsGuidText(*id);
    // Recorded before the fault check, so an open that is told to fail still shows in the log.
    hcsRecord({ "openNetwork", key });
    if (auto fault = hcsFault("openNetwork", kHcAccessDenied)) {
        *error = hcsErrorRecord(*fault, "injected failure opening the network");
        return *fault;
    }
    std::lock_guard guard(lock);
    if (!networks.count(key)) {
        *error = hcsErrorRecord(kHcNetworkNotFound, "network " + key + " not found");
        return kHcNetworkNotFound;
    }
    *network = new HcnNetworkHandle { key };
    return kHcOk;
}

HRESULT hcnCreate(const GUID* id, PCWSTR settings, HcnNetworkHandle** network, std::string* error)
{
    std::string key = hcsGuidText(*id);
    hcsRecord({ "createNetwork", key });
    Network created;
    // A fault is tested first and skips the parse, so an injected result wins over bad settings.
    // Parsing into a local before taking the lock means a refused call leaves the map untouched.
    if (auto fault = hcsFault("createNetwork"); fault || !parseObject(settings, &created.settings)) {
        HRESULT result = fault ? *fault : kHcInvalidArgument;
        *error = hcsErrorRecord(
            result, fault ? "injected failure creating the network" : "invalid network settings");
        return result;
    }
    std::lock_guard guard(lock);
    // A second create with the same id is refused and the first network's settings stay in force.
    if (networks.count(key)) {
        *error = hcsErrorRecord(kHcInvalidState, "network " + key + " exists");
        return kHcInvalidState;
    }
    networks[key] = std::move(created);
    *network = new HcnNetworkHandle { key };
    return kHcOk;
}

HRESULT hcnQueryNetwork(HcnNetworkHandle* network, std::string* properties, std::string* error)
{
    if (auto fault = hcsFault("queryNetwork")) {
        *error = hcsErrorRecord(*fault, "injected failure querying the network");
        return *fault;
    }
    std::lock_guard guard(lock);
    auto it = networks.find(network->id);
    if (it == networks.end()) {
        *error = hcsErrorRecord(kHcNetworkNotFound, "network " + network->id + " not found");
        return kHcNetworkNotFound;
    }
    // Works on a copy, so the members added below reach the reply but not the stored settings. ID
    // is set after the copy and therefore replaces one the settings may carry.
    boost::json::object result = it->second.settings;
    result["ID"] = network->id;
    result["State"] = 1;
    *properties = boost::json::serialize(result);
    return kHcOk;
}

HRESULT hcnDeleteEndpoint(const GUID* id, std::string* error)
{
    std::string key = hcsGuidText(*id);
    // An injected failure returns before the erase, so the endpoint still exists and a later
    // delete can succeed.
    if (auto fault = hcsFault("deleteEndpoint")) {
        hcsRecord({ "deleteEndpoint", key, "failed" });
        *error = hcsErrorRecord(*fault, "injected failure deleting the endpoint");
        return *fault;
    }
    std::lock_guard guard(lock);
    bool found = endpoints.erase(key) > 0;
    // Recorded after the erase because the last field tells the outcome; deleting the same
    // endpoint twice gives "deleted" and then "not-found".
    hcsRecord({ "deleteEndpoint", key, found ? "deleted" : "not-found" });
    if (!found) {
        *error = hcsErrorRecord(kHcEndpointNotFound, "endpoint " + key + " not found");
        return kHcEndpointNotFound;
    }
    return kHcOk;
}

HRESULT hcnCreateEndpoint(HcnNetworkHandle* network, const GUID* id, PCWSTR settings,
    HcnEndpointHandle** endpoint, std::string* error)
{
    std::string key = hcsGuidText(*id);
    // A null network handle is tolerated here and logged as an empty field; the check below then
    // refuses it as an invalid argument.
    hcsRecord({ "createEndpoint", key, network ? network->id : "" });
    Endpoint created;
    if (auto fault = hcsFault("createEndpoint");
        fault || !network || !parseObject(settings, &created.settings)) {
        HRESULT result = fault ? *fault : kHcInvalidArgument;
        *error = hcsErrorRecord(
            result, fault ? "injected failure creating the endpoint" : "invalid endpoint settings");
        return result;
    }
    std::lock_guard guard(lock);
    // The network must be known at this point. Since networks are not removed, that also
    // guarantees the lookup hcnQueryEndpoint makes later.
    if (!networks.count(network->id) || endpoints.count(key)) {
        *error = hcsErrorRecord(kHcInvalidState, "endpoint " + key + " exists or its network is gone");
        return kHcInvalidState;
    }
    created.network = network->id;
    endpoints[key] = std::move(created);
    *endpoint = new HcnEndpointHandle { key };
    return kHcOk;
}

HRESULT hcnQueryEndpoint(HcnEndpointHandle* endpoint, std::string* properties, std::string* error)
{
    if (auto fault = hcsFault("queryEndpoint")) {
        *error = hcsErrorRecord(*fault, "injected failure querying the endpoint");
        return *fault;
    }
    std::lock_guard guard(lock);
    auto it = endpoints.find(endpoint->id);
    if (it == endpoints.end()) {
        *error = hcsErrorRecord(kHcEndpointNotFound, "endpoint " + endpoint->id + " not found");
        return kHcEndpointNotFound;
    }
    boost::json::object result;
    assignAddresses(networks[it->second.network].settings, result);
    // What the settings name themselves (policies, fixed addresses) is reported as given.
    for (const auto& member : it->second.settings)
        result[member.key()] = member.value();
    result["ID"] = endpoint->id;
    result["HostComputeNetwork"] = it->second.network;
    *properties = boost::json::serialize(result);
    return kHcOk;
}
