// Events files written under a temporary name, placed just before the index write.
#include "mns/store/MnsStaging.h"

#include "mns/store/MnsNames.h"
#include "mns/store/MnsStore.h"
#include "xpl/Xerr.h"
#include "xpl/Xlog.h"
#include "xpl/file/Xfile.h"
#include "xpl/file/XfileReplace.h"

XLOG_MODULE(XLOG_MOD_MNS);

namespace
{

// The base of the temporary names: hidden, and no ".json" at their end, so no listing of the
// folder takes them for a macro.
constexpr char kStagedBase[] = "/.staged.json";

} // namespace

int mnsStageMacroEvents(const MnsMacro& macro, const QString& name, MnsStagedEvents* out)
{
    *out = {};
    const std::string path = xfileTempNameBeside(mnsMacroFolder() + kStagedBase);
    const int written = mnsSaveMacroEventsAt(macro, path, name);
    if (written == 0)
        out->staged = path;
    return written;
}

int mnsPlaceStagedEvents(MnsStagedEvents& events, const QString& name)
{
    if (events.staged.empty() || !mnsIsSafeMacroName(name)) {
        XLOGE("%s: nothing to place as the events of \"%s\"", __func__, name.toUtf8().constData());
        return -1;
    }
    const std::string path = mnsMacroFilePath(name);
    // The replaced file stays reachable under a second name until the index took the change; the
    // rename over it never leaves the name without a file.
    std::string kept;
    if (xfileExists(path) == 0) {
        kept = xfileTempNameBeside(path);
        if (const int err = xfileLink(path, kept); err != 0) {
            XLOGE("%s: the events file of %s cannot be kept aside, err = %d [%s]", __func__,
                name.toUtf8().constData(), err, xerrToString(err).c_str());
            return -1;
        }
    }
    if (const int err = xfileMove(events.staged, path); err != 0) {
        XLOGE("%s: the events of %s cannot be put in place, err = %d [%s]", __func__, name.toUtf8().constData(),
            err, xerrToString(err).c_str());
        if (!kept.empty())
            xfileDelete(kept);
        return -1;
    }
    events.staged.clear();
    events.placed = path;
    events.kept = kept;
    return 0;
}

void mnsSettleStagedEvents(MnsStagedEvents& events)
{
    if (!events.kept.empty() && xfileDelete(events.kept) != 0)
        XLOGW("%s: %s stays behind", __func__, events.kept.c_str());
    events = {};
}

void mnsTakeBackStagedEvents(MnsStagedEvents& events)
{
    if (!events.staged.empty())
        xfileDelete(events.staged);
    if (!events.placed.empty()) {
        const int err = events.kept.empty() ? xfileDelete(events.placed) : xfileMove(events.kept, events.placed);
        if (err != 0)
            XLOGE("%s: %s could not be given back its old events, err = %d [%s]", __func__,
                events.placed.c_str(), err, xerrToString(err).c_str());
    }
    events = {};
}
