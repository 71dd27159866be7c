// A pass over JSON text that counts what a parser would build, so a reader can refuse a document
// before any parser allocates for it.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// What one document (or a set of documents read against one budget) may hold. A parser spends
// far more on an array or object than on a number or a string, so the two are capped apart.
struct XjsonLimits {
    size_t depth = 0; // arrays and objects nested in each other; the outermost one is 1
    size_t containers = 0; // arrays and objects
    size_t values = 0; // every value and every member's name, containers included
};

// A small answer: one object naming a few things (addresses, a version's details). The limits
// leave ample room for fields added beside the ones read.
constexpr XjsonLimits kXjsonSmallAnswerLimits { 8, 256, 4096 };

enum class XjsonVerdict { Fits, TooDeep, TooManyContainers, TooManyValues };

struct XjsonScan {
    XjsonVerdict verdict = XjsonVerdict::Fits;
    size_t at = 0; // where the limit was passed (the text's size when it fits)
    size_t depth = 0;
    size_t containers = 0;
    size_t values = 0;
};

// Walks text once (strings with their escapes, numbers, literals) and stops at the first limit
// it passes. Grammar is left to the parser: a text that is no JSON, truncated or not, is counted
// as far as it goes, and every value a parser could build from it is counted, so a text that
// fits costs any parser no more than the limits allow.
XjsonScan xjsonScan(std::string_view text, const XjsonLimits& limits);
// xjsonScan against what is left of budget; when the text fits, its containers and values are
// taken from budget (the depth limit stays), so several documents share one budget.
XjsonScan xjsonScanFrom(std::string_view text, XjsonLimits* budget);
// Why a text did not fit, for a log line ("nests deeper than 8 levels at byte 120"); empty
// when it fits.
std::string xjsonScanProblem(const XjsonScan& scan, const XjsonLimits& limits);
// Whether text fits limits. When it does not, one E record in the caller's log module
// (kXlogModule) says why: "<what> refused unparsed: it nests deeper than ...". A reader calls
// it before it parses and treats false as it treats a text that does not parse.
bool xjsonFits(std::string_view text, const XjsonLimits& limits, int logModule, const char* what);
// Why a reader that takes at most maxBytes of text within limits would refuse text ("it is
// 48893542 bytes, over 33554432"; "it nests deeper than 8 levels at byte 120"); empty when it
// takes it. A writer asks it of what it is about to store, so it never replaces a file with one
// its own reader refuses.
std::string xjsonRefusal(std::string_view text, size_t maxBytes, const XjsonLimits& limits);
