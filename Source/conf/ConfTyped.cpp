// The typed getters and setters: text conversions over the store's untyped reads and writes.
#include <algorithm>
#include <climits>
#include <cstdlib>

#include "conf/ConfState.h"
#include "conf/ConfView.h"
#include "xpl/Xlog.h"

// Converts between the text the store holds and bools, integers, comma-separated lists and
// strings. The getters built on confGetGlobal and confGetCurrent convert inside a read of the
// current ConfView copy and hand back a value of their own. The setters turn their value into text
// and pass it on with its type to confSetStringInternal. The instance variants first put the
// current instance's prefix before the property name: getters take the instance from the copy they
// read, setters from the store with both mutexes held.
XLOG_MODULE(XLOG_MOD_CONF);

namespace
{

// Only the exact texts "0" and "1" are values; "true", "01" and the empty text are logged and read
// as false.
bool confToBool(std::string_view key, const std::string& text)
{
    if (text == "0")
        return false;
    if (text == "1")
        return true;
    // The key is printed with its length because a view from ConfCurrentKey may have no
    // terminating NUL.
    XLOGE("confGetBool error for %.*s:%s\n", static_cast<int>(key.size()), key.data(), text.c_str());
    return false;
}

// Base-10 with leading white space and a sign, stopping at the first byte that is not a
// digit, clamped to [min, max]. Accepted when not 0 or when the whole text was used, so ""
// reads 0 and "12abc" 12, while "abc" and "0x" are errors (logged, 0).
int64_t confToInteger(
    std::string_view key, const std::string& text, int64_t min, int64_t max, const char* getter)
{
    char* end = nullptr;
    long long value = std::strtoll(text.c_str(), &end, 10);
    // strtoll has already saturated at the 64-bit limits, so a number too large for the type ends
    // at the type's limit: with the 32-bit range "3000000000" reads 2147483647.
    value = std::clamp<long long>(value, min, max);
    // Both ranges passed in contain 0, so clamping never turns another number into 0. "0" is used
    // up to its end and passes, while "0x" stops at the x and fails.
    if (value == 0 && end != text.c_str() + text.size()) {
        XLOGE("%s error for %.*s:%s\n", getter, static_cast<int>(key.size()), key.data(), text.c_str());
        return 0;
    }
    return value;
}

int32_t confToI32(std::string_view key, const std::string& text)
{
    // The clamp has already brought the value into range, so the cast loses nothing.
    return static_cast<int32_t>(confToInteger(key, text, INT32_MIN, INT32_MAX, "confGetI32"));
}

int64_t confToI64(std::string_view key, const std::string& text)
{
    return confToInteger(key, text, INT64_MIN, INT64_MAX, "confGetI64");
}

// Empty items are kept and nothing is trimmed: "a,,b" gives "a", "" and "b", and "a," gives "a"
// and "". The empty text gives no items rather than one empty item.
std::list<std::string> confToList(std::string_view, const std::string& text)
{
    std::list<std::string> items;
    if (text.empty())
        return items;
    size_t pos = 0;
    for (;;) {
        size_t comma = text.find(',', pos);
        // At the last item comma is npos, which as a length takes the rest of the text.
        items.push_back(text.substr(pos, comma == std::string::npos ? comma : comma - pos));
        if (comma == std::string::npos)
            return items;
        pos = comma + 1;
    }
}

// Items are joined without escaping, so one that holds a comma reads back as several. A list of
// one empty item gives the same text as an empty list.
std::string confFromList(const std::list<std::string>& items)
{
    std::string text;
    for (const std::string& item : items) {
        // The first item is told by its address, not by the text still being empty, so {"", "a"}
        // becomes ",a" and keeps its leading empty item.
        if (&item != &items.front())
            text += ',';
        text += item;
    }
    return text;
}

std::string confAsText(std::string_view, const std::string& text)
{
    return text;
}

// Runs set with the current instance's key of the property; the key is built and the value
// staged under one hold of both mutexes, so a concurrent confSetCurrentInstance cannot split
// them.
template <typename Set> int confSetCurrent(const std::string& name, Set set)
{
    ConfState& state = confState();
    // The write mutex is taken before the store mutex, and both stay held while set runs, so the
    // setter it calls starts with this thread already owning them.
    std::lock_guard write(state.writeMutex);
    std::lock_guard lock(state.mutex);
    confRequireCurrentInstance(state.currentInstance, name);
    return set(confInstanceKey(state, name));
}

// convert runs inside the read because the value belongs to the copy, which a writer may change
// once the reader has left. The conversions therefore return by value.
template <typename Convert> auto confGetGlobal(const std::string& key, int type, Convert convert)
{
    return confView().read(
        [&](const ConfReadCopy& copy) { return convert(key, confValueIn(copy, key, type)); });
}

// The current instance's key of a property, built on the stack when it fits: instance reads
// are the hot path and allocate nothing.
class ConfCurrentKey
{
public:
    ConfCurrentKey(std::string_view instance, std::string_view name)
    {
        size_t size = kConfInstancePrefix.size() + instance.size() + name.size();
        // No NUL is stored, so a key of exactly 128 bytes still fits; one of 129 goes to the heap.
        if (size > sizeof local_) {
            heap_.append(kConfInstancePrefix).append(instance).append(name);
            // Taken after the last append, since appending may move the buffer.
            view_ = heap_;
            return;
        }
        char* out = std::copy(kConfInstancePrefix.begin(), kConfInstancePrefix.end(), local_);
        out = std::copy(instance.begin(), instance.end(), out);
        std::copy(name.begin(), name.end(), out);
        view_ = std::string_view(local_, size);
    }
    // The view points into this object, so it holds only while the object lives and stays in
    // place.
    std::string_view view() const { return view_; }

private:
    char local_[128];
    std::string heap_;
    std::string_view view_;
};

template <typename Convert> auto confGetCurrent(const std::string& name, int type, Convert convert)
{
    // Instance and value come from the same copy, so a concurrent switch cannot pair one
    // instance's name with another's value. A set currentInstance already ends in a dot, so the
    // key needs no separator.
    return confView().read([&](const ConfReadCopy& copy) {
        confRequireCurrentInstance(copy.currentInstance, name);
        ConfCurrentKey key(copy.currentInstance, name);
        return convert(key.view(), confValueIn(copy, key.view(), type));
    });
}

} // namespace

bool confGetBool(const std::string& key)
{
    return confGetGlobal(key, CONF_TYPE_BOOL, confToBool);
}
int32_t confGetI32(const std::string& key)
{
    return confGetGlobal(key, CONF_TYPE_I32, confToI32);
}
int64_t confGetI64(const std::string& key)
{
    return confGetGlobal(key, CONF_TYPE_I64, confToI64);
}
std::list<std::string> confGetList(const std::string& key)
{
    return confGetGlobal(key, CONF_TYPE_LIST, confToList);
}
std::string confGetListString(const std::string& key)
{
    // Reads under the list type but returns the text unsplit.
    return confGetStringInternal(key, CONF_TYPE_LIST);
}
std::string confGetString(const std::string& key)
{
    return confGetStringInternal(key, CONF_TYPE_STRING);
}

int confSetBool(const std::string& key, bool value)
{
    return confSetStringInternal(key, CONF_TYPE_BOOL, value ? "1" : "0");
}
int confSetI32(const std::string& key, int32_t value)
{
    return confSetStringInternal(key, CONF_TYPE_I32, std::to_string(value));
}
int confSetI64(const std::string& key, int64_t value)
{
    return confSetStringInternal(key, CONF_TYPE_I64, std::to_string(value));
}
int confSetList(const std::string& key, const std::list<std::string>& value)
{
    return confSetStringInternal(key, CONF_TYPE_LIST, confFromList(value));
}
int confSetListString(const std::string& key, const std::string& value)
{
    // The text is passed on as given, without confFromList, so the caller supplies the commas.
    return confSetStringInternal(key, CONF_TYPE_LIST, value);
}
int confSetString(const std::string& key, const std::string& value)
{
    return confSetStringInternal(key, CONF_TYPE_STRING, value);
}

bool confGetInstanceBool(const std::string& name)
{
    return confGetCurrent(name, CONF_TYPE_BOOL, confToBool);
}
int32_t confGetInstanceI32(const std::string& name)
{
    return confGetCurrent(name, CONF_TYPE_I32, confToI32);
}
int64_t confGetInstanceI64(const std::string& name)
{
    return confGetCurrent(name, CONF_TYPE_I64, confToI64);
}
std::list<std::string> confGetInstanceList(const std::string& name)
{
    return confGetCurrent(name, CONF_TYPE_LIST, confToList);
}
std::string confGetInstanceString(const std::string& name)
{
    return confGetCurrent(name, CONF_TYPE_STRING, confAsText);
}

int confSetInstanceBool(const std::string& name, bool value)
{
    // The global setter does the conversion and receives the full instance key. Capturing by
    // reference is enough because confSetCurrent runs the lambda before it returns.
    return confSetCurrent(name, [&](const std::string& key) { return confSetBool(key, value); });
}
int confSetInstanceI32(const std::string& name, int32_t value)
{
    return confSetCurrent(name, [&](const std::string& key) { return confSetI32(key, value); });
}
int confSetInstanceI64(const std::string& name, int64_t value)
{
    return confSetCurrent(name, [&](const std::string& key) { return confSetI64(key, value); });
}
int confSetInstanceList(const std::string& name, const std::list<std::string>& value)
{
    return confSetCurrent(name, [&](const std::string& key) { return confSetList(key, value); });
}
int confSetInstanceString(const std::string& name, const std::string& value)
{
    return confSetCurrent(name, [&](const std::string& key) { return confSetString(key, value); });
}
