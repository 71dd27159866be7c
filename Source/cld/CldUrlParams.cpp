// The common query of cloud pages opened in the user's browser.
#include "cld/Cld.h"

#include "conf/Conf.h"

std::string cldAppendUrlParams(const std::string& url)
{
    return url + "?oem=qim&prod_ver=" ZQ_VERSION "&eng_ver=" ZQ_VERSION "&guid=" + confGetString("wyr.guid")
        + "&locale=" + confGetString("wyr.locale") + "&launcher_version=&installation_type=FullEdition";
}
