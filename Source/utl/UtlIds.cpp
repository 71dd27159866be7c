// Identifiers: UUIDs, random hexadecimal ids, ABI lists, the image download address, the
// application id, flag lists and range tests.
#include <cstdio>
#include <random>
#include <sstream>
#include <stdexcept>

#include "utl/Utl.h"
#include "utl/UtlHost.h"
#include "xpl/Xlog.h"
#include "xpl/Xstr.h"

// Creates, parses and formats identifiers and decodes small bit masks. UUID text passes through
// one strict parser, which is wrapped once for callers that handle failure and once for callers to
// whom bad text is fatal. The ABI list depends on the image table as well as on the mask, since
// 64-bit entries appear only for 64-bit images. Flag lists go the other way, from text to a 64-bit
// mask, and report bad input by exception.
XLOG_MODULE(XLOG_MOD_UTL);

namespace
{

constexpr size_t kUuidTextLength = 36;
constexpr const char* kDownloadServer = "https://downloads.tallowmers.example";
constexpr const char* kProductVersion = "5.3.100.1064";

int hexValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// Reads the 2 * count hexadecimal digits at text[pos...] as a big-endian number.
bool parseHex(const std::string& text, size_t pos, size_t count, uint64_t* value)
{
    *value = 0;
    // The caller must have checked that text reaches pos + 2 * count; there is no bounds test
    // here. With count at most 8 no digit is shifted out of the value.
    for (size_t i = 0; i < 2 * count; ++i) {
        int digit = hexValue(text[pos + i]);
        if (digit < 0)
            return false;
        *value = (*value << 4) | static_cast<uint64_t>(digit);
    }
    return true;
}

bool parseUuid(const std::string& text, GUID* uuid)
{
    // The exact length makes the fixed offsets below valid, and it also rules out braces around
    // the text.
    if (text.size() != kUuidTextLength)
        return false;
    for (size_t dash : { 8, 13, 18, 23 }) {
        if (text[dash] != '-')
            return false;
    }
    // Five groups of 4, 2, 2, 2 and 6 bytes start at offsets 0, 9, 14, 19 and 24, just past the
    // dashes.
    uint64_t data1, data2, data3, clock, node;
    if (!parseHex(text, 0, 4, &data1) || !parseHex(text, 9, 2, &data2) || !parseHex(text, 14, 2, &data3)
        || !parseHex(text, 19, 2, &clock) || !parseHex(text, 24, 6, &node))
        return false;
    uuid->Data1 = static_cast<uint32_t>(data1);
    uuid->Data2 = static_cast<uint16_t>(data2);
    uuid->Data3 = static_cast<uint16_t>(data3);
    // The last two groups are stored byte by byte, most significant first, so the first node byte
    // is node >> 40.
    uuid->Data4[0] = static_cast<uint8_t>(clock >> 8);
    uuid->Data4[1] = static_cast<uint8_t>(clock);
    for (int i = 0; i < 6; ++i)
        uuid->Data4[2 + i] = static_cast<uint8_t>(node >> (8 * (5 - i)));
    return true;
}

bool isImage64Bit(const std::string& imageName)
{
    auto image = utlFindImageForInstance(imageName);
    // An image not in the table counts as 32-bit; the end test must come before the dereference.
    return image != utlAndroidImages().end() && image->is64Bit;
}

} // namespace

bool utlTryStringToUuid(const std::string& text, GUID* uuid)
{
    // Parsing into a local leaves the caller's uuid unchanged on failure.
    GUID parsed;
    if (!parseUuid(text, &parsed))
        return false;
    *uuid = parsed;
    return true;
}

GUID utlGenerateUuid()
{
    uint8_t bytes[16];
    int status = utlHostRandomBytes(bytes, sizeof bytes);
    if (status != 0) {
        XLOGFE("{}: UuidCreate failed: status {}", __func__, status);
        XPL_FATAL();
    }
    GUID uuid;
    // Bytes are combined most significant first, so the printed text shows them in the order they
    // were drawn, apart from the version and variant bits.
    uuid.Data1 = static_cast<uint32_t>(bytes[0]) << 24 | static_cast<uint32_t>(bytes[1]) << 16
        | static_cast<uint32_t>(bytes[2]) << 8 | bytes[3];
    uuid.Data2 = static_cast<uint16_t>(bytes[4] << 8 | bytes[5]);
    // Version 4 (random) in the top nibble of Data3, variant 10 in the top bits of Data4[0].
    uuid.Data3 = static_cast<uint16_t>((bytes[6] & 0x0F) << 8 | bytes[7] | 0x4000);
    uuid.Data4[0] = static_cast<uint8_t>((bytes[8] & 0x3F) | 0x80);
    for (int i = 1; i < 8; ++i)
        uuid.Data4[i] = bytes[8 + i];
    return uuid;
}

std::string utlUuidToString(const GUID& uuid)
{
    char text[kUuidTextLength + 1];
    // Digits are written in lower case, while the parser accepts both cases, so a round trip turns
    // upper-case text into lower case.
    std::snprintf(text, sizeof text, "%08x-%04x-%04x-%02x%02x-%02x%02x%02x%02x%02x%02x", uuid.Data1,
        uuid.Data2, uuid.Data3, uuid.Data4[0], uuid.Data4[1], uuid.Data4[2], uuid.Data4[3], uuid.Data4[4],
        uuid.Data4[5], uuid.Data4[6], uuid.Data4[7]);
    return text;
}

GUID utlStringToUuid(const std::string& text)
{
    GUID uuid {};
    if (!parseUuid(text, &uuid)) {
        XLOGFE("{}: Failed to parse uuidStr: {}", __func__, text);
        XPL_FATAL();
    }
    return uuid;
}

std::string utlGenerateRandomHexId()
{
    std::random_device device;
    std::mt19937_64 generator(device());
    std::ostringstream text;
    // The 64-bit number is not padded: the id has at most 16 digits and fewer when the leading
    // ones are zero.
    text << std::hex << generator();
    return text.str();
}

std::string utlGetAbiListFromAbiInt(int abi, const std::string& imageName)
{
    // Four bits are defined, so valid masks run from 1 to 15.
    if (abi <= 0 || abi > 15) {
        XLOGE("Invalid ABI value %d for imageName %s", abi, imageName.c_str());
        return {};
    }
    bool is64Bit = isImage64Bit(imageName);
    std::string list;
    // Mask 15 gives "x86,x64,arm,arm64" for a 64-bit image and "x86,arm" otherwise. Mask 10 on a
    // 32-bit image leaves the list empty.
    if (abi & 1)
        list += "x86,";
    if ((abi & 2) && is64Bit)
        list += "x64,";
    if (abi & 4)
        list += "arm,";
    if ((abi & 8) && is64Bit)
        list += "arm64,";
    // Drops the trailing comma; pop_back on an empty string would be undefined.
    if (!list.empty())
        list.pop_back();
    return list;
}

std::string utlGetImageDownloadUrl(const std::string& imageName)
{
    return xstrFmt("{}/downloads/windows/qim/{}/{}/Android/{}/{}.7z", kDownloadServer, kProductVersion,
        UTL_BUILD_ID, imageName, imageName);
}

std::string utlGetAppUserModelId()
{
    return "Tallowmers_qim";
}

uint64_t utlParseFlagList(const std::string& list)
{
    uint64_t mask = 0;
    size_t start = 0;
    while (true) {
        size_t comma = list.find(',', start);
        // For the last token the length is npos, which takes the rest of the list.
        std::string token = list.substr(start, comma == std::string::npos ? comma : comma - start);
        // The standard conversion would wrap a negative number to a huge one.
        size_t first = token.find_first_not_of(" \t\n\v\f\r");
        if (first != std::string::npos && token[first] == '-')
            throw std::invalid_argument("utlParseFlagList: negative flag " + token);
        // Tokens are bit positions in base 36, taken modulo 64: "1,a" sets bits 1 and 10, giving
        // 1026, and "1s" (64) sets bit 0. stoull throws on an empty token, and so on an empty
        // list, and on a number too large for it.
        mask |= uint64_t { 1 } << (std::stoull(token, nullptr, 36) % 64);
        if (comma == std::string::npos)
            return mask;
        start = comma + 1;
    }
}

bool utlIsInRange(int value, int low, int high, bool inclusiveLow)
{
    // The upper bound is always exclusive. With low 5 and high 10, the value 5 passes only with
    // inclusiveLow, and 10 never does.
    return value < high && (value > low || (inclusiveLow && value == low));
}
