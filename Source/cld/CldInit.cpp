// Cloud client until the cloud services are built: started, and statistics only logged.
#include "cld/Cld.h"

#include "xpl/Xlog.h"

// Answers the start call and the statistics calls by writing a log line, without sending or
// storing anything, so the calls depend on no order among themselves.
XLOG_MODULE(XLOG_MOD_CLD);

int cldInit(const std::string& instanceName, bool warmBoot)
{
    XLOGD("%s: no cloud client in this build (instance %s, warm boot %d)", __func__, instanceName.c_str(),
          warmBoot ? 1 : 0);
    return 0;
}

void cldSendClientBootStats(const std::string& op, int glMode, int glRenderMode)
{
    XLOGI("Boot statistic %s (glMode %d, glRenderMode %d) not sent: no cloud client in this build", op.c_str(),
          glMode, glRenderMode);
}

void cldSendEngineBootStats(const std::string& op, const std::string& value)
{
    XLOGD("Engine statistic %s (%s) not sent: no cloud client in this build", op.c_str(), value.c_str());
}

void cldSendTallowmersLoginCompletedStats(const std::string& emailId)
{
    // The line leaves out emailId, so the account's address does not reach the log.
    XLOGD("Sign-in statistic not sent: no cloud client in this build");
}
