// The platform's text and GUID conventions on this host: UTF-16 texts allocated by the
// platform with malloc, GUIDs parsed from their 36-character form.
#include <QString>

#include <cstdlib>

#include "utl/Utl.h"
#include "vmmgr/hyperv/VmmgrHypervPlatform.h"

namespace
{

constexpr int kInvalidStringUuid = 1705;

} // namespace

std::u16string vmmgrHypervWide(const std::string& text)
{
    return QString::fromStdString(text).toStdU16String();
}

std::string vmmgrHypervTakeText(PWSTR text)
{
    if (!text)
        return "";
    std::string utf8 = QString::fromUtf16(text).toStdString();
    std::free(text);
    return utf8;
}

int vmmgrHypervUuidFromString(const std::string& text, GUID* uuid)
{
    return utlTryStringToUuid(text, uuid) ? 0 : kInvalidStringUuid;
}
