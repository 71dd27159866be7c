// The counting pass over JSON text that runs before a parser.
#include "xpl/XjsonScan.h"

#include "xpl/Xlog.h"

namespace
{

// Counts the values, containers and nesting of JSON text in one pass, without building anything,
// and stops at the first limit exceeded. xjsonScan does the counting; the other functions charge
// its result to a shared budget, word it as a message, log it or add a byte limit.
bool isBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

} // namespace

// A count equal to its limit still fits; the next one is refused. {"a":[1,2]} counts five values
// (the object, the name, the array and two numbers), two containers and depth 2.
XjsonScan xjsonScan(std::string_view text, const XjsonLimits& limits)
{
    XjsonScan scan;
    size_t depth = 0;
    bool inScalar = false; // inside a number or literal (or any other run of bytes between tokens)
    auto refuse = [&scan](XjsonVerdict verdict, size_t at) {
        scan.verdict = verdict;
        scan.at = at;
        return scan;
    };
    const size_t size = text.size();
    for (size_t i = 0; i < size; ++i) {
        const char c = text[i];
        const bool startsValue = c == '"' || c == '[' || c == '{';
        if (startsValue || c == ']' || c == '}' || c == ',' || c == ':' || isBlank(c)) {
            // A separator ends the run, so "12" counts once and "1,2" twice.
            inScalar = false;
        } else if (!inScalar) {
            inScalar = true;
            if (++scan.values > limits.values)
                return refuse(XjsonVerdict::TooManyValues, i);
        }
        if (!startsValue) {
            // A stray closing bracket at depth 0 is ignored, since decrementing would wrap the
            // unsigned depth to a huge number.
            if ((c == ']' || c == '}') && depth > 0)
                --depth;
            continue;
        }
        if (++scan.values > limits.values)
            return refuse(XjsonVerdict::TooManyValues, i);
        if (c == '"') {
            // To the closing quote; an escape's next byte is never structure, whatever it is.
            for (++i; i < size && text[i] != '"'; ++i)
                if (text[i] == '\\')
                    ++i;
            continue;
        }
        if (++scan.containers > limits.containers)
            return refuse(XjsonVerdict::TooManyContainers, i);
        if (++depth > limits.depth)
            return refuse(XjsonVerdict::TooDeep, i);
        if (depth > scan.depth)
            scan.depth = depth;
    }
    scan.at = size;
    return scan;
}

XjsonScan xjsonScanFrom(std::string_view text, XjsonLimits* budget)
{
    const XjsonScan scan = xjsonScan(text, *budget);
    // Fits means neither count exceeds the budget, so the subtractions cannot wrap. A refused text
    // takes nothing.
    if (scan.verdict == XjsonVerdict::Fits) {
        budget->containers -= scan.containers;
        budget->values -= scan.values;
    }
    return scan;
}

// Pass the limits the scan ran with: the scan keeps only the verdict and position, so other limits
// would put a wrong number in the message.
std::string xjsonScanProblem(const XjsonScan& scan, const XjsonLimits& limits)
{
    const std::string at = " at byte " + std::to_string(scan.at);
    switch (scan.verdict) {
    case XjsonVerdict::Fits:
        return {};
    case XjsonVerdict::TooDeep:
        return "nests deeper than " + std::to_string(limits.depth) + " levels" + at;
    case XjsonVerdict::TooManyContainers:
        return "holds more than " + std::to_string(limits.containers) + " arrays and objects" + at;
    case XjsonVerdict::TooManyValues:
        return "holds more than " + std::to_string(limits.values) + " values" + at;
    }
    return {};
}

bool xjsonFits(std::string_view text, const XjsonLimits& limits, int logModule, const char* what)
{
    const XjsonScan scan = xjsonScan(text, limits);
    if (scan.verdict == XjsonVerdict::Fits)
        return true;
    XlogLogger* logger = xlogGetLogger();
    // Checked first so that the message is built only when it will be logged.
    if (logger->isEnabled(logModule, XLOG_LEVEL_E))
        logger->log(XLOG_LEVEL_E, logModule, __FILE__, __func__, __LINE__, "%s refused unparsed: it %s", what,
            xjsonScanProblem(scan, limits).c_str());
    return false;
}

std::string xjsonRefusal(std::string_view text, size_t maxBytes, const XjsonLimits& limits)
{
    // Size comes first, so an oversized text is refused without being walked; exactly maxBytes is
    // accepted.
    if (text.size() > maxBytes)
        return "it is " + std::to_string(text.size()) + " bytes, over " + std::to_string(maxBytes);
    const XjsonScan scan = xjsonScan(text, limits);
    return scan.verdict == XjsonVerdict::Fits ? std::string() : "it " + xjsonScanProblem(scan, limits);
}
