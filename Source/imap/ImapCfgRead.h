// Reading one control object of a key-mapping file: every kind of value a control record holds,
// with the engine's log lines, defaults and rejections.
//
// Every reader leaves the field at its default when the key is absent (logged at D). A reader
// returning 22 or kImapSkipControl has logged why at E; the caller then releases the control
// and passes the result on.
// Called by the type loaders under the engine lock.
#pragma once

#include <jansson.h>

#include <cstdint>
#include <string>

#include "imap/ImapPrimitive.h"
#include "xpl/Xerr.h"

// A reader's result for a key or stick name the engine does not know: this control is rejected
// (logged), and the rest of the configuration loads on.
constexpr int kImapSkipControl = -XERR_INVAL;

// Logs with the given function name in the record's function column.
#define IMAP_LOG_AS(level, function, ...)                                                                    \
    do {                                                                                                     \
        XlogLogger* xlogPair_ = xlogGetLogger();                                                             \
        if (xlogPair_->isEnabled(kXlogModule, (level)))                                                      \
            xlogPair_->log((level), kXlogModule, __FILE__, (function), __LINE__, __VA_ARGS__);               \
    } while (0)

class ImapCfgRead
{
public:
    ImapCfgRead(
        json_t* object, int64_t index, ImapPrimitive* primitive, const char* function = "ImapLoadPrimitive")
        : object_(object)
        , index_(index)
        , primitive_(primitive)
        , function_(function)
    {
    }

    json_t* object() const { return object_; }
    int64_t index() const { return index_; }
    ImapPrimitive* primitive() const { return primitive_; }
    const char* function() const { return function_; }
    // The member, or null (logged as not defined) when absent.
    json_t* member(const char* key) const;

    // A JSON integer or real.
    int number(const char* key, double& value) const;
    // A JSON integer; any other value reads as 0 (not an error).
    void integer(const char* key, int32_t& value) const;
    // JSON true or false.
    int flag(const char* key, bool& value) const;
    // A key combination into the main or, for a key ending in "_alt1", the "_alt1" key set;
    // a two-key combination registers its pair.
    int keyList(const char* key, ImapKeyList& list) const;
    // "Key" and "Key_alt1" (or any name and its "_alt1" twin) into a key field.
    int keyField(const char* key, ImapKeyField& field) const;
    // One key name.
    int keyCode(const char* key, ImapKeyCode& code) const;
    // A stick name ("LeftStick.1").
    int analog(const char* key, int32_t& index) const;
    int text(const char* key, std::string& value) const;
    // An expression; an empty text leaves no tree.
    int expr(const char* key, ImapCoordExpr& expr) const;
    // Both expressions of a position, then their variable lists (also noted in the context).
    int position(const char* xKey, const char* yKey, ImapCoordExpr& x, ImapCoordExpr& y) const;

private:
    // The member as a string, or null; a member of another type is logged and rejected.
    int string(const char* key, const char** value) const;
    // The same, with an empty text given as null (an empty key field sets nothing).
    int nonEmptyString(const char* key, const char** value) const;
    int wrongType(const char* key, json_t* value) const;

    json_t* object_;
    int64_t index_;
    ImapPrimitive* primitive_;
    const char* function_;
};
