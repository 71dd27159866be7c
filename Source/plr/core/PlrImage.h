// The Android image an instance is made from.
#pragma once

#include <string>

#include "utl/Utl.h"

// The catalogue record of the instance's image (its name up to the first "_"), or
// utlAndroidImages().end() when there is none; test for the end before reading it.
UtlAndroidImageList::const_iterator plrFindImageForInstance(const std::string& instanceName);
