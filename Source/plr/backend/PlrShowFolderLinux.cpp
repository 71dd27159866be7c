// The desktop's opener shows a folder on this host: xdg-open, watched until it ends, since an
// opener without a handler for folders starts, then ends with an error and shows nothing.
#include "plr/backend/PlrShowFolder.h"

#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>

#include <memory>

#include "xpl/Xlog.h"

XLOG_MODULE(XLOG_MOD_PLR);

void plrShowFolderWithDesktop(const QString& folder, std::function<void()> notShown)
{
    if (!QFileInfo(folder).isDir()) {
        XLOGW("%s: no folder %s", __func__, qUtf8Printable(folder));
        notShown();
        return;
    }
    const QString opener = QStandardPaths::findExecutable("xdg-open");
    if (opener.isEmpty()) {
        XLOGW("%s: this desktop has no opener (xdg-open) for %s", __func__, qUtf8Printable(folder));
        notShown();
        return;
    }
    // Without a parent: the opener may outlive the player (a file manager it waits for), and a
    // QProcess ends its process when it is deleted. It deletes itself once the opener ended.
    auto* process = new QProcess();
    process->setProgram(opener);
    process->setArguments({ QUrl::fromLocalFile(folder).toString() });
    process->setStandardInputFile(QProcess::nullDevice());
    process->setStandardOutputFile(QProcess::nullDevice());
    process->setStandardErrorFile(QProcess::nullDevice());
    auto told = std::make_shared<bool>(false);
    auto tell = [told, notShown = std::move(notShown)] {
        if (!*told) {
            *told = true;
            notShown();
        }
    };
    QObject::connect(
        process, &QProcess::errorOccurred, process, [process, folder, tell](QProcess::ProcessError error) {
            if (error != QProcess::FailedToStart)
                return;
            XLOGW("%s: the opener did not start for %s: %s", "plrShowFolderWithDesktop",
                qUtf8Printable(folder), qUtf8Printable(process->errorString()));
            process->deleteLater();
            tell();
        });
    QObject::connect(process, qOverload<int, QProcess::ExitStatus>(&QProcess::finished), process,
        [process, folder, tell](int code, QProcess::ExitStatus status) {
            process->deleteLater();
            if (status == QProcess::NormalExit && code == 0)
                return;
            XLOGW("%s: the opener ended with %s %d for %s", "plrShowFolderWithDesktop",
                status == QProcess::NormalExit ? "exit code" : "signal", code, qUtf8Printable(folder));
            tell();
        });
    process->start();
}
