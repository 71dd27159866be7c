// One guest call as a row of the call table, and the glue that decodes, logs and runs it.
#pragma once

#include <array>
#include <cstdint>
#include <cstdio>
#include <string>
#include <tuple>
#include <type_traits>
#include <utility>

#include "cld/Cld.h"
#include "hcall/Hcall.h"
#include "hcall/HcallArgs.h"
#include "hcall/HcallHandlers.h"
#include "xpl/Xlog.h"

// Where a call's work runs: answered on the device-callback thread, queued for the guest-call
// worker (answered 0 at once), or only logged.
enum class HcallRuns { OnTheSpot, OnWorker, LogOnly };

struct HcallCall {
    int32_t op;
    const char* name; // as the decoder logs it; its handler is the name with "Clbk"
    HcallRuns runs;
    // The handler's I line; its first conversion takes the handler's name.
    const char* logLine;
    // Decodes the arguments, logs, runs or queues the work and stores the result; false when
    // the request was refused.
    bool (*run)(HcallArgs& args, const HcallCall& call);
};

namespace hcallcall
{

// The argument kinds of the wire, in request order. Wire is what the decoder hands on (a
// pointer into the request for a string), Owned what a queued task keeps, logAs the
// conversion of the handler's line ('-': never logged).
struct I32 {
    using Wire = int32_t;
    using Owned = int32_t;
    static constexpr char logAs = 'd';
    static Wire read(HcallArgs& a) { return a.i32(); }
    static std::tuple<int> logged(Wire v) { return { v }; }
};
struct Flag {
    using Wire = bool;
    using Owned = bool;
    static constexpr char logAs = 'd';
    static Wire read(HcallArgs& a) { return a.flag(); }
    static std::tuple<int> logged(Wire v) { return { v ? 1 : 0 }; }
};
struct Str {
    using Wire = const char*;
    using Owned = std::string;
    static constexpr char logAs = 's';
    static Wire read(HcallArgs& a) { return a.str(); }
    static std::tuple<const char*> logged(Wire v) { return { v }; }
};
// An account or advertising id: logged masked.
struct Email : Str {
    static std::tuple<std::string> logged(Wire v) { return { cldMaskForLog(v) }; }
};
// Text the user owns (the clipboard): never logged.
struct Secret : Str {
    static constexpr char logAs = '-';
    static std::tuple<> logged(Wire) { return {}; }
};

void logLineMismatch(); // not constexpr: a bad line stops the build

// A handler's log line, checked at compile time against the kinds: "%s" for the handler's
// name, then one conversion per logged argument in order.
template <typename... K> struct LogLine {
    const char* text;
    consteval LogLine(const char* format)
        : text(format)
    {
        constexpr char kinds[] = { K::logAs..., '\0' };
        size_t next = 0;
        bool name = true;
        for (const char* p = format; *p; ++p) {
            if (*p != '%')
                continue;
            ++p;
            if (*p == '%')
                continue;
            if (name) {
                name = false;
                if (*p != 's')
                    logLineMismatch();
                continue;
            }
            while (kinds[next] == '-')
                ++next;
            if (kinds[next] == '\0' || *p != kinds[next])
                logLineMismatch();
            ++next;
        }
        while (kinds[next] == '-')
            ++next;
        if (name || kinds[next] != '\0')
            logLineMismatch();
    }
};

inline const char* cstr(const std::string& s)
{
    return s.c_str();
}
template <typename T> T cstr(T v)
{
    return v;
}

inline std::array<char, 64> handlerName(const HcallCall& call)
{
    std::array<char, 64> name {};
    snprintf(name.data(), name.size(), "%sClbk", call.name);
    return name;
}

// Calls the handler: a sink member (nothing done when the player left it empty) or a
// function of the sink and the arguments.
template <auto Handler, typename... A> auto invoke(const HcallSink& sink, A&&... args)
{
    if constexpr (std::is_null_pointer_v<decltype(Handler)>) {
        return int32_t(0);
    } else if constexpr (std::is_member_object_pointer_v<decltype(Handler)>) {
        const auto& f = sink.*Handler;
        using R = decltype(f(std::forward<A>(args)...));
        if (!f)
            return R();
        return f(std::forward<A>(args)...);
    } else {
        return Handler(sink, std::forward<A>(args)...);
    }
}

template <auto Handler, typename... K> bool run(HcallArgs& a, const HcallCall& call)
{
    // Braced: the arguments are read in request order.
    std::tuple<typename K::Wire...> wire { K::read(a)... };
    using Result
        = decltype(invoke<Handler>(std::declval<const HcallSink&>(), std::declval<typename K::Owned>()...));
    constexpr bool answersByte = std::is_same_v<Result, bool>;
    if (!a.begin(answersByte ? 1 : sizeof(int32_t)))
        return false;
    constexpr int kXlogModule = XLOG_MOD_HCALL;
    if (xlogGetLogger()->isEnabled(kXlogModule, XLOG_LEVEL_I)) {
        // Masked copies are made only for a line that is written.
        auto logged = std::apply([](auto... v) { return std::tuple_cat(K::logged(v)...); }, wire);
        std::apply(
            [&](const auto&... v) { XLOGI(call.logLine, handlerName(call).data(), cstr(v)...); }, logged);
    }
    if (call.runs == HcallRuns::LogOnly)
        return a.end(0);
    if (call.runs == HcallRuns::OnWorker) {
        // Copies: the guest reuses the request area before the worker runs the task.
        hcallQueueTask([owned = std::tuple<typename K::Owned...>(wire)] {
            std::apply([](const auto&... v) { invoke<Handler>(*hcallCurrentSink(), v...); }, owned);
        });
        return a.end(0);
    }
    auto sink = hcallCurrentSink();
    if constexpr (answersByte) {
        return a.endByte(
            std::apply([&](auto... v) { return invoke<Handler>(*sink, typename K::Owned(v)...); }, wire));
    } else if constexpr (std::is_void_v<Result>) {
        std::apply([&](auto... v) { invoke<Handler>(*sink, typename K::Owned(v)...); }, wire);
        return a.end(0);
    } else {
        return a.end(
            std::apply([&](auto... v) { return invoke<Handler>(*sink, typename K::Owned(v)...); }, wire));
    }
}

// A row whose decoder is the kinds K and whose handler is Handler.
template <auto Handler, typename... K>
consteval HcallCall call(
    int32_t op, const char* name, HcallRuns runs, std::type_identity_t<LogLine<K...>> logLine)
{
    return { op, name, runs, logLine.text, &run<Handler, K...> };
}

// A call only logged: its decoder is the kinds K.
template <typename... K>
consteval HcallCall logged(int32_t op, const char* name, std::type_identity_t<LogLine<K...>> logLine)
{
    return { op, name, HcallRuns::LogOnly, logLine.text, &run<nullptr, K...> };
}

// A call with out areas, decoded and answered by hand in run; K are the kinds its log line
// shows.
template <typename... K>
consteval HcallCall byHand(int32_t op, const char* name, HcallRuns runs,
    std::type_identity_t<LogLine<K...>> logLine, bool (*run)(HcallArgs&, const HcallCall&))
{
    return { op, name, runs, logLine.text, run };
}

} // namespace hcallcall
