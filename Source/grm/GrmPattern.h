// The regular expressions of LikeRegex: compiled once with PCRE2 (ECMAScript-like syntax with
// look-arounds and back-references) and matched with bounded work, so a hostile pattern cannot
// keep a thread busy.
#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>

// Longest regular expression a rule may hold; a longer one drops its rule.
constexpr size_t kGrmMaxPatternLength = 256;
// Work one match may do: PCRE2's match limit (backtracking steps), depth limit (nested
// backtracking frames) and heap limit (KiB of frames). Patterns on settings texts need a few
// hundred steps; a match that reaches a limit counts as failed.
constexpr uint32_t kGrmMatchLimit = 100000;
constexpr uint32_t kGrmDepthLimit = 2000;
constexpr uint32_t kGrmHeapLimitKib = 4096;

class GrmPattern
{
public:
    enum class Result { Match, NoMatch, Limit };

    // The literal compiled as a case-sensitive pattern that must match a whole text; null
    // (logged) when it is too long or does not compile.
    static std::shared_ptr<const GrmPattern> compile(const std::string& literal);
    ~GrmPattern();
    GrmPattern(const GrmPattern&) = delete;
    GrmPattern& operator=(const GrmPattern&) = delete;

    // Whether the whole text matches; Limit when the match was stopped by the bounds. May run
    // on several threads at once.
    Result match(const std::string& text) const;
    const std::string& text() const { return text_; }

    // A pattern whose match reached the limits is dropped: its rule never matches again (the
    // model is shared by every check, so this is the one state a pattern changes).
    bool dropped() const { return dropped_.load(std::memory_order_relaxed); }
    void drop() const { dropped_.store(true, std::memory_order_relaxed); }

private:
    struct Compiled;
    explicit GrmPattern(std::string text, std::unique_ptr<Compiled> compiled);

    std::string text_;
    std::unique_ptr<Compiled> compiled_;
    mutable std::atomic<bool> dropped_ { false };
};

// A case-sensitive whole-text match of the value, lowered byte by byte, against the pattern
// (compiled here when none is given). A pattern that does not compile never matches; a match
// that reaches the limits is false and drops the pattern, with one log line.
bool grmMatchPattern(const std::string& value, const std::string& literal, const GrmPattern* pattern);
