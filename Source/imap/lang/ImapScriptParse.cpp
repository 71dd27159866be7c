// Script parsing: the keyword table, splitting a line into words, reading each keyword's
// arguments, and linking loops.
#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <set>
#include <unordered_map>

#include "imap/lang/ImapScript.h"
#include "xpl/Xerr.h"
#include "xpl/Xlog.h"

// Turns a JSON array of script lines into the command list that the interpreter walks by index.
// ImapScriptLoadCmds sends each line through imapScriptParseLine, which splits it, looks up the
// lowercased keyword and has an ArgReader fill one ImapScriptCmd according to the argument kinds
// in the keyword table. A command is appended only when its whole line was accepted, and the first
// refused line ends the load. ImapScriptFixupCmds runs last because linking loops and checking
// that they wait needs the complete list. The command handlers rely on the limits checked here and
// do not repeat them.
XLOG_MODULE(XLOG_MOD_IMAP);

namespace
{

// Keys must be lowercase, since the typed keyword is lowered before the lookup. The number is how
// many kinds are read, in order, and a kind's position is also the index of the cmd array it
// fills. In "mousewheel" the point goes to pointArgs[0] and the delta to intArgs[1], where the
// handler expects them.
const std::unordered_map<std::string, ImapScriptKeyword>& keywordTable()
{
    // clang-format off
    static const std::unordered_map<std::string, ImapScriptKeyword> table = {
        { "#", { IMAP_SCRIPT_COMMENT, 2, { IMAP_ARG_NONE, IMAP_ARG_NONE_SET } } },
        { "keydown", { IMAP_SCRIPT_KEYDOWN, 1, { IMAP_ARG_KEY } } },
        { "keydown2", { IMAP_SCRIPT_KEYDOWN2, 1, { IMAP_ARG_KEY } } },
        { "keyup", { IMAP_SCRIPT_KEYUP, 1, { IMAP_ARG_KEY } } },
        { "keyup2", { IMAP_SCRIPT_KEYUP2, 1, { IMAP_ARG_KEY } } },
        { "mousedown", { IMAP_SCRIPT_MOUSEDOWN, 1, { IMAP_ARG_POINT } } },
        { "mouseup", { IMAP_SCRIPT_MOUSEUP, 0, {} } },
        { "mousemove", { IMAP_SCRIPT_MOUSEMOVE, 1, { IMAP_ARG_POINT } } },
        { "mousewheel", { IMAP_SCRIPT_MOUSEWHEEL, 2, { IMAP_ARG_POINT, IMAP_ARG_INTEGER } } },
        { "touch", { IMAP_SCRIPT_TOUCH, 1, { IMAP_ARG_OPTIONAL_POINTS } } },
        { "text", { IMAP_SCRIPT_TEXT, 1, { IMAP_ARG_WORD } } },
        { "wait", { IMAP_SCRIPT_WAIT, 1, { IMAP_ARG_WORD } } },
        { "tap", { IMAP_SCRIPT_TAP, 2, { IMAP_ARG_POINTS, IMAP_ARG_TRAILING_INTEGER } } },
        { "swipe", { IMAP_SCRIPT_SWIPE, 2, { IMAP_ARG_POINTS, IMAP_ARG_INTEGER } } },
        { "loop", { IMAP_SCRIPT_LOOP, 1, { IMAP_ARG_TRAILING_INTEGER } } },
        { "loopend", { IMAP_SCRIPT_LOOPEND, 0, {} } },
        { "onrelease", { IMAP_SCRIPT_ONRELEASE, 0, {} } },
        { "entershoot", { IMAP_SCRIPT_ENTERSHOOT, 0, {} } },
        { "exitshoot", { IMAP_SCRIPT_EXITSHOOT, 0, {} } },
        { "toggleshoot", { IMAP_SCRIPT_TOGGLESHOOT, 0, {} } },
        { "onmousemove", { IMAP_SCRIPT_ONMOUSEMOVE, 0, {} } },
        { "dtouch", { IMAP_SCRIPT_DTOUCH, 1, { IMAP_ARG_EXPR_POINTS } } },
        { "abort", { IMAP_SCRIPT_ABORT, 1, { IMAP_ARG_OPTIONAL_WORD } } },
    };
    // clang-format on
    return table;
}

// The failures of the number conversions, with the texts the log line carries.
constexpr const char* kInvalidInt = "invalid stoi argument";
constexpr const char* kIntRange = "stoi argument out of range";
constexpr const char* kInvalidDouble = "invalid stod argument";
constexpr const char* kDoubleRange = "stod argument out of range";

// A leading base-10 integer ("100ms" is 100); null, or the failure's text.
const char* toInt(const std::string& word, int* value)
{
    // strtol sets errno on a range error but does not clear it on success, so an old ERANGE would
    // otherwise refuse a good number.
    errno = 0;
    char* end = nullptr;
    const long v = std::strtol(word.c_str(), &end, 10);
    if (end == word.c_str())
        return kInvalidInt;
    // Both tests are needed: where long is wider than int, 3000000000 converts without ERANGE and
    // only the INT_MAX comparison catches it. `*value` is written only on success.
    if (errno == ERANGE || v < INT_MIN || v > INT_MAX)
        return kIntRange;
    *value = int(v);
    return nullptr;
}

// A leading floating-point number; null, or the failure's text.
const char* toDouble(const std::string& word, double* value)
{
    errno = 0;
    char* end = nullptr;
    const double v = std::strtod(word.c_str(), &end);
    if (end == word.c_str())
        return kInvalidDouble;
    // strtod accepts "inf" and "nan" without ERANGE, so those pass here and are refused by
    // coordinate().
    if (errno == ERANGE)
        return kDoubleRange;
    *value = v;
    return nullptr;
}

// Reads the arguments of one line into a command; every refusal is logged.
class ArgReader
{
public:
    // Keeps references to both arguments, so the words and the command must outlive the reader.
    // The command's id must already be set, because read() chooses some checks by it.
    ArgReader(const std::vector<std::string>& words, ImapScriptCmd& cmd)
        : words_(words)
        , cmd_(cmd)
    {
    }

    bool read(int i, int kind, int tableArgCount);

private:
    size_t n() const { return words_.size(); }
    const std::string& keyword() const { return words_[0]; }
    // Always returns false, so a caller can log and refuse in one statement. The count leaves out
    // the keyword itself.
    bool tooFew()
    {
        XLOGI("Invalid number of args (%d) for keyword %s\n", int(n()) - 1, keyword().c_str());
        return false;
    }
    bool conversionFailed(const char* what)
    {
        XLOGE("Caught exception in the loop with err %s", what);
        return false;
    }
    bool integer(int* out);
    // A coordinate: a number that has a place on the screen.
    bool coordinate(const std::string& word, double* out);
    bool point(ImapScriptPoint* out);
    bool points(std::vector<ImapScriptPoint>& out);
    bool exprPoints(std::vector<ImapScriptExprPoint>& out);
    bool word(std::string& out);
    bool waitWord(int i);
    bool textWord(const std::string& text);

    const std::vector<std::string>& words_;
    ImapScriptCmd& cmd_;
    // Index of the next unread word, starting at 1 because word 0 is the keyword. It is shared by
    // all arguments of the line, so each kind continues where the one before it stopped.
    size_t w_ = 1;
};

bool ArgReader::integer(int* out)
{
    if (w_ >= n())
        return tooFew();
    if (const char* err = toInt(words_[w_], out))
        return conversionFailed(err);
    ++w_;
    return true;
}

bool ArgReader::coordinate(const std::string& word, double* out)
{
    if (const char* err = toDouble(word, out))
        return conversionFailed(err);
    if (!std::isfinite(*out)) {
        XLOGE("Number %s of keyword %s is not finite", word.c_str(), keyword().c_str());
        return false;
    }
    return true;
}

bool ArgReader::point(ImapScriptPoint* out)
{
    // Two words must remain. With "mousemove 10", n() is 2 and w_ is 1, so 1 + 1 >= 2 refuses the
    // line.
    if (w_ + 1 >= n())
        return tooFew();
    if (!coordinate(words_[w_], &out->x) || !coordinate(words_[w_ + 1], &out->y))
        return false;
    w_ += 2;
    return true;
}

bool ArgReader::points(std::vector<ImapScriptPoint>& out)
{
    // Takes pairs while two words remain and leaves an odd last word for the next kind. For "swipe
    // 0 0 50 50 200" the pairs start at words 1 and 3, then 5 + 1 < 6 fails and word 5, the 200,
    // is read as the duration.
    while (w_ + 1 < n()) {
        ImapScriptPoint p;
        if (!point(&p))
            return false;
        out.push_back(p);
    }
    return true;
}

bool ArgReader::exprPoints(std::vector<ImapScriptExprPoint>& out)
{
    // These are the two variables ImapDTouchHandleCmd supplies when it evaluates the trees, so a
    // tree using another name is refused at load time.
    static const std::set<std::string> kNames = { "x", "y" };
    while (w_ + 1 < n()) {
        ImapScriptExprPoint p;
        for (ImapExprTree* tree : { &p.x, &p.y }) {
            // An expression is a single word and so holds no blanks: "dtouch x y x+10 y" gives two
            // points. Lowering it lets "X" match the variable "x".
            std::string text = words_[w_++];
            ImapScriptToLower(text);
            tree->reset(ImapCreateExprTree(text));
            // A text that gives no tree is as wrong as one that names other variables.
            if (!*tree || !ImapExprCheckNames(tree->get(), kNames)) {
                XLOGI("Invalid Expression %s", text.c_str());
                return false;
            }
        }
        out.push_back(std::move(p));
    }
    return true;
}

bool ArgReader::word(std::string& out)
{
    if (w_ >= n())
        return tooFew();
    out = words_[w_++];
    return true;
}

bool ArgReader::waitWord(int i)
{
    std::string& word = cmd_.strArgs[i];
    // toInt returns null on success. "wait 100" stores 100 in intArgs and empties the word, so an
    // empty word marks a timed wait and a kept one names an event. A number out of range falls
    // through to the names and is refused there.
    if (!toInt(word, &cmd_.intArgs[i])) {
        word.clear();
        return true;
    }
    ImapScriptToLower(word);
    if (word == "onkeypressed" || word == "onmousemove" || word == "frame")
        return true;
    XLOGE("Wait has invalid argument");
    return false;
}

// The text travels inside a frame of the guest's text record: it must fit, hold no control
// characters and not end the frame early.
bool ArgReader::textWord(const std::string& text)
{
    const char* why = nullptr;
    if (text.size() > kImapScriptMaxText)
        why = "longer than a text record holds";
    // The bytes are taken as unsigned so that those of 0x80 and above, as in UTF-8 text, do not
    // turn negative and count as control characters.
    for (unsigned char c : text) {
        if (c < 0x20 || c == 0x7F)
            why = "holds a control character";
    }
    // The marker is cut from the suffix ImapTextHandleCmd appends, so the check follows any change
    // to that constant. If several tests fail, the last reason found is the one logged.
    const std::string marker = std::string(kImapScriptTextSuffix).substr(0, 3);
    const std::string end = marker.substr(0, 2);
    if (text.find(marker) != std::string::npos
        || (text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0))
        why = "holds the end marker of the text frame";
    if (!why)
        return true;
    XLOGE("Script text of %zu bytes %s", text.size(), why);
    return false;
}

bool ArgReader::read(int i, int kind, int tableArgCount)
{
    switch (kind) {
    // The limit keeps the handler's multiplication by 120 within int: 2147483647 / 120 is
    // 17895697. Widening to 64 bits first matters because the absolute value of INT_MIN does not
    // fit an int.
    case IMAP_ARG_INTEGER:
        if (!integer(&cmd_.intArgs[i]))
            return false;
        // The wheel delta is sent in units of 120.
        if (cmd_.id == IMAP_SCRIPT_MOUSEWHEEL && std::abs(int64_t(cmd_.intArgs[i])) > INT_MAX / 120) {
            XLOGE("Wheel delta %d out of range", cmd_.intArgs[i]);
            return false;
        }
        return true;
    case IMAP_ARG_KEY: {
        if (w_ >= n()) {
            XLOGE("Invalid argument");
            return false;
        }
        // The key name is looked up as typed, since only the keyword was lowered.
        if (ImapKeyNameToCode(words_[w_].c_str(), &cmd_.intArgs[i]) != 0) {
            XLOGE("Unexpected KeyName %s for KeyDown in script\n", words_[w_].c_str());
            return false;
        }
        ++w_;
        return true;
    }
    case IMAP_ARG_WORD:
        if (!word(cmd_.strArgs[i]))
            return false;
        if (cmd_.id == IMAP_SCRIPT_WAIT)
            return waitWord(i);
        if (cmd_.id == IMAP_SCRIPT_TEXT)
            return textWord(cmd_.strArgs[i]);
        return true;
    case IMAP_ARG_POINT:
        return point(&cmd_.pointArgs[i]);
    case IMAP_ARG_POINTS:
        return points(cmd_.points[i]);
    case IMAP_ARG_TRAILING_INTEGER:
        // The integer counts as given only when exactly one word is left. "tap 10 20 80" leaves 80
        // after the pair and keeps argCount at 2, while "tap 10 20" leaves nothing and drops it to
        // 1. Later code reads argCount to tell the cases apart: a tap gets its default time and a
        // loop without a count is endless.
        if (w_ + 1 == n())
            return integer(&cmd_.intArgs[i]);
        --cmd_.argCount;
        return true;
    case IMAP_ARG_OPTIONAL_POINTS:
        // A bare "touch" is valid and has no points, which makes ImapTouchHandleCmd lift all the
        // touches the section still holds.
        if (tableArgCount == 1 && w_ >= n()) {
            cmd_.argCount = 0;
            return true;
        }
        return points(cmd_.points[i]);
    case IMAP_ARG_EXPR_POINTS:
        return exprPoints(cmd_.exprPoints[i]);
    case IMAP_ARG_OPTIONAL_WORD:
        if (tableArgCount == 1 && w_ >= n()) {
            cmd_.argCount = 0;
            return true;
        }
        if (!word(cmd_.strArgs[i]))
            return false;
        // Lowered here so that the stored word does not depend on how it was typed.
        ImapScriptToLower(cmd_.strArgs[i]);
        return true;
    default:
        return true;
    }
}

// Lines the interpreter could not run safely.
bool runnable(const ImapScriptCmd& cmd)
{
    const size_t points = cmd.points[0].size();
    // ImapSwipeHandleCmd divides the duration by the number of points minus one, so a single point
    // would divide by zero.
    if (cmd.id == IMAP_SCRIPT_SWIPE && points < 2) {
        XLOGE("Swipe needs at least two points, got %zu", points);
        return false;
    }
    if (cmd.id == IMAP_SCRIPT_TOUCH && points > size_t(kImapScriptMaxTouchPoints)) {
        XLOGE("Touch with %zu points: at most %d fingers", points, kImapScriptMaxTouchPoints);
        return false;
    }
    return true;
}

// A command after which the section always waits for a later timer step.
bool yields(const ImapScriptPrimitive& control, const ImapScriptCmd& cmd)
{
    // ImapScriptFixupCmds uses this to judge loop bodies. The loop end case reads loopPartner, so
    // every loop end up to this one must have been linked before the call.
    switch (cmd.id) {
    case IMAP_SCRIPT_WAIT:
    case IMAP_SCRIPT_TAP:
    case IMAP_SCRIPT_SWIPE:
    case IMAP_SCRIPT_DTOUCH:
    case IMAP_SCRIPT_ONRELEASE:
    case IMAP_SCRIPT_ONMOUSEMOVE:
        return true;
    case IMAP_SCRIPT_LOOPEND:
        // A counted inner loop waits once it has run its count.
        return control.commands[size_t(cmd.loopPartner - 1)].argCount == 1;
    default:
        return false;
    }
}

} // namespace

// Builds the table ahead of the first script. Calling it is optional, as the table is otherwise
// built on first use.
void ImapScriptInit()
{
    (void)keywordTable();
}

// Expects a lowercase word and returns null for an unknown one. The pointer stays valid because
// the table is static and never changes.
const ImapScriptKeyword* imapScriptKeyword(const std::string& word)
{
    const auto& table = keywordTable();
    const auto it = table.find(word);
    return it == table.end() ? nullptr : &it->second;
}

void ImapScriptToLower(std::string& text)
{
    // Changes ASCII letters only, whatever the locale, and leaves the bytes of multi-byte
    // characters alone.
    for (char& c : text) {
        if (c >= 'A' && c <= 'Z')
            c = char(c - 'A' + 'a');
    }
}

std::vector<std::string> ImapScriptSplitLine(const std::string& line)
{
    const size_t open = line.find('"');
    size_t close = std::string::npos;
    std::string quoted;
    if (open != std::string::npos) {
        close = line.find('"', open + 1);
        // A quote that is never closed runs to the end of the line.
        const size_t end = close == std::string::npos ? line.size() : close;
        quoted = line.substr(open + 1, end - open - 1);
    }
    const auto insideQuotes = [&](size_t at) {
        return open != std::string::npos && at > open && (close == std::string::npos || at < close);
    };
    // A '#' starts a comment unless it lies inside the first pair of quotes, so `text "a # b"`
    // keeps its whole text. When none is found, substr with npos keeps the full line.
    size_t hash = line.find('#');
    while (hash != std::string::npos && insideQuotes(hash))
        hash = line.find('#', hash + 1);
    const std::string kept = line.substr(0, hash);
    std::vector<std::string> pieces;
    size_t at = 0;
    while (at < kept.size()) {
        const size_t start = kept.find_first_not_of(" \t", at);
        if (start == std::string::npos)
            break;
        const size_t end = kept.find_first_of(" \t", start);
        pieces.push_back(kept.substr(start, end - start));
        at = end == std::string::npos ? kept.size() : end;
    }
    // A line holding only a comment has no pieces, and this return also guards pieces[0] below.
    if (pieces.empty() || quoted.empty())
        return pieces;
    // Quoted text replaces all other arguments and keeps its blanks: `text "hello world"` gives
    // the two words `text` and `hello world`.
    return { pieces[0], quoted };
}

int ImapScriptAddToCmdList(
    const std::vector<std::string>& words, ImapScriptPrimitive* control, const ImapScriptKeyword& keyword)
{
    if (keyword.id == IMAP_SCRIPT_COMMENT)
        return 0;
    ImapScriptCmd cmd;
    cmd.id = keyword.id;
    cmd.argCount = keyword.argCount;
    cmd.kinds[0] = keyword.kinds[0];
    cmd.kinds[1] = keyword.kinds[1];
    ArgReader reader(words, cmd);
    // Bounded by the table's count and not by cmd.argCount, which the reader may lower while the
    // loop runs.
    for (int i = 0; i < keyword.argCount; ++i) {
        if (!reader.read(i, keyword.kinds[i], keyword.argCount))
            return -1;
    }
    if (!runnable(cmd))
        return -1;
    // Taken before the push, so it is the position this command will have. If a script has several
    // release or mouse-move sections, the last one sets the index.
    const int index = int(control->commands.size());
    if (cmd.id == IMAP_SCRIPT_ONRELEASE)
        control->onReleaseIndex = index;
    else if (cmd.id == IMAP_SCRIPT_ONMOUSEMOVE)
        control->onMouseMoveIndex = index;
    control->commands.push_back(std::move(cmd));
    return 0;
}

int imapScriptParseLine(const std::string& line, ImapScriptPrimitive* control)
{
    std::vector<std::string> words = ImapScriptSplitLine(line);
    if (words.empty()) {
        XLOGW("Empty line found in script, ignoring..");
        return 0;
    }
    // Only the keyword is lowered, because text and key names must keep their case.
    ImapScriptToLower(words[0]);
    const ImapScriptKeyword* keyword = imapScriptKeyword(words[0]);
    if (!keyword)
        return -1;
    if (ImapScriptAddToCmdList(words, control, *keyword) != 0) {
        XLOGE("Failed adding cmd to script");
        return -1;
    }
    return 0;
}

int ImapScriptLoadCommand(json_t* line, ImapScriptPrimitive* control)
{
    // The line must be a JSON string, as json_string_value gives null for other types. Passing the
    // length keeps embedded zero bytes, which textWord then refuses in a text.
    return imapScriptParseLine(std::string(json_string_value(line), json_string_length(line)), control);
}

int ImapScriptFixupCmds(ImapScriptPrimitive* control, int* errorIndex)
{
    std::vector<int> loops;
    auto& commands = control->commands;
    for (size_t k = 0; k < commands.size(); ++k) {
        ImapScriptCmd& cmd = commands[k];
        // A tap without its own time is held for 50 ms, the unit imapScriptTapStep uses for
        // intArgs[1].
        if (cmd.id == IMAP_SCRIPT_TAP && cmd.argCount != 2)
            cmd.intArgs[1] = 50;
        // The stack holds the index of the first command in each open body, which is one past the
        // loop. With "loop" at 0, "wait 10" at 1 and "loopend" at 2, the loop end gets loopPartner
        // 1.
        if (cmd.id == IMAP_SCRIPT_LOOP)
            loops.push_back(int(k) + 1);
        if (cmd.id != IMAP_SCRIPT_LOOPEND)
            continue;
        if (loops.empty()) {
            XLOGE("No loop begin for the loopEnd");
            if (errorIndex)
                *errorIndex = int(k);
            return XERR_INVAL;
        }
        cmd.loopPartner = loops.back();
        loops.pop_back();
    }
    // A loop without a count whose body never waits would run for ever inside one timer step.
    for (size_t k = 0; k < commands.size(); ++k) {
        const ImapScriptCmd& end = commands[k];
        if (end.id != IMAP_SCRIPT_LOOPEND)
            continue;
        const ImapScriptCmd& loop = commands[size_t(end.loopPartner - 1)];
        if (loop.argCount == 1)
            continue;
        bool waits = false;
        // Commands of nested loops lie in this range too, so a wait inside an inner loop also
        // counts for the outer one.
        for (size_t b = size_t(end.loopPartner); b < k && !waits; ++b)
            waits = yields(*control, commands[b]);
        if (!waits) {
            XLOGE("Endless loop on line %d never waits", loop.line);
            if (errorIndex)
                *errorIndex = loop.line;
            return XERR_INVAL;
        }
    }
    return 0;
}

int ImapScriptLoadCmds(json_t* commands, ImapPrimitive* control, bool validateOnly, int* errorIndex)
{
    std::unique_ptr<ImapScriptPrimitive> scratch;
    ImapScriptPrimitive* script = nullptr;
    // Validation runs the same parse into a temporary object, so the given control is not changed
    // and may be null. Otherwise it must really be an ImapScriptPrimitive, since the cast does not
    // check.
    if (validateOnly || !control) {
        scratch = std::make_unique<ImapScriptPrimitive>();
        script = scratch.get();
    } else {
        script = static_cast<ImapScriptPrimitive*>(control);
    }
    for (size_t i = 0; i < json_array_size(commands); ++i) {
        json_t* line = json_array_get(commands, i);
        const size_t before = script->commands.size();
        // The type test comes first so that ImapScriptLoadCommand is only reached with a string.
        const bool stored = json_is_string(line) && ImapScriptLoadCommand(line, script) == 0;
        if (!json_is_string(line))
            XLOGE("invalid json type %d for array elm", int(json_typeof(line)));
        if (!stored) {
            if (errorIndex)
                *errorIndex = int(i);
            return XERR_INVAL;
        }
        if (script->commands.size() > before)
            script->commands.back().line = int(i);
    }
    return ImapScriptFixupCmds(script, errorIndex);
}
