// Context facts about the machine and the instance, decided once when the rules are loaded.
#include <QJsonDocument>
#include <QJsonObject>

#include <set>
#include <thread>

#include "conf/Conf.h"
#include "grm/GrmModel.h"
#include "grm/GrmState.h"
#include "utl/Utl.h"
#include "xpl/Xstr.h"
#include "xpl/file/Xfile.h"
#include "xpl/proc/Xreg.h"

namespace
{

// Answers whether a named fact about the product, the machine or the current instance satisfies an
// operator and a literal. grmEvalContextExpression tries the names in turn, fetches the value only
// for the one that fits, and passes it to the comparison for its type. The helpers before it work
// out the values that need more than one lookup: installed editions, guest system and image name.
// Nothing is cached, so each call reads its source again.
constexpr char kProductVersion[] = "5.3.100.1064";
constexpr char kEditionCode[] = "qim";
constexpr int64_t kMaxRegistryBytes = 16 << 20;
constexpr char kSoftwareKey[] = "HKEY_LOCAL_MACHINE\\SOFTWARE\\";

// The sub-key names of HKEY_LOCAL_MACHINE\SOFTWARE in the registry file, sorted.
std::set<std::string> softwareSubKeys()
{
    // Many registry keys can lie below one sub-key; the set folds them into a single name.
    std::set<std::string> names;
    std::string text;
    if (xfileReadAll(xregFilePath(), text, kMaxRegistryBytes) != 0)
        return names;
    // Text that is not a JSON object gives an empty object, so the loop does not run and the
    // result is empty, as for an unreadable file.
    QJsonObject root = QJsonDocument::fromJson(QByteArray::fromStdString(text)).object();
    for (auto it = root.begin(); it != root.end(); ++it) {
        std::string key = it.key().toStdString();
        if (!xstrStartsWithNoCase(key, kSoftwareKey))
            continue;
        // The - 1 leaves out the terminating null of the constant. What follows the prefix is cut
        // at the next backslash, so "Foo\Bar" gives "Foo".
        std::string rest = key.substr(sizeof(kSoftwareKey) - 1);
        std::string name = rest.substr(0, rest.find('\\'));
        if (!name.empty())
            names.insert(name);
    }
    return names;
}

std::list<std::string> installedEditions()
{
    std::list<std::string> editions;
    for (const std::string& name : softwareSubKeys()) {
        // The two longer prefixes also begin with the first, so they have to be excluded by name.
        // Unlike the key path above, this test is case sensitive.
        if (!xstrStartsWith(name, "Tallowmers") || xstrStartsWith(name, "TallowmersGP")
            || xstrStartsWith(name, "TallowmersInstaller"))
            continue;
        // A sub-key without a Version text does not count as an installed edition.
        if (xregGetString(HKEY_LOCAL_MACHINE, std::string("SOFTWARE\\") + name, "Version", "").empty())
            continue;
        size_t underscore = name.rfind('_');
        // The code is what follows the last underscore: "Name_x_abc" gives "abc". A name without
        // an underscore stands for "pxo".
        editions.push_back(underscore == std::string::npos ? "pxo" : name.substr(underscore + 1));
    }
    return editions;
}

std::string guestOs()
{
    // An instance with no known image gives the empty text, since the end iterator must not be
    // dereferenced.
    auto image = utlFindImageForInstance(grmInstanceName());
    return image == utlAndroidImages().end() ? "" : image->guestOs;
}

std::string imageName()
{
    std::string instance = grmInstanceName();
    // "Foo_64_1" gives "Foo"; a name without an underscore is returned whole, because substr then
    // takes everything.
    return instance.substr(0, instance.find('_'));
}

} // namespace

bool grmEvalContextExpression(const std::string& fact, const std::string& literal,
    const std::string& operatorName, const std::string& contextJson)
{
    int op = grmOperatorFromString(operatorName);
    // These three lambdas bind the literal and the operator, so each fact below has only to supply
    // its value.
    auto text = [&](const std::string& value) { return grmCompareString(value, literal, op); };
    auto number = [&](int64_t value) { return grmCompareInt(value, literal, op); };
    auto multi
        = [&](const std::list<std::string>& values) { return grmCompareMultiString(values, literal, op); };

    if (xstrEqualsNoCase(fact, "ProductVersion"))
        return grmCompareVersion(kProductVersion, literal, op);
    if (xstrEqualsNoCase(fact, "Geo"))
        return text(confGetString("wyr.country"));
    if (xstrEqualsNoCase(fact, "Ram"))
        return number(confGetInstanceI32("ram"));
    if (xstrEqualsNoCase(fact, "PhysicalRam"))
        return number(static_cast<int64_t>(utlGetMachineRamMb()));
    if (xstrEqualsNoCase(fact, "EngineMode"))
        return text(confGetBool("wyr.status.raw_mode") ? "raw" : "plus");
    // Engine and renderer are joined into one text, so an Equal literal must name both: "a" and
    // "b" compare as "a_b".
    if (xstrEqualsNoCase(fact, "GlMode"))
        return text(
            confGetInstanceString("graphics_engine") + "_" + confGetInstanceString("graphics_renderer"));
    if (xstrEqualsNoCase(fact, "Is64Bit"))
        return grmCompareBool(true, literal == "true", op);
    if (xstrEqualsNoCase(fact, "CpuCoresAllocated"))
        return number(confGetInstanceI32("cpus"));
    // The library may return 0 when it cannot tell the count, and that 0 is compared like any
    // other number.
    if (xstrEqualsNoCase(fact, "PhysicalCoresAvailable"))
        return number(std::thread::hardware_concurrency());
    if (xstrEqualsNoCase(fact, "Dpi"))
        return number(confGetInstanceI32("dpi"));
    // A width of 1920 and a height of 1080 compare as "1920x1080".
    if (xstrEqualsNoCase(fact, "Resolution"))
        return text(std::to_string(confGetInstanceI32("fb_width")) + "x"
            + std::to_string(confGetInstanceI32("fb_height")));
    if (xstrEqualsNoCase(fact, "GuestOs"))
        return text(guestOs());
    if (xstrEqualsNoCase(fact, "Oem"))
        return text(kEditionCode);
    if (xstrEqualsNoCase(fact, "InstalledOems"))
        return multi(installedEditions());
    if (xstrEqualsNoCase(fact, "ASTCTexture"))
        return text(confGetInstanceString("astc_decoding_mode"));
    if (xstrEqualsNoCase(fact, "ABIMode"))
        return multi(confGetInstanceList("abi_list"));
    if (xstrEqualsNoCase(fact, "ImageName"))
        return text(imageName());
    if (xstrEqualsNoCase(fact, "MemAllocator"))
        return text(confGetInstanceString("libc_mem_allocator"));
    // An unknown fact fails under every operator, NotEqual and NotIn included.
    return false;
}
