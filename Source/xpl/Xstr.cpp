// UTF-8 <-> UTF-32 conversions and byte-string helpers; nothing here logs.
#include "xpl/Xstr.h"

#include <cstdio>
#include <cstring>

#include "xpl/Xmem.h"

namespace
{

// Converts text between UTF-8 and UTF-32 and supplies byte-string comparison, search, trimming,
// splitting and formatting. Both conversions go one code point at a time through a decoder and an
// encoder that put U+FFFD in place of bad input, so callers get no error result. The
// case-insensitive helpers share one byte-folding rule that leaves multi-byte UTF-8 sequences
// untouched. No state is kept between calls.
constexpr char32_t kReplacement = 0xFFFD;

bool isSurrogate(char32_t c)
{
    return c >= 0xD800 && c <= 0xDFFF;
}

// Decodes one code point from [p, end) and advances p. A malformed sequence yields U+FFFD and
// consumes its maximal valid prefix (at least one byte), so one bad byte costs one U+FFFD.
char32_t decodeUtf8(const unsigned char*& p, const unsigned char* end)
{
    // The lead byte is read before any bounds check, so the caller must ensure p < end.
    unsigned char lead = *p++;
    if (lead < 0x80)
        return lead;
    int extra;
    char32_t cp;
    unsigned char lo = 0x80, hi = 0xBF; // allowed range of the second byte
    // C0 and C1 are left out because they could only begin overlong forms of values below 0x80.
    // They reach the last branch, as does a stray continuation byte 80..BF.
    if (lead >= 0xC2 && lead <= 0xDF) {
        extra = 1;
        cp = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        extra = 2;
        cp = lead & 0x0F;
        if (lead == 0xE0)
            lo = 0xA0; // overlong
        if (lead == 0xED)
            hi = 0x9F; // surrogates
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        extra = 3;
        cp = lead & 0x07;
        if (lead == 0xF0)
            lo = 0x90; // overlong
        if (lead == 0xF4)
            hi = 0x8F; // above U+10FFFF
    } else {
        return kReplacement;
    }
    // E2 82 AC: the lead leaves cp = 2, then 0x82, then 0x20AC. A byte that does not fit is not
    // consumed, so the next call decodes it as a lead. The end test must come before *p is read.
    for (int i = 0; i < extra; ++i) {
        if (p == end || *p < lo || *p > hi)
            return kReplacement;
        cp = (cp << 6) | (*p++ & 0x3F);
        // The narrowed range holds for the second byte only; later bytes may be any continuation
        // byte.
        lo = 0x80;
        hi = 0xBF;
    }
    return cp;
}

void appendUtf8(std::string& out, char32_t c)
{
    // Replacing comes before the length is chosen, so U+FFFD takes the three-byte branch. A
    // negative wchar_t arrives as a huge char32_t and is caught here too.
    if (isSurrogate(c) || c > 0x10FFFF)
        c = kReplacement;
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        // U+20AC: 0x20AC >> 12 is 2, giving E2; the middle six bits are 2, giving 82; the low six
        // are 0x2C, giving AC.
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

std::wstring utf8ToWide(const char* text, size_t length)
{
    std::wstring out;
    // Every decoded unit uses up at least one byte, so length units are enough.
    out.reserve(length);
    auto p = reinterpret_cast<const unsigned char*>(text);
    auto end = p + length;
    while (p < end)
        out += static_cast<wchar_t>(decodeUtf8(p, end));
    return out;
}

std::string wideToUtf8(const wchar_t* text, size_t length)
{
    std::string out;
    // This is exact for ASCII only; other text needs more bytes and lets the string grow.
    out.reserve(length);
    for (size_t i = 0; i < length; ++i)
        appendUtf8(out, static_cast<char32_t>(text[i]));
    return out;
}

// Case folding of ASCII letters only, whatever the locale.
unsigned char lowerByte(unsigned char c)
{
    return (c >= 'A' && c <= 'Z') ? static_cast<unsigned char>(c + ('a' - 'A')) : c;
}

unsigned char upperByte(unsigned char c)
{
    return (c >= 'a' && c <= 'z') ? static_cast<unsigned char>(c - ('a' - 'A')) : c;
}

bool isSpace(unsigned char c)
{
    return c == ' ' || (c >= '\t' && c <= '\r');
}

} // namespace

std::wstring xstrUtf8ToWide(const std::string& text)
{
    // The length comes from strlen, not size(), which is what ends the text at an embedded zero.
    return utf8ToWide(text.c_str(), strlen(text.c_str()));
}

std::wstring xstrUtf8ToWideCstr(const char* text)
{
    if (!text)
        return L"(nullptr)";
    return utf8ToWide(text, strlen(text));
}

std::string xstrWideToUtf8(const std::wstring& text)
{
    return wideToUtf8(text.c_str(), wcslen(text.c_str()));
}

std::string xstrWideToUtf8Cstr(const wchar_t* text)
{
    if (!text)
        return "(nullptr)";
    return wideToUtf8(text, wcslen(text));
}

std::string xstrWcharToUtf8(wchar_t unit)
{
    std::string out;
    appendUtf8(out, static_cast<char32_t>(unit));
    return out;
}

bool xstrEqualsNoCase(const std::string& a, const std::string& b)
{
    return xstrCaseCmp(a.c_str(), b.c_str()) == 0;
}

bool xstrContains(const std::string& s, const std::string& part)
{
    return s.find(part) != std::string::npos;
}

bool xstrContainsNoCase(const std::string& s, const std::string& part)
{
    // Folding keeps every byte's position, so a match in the lowered copies is a match in the
    // originals. An empty part is found in any text.
    return xstrToLower(s).find(xstrToLower(part)) != std::string::npos;
}

bool xstrStartsWith(const std::string& s, const std::string& prefix)
{
    return strncmp(s.c_str(), prefix.c_str(), prefix.size()) == 0;
}

bool xstrStartsWithNoCase(const std::string& s, const std::string& prefix)
{
    return s.size() >= prefix.size() && xstrNCaseCmp(s.c_str(), prefix.c_str(), prefix.size()) == 0;
}

bool xstrEndsWith(const std::string& s, const std::string& suffix)
{
    // The size test must come first, or the unsigned subtraction would wrap around.
    return s.size() >= suffix.size() && s.compare(s.size() - suffix.size(), suffix.size(), suffix) == 0;
}

bool xstrEndsWithNoCase(const std::string& s, const std::string& suffix)
{
    if (s.size() < suffix.size())
        return false;
    const char* tail = s.data() + (s.size() - suffix.size());
    for (size_t i = 0; i < suffix.size(); ++i) {
        if (lowerByte(tail[i]) != lowerByte(suffix[i]))
            return false;
    }
    return true;
}

int xstrCaseCmp(const char* a, const char* b)
{
    // The largest size_t serves as no limit: the loop ends at a difference or at the common
    // terminator.
    return xstrNCaseCmp(a, b, static_cast<size_t>(-1));
}

int xstrNCaseCmp(const char* a, const char* b, size_t n)
{
    auto pa = reinterpret_cast<const unsigned char*>(a);
    auto pb = reinterpret_cast<const unsigned char*>(b);
    for (size_t i = 0; i < n; ++i) {
        // Bytes are compared as unsigned, so those from 0x80 up sort after ASCII.
        int diff = lowerByte(pa[i]) - lowerByte(pb[i]);
        // With diff 0, a zero in pa means both texts end here, so nothing past a terminator is
        // read.
        if (diff != 0 || pa[i] == 0)
            return diff;
    }
    return 0;
}

std::string xstrToLower(const std::string& s)
{
    std::string out(s);
    for (char& c : out)
        c = static_cast<char>(lowerByte(c));
    return out;
}

std::string xstrToUpper(const std::string& s)
{
    std::string out(s);
    for (char& c : out)
        c = static_cast<char>(upperByte(c));
    return out;
}

std::string xstrTrim(const std::string& s)
{
    size_t begin = 0;
    size_t end = s.size();
    // For text of white space only, begin reaches end here, the second loop does nothing and the
    // result is empty.
    while (begin < end && isSpace(s[begin]))
        ++begin;
    while (end > begin && isSpace(s[end - 1]))
        --end;
    return s.substr(begin, end - begin);
}

std::vector<std::string> xstrSplit(const std::string& s, const std::string& separator)
{
    std::vector<std::string> pieces;
    if (separator.empty()) { // would never advance; the whole text is one piece
        pieces.push_back(xstrTrim(s));
        return pieces;
    }
    size_t pos = 0;
    for (;;) {
        size_t found = s.find(separator, pos);
        // "a, b," split at "," gives "a", then " b" trimmed to "b", then an empty piece. That last
        // substr starts at pos == size(), which is still allowed and yields "".
        pieces.push_back(
            xstrTrim(s.substr(pos, found == std::string::npos ? std::string::npos : found - pos)));
        if (found == std::string::npos)
            return pieces;
        pos = found + separator.size();
    }
}

std::string xstrFormat(const char* format, ...)
{
    va_list args;
    va_start(args, format);
    va_list measure;
    // vsnprintf uses up the list it is given, so the measuring pass gets its own copy and args
    // stays fresh for the writing pass.
    va_copy(measure, args);
    int length = vsnprintf(nullptr, 0, format, measure);
    va_end(measure);
    std::string out;
    if (length > 0) {
        out.resize(static_cast<size_t>(length));
        // The extra byte is the string's own terminator slot, where vsnprintf writes a zero.
        vsnprintf(out.data(), out.size() + 1, format, args);
    }
    va_end(args);
    return out;
}

int xstrPrintf(char* buffer, size_t size, const char* format, ...)
{
    va_list args;
    va_start(args, format);
    int result = xstrVPrintf(buffer, size, format, args);
    va_end(args);
    return result;
}

int xstrVPrintf(char* buffer, size_t size, const char* format, va_list args)
{
    va_list again;
    // The copy must be made before the first vsnprintf, which leaves args unusable.
    va_copy(again, args);
    int length = vsnprintf(buffer, size, format, args);
    // A length below size means the text and its terminator both fit.
    if (length < 0 || static_cast<size_t>(length) < size) {
        va_end(again);
        return length < 0 ? -1 : length;
    }
    // The text filled the buffer: vsnprintf put a terminator where the last byte of the text
    // belongs, so format it in full once more and copy exactly size bytes without one.
    std::string full(static_cast<size_t>(length), '\0');
    vsnprintf(full.data(), full.size() + 1, format, again);
    va_end(again);
    if (size > 0)
        memcpy(buffer, full.data(), size);
    // With size 4, "abc" returns 3 above, "abcd" fills the buffer and returns 4, and "abcde"
    // leaves "abcd" and returns -1.
    return static_cast<size_t>(length) == size ? length : -1;
}

int xstrScanf(const char* input, const char* format, ...)
{
    va_list args;
    va_start(args, format);
    int result = vsscanf(input, format, args);
    va_end(args);
    return result;
}

char* xstrCopy(char* destination, const char* source)
{
    return strcpy(destination, source);
}

char* xstrNCopy(char* destination, const char* source, size_t n)
{
    // When source is shorter than n the rest is filled with zeros; with n or more characters no
    // terminator is written.
    return strncpy(destination, source, n);
}

char* xstrDup(const char* source)
{
    if (!source)
        return nullptr;
    size_t size = strlen(source) + 1;
    auto copy = static_cast<char*>(xmemAlloc(size));
    if (copy)
        memcpy(copy, source, size);
    return copy;
}
