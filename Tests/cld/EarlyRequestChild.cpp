// Sends a GET before the cloud client is started, then starts it; prints the callback's status
// and body. Usage: cld_EarlyRequestChild URL
#include <QCoreApplication>

#include <cstdio>

#include "cld/Cld.h"

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (argc != 2)
        return 2;
    cldGetUrlAsync(argv[1], [](int status, const QByteArray& body) {
        std::printf("status %d body %s\n", status, body.constData());
        std::fflush(stdout);
        QMetaObject::invokeMethod(
            qApp, [] { qApp->exit(0); }, Qt::QueuedConnection);
    });
    cldInit("Early_1", false);
    return app.exec();
}
