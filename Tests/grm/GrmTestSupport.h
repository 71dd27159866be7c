// Shared pieces of the game-rules tests: rule documents built from short descriptions.
#pragma once

#include <QJsonDocument>

#include <string>

#include "cld/CldTestSupport.h"
#include "grm/Grm.h"

namespace grmtest
{

// An expression object's JSON text.
std::string expression(const std::string& left, const std::string& op, const std::string& right,
    const std::string& contextJson = "");
// A message window with one ContinueAnyway button.
std::string window(bool dontShowOption = true);
// A rule set whose rules are the given JSON arrays of expressions.
std::string ruleSet(const std::string& ruleId, const std::vector<std::string>& rules,
    const std::string& evaluation = "\"0\"");
// A package object.
std::string package(const std::string& name, const std::vector<std::string>& ruleSets);
QJsonDocument json(const std::string& text);
// Installs a model of the packages (an array text) with no translations; asserts it parsed.
void install(const std::string& requirements, const std::string& translations = "{}");
// A fresh state for a test: no model, the environment's instance, no ignored rules.
void reset();

} // namespace grmtest
