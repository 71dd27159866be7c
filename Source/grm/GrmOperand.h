// Rule operands: the current values a rule compares (runtime operands, fetched at every
// check) and the literals it compares them with, plus the comparison rules of each type.
//
// Operands are built while a model is parsed and never changed afterwards; compare and
// getValue may run on any thread at the same time (the services they read lock themselves).
#pragma once

#include <cstdint>
#include <list>
#include <memory>
#include <string>

#include "grm/GrmPattern.h"

struct GrmOperand {
    virtual ~GrmOperand() = default;
    // other is the expression's right operand, of the type the left one pairs with.
    virtual bool compare(const GrmOperand& other, const std::string& contextJson, int operatorCode) const = 0;
};

struct GrmOperandBool : GrmOperand {
    bool value = false;
    virtual bool getValue() const { return value; }
    bool compare(const GrmOperand& other, const std::string& contextJson, int operatorCode) const override;
};

struct GrmOperandString : GrmOperand {
    std::string value;
    // The literal compiled once when the rule is loaded, for LikeRegex.
    std::shared_ptr<const GrmPattern> pattern;
    virtual std::string getValue() const { return value; }
    bool compare(const GrmOperand& other, const std::string& contextJson, int operatorCode) const override;
};

struct GrmOperandInt : GrmOperand {
    int64_t value = 0;
    virtual int64_t getValue() const { return value; }
    // Whether the value is a 64-bit one (literals are then read in the 64-bit range).
    virtual bool isWide() const { return false; }
    bool compare(const GrmOperand& other, const std::string& contextJson, int operatorCode) const override;
};

struct GrmOperandMultiString : GrmOperand {
    std::list<std::string> values;
    virtual std::list<std::string> getValue() const { return values; }
    bool compare(const GrmOperand& other, const std::string& contextJson, int operatorCode) const override;
};

struct GrmOperandConf {
    std::string key; // the full configuration key, checked as defined when the rule was loaded
};

struct GrmOperandAppVersionCode : GrmOperandInt {
    std::string packageName;
    int64_t getValue() const override;
};

struct GrmOperandCustomKeyMappingExists : GrmOperandBool {
    std::string packageName;
    bool getValue() const override;
};

struct GrmOperandFps : GrmOperandInt {
    int64_t getValue() const override;
};

struct GrmOperandDeviceProfile : GrmOperandString {
    std::string getValue() const override;
};

struct GrmOperandGpu : GrmOperandString {
    std::string getValue() const override;
};

struct GrmOperandConfI32 : GrmOperandInt, GrmOperandConf {
    int64_t getValue() const override;
};

struct GrmOperandConfI64 : GrmOperandInt, GrmOperandConf {
    int64_t getValue() const override;
    bool isWide() const override { return true; }
};

struct GrmOperandConfString : GrmOperandString, GrmOperandConf {
    std::string getValue() const override;
};

struct GrmOperandConfBool : GrmOperandBool, GrmOperandConf {
    bool getValue() const override;
};

struct GrmOperandConfMultiString : GrmOperandMultiString, GrmOperandConf {
    std::list<std::string> getValue() const override;
};

// std::stoi's reading of a decimal integer: leading white space, a sign, digits, the rest
// ignored; false without digits or outside the 32-bit (wide: 64-bit) range.
bool grmParseInteger(const std::string& text, bool wide, int64_t& out);

// ---- Comparison rules ----------------------------------------------------------------------

bool grmCompareBool(bool value, bool literal, int operatorCode);
// Numeric operators read the literal as std::stoi would (32-bit range, or 64-bit when wide);
// a literal without digits or out of range makes them all false. In and NotIn compare the
// decimal text with the trimmed comma-separated pieces.
bool grmCompareInt(int64_t value, const std::string& literal, int operatorCode, bool wide = false);
// pattern: the literal compiled beforehand for LikeRegex (null: compiled here, a bad or
// overlong pattern never matches; see grmMatchPattern).
bool grmCompareString(const std::string& value, const std::string& literal, int operatorCode,
    const GrmPattern* pattern = nullptr);
bool grmCompareMultiString(
    const std::list<std::string>& values, const std::string& literal, int operatorCode);
bool grmCompareVersion(const std::string& value, const std::string& literal, int operatorCode);
// The literal as a case-sensitive pattern; null (logged) when it is too long or does not compile.
std::shared_ptr<const GrmPattern> grmCompilePattern(const std::string& literal);

// Whether the named context fact holds now (facts are decided when the rules are loaded).
bool grmEvalContextExpression(const std::string& fact, const std::string& literal,
    const std::string& operatorName, const std::string& contextJson);
