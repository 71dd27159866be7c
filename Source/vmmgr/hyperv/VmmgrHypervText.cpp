// The platform's text and GUID conventions on this host: UTF-16 texts allocated by the
// platform with malloc, GUIDs parsed from their 36-character form.
#include <QString>

#include <cstdlib>

#include "vmmgr/hyperv/VmmgrHypervPlatform.h"

namespace
{

constexpr int kInvalidStringUuid = 1705;

int hexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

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
    // 8-4-4-4-12 hexadecimal digits.
    if (text.size() != 36 || text[8] != '-' || text[13] != '-' || text[18] != '-' || text[23] != '-')
        return kInvalidStringUuid;
    uint8_t bytes[16];
    size_t at = 0;
    for (uint8_t& byte : bytes) {
        if (at == 8 || at == 13 || at == 18 || at == 23)
            ++at;
        int high = hexDigit(text[at]);
        int low = hexDigit(text[at + 1]);
        if (high < 0 || low < 0)
            return kInvalidStringUuid;
        byte = static_cast<uint8_t>(high << 4 | low);
        at += 2;
    }
    uuid->Data1 = uint32_t(bytes[0]) << 24 | uint32_t(bytes[1]) << 16 | uint32_t(bytes[2]) << 8 | bytes[3];
    uuid->Data2 = static_cast<uint16_t>(bytes[4] << 8 | bytes[5]);
    uuid->Data3 = static_cast<uint16_t>(bytes[6] << 8 | bytes[7]);
    for (int i = 0; i < 8; ++i)
        uuid->Data4[i] = bytes[8 + i];
    return 0;
}
