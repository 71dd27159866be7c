// The Android image an instance is made from.
#include "plr/core/PlrImage.h"

UtlAndroidImageList::const_iterator plrFindImageForInstance(const std::string& instanceName)
{
    return utlFindImageForInstance(instanceName);
}
