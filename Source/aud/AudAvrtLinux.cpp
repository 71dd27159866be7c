// Multimedia thread hints on this host: a raised scheduling priority for the audio threads
// where the user may have it; otherwise nothing changes and the call still succeeds.
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cerrno>

#include "aud/AudWave.h"
#include "xpl/Xlog.h"

XLOG_MODULE(XLOG_MOD_AUD);

namespace
{

// The niceness the audio threads ask for: above ordinary work, below real-time classes.
constexpr int kAudioNice = -10;
// Any non-null value names the task; there is nothing to release. Never read or written: any
// thread takes only its address.
int g_task;

} // namespace

AudMmTask audAvSetMmThreadCharacteristics(const char* task, int* error)
{
    const pid_t thread = pid_t(syscall(SYS_gettid));
    if (setpriority(PRIO_PROCESS, id_t(thread), kAudioNice) != 0)
        XLOGD("%s: thread %d keeps its priority (err %d): raising it is not allowed here", task, int(thread),
            errno);
    if (error)
        *error = 0;
    return &g_task;
}

bool audAvSetMmThreadPriority(AudMmTask task, int priority, int* error)
{
    if (error)
        *error = task ? 0 : 6; // ERROR_INVALID_HANDLE
    return task != nullptr;
}
