// The value readers of control objects.
#include "imap/ImapCfgRead.h"

#include <cstring>

#include "imap/ImapContext.h"
#include "imap/ImapSelect.h"
#include "imap/key/ImapKeyOps.h"
#include "xpl/Xerr.h"
#include "xpl/Xlog.h"

// Turns the members of one JSON control object into typed values of a control record. The readers
// fetch through member(), and the text-based ones go on through string(), which checks the type.
// Key names, stick names and expressions are then parsed from that text, and the key readers also
// add what they find to the key sets of the primitive. A result of 0 covers both a value read and
// an absent key, so a caller that must tell them apart has to look at the field.
XLOG_MODULE(XLOG_MOD_IMAP);

namespace
{

bool isAlt1(const char* key)
{
    // The length test keeps the pointer from landing before the start of a short key. "Key_alt1"
    // has 8 characters, so the comparison starts at offset 3.
    const size_t length = std::strlen(key);
    return length >= 5 && std::strcmp(key + length - 5, "_alt1") == 0;
}

} // namespace

json_t* ImapCfgRead::member(const char* key) const
{
    // The reference is borrowed from the object: no reader releases it. A JSON null counts as
    // present, so the readers that check types reject it instead of keeping the default.
    json_t* value = json_object_get(object_, key);
    if (!value)
        IMAP_LOG_AS(XLOG_LEVEL_D, function_, "%s not defined for primitive at index %d\n", key, int(index_));
    return value;
}

// Gives 22, while an unknown key or stick name gives kImapSkipControl (-22): the sign tells the
// caller which of the two happened.
int ImapCfgRead::wrongType(const char* key, json_t* value) const
{
    IMAP_LOG_AS(XLOG_LEVEL_E, function_, "Unexpected type %d for %s at index %d\n", int(json_typeof(value)),
        key, int(index_));
    return XERR_INVAL;
}

int ImapCfgRead::number(const char* key, double& value) const
{
    json_t* member = this->member(key);
    if (!member)
        return 0;
    if (!json_is_number(member))
        return wrongType(key, member);
    value = json_number_value(member);
    IMAP_LOG_AS(XLOG_LEVEL_D, function_, "index %d, %s = %lf\n", int(index_), key, value);
    return 0;
}

// A present member of the wrong type overwrites the default with 0; only an absent one keeps it.
void ImapCfgRead::integer(const char* key, int32_t& value) const
{
    json_t* member = this->member(key);
    if (!member)
        return;
    // Only JSON integers count; a real or a string reads as 0, as json_integer_value gives.
    value = int32_t(json_integer_value(member));
    IMAP_LOG_AS(XLOG_LEVEL_D, function_, "index %d, %s = %d\n", int(index_), key, value);
}

int ImapCfgRead::flag(const char* key, bool& value) const
{
    json_t* member = this->member(key);
    if (!member)
        return 0;
    // The numbers 0 and 1 are rejected too.
    if (!json_is_boolean(member))
        return wrongType(key, member);
    value = json_is_true(member);
    IMAP_LOG_AS(XLOG_LEVEL_D, function_, "index %d, %s = %d\n", int(index_), key, int(value));
    return 0;
}

// Null with result 0 means absent. The text belongs to the JSON value, so it must be copied to
// outlive the object, as text() and expr() do.
int ImapCfgRead::string(const char* key, const char** value) const
{
    *value = nullptr;
    json_t* member = this->member(key);
    if (!member)
        return 0;
    if (!json_is_string(member))
        return wrongType(key, member);
    *value = json_string_value(member);
    return 0;
}

int ImapCfgRead::nonEmptyString(const char* key, const char** value) const
{
    if (string(key, value) != 0)
        return XERR_INVAL;
    if (*value && !**value)
        *value = nullptr;
    return 0;
}

int ImapCfgRead::keyList(const char* key, ImapKeyList& list) const
{
    const char* text = nullptr;
    // One exit for two cases: err is 0 when the text is absent or empty, and the list is then left
    // alone.
    if (int err = nonEmptyString(key, &text); err != 0 || !text)
        return err;
    const bool alt = isAlt1(key);
    if (ImapParseKeyList(text, list) != 0) {
        // A bad name rejects this control only: one typo does not cost the other controls.
        if (alt)
            IMAP_LOG_AS(
                XLOG_LEVEL_E, function_, "Could not get keylist for key %s... rejecting control!", text);
        else
            IMAP_LOG_AS(
                XLOG_LEVEL_E, function_, "Could not get keylist for keyExpr %s...rejecting control!", text);
        return kImapSkipControl;
    }
    // Reached only after the whole text has parsed, so a rejected combination adds nothing to the
    // primitive's keys.
    ImapKeyVectorToSet(list, alt ? primitive_->keysAlt1 : primitive_->keys);
    ImapRegisterKeyPair(list);
    return 0;
}

int ImapCfgRead::keyField(const char* key, ImapKeyField& field) const
{
    // The suffix does more than name the twin: keyList() chooses the key set by it.
    const std::string alt = std::string(key) + "_alt1";
    if (int err = keyList(key, field.main); err != 0)
        return err;
    return keyList(alt.c_str(), field.alt1);
}

int ImapCfgRead::keyCode(const char* key, ImapKeyCode& code) const
{
    const char* text = nullptr;
    if (int err = nonEmptyString(key, &text); err != 0 || !text)
        return err;
    const bool alt = isAlt1(key);
    int found = 0;
    if (ImapKeyNameToCode(text, &found) != 0) {
        if (alt)
            IMAP_LOG_AS(
                XLOG_LEVEL_E, function_, "Could not get keycode for key %s... rejecting control!", text);
        else
            IMAP_LOG_AS(
                XLOG_LEVEL_E, function_, "Could not get keycode for key %s...rejecting control!", text);
        return kImapSkipControl;
    }
    code = found;
    (alt ? primitive_->keysAlt1 : primitive_->keys).insert(found);
    IMAP_LOG_AS(XLOG_LEVEL_D, function_, "index %d, %s = 0x%x (%s)\n", int(index_), key, found, text);
    return 0;
}

int ImapCfgRead::analog(const char* key, int32_t& index) const
{
    const char* text = nullptr;
    if (int err = nonEmptyString(key, &text); err != 0 || !text)
        return err;
    // Parsed into a local, so index keeps its default when the name is unknown.
    int found = 0;
    if (ImapParseAnalogName(text, &found) != 0) {
        IMAP_LOG_AS(XLOG_LEVEL_E, function_,
            "Could not get analog type for analog name %s...rejecting control!", text);
        return kImapSkipControl;
    }
    index = found;
    IMAP_LOG_AS(XLOG_LEVEL_D, function_, "index %d, %s = 0x%x \n", int(index_), key, found);
    return 0;
}

int ImapCfgRead::text(const char* key, std::string& value) const
{
    const char* text = nullptr;
    // Uses string(), not nonEmptyString(): an empty text is a value here and replaces the default.
    if (string(key, &text) != 0)
        return XERR_INVAL;
    if (!text)
        return 0;
    value = text;
    IMAP_LOG_AS(XLOG_LEVEL_D, function_, "index %d, %s = %s\n", int(index_), key, text);
    return 0;
}

int ImapCfgRead::expr(const char* key, ImapCoordExpr& expr) const
{
    const char* text = nullptr;
    if (string(key, &text) != 0)
        return XERR_INVAL;
    if (!text)
        return 0;
    expr.text = text;
    expr.tree.reset(*text ? ImapCreateExprTree(text) : nullptr);
    return 0;
}

int ImapCfgRead::position(const char* xKey, const char* yKey, ImapCoordExpr& x, ImapCoordExpr& y) const
{
    if (expr(xKey, x) != 0 || expr(yKey, y) != 0)
        return XERR_INVAL;
    // Runs once both expressions are read, so a rejected position notes no images. Clearing first
    // keeps variables of an earlier expression out of the list.
    for (ImapCoordExpr* e : { &x, &y }) {
        e->vars.clear();
        ImapExprCollectVars(e->tree.get(), e->vars);
        ImapNoteExprImages(e->vars);
    }
    return 0;
}
