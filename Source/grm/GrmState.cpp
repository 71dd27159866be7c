// The game-rules state, the installed model and the popup texts.
#include "grm/GrmState.h"

#include "conf/Conf.h"

// Holds the one game-rules state of the process, built on the first call, and looks up rule texts.
// Accessors to its fields take the recursive mutex only for their own duration. The model pointer
// they hand out is used after the lock is released, so a replaced model is moved to retiredModels
// instead of being destroyed.
GrmState& grmState()
{
    static GrmState state;
    return state;
}

const GrmModel* grmInstalledModel()
{
    GrmState& state = grmState();
    std::lock_guard lock(state.mutex);
    return state.model.get();
}

std::string grmInstanceName()
{
    GrmState& state = grmState();
    std::lock_guard lock(state.mutex);
    return state.instanceName;
}

bool grmIsRuleIgnored(const std::string& ruleId)
{
    for (const std::string& entry : confGetInstanceList("grm_ignored_rules")) {
        if (entry == ruleId)
            return true;
    }
    return false;
}

void grmSetPlayerServices(GrmPlayerServices services)
{
    GrmState& state = grmState();
    std::lock_guard lock(state.mutex);
    state.services = std::move(services);
}

void grmResetForTest(const std::string& instanceName)
{
    GrmState& state = grmState();
    std::lock_guard lock(state.mutex);
    state.instanceName = instanceName;
    if (state.model)
        state.retiredModels.push_back(std::move(state.model));
    // A leftover count of 1 would make the next first reply look like the second and end that
    // round early.
    state.downloadsDone = 0;
    state.downloadFailed = false;
    state.pendingTranslations.reset();
    state.pendingRequirements.reset();
}

static std::string textOf(const GrmModel& model, const std::string& locale, const std::string& key)
{
    auto texts = model.translations.find(locale);
    if (texts == model.translations.end())
        return "";
    auto text = texts->second.find(key);
    return text == texts->second.end() ? "" : text->second;
}

int grmGetTranslatedString(const std::string& key, std::string& text)
{
    const GrmModel* model = grmInstalledModel();
    // Cleared before the model check, so the caller's old text does not survive when no model is
    // installed; the result is 0 even then.
    text.clear();
    if (!model)
        return 0;
    text = textOf(*model, confGetString("wyr.locale"), key);
    if (text.empty())
        text = textOf(*model, "en-US", key);
    return 0;
}
