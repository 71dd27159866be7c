// The service's records, injected faults, UTF-16 texts, operations and error records.
#include <QString>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>

#include <boost/json/serialize.hpp>

#include "HcsExport.h"
#include "HcsService.h"
#include "Platform/programs/StandinRecord.h"
#include "xpl/Xlog.h"
#include "xpl/proc/Xthr.h"

namespace
{

// Callers' threads and operation workers both write records; holding this for a whole record keeps
// lines from mixing.
std::mutex recordLock;

} // namespace

std::string hcsRecordsDir()
{
    return standinRecordsDir().string();
}

// Appends one line with tabs between the fields: { "closeSystem", "vm1" } becomes closeSystem, a
// tab, vm1. The file is opened and closed on every call, so a record can be read as soon as this
// returns. Without a records folder nothing is written.
void hcsRecord(const std::vector<std::string>& fields)
{
    std::lock_guard lock(recordLock);
    const std::string records = hcsRecordsDir();
    if (records.empty())
        return;
    std::ofstream out(records + "/HostCompute.log", std::ios::app);
    for (size_t i = 0; i < fields.size(); ++i)
        out << (i ? "\t" : "") << fields[i];
    out << "\n";
}

std::optional<HRESULT> hcsFault(const std::string& step, HRESULT fallback)
{
    std::optional<std::string> value;
    if (const char* env = std::getenv("WYR_HCS_FAIL"))
        value = standinFindItem(env, step);
    // The environment wins; the file is consulted only when the variable has no item for this
    // step. It is read afresh on each call, so faults can be changed while the process runs.
    if (const std::string records = hcsRecordsDir(); !value && !records.empty()) {
        std::ifstream file(records + "/HostCompute.fail");
        std::stringstream contents;
        contents << file.rdbuf();
        value = standinFindItem(contents.str(), step);
    }
    if (!value)
        return std::nullopt;
    if (value->empty())
        return fallback;
    // Base 0 lets the prefix choose the notation: "0x10" is 16, "16" is 16 and "010" is 8.
    return static_cast<HRESULT>(std::stoul(*value, nullptr, 0));
}

std::string hcsUtf8(PCWSTR text)
{
    return text ? QString::fromUtf16(text).toStdString() : std::string();
}

PWSTR hcsNewText(const std::string& text)
{
    if (text.empty())
        return nullptr;
    QString wide = QString::fromStdString(text);
    // One unit more than the text, zeroed by calloc, serves as the terminator: "vm" allocates 3
    // units and copies 2. The caller owns the memory, which has to be released with free().
    auto* out = static_cast<PWSTR>(std::calloc(static_cast<size_t>(wide.size()) + 1, sizeof(HcWchar)));
    if (out)
        std::memcpy(out, wide.utf16(), static_cast<size_t>(wide.size()) * sizeof(HcWchar));
    return out;
}

void hcsGiveText(PWSTR* out, const std::string& text)
{
    if (out)
        *out = hcsNewText(text);
}

std::string hcsGuidText(const GUID& g)
{
    // The text takes 32 digits and 4 hyphens, 36 characters, plus the terminator.
    char text[40];
    std::snprintf(text, sizeof text, "%08x-%04x-%04x-%02x%02x-%02x%02x%02x%02x%02x%02x", g.Data1, g.Data2,
        g.Data3, g.Data4[0], g.Data4[1], g.Data4[2], g.Data4[3], g.Data4[4], g.Data4[5], g.Data4[6],
        g.Data4[7]);
    return text;
}

std::string hcsHex(uint64_t value)
{
    char text[24];
    std::snprintf(text, sizeof text, "0x%llX", static_cast<unsigned long long>(value));
    return text;
}

std::string hcsErrorRecord(HRESULT result, const std::string& message)
{
    boost::json::object record;
    record["Error"] = result;
    record["ErrorMessage"] = message;
    return boost::json::serialize(record);
}

// Refuses only while earlier work is pending; a finished operation can be used again, with its old
// result and document cleared.
bool HcsOperationHandle::begin()
{
    std::unique_lock guard(lock);
    if (started && !done)
        return false;
    if (worker.joinable()) {
        // The old thread must be joined before runAsync() assigns a new one to worker; the lock is
        // not held during that wait.
        guard.unlock();
        worker.join();
        guard.lock();
    }
    started = true;
    done = false;
    result = kHcOk;
    document.clear();
    return true;
}

void HcsOperationHandle::complete(HRESULT callResult, const std::string& resultDocument)
{
    {
        // All three change under one lock, so a waiter that sees done also sees the matching
        // result and document.
        std::lock_guard guard(lock);
        done = true;
        result = callResult;
        document = resultDocument;
    }
    // Notified after the lock is released, so a woken waiter can take it at once.
    changed.notify_all();
}

// Call it only after begin(), which joins the previous worker and marks the operation started. The
// thread keeps a pointer to this handle, which is why HcsCloseOperation joins it before deleting.
void HcsOperationHandle::runAsync(std::function<HRESULT(std::string* document)> work)
{
    worker = xthrStart("sim-hcsworker", [this, work = std::move(work)] {
        std::string resultDocument;
        HRESULT callResult = work(&resultDocument);
        complete(callResult, resultDocument);
    });
}

void hcsOpenServiceLog()
{
    // A local static is initialised once even when several threads arrive together. If there is no
    // records folder at that first call, no log is opened later either.
    static const int opened = [] {
        const std::string records = hcsRecordsDir();
        return records.empty() ? 0 : xlogLibInit(nullptr, records + "/ZQ-HostComputeService.log");
    }();
    (void)opened;
}
