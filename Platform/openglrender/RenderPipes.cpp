// The stand-in's render pipes: one thread per pipe reads the connection name, then echoes every
// message the guest writes, or, on the guest's "display" pipe, takes the guest's picture.
//
// Messages are framed as a u32 total length (header included) followed by the payload.
#include <cstring>
#include <thread>

#include "RenderState.h"
#include "hst/HstSocketHost.h"
#include "xpl/Xerr.h"
#include "xpl/Xlog.h"
#include "xpl/proc/Xthr.h"

XLOG_MODULE(XLOG_MOD_PGA);

namespace
{

constexpr uint32_t kMaxMessage = 64u << 20;
constexpr uint32_t kDisplayKind = 1;
constexpr uint32_t kDisplayMessageSize = 4 + 4 + 128 + 4 + 4;

uint32_t wordAt(const void* bytes, size_t offset)
{
    uint32_t value;
    std::memcpy(&value, static_cast<const uint8_t*>(bytes) + offset, 4);
    return value;
}

// The next message's length, read without consuming it.
int nextLength(HstSocketHost& pipe, uint32_t* length)
{
    void* header = nullptr;
    int err = pipe.peek(4, &header);
    if (err != 0)
        return err;
    *length = wordAt(header, 0);
    if (*length < 4 || *length > kMaxMessage) {
        XLOGE("pipe \"%s\": message length %u refused", pipe.connectionName(), *length);
        return XERR_PROTO;
    }
    return 0;
}

int echo(HstSocketHost& pipe)
{
    for (;;) {
        uint32_t length = 0;
        void* message = nullptr;
        int err = nextLength(pipe, &length);
        if (err == 0)
            err = pipe.recv(int(length), &message);
        if (err != 0)
            return err;
        void* reply = pipe.alloc(int(length));
        if (!reply)
            return XERR_NOMEM;
        if (reply != message)
            std::memmove(reply, message, length);
        if ((err = pipe.flush()) != 0)
            return err;
        renderUpdate([](RenderState& s) { ++s.echoedMessages; });
    }
}

int showDisplay(HstSocketHost& pipe)
{
    for (;;) {
        uint32_t length = 0;
        void* message = nullptr;
        int err = nextLength(pipe, &length);
        if (err == 0 && length != kDisplayMessageSize) {
            XLOGE("display pipe: message of %u bytes refused", length);
            err = XERR_PROTO;
        }
        if (err == 0)
            err = pipe.recv(int(length), &message);
        if (err != 0)
            return err;
        if (wordAt(message, 4) != kDisplayKind)
            continue;
        renderUpdate([&](RenderState& s) {
            std::memcpy(s.touches, static_cast<uint8_t*>(message) + 8, sizeof s.touches);
            s.guestKey = wordAt(message, 136);
            s.guestInputRecords = wordAt(message, 140);
        });
    }
}

void serve(HstSocketHost* pipe)
{
    int err = pipe->readConnectionName();
    if (err != 0) {
        XLOGE("render pipe: no connection name: err %d", err);
        pipe->close();
        return;
    }
    const std::string name = pipe->connectionName();
    XLOGI("render pipe: connection \"%s\" accepted", name.c_str());
    renderUpdate([&](RenderState& s) { s.pipes.push_back(name); });
    err = name == "display" ? showDisplay(*pipe) : echo(*pipe);
    XLOGI("render pipe: connection \"%s\" ends: err %d", name.c_str(), err);
    renderUpdate([&](RenderState& s) {
        for (auto it = s.pipes.begin(); it != s.pipes.end(); ++it) {
            if (*it == name) {
                s.pipes.erase(it);
                break;
            }
        }
    });
    pipe->close();
}

} // namespace

int renderAcceptPipe(HstSocketHost* connection)
{
    if (!connection)
        return -1;
    // Serves until the guest closes the pipe or the device goes away.
    xthrStart("sim-renderpipe", serve, connection).detach();
    return 0;
}
