// Script commands that produce guest input: touches (mousedown, mouseup, mousemove, touch, tap,
// swipe, dtouch), the wheel, keys, text and the Pan commands, and the section steps the
// interpreter uses to reset sections and continue taps and swipes.
#include <algorithm>
#include <climits>
#include <cmath>

#include "imap/Imap.h"
#include "imap/ImapContext.h"
#include "imap/ImapSeams.h"
#include "imap/ImapShared.h"
#include "imap/ImapTouch.h"
#include "imap/key/ImapKeySend.h"
#include "imap/lang/ImapScript.h"
#include "vmsg/VmsgInp.h"
#include "xpl/Xlog.h"

XLOG_MODULE(XLOG_MOD_IMAP);

namespace
{

constexpr int kWheelUnit = 120;
// A swipe has reached its point when closer than this (percent).
constexpr double kSwipeArrived = 0.01;

const ImapScriptCmd& current(const ImapScriptPrimitive* c, int s)
{
    return c->commands[size_t(c->cursor[s])];
}

// The section's first entry: the first entry recorded for the section, holding a slot or not.
ImapScriptSlot* firstEntry(ImapScriptPrimitive* c, int s)
{
    for (ImapScriptSlot& entry : c->slotTable) {
        if (entry.section == s)
            return &entry;
    }
    return nullptr;
}

// A free entry takes a touch slot for the section and puts it down at (x, y). A point with no
// place on the screen takes nothing.
void takeSlot(ImapScriptSlot& entry, int s, double x, double y)
{
    if (!std::isfinite(x) || !std::isfinite(y)) {
        XLOGW("Script point (%lf, %lf) has no place on the screen: skipped", x, y);
        return;
    }
    entry.slot = ImapTPAlloc();
    entry.section = s;
    if (entry.slot != -1)
        ImapTPSet(entry.slot, x, y, false);
}

void lift(ImapScriptSlot& entry)
{
    ImapTPFree(&entry.slot);
}

void place(const ImapScriptSlot& entry, double x, double y)
{
    if (entry.slot != -1)
        ImapTPSet(entry.slot, x, y, false);
}

// The section's state belongs to the command at its cursor; a state left behind by a command
// the section was moved past (a release section run to its end at once) is dropped.
bool runsHere(ImapScriptPrimitive* c, int s, int id)
{
    if (c->cursor[s] >= 0 && size_t(c->cursor[s]) < c->commands.size() && current(c, s).id == id)
        return true;
    c->sectionState[s] = IMAP_SECTION_IDLE;
    return false;
}

double distance(const ImapScriptPoint& a, const ImapScriptPoint& b)
{
    return std::hypot(a.x - b.x, a.y - b.y);
}

// Percent of the window in whole pixels, held within the int range.
int toPixels(int size, double percent)
{
    return int(std::clamp(double(size) * percent / 100.0, double(INT_MIN), double(INT_MAX)));
}

// The mouse position in percent of the window (0 without a window size).
double toPercent(double pixels, int size)
{
    return size > 0 ? pixels * 100.0 / size : 0.0;
}

} // namespace

void ImapScriptResetSection(ImapScriptPrimitive* c, int s)
{
    c->cursor[s] = 0;
    c->swipePoint[s] = 0;
    c->sectionState[s] = IMAP_SECTION_IDLE;
    c->running[s] = false;
    for (ImapScriptSlot& entry : c->slotTable) {
        if (entry.section == s && entry.slot != -1)
            lift(entry);
    }
    // The touches the "touch" command held are gone with the reset.
    c->heldTouches[s].clear();
    ImapTPSend();
    if (s == IMAP_SECTION_MOUSEMOVE) {
        c->dtouchFresh = false;
        c->mouseMoveBlocked = true;
    }
}

double ImapScriptNextSegment(ImapScriptPrimitive* c, int s)
{
    const std::vector<ImapScriptPoint>& points = current(c, s).points[0];
    const size_t k = size_t(c->swipePoint[s]);
    const double length = k > 0 && k < points.size() ? distance(points[k], points[k - 1]) : 0;
    // A segment of no time is crossed at once.
    c->segmentSpeed = c->segmentMs > 0 ? length * 1000 / c->segmentMs : INFINITY;
    return c->segmentSpeed;
}

void ImapScriptEndSwipe(ImapScriptPrimitive* c, int s)
{
    c->swipePoint[s] = 0;
    if (ImapScriptSlot* entry = firstEntry(c, s); entry && entry->slot != -1)
        lift(*entry);
    ImapTPSend();
    c->sectionState[s] = IMAP_SECTION_IDLE;
}

void ImapKeyHandleCmd(ImapScriptPrimitive* c, int s)
{
    ImapContext& ctx = imapCtx();
    ImapLockGuard lock(ctx.lock);
    const ImapScriptCmd& cmd = current(c, s);
    const ImapKeyCode key = cmd.intArgs[0];
    switch (cmd.id) {
    case IMAP_SCRIPT_KEYDOWN:
        imapHandleKey(key, 1);
        break;
    case IMAP_SCRIPT_KEYUP:
        imapHandleKey(key, 0);
        break;
    case IMAP_SCRIPT_KEYDOWN2:
    case IMAP_SCRIPT_KEYUP2: {
        const bool pressed = cmd.id == IMAP_SCRIPT_KEYDOWN2;
        ctx.pressedKeys[key] = pressed;
        ImapSendKeyToGuest(key, pressed);
        break;
    }
    default:
        break;
    }
}

void ImapMouseHandleCmd(ImapScriptPrimitive* c, int s)
{
    ImapContext& ctx = imapCtx();
    ImapLockGuard lock(ctx.lock);
    const ImapScriptCmd& cmd = current(c, s);
    const ImapScriptPoint& p = cmd.pointArgs[0];
    switch (cmd.id) {
    case IMAP_SCRIPT_MOUSEDOWN: {
        auto free = std::find_if(
            c->slotTable.begin(), c->slotTable.end(), [](const ImapScriptSlot& e) { return e.slot == -1; });
        if (free == c->slotTable.end())
            return;
        takeSlot(*free, s, p.x, p.y);
        break;
    }
    case IMAP_SCRIPT_MOUSEUP:
        if (ImapScriptSlot* entry = firstEntry(c, s); entry && entry->slot != -1)
            lift(*entry);
        break;
    case IMAP_SCRIPT_MOUSEMOVE:
        if (ImapScriptSlot* entry = firstEntry(c, s))
            place(*entry, p.x, p.y);
        break;
    case IMAP_SCRIPT_MOUSEWHEEL:
        // A host wheel event: it also reaches the other controls and the script's own
        // mouse-move door.
        imapHandleMouse(IMAP_MOUSE_WHEEL, toPixels(ctx.glWidth, p.x), toPixels(ctx.glHeight, p.y),
            cmd.intArgs[1] * kWheelUnit);
        return;
    default:
        return;
    }
    ImapTPSend();
}

void ImapTouchHandleCmd(ImapScriptPrimitive* c, int s)
{
    ImapLockGuard lock(imapCtx().lock);
    const std::vector<ImapScriptPoint>& points = current(c, s).points[0];
    std::vector<int32_t>& held = c->heldTouches[s];
    // Entries that lost their touch meanwhile (a tap's end, a mouseup) are no longer held.
    std::erase_if(held, [&](int32_t i) {
        const ImapScriptSlot& entry = c->slotTable[size_t(i)];
        return entry.slot == -1 || entry.section != s;
    });
    const size_t n = points.size();
    for (size_t i = 0; i < c->slotTable.size() && held.size() < n; ++i) {
        ImapScriptSlot& entry = c->slotTable[i];
        if (entry.slot != -1)
            continue;
        const ImapScriptPoint& p = points[held.size()];
        takeSlot(entry, s, p.x, p.y);
        held.push_back(int32_t(i));
    }
    for (size_t k = 0; k < held.size(); ++k) {
        ImapScriptSlot& entry = c->slotTable[size_t(held[k])];
        if (k < n)
            place(entry, points[k].x, points[k].y);
        else if (entry.slot != -1)
            lift(entry);
    }
    if (held.size() > n)
        held.resize(n);
    ImapTPSend();
}

void ImapTextHandleCmd(ImapScriptPrimitive* c, int s)
{
    ImapLockGuard lock(imapCtx().lock);
    const std::string frame
        = std::string(kImapScriptTextPrefix) + current(c, s).strArgs[0] + kImapScriptTextSuffix;
    XLOGD("TEXT In Script: %s", frame.c_str());
    // The parser refused texts too long for one record; a refusal here is not looked at.
    imapTPFlush();
    if (InpService* input = imapGuestInput())
        inpSendText(*input, frame);
}

void ImapTapHandleCmd(ImapScriptPrimitive* c, int s)
{
    ImapLockGuard lock(imapCtx().lock);
    const std::vector<ImapScriptPoint>& points = current(c, s).points[0];
    size_t next = 0;
    for (ImapScriptSlot& entry : c->slotTable) {
        if (next == points.size())
            break;
        if (entry.slot != -1)
            continue;
        takeSlot(entry, s, points[next].x, points[next].y);
        ++next;
    }
    ImapTPSend();
    c->sectionState[s] = IMAP_SECTION_TAP_HELD;
    c->stepStartUs[s] = imapNowUs();
}

void imapScriptTapStep(ImapScriptPrimitive* c, int s)
{
    if (!runsHere(c, s, IMAP_SCRIPT_TAP))
        return;
    if (imapNowUs() <= c->stepStartUs[s] + int64_t(current(c, s).intArgs[1]) * 1000)
        return;
    ImapLockGuard lock(imapCtx().lock);
    for (ImapScriptSlot& entry : c->slotTable) {
        if (entry.section == s && entry.slot != -1)
            lift(entry);
    }
    ImapTPSend();
    ++c->cursor[s];
    c->sectionState[s] = IMAP_SECTION_IDLE;
}

void ImapSwipeHandleCmd(ImapScriptPrimitive* c, int s)
{
    ImapLockGuard lock(imapCtx().lock);
    const ImapScriptCmd& cmd = current(c, s);
    const std::vector<ImapScriptPoint>& points = cmd.points[0];
    const ImapScriptPoint& first = points[0];
    c->swipeX[s] = first.x;
    c->swipeY[s] = first.y;
    auto free = std::find_if(
        c->slotTable.begin(), c->slotTable.end(), [](const ImapScriptSlot& e) { return e.slot == -1; });
    if (free != c->slotTable.end())
        takeSlot(*free, s, first.x, first.y);
    ImapTPSend();
    c->swipePoint[s] = 1;
    c->segmentMs = cmd.intArgs[1] / int(points.size() - 1);
    ImapScriptNextSegment(c, s);
    c->sectionState[s] = IMAP_SECTION_SWIPING;
}

bool imapScriptSwipeStep(ImapScriptPrimitive* c, int s, int elapsedMs)
{
    if (!runsHere(c, s, IMAP_SCRIPT_SWIPE))
        return false;
    ImapLockGuard lock(imapCtx().lock);
    const std::vector<ImapScriptPoint>& points = current(c, s).points[0];
    if (size_t(c->swipePoint[s]) >= points.size()) {
        c->sectionState[s] = IMAP_SECTION_IDLE;
        return false;
    }
    const ImapScriptPoint& target = points[size_t(c->swipePoint[s])];
    const double dx = target.x - c->swipeX[s];
    const double dy = target.y - c->swipeY[s];
    const double d = std::hypot(dx, dy);
    const double sx = dx / d * c->segmentSpeed * elapsedMs / 1000;
    const double sy = dy / d * c->segmentSpeed * elapsedMs / 1000;
    // A segment of no length (speed 0) would never arrive; a step that is not a number (a
    // segment of no time) arrives at once.
    const bool reached = d < kSwipeArrived || !(c->segmentSpeed > 0) || !(std::fabs(sx) <= std::fabs(dx))
        || !(std::fabs(sy) <= std::fabs(dy));
    if (!reached) {
        c->swipeX[s] += sx;
        c->swipeY[s] += sy;
        if (ImapScriptSlot* entry = firstEntry(c, s))
            place(*entry, c->swipeX[s], c->swipeY[s]);
        ImapTPSend();
        return false;
    }
    if (size_t(c->swipePoint[s]) + 1 < points.size()) {
        ++c->swipePoint[s];
        ImapScriptNextSegment(c, s);
    } else {
        ImapScriptEndSwipe(c, s);
        ++c->cursor[s];
    }
    return true;
}

void ImapDTouchHandleCmd(ImapScriptPrimitive* c, int s)
{
    ImapContext& ctx = imapCtx();
    ImapLockGuard lock(ctx.lock);
    const std::map<std::string, double> vars
        = { { "x", toPercent(ctx.mouseX, ctx.glWidth) }, { "y", toPercent(ctx.mouseY, ctx.glHeight) } };
    const std::vector<ImapScriptExprPoint>& points = current(c, s).exprPoints[0];
    size_t next = 0;
    for (ImapScriptSlot& entry : c->slotTable) {
        if (next == points.size())
            break;
        const bool takes = c->dtouchFresh ? entry.slot == -1 : entry.section == s && entry.slot != -1;
        if (!takes)
            continue;
        const double x = ImapEvalExprValue(points[next].x.get(), vars);
        const double y = ImapEvalExprValue(points[next].y.get(), vars);
        if (c->dtouchFresh)
            takeSlot(entry, s, x, y);
        else
            place(entry, x, y);
        ++next;
    }
    c->dtouchFresh = false;
    if (!points.empty())
        ImapTPSend();
}

void ImapPanHandleCmd(ImapScriptPrimitive* c, int s)
{
    ImapLockGuard lock(imapCtx().lock);
    ImapPrimitive* pan = ImapFindActivePan();
    if (!pan) {
        XLOGI("No pan config active or available!");
        return;
    }
    pan->scriptShoot(current(c, s).id);
}
