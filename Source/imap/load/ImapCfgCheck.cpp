// The readers' verdict on a key-mapping file: every limit a reader refuses a file for, checked
// in the order the readers meet them.
#include <memory>
#include <string>

#include "imap/Imap.h"
#include "imap/ImapLoadPrim.h"
#include "imap/ImapShared.h"
#include "imap/load/ImapLoad.h"

namespace
{

struct JsonDeleter {
    void operator()(json_t* root) const { json_decref(root); }
};

ImapCfgVerdict refused(ImapCfgRefusal refusal, std::string detail)
{
    ImapCfgVerdict verdict;
    verdict.refusal = refusal;
    verdict.detail = std::move(detail);
    return verdict;
}

// A member that is absent or of the type wanted; null members count as absent, as the readers
// read them.
bool absentOr(json_t* object, const char* key, bool (*isType)(const json_t*))
{
    // The pointer is borrowed from the object, so nothing is released here.
    json_t* value = json_object_get(object, key);
    return !value || json_is_null(value) || isType(value);
}

bool isBool(const json_t* value)
{
    return json_is_boolean(value);
}

// The scheme's document members and its controls' count.
ImapCfgVerdict checkSchemeForm(json_t* scheme, size_t index)
{
    if (!json_is_object(scheme))
        return refused(ImapCfgRefusal::NotCfg, "scheme " + std::to_string(index) + " is not an object");
    // Scheme index and name go in even when the form is fine, because checkSchemeControls carries
    // this verdict on and needs them to name the scheme of a refused control.
    ImapCfgVerdict verdict;
    verdict.scheme = index;
    json_t* name = json_object_get(scheme, "Name");
    json_t* controls = json_object_get(scheme, "GameControls");
    json_t* images = json_object_get(scheme, "Images");
    // The json_is_* checks are false for a null pointer, so a missing Name, GameControls or Images
    // fails like one of the wrong type. Only Selected may be left out.
    if (!json_is_string(name) || !json_is_array(controls) || !json_is_array(images)
        || !absentOr(scheme, "Selected", isBool)) {
        verdict.refusal = ImapCfgRefusal::NotCfg;
        verdict.detail = "scheme " + std::to_string(index) + " lacks a member or holds one of another type";
        return verdict;
    }
    verdict.schemeName = json_string_value(name);
    // Exactly 256 controls pass; 257 are refused, with count set to 257 for the message.
    if (json_array_size(controls) > kImapMaxControlsPerScheme) {
        verdict.refusal = ImapCfgRefusal::TooManyControls;
        verdict.count = json_array_size(controls);
    }
    return verdict;
}

// Every control of the scheme as the engine builds it, were the scheme selected.
ImapCfgVerdict checkSchemeControls(json_t* scheme, ImapCfgVerdict verdict)
{
    json_t* controls = json_object_get(scheme, "GameControls");
    // Held for the whole scheme and released by hand, so the loop must not return early: a refusal
    // ends it through the verdict.refused() condition, and control still reaches imapUnlock.
    imapLock();
    for (size_t i = 0; i < json_array_size(controls) && !verdict.refused(); ++i) {
        json_t* control = json_array_get(controls, i);
        // Declared inside the loop, so each trial control goes out of scope before the next is
        // built, while the lock is still held.
        ImapPrimitivePtr primitive;
        if (json_is_object(control) && imapBuildPrimitive(control, int64_t(i), primitive) == 0)
            continue;
        verdict.refusal = ImapCfgRefusal::ControlRefused;
        verdict.control = i;
    }
    imapUnlock();
    return verdict;
}

} // namespace

ImapCfgVerdict imapCheckCfgText(const char* bytes, size_t size)
{
    // The size is compared before the text is looked at, so an oversized file costs neither a scan
    // nor a parse. A file of exactly the limit passes.
    if (size > size_t(kImapMaxCfgBytes)) {
        ImapCfgVerdict verdict = refused(ImapCfgRefusal::TooLarge, {});
        verdict.count = size;
        return verdict;
    }
    // imapParseCfgText runs the same scan, but its failure would come out below as NotJson with
    // line -1. Scanning here first gives such a text its own refusal, TooComplex.
    if (std::string problem = imapCfgTextProblem(bytes, size); !problem.empty())
        return refused(ImapCfgRefusal::TooComplex, std::move(problem));
    json_error_t error;
    std::unique_ptr<json_t, JsonDeleter> root(imapParseCfgText(bytes, size, &error));
    if (!root)
        return refused(ImapCfgRefusal::NotJson,
            "line " + std::to_string(error.line) + ", column " + std::to_string(error.column) + ": "
                + error.text);
    // The root is freed on return; the verdict stays valid because it holds copies of the names
    // and texts.
    return imapCheckCfgRoot(root.get());
}

ImapCfgVerdict imapCheckCfgRoot(json_t* root)
{
    if (!json_is_object(root) || ImapCheckParserVersion(root) != 0)
        return refused(ImapCfgRefusal::NotCfg, "no document of a parser version the engine takes");
    json_t* schemes = json_object_get(root, "ControlSchemes");
    // Stricter than imapEngineLoadsCfg, which accepts a document without this member as one
    // without controls.
    if (!json_is_array(schemes))
        return refused(ImapCfgRefusal::NotCfg, "no array \"ControlSchemes\"");
    if (json_array_size(schemes) > kImapMaxSchemesPerFile) {
        ImapCfgVerdict verdict = refused(ImapCfgRefusal::TooManySchemes, {});
        verdict.count = json_array_size(schemes);
        return verdict;
    }
    // The counts of every scheme before any control is built: they are the cheap refusals.
    for (size_t s = 0; s < json_array_size(schemes); ++s) {
        // Needs no engine lock. If scheme 0 holds a bad control and scheme 5 holds 300 controls,
        // the verdict is TooManyControls for scheme 5, since this loop finishes before any control
        // is built.
        if (ImapCfgVerdict verdict = checkSchemeForm(json_array_get(schemes, s), s); verdict.refused())
            return verdict;
    }
    for (size_t s = 0; s < json_array_size(schemes); ++s) {
        json_t* scheme = json_array_get(schemes, s);
        // The form passed in the loop above, so this second call only supplies the scheme's index
        // and name. The lock is taken anew for each scheme, which lets other threads in between.
        if (ImapCfgVerdict verdict = checkSchemeControls(scheme, checkSchemeForm(scheme, s));
            verdict.refused())
            return verdict;
    }
    return {};
}

// Follows the same path as imapLoadCfgFromJson and selectedScheme: entries are examined up to the
// first selected scheme, and whatever comes after it cannot cause a refusal.
bool imapEngineLoadsCfg(json_t* root)
{
    if (!json_is_object(root) || ImapCheckParserVersion(root) != 0)
        return false;
    json_t* schemes = json_object_get(root, "ControlSchemes");
    if (!schemes)
        return true; // loaded as a file without controls
    if (!json_is_array(schemes) || json_array_size(schemes) > kImapMaxSchemesPerFile)
        return false;
    for (size_t s = 0; s < json_array_size(schemes); ++s) {
        json_t* scheme = json_array_get(schemes, s);
        if (!json_is_object(scheme))
            return false;
        json_t* selected = json_object_get(scheme, "Selected");
        if (!selected || json_is_false(selected))
            continue;
        // A JSON null ends here too, since it is neither absent nor false.
        if (!json_is_true(selected))
            return false;
        json_t* controls = json_object_get(scheme, "GameControls");
        if (!json_is_array(controls) || json_array_size(controls) > kImapMaxControlsPerScheme)
            return false;
        ImapCfgVerdict verdict;
        return !checkSchemeControls(scheme, verdict).refused();
    }
    // No scheme is selected, or the array is empty: the loader returns 0 for that as well.
    return true;
}

std::string imapCfgVerdictText(const ImapCfgVerdict& verdict)
{
    // Index 2 with the name "Drive" gives "scheme 2 (Drive)", which the two control refusals below
    // build on.
    const std::string scheme = "scheme " + std::to_string(verdict.scheme) + " (" + verdict.schemeName + ")";
    switch (verdict.refusal) {
    case ImapCfgRefusal::None:
        return {};
    case ImapCfgRefusal::TooLarge:
        return std::to_string(verdict.count) + " bytes, more than " + std::to_string(kImapMaxCfgBytes);
    case ImapCfgRefusal::TooComplex:
    case ImapCfgRefusal::NotJson:
    case ImapCfgRefusal::NotCfg:
        return verdict.detail;
    case ImapCfgRefusal::TooManySchemes:
        return std::to_string(verdict.count) + " schemes, more than "
            + std::to_string(kImapMaxSchemesPerFile);
    case ImapCfgRefusal::TooManyControls:
        return scheme + " holds " + std::to_string(verdict.count) + " controls, more than "
            + std::to_string(kImapMaxControlsPerScheme);
    case ImapCfgRefusal::ControlRefused:
        return "the engine refuses control " + std::to_string(verdict.control) + " of " + scheme;
    }
    return {};
}
