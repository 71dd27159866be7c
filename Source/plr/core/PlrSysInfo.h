// The description of the host written into the log at every start.
#pragma once

#include <string>
#include <vector>

// Thread body: operating system, architecture, free data-directory space, processor, GPUs.
void plrLogSystemInfo();
// The graphics adapters with their driver versions.
void plrLogGpuInfo();

// One graphics adapter as the log line names it.
struct PlrGpuInfo {
    std::string caption; // "card0 8086:46a6 (i915)": the DRM card, its PCI vendor and device, its driver
    std::string date; // this host keeps no driver date: "n/a"
    std::string version; // the driver module's version, else the kernel release it came with
};
// The adapters listed under drmRoot (normally /sys/class/drm), in card order. Connector
// entries ("card0-HDMI-A-1") and render nodes are not adapters; a card whose device cannot
// be read is left out.
std::vector<PlrGpuInfo> plrListGpus(
    const std::string& drmRoot, const std::string& moduleRoot, const std::string& kernelRelease);
// The adapters of this host.
std::vector<PlrGpuInfo> plrHostGpus();
