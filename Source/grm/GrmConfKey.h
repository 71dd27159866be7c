// Configuration keys named by rules ("wyr.<property>" or "wyr.instance.{instance}.<property>").
#pragma once

#include <string>

// Resolves a rule's key: the first "{instance}" of an instance key becomes the current
// instance. The property's ConfPropType, or 0 when the key is not one of the two canonical
// forms of a defined property (resolved is then left as it was).
int grmResolveConfKey(const std::string& key, std::string& resolved);
