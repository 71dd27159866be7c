// The per-thread bound on one document's refusal records.
#include "xpl/XlogRefusals.h"

namespace
{

// The calling thread's innermost scope; each thread sees only its own.
thread_local XlogRefusals* t_scope = nullptr;

} // namespace

XlogRefusals::XlogRefusals(int moduleId, const char* what, size_t shown)
    : moduleId_(moduleId)
    , what_(what)
    , shown_(shown)
    , outer_(t_scope)
{
    t_scope = this;
}

XlogRefusals::~XlogRefusals()
{
    t_scope = outer_;
    if (count_ <= shown_)
        return;
    XlogLogger* logger = xlogGetLogger();
    if (logger->isEnabled(moduleId_, XLOG_LEVEL_W))
        logger->log(XLOG_LEVEL_W, moduleId_, __FILE__, __func__, __LINE__, "%s: %zu more refusals not logged",
            what_, count_ - shown_);
}

bool xlogRefusalShown()
{
    if (!t_scope)
        return true;
    return ++t_scope->count_ <= t_scope->shown_;
}
