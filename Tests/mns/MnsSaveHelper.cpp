// Plays another instance saving macros: applies count index changes "<prefix><n>" to the macro
// folder given, as fast as it can.
#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonObject>

#include <cstdlib>
#include <string>

#include "mns/store/MnsStore.h"

int main(int argc, char** argv)
{
    if (argc != 4)
        return 2;
    QCoreApplication app(argc, argv);
    mnsSetMacroFolder(argv[1]);
    mnsSetSiblingNotifier([] {});
    const int count = std::atoi(argv[3]);
    for (int i = 0; i < count; ++i) {
        const QString name = QString::fromUtf8(argv[2]) + QString::number(i);
        // Each macro a time of its own, as the store gives them.
        QJsonObject record { { "Name", name }, { "CreationTime", name }, { "LoopType", "TillLoopNumber" } };
        if (mnsApplyIndexChanges({ { MnsIndexChange::SaveLast, name, {}, record } }, {}) != 0)
            return 1;
    }
    mnsFlushSiblingNotifications();
    return 0;
}
