// App cache until it is built: there is no cache, so no package is known.
#include "appc/Appc.h"

int AppcInstance::getApp(const std::string& package, AppcAppInfo& app)
{
    return -1;
}

AppcInstance* appcGetInstance()
{
    return nullptr;
}
