// The cloud client as the player core calls it.
#pragma once

#include <string>

// Starts the cloud client thread for the instance; 0 on success.
int cldInit(const std::string& instanceName, bool warmBoot);
// Posts a boot statistic ("init", "vm_started") to the cloud client thread.
void cldSendClientBootStats(const std::string& op, int glMode, int glRenderMode);
// Posts the engine-activity statistic op with its third value ("kernel_boot_completed", ...).
void cldSendEngineBootStats(const std::string& op, const std::string& value);
// Posts the statistic of a completed sign-in to the product account.
void cldSendTallowmersLoginCompletedStats(const std::string& emailId);
// url followed by the common query ("?oem=qim&prod_ver=...&installation_type=FullEdition");
// values as they are stored.
std::string cldAppendUrlParams(const std::string& url);
