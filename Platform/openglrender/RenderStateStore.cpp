// The stand-in's one state record and its lock.
#include "RenderState.h"

std::mutex& renderStateMutex()
{
    static std::mutex m;
    return m;
}

RenderState& renderStateUnlocked()
{
    static RenderState s;
    return s;
}

RenderState renderSnapshot()
{
    std::lock_guard<std::mutex> lock(renderStateMutex());
    return renderStateUnlocked();
}
