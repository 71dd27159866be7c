// The graphics adapters of this host, from the kernel's DRM devices in sysfs.
#include <sys/utsname.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>

#include "plr/core/PlrSysInfo.h"
#include "xpl/Xstr.h"

namespace
{

// "card3" gives 3; connectors ("card0-DP-1"), render nodes and anything else give -1.
int cardNumber(const std::string& name)
{
    // The shortest accepted name has five characters, such as "card0"; a bare "card" has no
    // number.
    if (name.size() < 5 || name.compare(0, 4, "card") != 0)
        return -1;
    int number = 0;
    for (size_t i = 4; i < name.size(); ++i) {
        // The limit is tested before the next digit is added, so "card12345" gives 12345 while a
        // sixth digit is refused, long before int could overflow. The cast matters because isdigit
        // is undefined for negative char values.
        if (!std::isdigit(static_cast<unsigned char>(name[i])) || number > 9999)
            return -1;
        number = number * 10 + (name[i] - '0');
    }
    return number;
}

std::string firstLine(const std::filesystem::path& file)
{
    // A missing or unreadable file leaves the line empty, which callers take as "not available".
    std::ifstream in(file);
    std::string line;
    std::getline(in, line);
    return xstrTrim(line);
}

// "0x8086" as the four hex digits "8086".
std::string hexId(const std::string& text)
{
    return text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X') ? text.substr(2) : text;
}

} // namespace

std::vector<PlrGpuInfo> plrListGpus(
    const std::string& drmRoot, const std::string& moduleRoot, const std::string& kernelRelease)
{
    namespace fs = std::filesystem;
    std::vector<std::pair<int, PlrGpuInfo>> cards;
    std::error_code ec;
    // With the error code passed, a missing drmRoot yields an empty range and so an empty list
    // instead of an exception.
    for (const fs::directory_entry& entry : fs::directory_iterator(drmRoot, ec)) {
        std::string name = entry.path().filename().string();
        int number = cardNumber(name);
        if (number < 0)
            continue;
        fs::path device = entry.path() / "device";
        std::string vendor = firstLine(device / "vendor");
        std::string id = firstLine(device / "device");
        // Cards whose device has no vendor or device id file are left out.
        if (vendor.empty() || id.empty())
            continue;
        // The link's last path component is the driver's name; a card with no driver bound has no
        // such link and is still listed.
        std::string driver = fs::read_symlink(device / "driver", ec).filename().string();
        if (ec)
            driver.clear();
        PlrGpuInfo gpu;
        // For example, card0 with ids 0x8086 and 0x1234 and driver i915 reads "card0 8086:1234
        // (i915)".
        gpu.caption = name + " " + hexId(vendor) + ":" + hexId(id) + " ("
            + (driver.empty() ? "no driver" : driver) + ")";
        gpu.date = "n/a";
        std::string moduleVersion
            = driver.empty() ? "" : firstLine(fs::path(moduleRoot) / driver / "version");
        gpu.version = !moduleVersion.empty() ? moduleVersion : kernelRelease;
        cards.emplace_back(number, std::move(gpu));
    }
    // Directory order is unspecified, and sorting by name would put card10 before card2, hence the
    // number kept beside each entry.
    std::sort(cards.begin(), cards.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<PlrGpuInfo> gpus;
    gpus.reserve(cards.size());
    for (auto& card : cards)
        gpus.push_back(std::move(card.second));
    return gpus;
}

std::vector<PlrGpuInfo> plrHostGpus()
{
    struct utsname host = {};
    // If uname fails the release is empty, and so is the version of a card whose driver module
    // states none.
    std::string release = uname(&host) == 0 ? host.release : "";
    // Out-of-tree drivers carry their own version; in-tree ones are the kernel's.
    return plrListGpus("/sys/class/drm", "/sys/module", release);
}
