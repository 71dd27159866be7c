// Sends GETs before the cloud client is started, then starts it; prints each callback's status
// and body. Usage: cld_EarlyRequestChild URL [held | held-quit]
//   (none)     one GET, then the client starts; the process ends after its answer
//   held       the network is held before the start: two GETs (URL, then URL with "?2"), the
//              hold released from the event loop; the process ends after both answers
//   held-quit  the network is held, one GET, and the application quits without a release
#include <QCoreApplication>
#include <QString>

#include <atomic>
#include <cstdio>
#include <memory>
#include <string>

#include "cld/Cld.h"

namespace
{

void quitSoon()
{
    QMetaObject::invokeMethod(
        qApp, [] { qApp->exit(0); }, Qt::QueuedConnection);
}

void print(int status, const QByteArray& body)
{
    std::printf("status %d body %s\n", status, body.constData());
    std::fflush(stdout);
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (argc < 2 || argc > 3)
        return 2;
    const std::string url = argv[1];
    const std::string mode = argc == 3 ? argv[2] : "";
    if (mode.empty()) {
        cldGetUrlAsync(url, [](int status, const QByteArray& body) {
            print(status, body);
            quitSoon();
        });
        cldInit("Early_1", false);
    } else if (mode == "held") {
        cldHoldNetwork();
        auto answered = std::make_shared<std::atomic<int>>(0);
        const auto printAndQuitAfterBoth = [answered](int status, const QByteArray& body) {
            print(status, body);
            if (++*answered == 2)
                quitSoon();
        };
        cldGetUrlAsync(url, printAndQuitAfterBoth);
        cldGetUrlAsync(url + "?2", printAndQuitAfterBoth);
        cldInit("Early_1", false);
        QMetaObject::invokeMethod(
            qApp, [] { cldReleaseNetwork(); }, Qt::QueuedConnection);
    } else if (mode == "held-quit") {
        cldHoldNetwork();
        cldGetUrlAsync(url, print);
        cldInit("Early_1", false);
        quitSoon();
    } else {
        return 2;
    }
    return app.exec();
}
