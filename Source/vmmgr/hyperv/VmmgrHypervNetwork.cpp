// The host network and the network endpoint: opened or created from the VM document, and
// how the guest is reached from the host published in the configuration.
#include <boost/json/parse.hpp>
#include <boost/json/serialize.hpp>

#include "conf/Conf.h"
#include "vmmgr/hyperv/VmmgrHyperv.h"
#include "xpl/Xlog.h"

// Gives the guest its network during the start. configureHcnNetwork opens the network named in the
// VM document or creates it, and configureHcnEndpoint then replaces the instance's endpoint in
// that network. The platform's description of the new endpoint goes through
// vmmgrHypervReadEndpoint, and the host port, guest address, gateway and DNS server found there
// are set in the configuration. Failures the platform reports are logged with its error text and
// thrown as start failures.
XLOG_MODULE(XLOG_MOD_VMMGR);

namespace
{

// The guest-side port that picks out the NAT policy in vmmgrHypervReadEndpoint.
constexpr int64_t kGuestAdbPort = 5555;

// A member of the document serialised compactly, as the platform takes it.
std::u16string platformSettings(boost::json::value& document, const char* member)
{
    return vmmgrHypervWide(boost::json::serialize(vmmgrHypervMember(document, { member })));
}

GUID parseGuid(const char* step, const char* what, const std::string& text)
{
    GUID guid {};
    // Zero is success; a malformed text gives 1705 and ends the start.
    if (vmmgrHypervUuidFromString(text, &guid) != 0) {
        XLOGFE("{}: Failed to parse {} guid: {}", step, what, text);
        XPL_THROW(VmmgrMachineStartFailed());
    }
    return guid;
}

// The properties text of a network or an endpoint, logged; the JSON library's error when it is
// not JSON.
template <typename Query>
std::string queryProperties(const char* step, const char* what, const char* kind, Query query)
{
    PWSTR properties = nullptr;
    PWSTR errorRecord = nullptr;
    HRESULT result = query(&properties, &errorRecord);
    // Both texts are taken whether or not the query succeeded, because vmmgrHypervTakeText also
    // frees them; a null text becomes "".
    std::string text = vmmgrHypervTakeText(properties);
    std::string error = vmmgrHypervTakeText(errorRecord);
    if (result != kHcOk) {
        XLOGFE("{}: Failed to query {} properties: result {} errStr {}", step, what, result, error);
        XPL_THROW(VmmgrMachineStartFailed());
    }
    // Parsing and serialising again gives a compact log line, and makes text that is not JSON
    // throw here, even for the network, whose properties are not used further.
    XLOGFI("{} Properties returned {}", kind, boost::json::serialize(boost::json::parse(text)));
    return text;
}

} // namespace

VmmgrHypervEndpointInfo vmmgrHypervReadEndpoint(const std::string& properties)
{
    boost::json::value parsed = boost::json::parse(properties);
    const boost::json::object& endpoint = parsed.as_object();
    VmmgrHypervEndpointInfo info;
    // Every matching policy is looked at: the last one wins.
    for (const boost::json::value& policy : endpoint.at("Policies").as_array()) {
        const boost::json::object& p = policy.as_object();
        // InternalPort is read only for NAT policies, so other kinds need not have it. A NAT
        // policy with InternalPort 5555 and ExternalPort 6000 gives adbPort 6000; without a match
        // adbPort keeps its initial value, which the check below expects to be negative.
        if (p.at("Type").as_string() == "NAT" && p.at("InternalPort").as_int64() == kGuestAdbPort)
            info.adbPort = p.at("ExternalPort").as_int64();
    }
    // Without the port the start fails before the addresses are read.
    if (info.adbPort < 0)
        return info;
    std::string_view dns = endpoint.at("DNSServerList").as_string();
    // Only the first server of the comma-separated list is kept: "a,b" gives "a", and a list
    // without a comma is taken whole.
    info.dnsServer = std::string(dns.substr(0, dns.find(',')));
    info.ipAddress = std::string(endpoint.at("IPAddress").as_string());
    info.gatewayAddress = std::string(endpoint.at("GatewayAddress").as_string());
    info.prefixLength = endpoint.at("PrefixLength").as_int64();
    return info;
}

void VmmgrMachineHyperv::configureHcnNetwork()
{
    const char* step = "configureHcnNetwork";
    boost::json::value& document = vmDocument_.root();
    GUID id = parseGuid(
        step, "Network", std::string(vmmgrHypervMember(document, { "HcnNetwork", "ID" }).as_string()));
    // Closes a handle left by an earlier start, which the open below would otherwise overwrite and
    // leak.
    releaseNetwork();
    PWSTR errorRecord = nullptr;
    HRESULT result = HC(HcnOpenNetwork)(&id, &network_, &errorRecord);
    std::string error = vmmgrHypervTakeText(errorRecord);
    // Only "not found" leads to a create, under the same id, so the next start can open the
    // network by it.
    if (result == kHcNetworkNotFound) {
        std::u16string settings = platformSettings(document, "HcnNetwork");
        result = HC(HcnCreateNetwork)(&id, settings.c_str(), &network_, &errorRecord);
        error = vmmgrHypervTakeText(errorRecord);
        if (result != kHcOk) {
            XLOGFE("{}: Failed to create network: result {} errStr {}", step, result, error);
            XPL_THROW(VmmgrMachineStartFailed());
        }
        XLOGFI(
            "{}: created network {}", step, vmmgrHypervMember(document, { "HcnNetwork", "ID" }).as_string());
    } else if (result != kHcOk) {
        XLOGFE("{}: Failed to open network: result {} errStr {}", step, result, error);
        // Its own exception type, so a caller can tell a network that exists but cannot be opened
        // from the other start failures.
        XPL_THROW(VmmgrMachineStartOpenNetworkFailed());
    } else {
        XLOGFI(
            "{}: opened network {}", step, vmmgrHypervMember(document, { "HcnNetwork", "ID" }).as_string());
    }
    // The returned text is dropped: the query is made for the log and as a check that the network
    // answers.
    queryProperties(step, "network", "HcnNetwork", [this](PWSTR* properties, PWSTR* errorRecord) {
        return HC(HcnQueryNetworkProperties)(network_, nullptr, properties, errorRecord);
    });
}

void VmmgrMachineHyperv::configureHcnEndpoint()
{
    const char* step = "configureHcnEndpoint";
    boost::json::value& document = vmDocument_.root();
    GUID id = parseGuid(step, "Endpoint",
        std::string(vmmgrHypervMember(document,
            { "HcsSystem", "VirtualMachine", "Devices", "NetworkAdapters", "default", "EndpointId" })
                        .as_string()));
    PWSTR errorRecord = nullptr;
    // The endpoint id is fixed in the document, so one left from an earlier run would have the
    // same id. It is deleted and built anew from the current settings; "not found" is therefore no
    // error.
    HRESULT result = HC(HcnDeleteEndpoint)(&id, &errorRecord);
    std::string error = vmmgrHypervTakeText(errorRecord);
    if (result != kHcOk && result != kHcEndpointNotFound) {
        XLOGFE("{}: Failed to delete an existing endpoint: result {} errStr {}", step, result, error);
        XPL_THROW(VmmgrMachineStartFailed());
    }
    releaseEndpoint();
    std::u16string settings = platformSettings(document, "HcnEndpoint");
    // Needs the network_ handle, so configureHcnNetwork must have run first.
    result = HC(HcnCreateEndpoint)(network_, &id, settings.c_str(), &endpoint_, &errorRecord);
    error = vmmgrHypervTakeText(errorRecord);
    if (result != kHcOk) {
        XLOGFE("{}: Failed to create an endpoint: result {} errStr {}", step, result, error);
        XPL_THROW(VmmgrMachineStartFailed());
    }
    std::string text
        = queryProperties(step, "endpoint", "HcnEndpoint", [this](PWSTR* properties, PWSTR* errorRecord) {
              return HC(HcnQueryEndpointProperties)(endpoint_, nullptr, properties, errorRecord);
          });
    VmmgrHypervEndpointInfo info = vmmgrHypervReadEndpoint(text);
    // Checked before anything is set, so a start that fails here leaves the earlier configuration
    // values alone.
    if (info.adbPort < 0) {
        XLOGFE("{}: Failed to find external adb port", step);
        XPL_THROW(VmmgrMachineStartFailed());
    }
    confSetString("wyr.dns_server2", info.dnsServer);
    // A port number is at most 65535, so the narrowing loses nothing. The values set here are
    // committed at the end of configureHcsSystem.
    confSetInstanceI32("status.adb_port", static_cast<int32_t>(info.adbPort));
    confSetInstanceString("status.ip_guest_addr", info.ipAddress);
    confSetInstanceString("status.ip_gateway_addr", info.gatewayAddress);
    confSetInstanceI64("status.ip_addr_prefix_len", info.prefixLength);
    XLOGFI("{}: endpoint ready, guest {}/{} gateway {}, host adb port {}", step, info.ipAddress,
        info.prefixLength, info.gatewayAddress, info.adbPort);
}
