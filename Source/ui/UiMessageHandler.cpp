// Qt's and QML's messages go to the log under the module UI.
#include <QtGlobal>

#include "ui/UiLibState.h"
#include "xpl/Xlog.h"

// Once installed, the handler turns a Qt message's type into a log level, drops the message if the
// logger has that level off for this module, and otherwise forwards its text and source position.
XLOG_MODULE(XLOG_MOD_UI);

namespace
{

int levelOf(QtMsgType type)
{
    switch (type) {
    case QtDebugMsg:
        return XLOG_LEVEL_D;
    case QtWarningMsg:
        return XLOG_LEVEL_W;
    case QtCriticalMsg:
    case QtFatalMsg:
        return XLOG_LEVEL_E;
    default:
        return XLOG_LEVEL_I;
    }
}

void logQtMessage(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    int level = levelOf(type);
    XlogLogger* logger = xlogGetLogger();
    if (!logger->isEnabled(kXlogModule, level))
        return;
    // The text goes in through "%s" because it may itself contain percent signs. Qt leaves file
    // and function null when a message carries no context, hence the empty strings.
    logger->log(level, kXlogModule, context.file ? context.file : "",
        context.function ? context.function : "", context.line, "%s", message.toUtf8().constData());
}

} // namespace

void uiInstallMessageHandler()
{
    qInstallMessageHandler(logQtMessage);
}
