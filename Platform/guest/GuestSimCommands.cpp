// The built-in control commands: what reached the guest, findings, stage and switches.
#include <boost/json.hpp>

#include <chrono>
#include <cstdio>

#include "GuestSim.h"
#include "GuestSimControl.h"

namespace
{

namespace json = boost::json;

// The longest wait "inputwait" takes: the tests' hang bound, stretched for a slow machine, fits.
constexpr long kMaxInputWaitMs = 3600000;

// The word the "stage" command answers with. The switch has no default, so a compiler can warn
// when a new stage lacks a case; "?" is left for values outside the cases.
const char* stageName(GuestSimStage stage)
{
    switch (stage) {
    case GuestSimStage::Off:
        return "off";
    case GuestSimStage::Console:
        return "console";
    case GuestSimStage::Drivers:
        return "drivers";
    case GuestSimStage::Services:
        return "services";
    case GuestSimStage::Booted:
        return "booted";
    case GuestSimStage::PoweredOff:
        return "poweredoff";
    }
    return "?";
}

// The input records of one type as a JSON array, each turned into a value by `pick`.
template <typename Pick> GuestSimReply recordsOf(GuestSim& sim, uint32_t type, Pick pick)
{
    // Keeps the order inputRecords() gives; with no record of the type the reply is "[]", not an
    // error.
    json::array out;
    for (const GuestInpRecord& r : sim.inputRecords()) {
        if (r.type == type)
            out.push_back(pick(r));
    }
    return { true, json::serialize(out) };
}

// Copies exactly n values, so n must not exceed the array behind the pointer; the callers below
// pass 32 for touch and 4 for gamepad.
json::array ints(const int32_t* values, size_t n)
{
    return json::array(values, values + n);
}

// Splits at the first space only: "ack on" gives name "ack" and value "on", while two spaces leave
// " on", which gets the usage reply. The value is checked before the name, so a bad value changes
// no switch.
GuestSimReply setOption(GuestSim& sim, const std::string& args)
{
    const size_t space = args.find(' ');
    const std::string name = args.substr(0, space);
    const std::string value = space == std::string::npos ? "" : args.substr(space + 1);
    if (value != "on" && value != "off")
        return { false, "usage: option ack|release|reset on|off" };
    const bool on = value == "on";
    if (name == "ack") {
        // Set before the raised lines are serviced, so that pass already runs with acknowledging
        // on. If the wait below fails, the reply is an error but the switch stays on.
        sim.acknowledgeInterrupts = on;
        // The answer comes once the raised interrupts are taken (and each driver posted what it
        // posts after one): a caller's next step then meets a guest that listens again.
        if (on) {
            sim.serviceRaisedLines();
            if (!sim.waitForInterruptsHandled())
                return { false, "the raised interrupts were not handled in time" };
        }
    } else if (name == "release")
        sim.releaseHostBuffers = on;
    else if (name == "reset")
        sim.honourReset = on;
    else
        return { false, "unknown option " + name };
    return { true, name + " " + value };
}

} // namespace

// Registers each command with a handler that gets the simulator and the text after the command
// name. Handlers answer through a GuestSimReply, with lists sent as JSON so that they fit on one
// line.
void GuestSim::addBuiltinCommands()
{
    // Captures this to reach control_. The text is built on each call, so commands added later are
    // listed too.
    addCommand("help", [this](GuestSim&, const std::string&) {
        return GuestSimReply { true, control_->help() };
    });
    addCommand("touches", [](GuestSim& sim, const std::string&) {
        return recordsOf(sim, 2, [](const GuestInpRecord& r) { return ints(r.touch, 32); });
    });
    addCommand("keys", [](GuestSim& sim, const std::string&) {
        return recordsOf(sim, 0, [](const GuestInpRecord& r) { return json::value(r.scanCode); });
    });
    addCommand("text", [](GuestSim& sim, const std::string&) {
        return recordsOf(sim, 1, [](const GuestInpRecord& r) { return json::value(r.text); });
    });
    addCommand("gamepad", [](GuestSim& sim, const std::string&) {
        return recordsOf(sim, 3, [](const GuestInpRecord& r) { return ints(r.gamepad, 4); });
    });
    // Unlike the commands above, covers records of every type, each as a pair of type and
    // receivedUs.
    addCommand("stamps", [](GuestSim& sim, const std::string&) {
        json::array out;
        for (const GuestInpRecord& r : sim.inputRecords())
            out.push_back(json::array { r.type, r.receivedUs });
        return GuestSimReply { true, json::serialize(out) };
    });
    addCommand("resets", [](GuestSim& sim, const std::string&) {
        size_t n = 0;
        // The comparison adds 1 for a record of type 4 and 0 for others, so the reply is a plain
        // count.
        for (const GuestInpRecord& r : sim.inputRecords())
            n += r.type == 4;
        return GuestSimReply { true, std::to_string(n) };
    });
    addCommand("inputwait", [](GuestSim& sim, const std::string& args) {
        uint64_t count = 0;
        long ms = 0;
        // Both numbers must parse: "5 2000" waits up to two seconds for 5 records, while "5" alone
        // converts one value and gets the usage reply.
        if (std::sscanf(args.c_str(), "%lu %ld", &count, &ms) != 2 || ms < 0 || ms > kMaxInputWaitMs)
            return GuestSimReply { false, "usage: inputwait COUNT MS (MS at most 3600000)" };
        int64_t arrival = 0;
        if (!sim.waitForInputRecords(count, std::chrono::milliseconds(ms), &arrival))
            return GuestSimReply { false, "only " + std::to_string(sim.inputRecordCount()) + " records" };
        // The count is read again after the wait, so it can be above COUNT when more records came
        // in meanwhile.
        json::array out { json::value(sim.inputRecordCount()), json::value(arrival) };
        return GuestSimReply { true, json::serialize(out) };
    });
    addCommand("clear", [](GuestSim& sim, const std::string&) {
        sim.clearInputRecords();
        return GuestSimReply { true, {} };
    });
    addCommand("violations", [](GuestSim& sim, const std::string&) {
        json::array out;
        for (const std::string& v : sim.violations())
            out.push_back(json::value(v));
        return GuestSimReply { true, json::serialize(out) };
    });
    addCommand("stage", [](GuestSim& sim, const std::string&) {
        return GuestSimReply { true, stageName(sim.stage()) };
    });
    // Puts back a line end, since the control socket strips the one that closed the request.
    addCommand("console", [](GuestSim& sim, const std::string& text) {
        sim.consoleWrite(text + "\n");
        return GuestSimReply { true, {} };
    });
    addCommand("option", setOption);
    addCommand("boot", [](GuestSim& sim, const std::string&) {
        // Only a boot started with holdBoot waits for this flag; bootLoop() polls it between short
        // sleeps, so the boot goes on shortly after the reply. Repeating the command is harmless
        // and answers the same.
        if (!sim.options().holdBoot)
            return GuestSimReply { false, "the boot is not held" };
        sim.bootReleased = true;
        return GuestSimReply { true, "released" };
    });
    addCommand("poweroff", [](GuestSim& sim, const std::string&) {
        sim.shutdownFromGuest();
        return GuestSimReply { true, {} };
    });
}
