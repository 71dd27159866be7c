// LikeRegex patterns on PCRE2: compiled once with ECMAScript-like options, matched as a whole
// with match, depth and heap limits.
#define PCRE2_CODE_UNIT_WIDTH 8
#include "grm/GrmPattern.h"

#include <pcre2.h>

#include "xpl/Xlog.h"
#include "xpl/XlogRefusals.h"
#include "xpl/Xstr.h"

XLOG_MODULE(XLOG_MOD_GRM);

namespace
{

// ECMAScript's reading where PCRE2 differs: "$" only at the very end, \u and \x as in
// ECMAScript, a back-reference to an unset group matches the empty text. Anchored at both
// ends: the whole value must match.
constexpr uint32_t kCompileOptions
    = PCRE2_ALT_BSUX | PCRE2_DOLLAR_ENDONLY | PCRE2_MATCH_UNSET_BACKREF | PCRE2_ANCHORED | PCRE2_ENDANCHORED;

std::string errorText(int code)
{
    PCRE2_UCHAR buffer[256];
    if (pcre2_get_error_message(code, buffer, sizeof buffer) < 0)
        return "error " + std::to_string(code);
    return reinterpret_cast<const char*>(buffer);
}

} // namespace

struct GrmPattern::Compiled {
    pcre2_code* code = nullptr;
    pcre2_match_context* context = nullptr; // only read while matching: shared by threads
    ~Compiled()
    {
        pcre2_match_context_free(context);
        pcre2_code_free(code);
    }
};

GrmPattern::GrmPattern(std::string text, std::unique_ptr<Compiled> compiled)
    : text_(std::move(text))
    , compiled_(std::move(compiled))
{
}

GrmPattern::~GrmPattern() = default;

std::shared_ptr<const GrmPattern> GrmPattern::compile(const std::string& literal)
{
    if (literal.size() > kGrmMaxPatternLength) {
        XLOGE_REFUSAL("%s: pattern of %zu characters is longer than %zu", "grmCompilePattern", literal.size(),
            kGrmMaxPatternLength);
        return nullptr;
    }
    auto compiled = std::make_unique<Compiled>();
    int error = 0;
    PCRE2_SIZE offset = 0;
    compiled->code = pcre2_compile(reinterpret_cast<PCRE2_SPTR>(literal.data()), literal.size(),
        kCompileOptions, &error, &offset, nullptr);
    if (!compiled->code) {
        XLOGE_REFUSAL("%s: bad pattern '%s' at %zu: %s", "grmCompilePattern", literal.c_str(),
            static_cast<size_t>(offset), errorText(error).c_str());
        return nullptr;
    }
    compiled->context = pcre2_match_context_create(nullptr);
    if (!compiled->context) {
        XLOGE("%s: no memory for a match context", "grmCompilePattern");
        return nullptr;
    }
    pcre2_set_match_limit(compiled->context, kGrmMatchLimit);
    pcre2_set_depth_limit(compiled->context, kGrmDepthLimit);
    pcre2_set_heap_limit(compiled->context, kGrmHeapLimitKib);
    return std::shared_ptr<const GrmPattern>(new GrmPattern(literal, std::move(compiled)));
}

GrmPattern::Result GrmPattern::match(const std::string& text) const
{
    pcre2_match_data* data = pcre2_match_data_create_from_pattern(compiled_->code, nullptr);
    if (!data)
        return Result::Limit;
    int rc = pcre2_match(compiled_->code, reinterpret_cast<PCRE2_SPTR>(text.data()), text.size(), 0, 0, data,
        compiled_->context);
    pcre2_match_data_free(data);
    if (rc >= 0)
        return Result::Match;
    if (rc == PCRE2_ERROR_NOMATCH)
        return Result::NoMatch;
    // Match, depth or heap limit, or another failure of the matcher: the work was stopped.
    return Result::Limit;
}

bool grmMatchPattern(const std::string& value, const std::string& literal, const GrmPattern* pattern)
{
    std::shared_ptr<const GrmPattern> compiled;
    if (!pattern) {
        compiled = GrmPattern::compile(literal);
        if (!compiled)
            return false;
        pattern = compiled.get();
    }
    if (pattern->dropped())
        return false;
    std::string lowered = xstrToLower(value);
    GrmPattern::Result result = pattern->match(lowered);
    if (result == GrmPattern::Result::Limit) {
        pattern->drop();
        XLOGE("%s: matching '%s' against a value of %zu characters reached the matcher's limits; its rule is "
              "dropped",
            __func__, pattern->text().c_str(), lowered.size());
        return false;
    }
    return result == GrmPattern::Result::Match;
}
