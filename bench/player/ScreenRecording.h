// A recording of what the screen shows while a program starts: the screen is looked at each time
// the X server reports a change (drawing anywhere, DAMAGE on the root, or a top-level window
// mapped, moved or unmapped) once the events that came so far are handled, and each picture
// unlike the last one kept is kept with its time since the program's start and the place of its
// top-level window then. The screen has no window manager: the program's top-level window is
// the largest child of the root.
#pragma once

#include <QImage>
#include <QProcess>
#include <QScopeGuard>

#include <X11/Xlib.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "BenchSupport.h"
#include "player/PlayerLook.h"
#include "player/XScreen.h"
#include "player/XWindows.h"

namespace zqbench
{

// One picture of a recording.
struct RecordedFrame {
    double ns = 0; // since the start, taken when the picture was asked of the server
    QImage screen; // the whole screen, RGB32
    Area window; // the top-level window's place then; empty when none was shown
};

struct Recording {
    std::vector<RecordedFrame> frames; // the first one is the screen at the start
    double mappedNs = -1; // a top-level window first mapped (MapNotify)
    bool finished = false; // a picture passed the recording's last look
    bool ended = false; // the program ended before that
};

class ScreenRecorder
{
public:
    // A picture of the screen and its top-level window's place, judged by a recording's looks.
    using Look = std::function<bool(const Pixels&, const Area&)>;

    explicit ScreenRecorder(Screen& screen)
        : screen_(screen)
    {
    }

    // Records from start (the program started just after it) until a picture passes last, the
    // program ends or limit passes (a hang bound).
    Recording record(
        QProcess& program, Clock::time_point start, const Look& last, std::chrono::milliseconds limit)
    {
        Recording recording;
        const auto deadline = start + limit;
        keep(recording, elapsedNs(start));
        bool look = false;
        XEvent event;
        // The program's end wakes the wait: its process descriptor becomes readable.
        const int ended = int(syscall(SYS_pidfd_open, pid_t(program.processId()), 0));
        const auto closeEnded = qScopeGuard([ended] {
            if (ended >= 0)
                close(ended);
        });
        while (Clock::now() < deadline) {
            if (screen_.next(&event, deadline, ended)) {
                if (event.type == MapNotify && event.xmap.event == screen_.root() && recording.mappedNs < 0)
                    recording.mappedNs = elapsedNs(start);
                look = look || screen_.isDamage(event) || event.type == MapNotify || event.type == UnmapNotify
                    || event.type == ConfigureNotify || event.type == DestroyNotify;
                if (XPending(screen_.display()) > 0 || !look)
                    continue;
                look = false;
                if (!keep(recording, elapsedNs(start)))
                    continue;
                const RecordedFrame& kept = recording.frames.back();
                if (last(pixelsOf(kept.screen), kept.window)) {
                    recording.finished = true;
                    return recording;
                }
            } else if (program.state() == QProcess::NotRunning || program.waitForFinished(0)) {
                recording.ended = true;
                return recording;
            }
        }
        return recording;
    }

    // Waits until no window is on the screen, so the last program's pixels are not taken for
    // the next one's; false after the limit.
    bool waitEmpty(std::chrono::milliseconds limit)
    {
        const auto deadline = Clock::now() + limit;
        XWindowAttributes a;
        XEvent event;
        while (largestTopLevel(screen_.display(), &a)) {
            if (!screen_.next(&event, deadline))
                return false;
        }
        screen_.drain();
        return true;
    }

    static Pixels pixelsOf(const QImage& image)
    {
        return { image.constBits(), int(image.bytesPerLine()), image.width(), image.height() };
    }

private:
    // Takes a picture of the screen now and keeps it when it is unlike the last one kept; false
    // when it was not kept.
    bool keep(Recording& recording, double ns)
    {
        XWindowAttributes a;
        const Window top = largestTopLevel(screen_.display(), &a);
        const Area window = top ? screen_.place(top) : Area {};
        if (!screen_.takeNow())
            return false;
        const XImage& now = screen_.now();
        const size_t bytes = size_t(now.bytes_per_line) * size_t(now.height);
        if (!recording.frames.empty()) {
            const RecordedFrame& last = recording.frames.back();
            if (std::memcmp(last.screen.constBits(), now.data, bytes) == 0 && sameArea(last.window, window))
                return false;
        }
        QImage copy(reinterpret_cast<const uchar*>(now.data), now.width, now.height, now.bytes_per_line,
            QImage::Format_RGB32);
        recording.frames.push_back({ ns, copy.copy(), window });
        return true;
    }

    static bool sameArea(const Area& a, const Area& b)
    {
        return a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height;
    }

    Screen& screen_;
};

} // namespace zqbench
