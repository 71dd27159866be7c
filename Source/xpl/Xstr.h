// UTF-8 <-> wide text conversions and the small byte-string helpers of the layer (module XSTR).
#pragma once

#include <cstdarg>
#include <cstddef>
#include <string>
#include <vector>

// wchar_t is 32 bits on this host: wide text is UTF-32. Invalid input becomes U+FFFD.

// UTF-8 up to the first zero byte -> wide text.
std::wstring xstrUtf8ToWide(const std::string& text);
// Zero-terminated UTF-8 -> wide text; a null pointer gives L"(nullptr)".
std::wstring xstrUtf8ToWideCstr(const char* text);
// Wide text up to the first zero unit -> UTF-8.
std::string xstrWideToUtf8(const std::wstring& text);
// Zero-terminated wide text -> UTF-8; a null pointer gives "(nullptr)".
std::string xstrWideToUtf8Cstr(const wchar_t* text);
// One wide unit -> UTF-8; a surrogate or out-of-range unit gives U+FFFD.
std::string xstrWcharToUtf8(wchar_t unit);

// Case folding below is per byte and changes ASCII letters only.

// a equals b ignoring ASCII case, compared as zero-terminated texts.
bool xstrEqualsNoCase(const std::string& a, const std::string& b);
// part occurs in s.
bool xstrContains(const std::string& s, const std::string& part);
// part occurs in s ignoring ASCII case.
bool xstrContainsNoCase(const std::string& s, const std::string& part);
// s begins with prefix (zero-terminated comparison).
bool xstrStartsWith(const std::string& s, const std::string& prefix);
// s begins with prefix ignoring ASCII case; a shorter s is false.
bool xstrStartsWithNoCase(const std::string& s, const std::string& prefix);
// s ends with suffix; false when s is shorter.
bool xstrEndsWith(const std::string& s, const std::string& suffix);
// s ends with suffix ignoring ASCII case; false when s is shorter.
bool xstrEndsWithNoCase(const std::string& s, const std::string& suffix);
// Difference of the first differing lowered bytes; 0 when equal.
int xstrCaseCmp(const char* a, const char* b);
// xstrCaseCmp over at most n bytes.
int xstrNCaseCmp(const char* a, const char* b, size_t n);

// A copy with ASCII letters lowered.
std::string xstrToLower(const std::string& s);
// A copy with ASCII letters raised.
std::string xstrToUpper(const std::string& s);
// A copy without leading and trailing white space (blank, \t, \n, \v, \f, \r).
std::string xstrTrim(const std::string& s);
// Splits at every separator (never empty); pieces are trimmed, empty pieces are kept,
// so "" gives one empty piece and a trailing separator a last empty piece.
std::vector<std::string> xstrSplit(const std::string& s, const std::string& separator);
// printf-style formatting into a new string.
std::string xstrFormat(const char* format, ...) __attribute__((format(printf, 1, 2)));
// Bounded printf writing at most size bytes: shorter text is terminated and its length
// returned; text of exactly size bytes is not terminated, length returned; longer text is
// cut to size bytes without a terminator and -1 returned; -1 on a format error too.
int xstrPrintf(char* buffer, size_t size, const char* format, ...) __attribute__((format(printf, 3, 4)));
// xstrPrintf with a va_list.
int xstrVPrintf(char* buffer, size_t size, const char* format, va_list args)
    __attribute__((format(printf, 3, 0)));
// sscanf.
int xstrScanf(const char* input, const char* format, ...) __attribute__((format(scanf, 2, 3)));
// strcpy; returns destination.
char* xstrCopy(char* destination, const char* source);
// strncpy; returns destination.
char* xstrNCopy(char* destination, const char* source, size_t n);
// A copy in memory from xmemAlloc, freed with xmemFree; null for a null source or no memory.
char* xstrDup(const char* source);
