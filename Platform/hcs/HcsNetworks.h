// The service's networks and endpoints (HcsNetworks.cpp), behind "ComputeNetwork.dll".
#pragma once

#include <string>

#include "HcsService.h"

struct HcnNetworkHandle {
    std::string id;
};
struct HcnEndpointHandle {
    std::string id;
};

// Each returns the platform's result; a failure's error record lands in *error.
HRESULT hcnOpen(const GUID* id, HcnNetworkHandle** network, std::string* error);
HRESULT hcnCreate(const GUID* id, PCWSTR settings, HcnNetworkHandle** network, std::string* error);
HRESULT hcnQueryNetwork(HcnNetworkHandle* network, std::string* properties, std::string* error);
HRESULT hcnDeleteEndpoint(const GUID* id, std::string* error);
HRESULT hcnCreateEndpoint(HcnNetworkHandle* network, const GUID* id, PCWSTR settings,
    HcnEndpointHandle** endpoint, std::string* error);
HRESULT hcnQueryEndpoint(HcnEndpointHandle* endpoint, std::string* properties, std::string* error);
