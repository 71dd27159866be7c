// Injected faults, the stand-in's records and its small helpers.
#include <QString>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>

#include "Capi.h"
#include "Platform/programs/StandinRecord.h"

namespace
{

// Splits into lines, then at commas, and the first matching entry wins. With "redirect=2,lock" the
// step "redirect" gives "2" and "lock" gives "".
std::optional<std::string> findFault(const std::string& list, const std::string& step)
{
    std::string item;
    std::istringstream in(list);
    while (std::getline(in, item)) {
        std::istringstream items(item);
        std::string entry;
        while (std::getline(items, entry, ',')) {
            size_t eq = entry.find('=');
            std::string name = entry.substr(0, eq);
            if (name == step)
                return eq == std::string::npos ? std::string() : entry.substr(eq + 1);
        }
    }
    return std::nullopt;
}

// Keeps the lines that several threads of this process record from mixing.
std::mutex recordLock;

} // namespace

std::string capiRecordsDir()
{
    return standinRecordsDir().string();
}

std::optional<std::string> capiFault(const std::string& step)
{
    // The environment goes first, and a step it does not name is looked up in the file. Both are
    // read again at each call, so editing the file changes the faults of a running process.
    const char* env = std::getenv("WYR_VBOX_FAIL");
    if (env) {
        if (auto fault = findFault(env, step))
            return fault;
    }
    const std::string records = capiRecordsDir();
    if (records.empty())
        return std::nullopt;
    std::ifstream file(records + "/VBoxCAPI.fail");
    std::stringstream contents;
    contents << file.rdbuf();
    return findFault(contents.str(), step);
}

void capiRecord(const std::vector<std::string>& fields)
{
    std::lock_guard lock(recordLock);
    const std::string records = capiRecordsDir();
    if (records.empty())
        return;
    std::ofstream out(records + "/VBoxCAPI.log", std::ios::app);
    for (size_t i = 0; i < fields.size(); ++i)
        out << (i ? "\t" : "") << fields[i];
    out << "\n";
}

std::string capiUtf8(const VboxUtf16* text)
{
    if (!text)
        return "";
    // Without a length fromUtf16 reads up to the terminating zero, so the text must have one.
    return QString::fromUtf16(reinterpret_cast<const char16_t*>(text)).toStdString();
}

VboxUtf16* capiNewUtf16(const std::string& text)
{
    QString wide = QString::fromStdString(text);
    // The extra zeroed unit is the terminator: "ab" takes three units, of which two are copied.
    // The memory must go back through free, as utf16Free does.
    auto* out = static_cast<VboxUtf16*>(std::calloc(wide.size() + 1, sizeof(VboxUtf16)));
    if (out)
        std::memcpy(out, wide.utf16(), wide.size() * sizeof(VboxUtf16));
    return out;
}

void capiRelease(void* object)
{
    if (!object)
        return;
    // The cast from void* does no adjustment, which is why CapiObject has to sit at the very start
    // of each object.
    auto* base = static_cast<CapiObject*>(object);
    // fetch_sub returns the count before the subtraction, so 1 means that this was the last
    // reference. The virtual destructor then runs the cleanup of the real type.
    if (base->refs.fetch_sub(1) == 1)
        delete base;
}

void VboxProgress::complete(int32_t result, const std::string& text)
{
    // Result and text are set under the same lock as the flag, so a waiter that sees completed
    // also sees both of them.
    std::lock_guard guard(lock);
    completed = true;
    resultCode = result;
    errorText = text;
    changed.notify_all();
}
