// Plays an instance whose user imports macro files: the manager's import of the file for every
// line "<file> <name>" read from stdin, "imported" written once each import ended. Killed by
// the test.
#include <QCoreApplication>

#include <iostream>
#include <string>

#include "conf/Conf.h"
#include "mns/Mns.h"
#include "mns/MnsBackend.h"
#include "mns/MnsLongWork.h"
#include "mns/MnsState.h"
#include "xpl/Xpl.h"

int main(int argc, char** argv)
{
    if (argc != 2)
        return 2;
    // Its log beside the macro folder: stdout carries only the acknowledgements.
    if (xplLibInit(nullptr, std::string(argv[1]) + "/../import-helper.log") != 0)
        return 5;
    QCoreApplication app(argc, argv);
    if (confInit("", false) != 0)
        return 3;
    mnsSetMacroFolder(argv[1]);
    mnsSetSiblingNotifier([] {});
    if (mnsInit("Nougat64", nullptr) != 0)
        return 4;
    std::cout << "ready" << std::endl;
    for (std::string file, name; std::cin >> file >> name;) {
        mnsState().backend->convertAndAddMacro(
            QString::fromStdString(file), QString::fromStdString(name), true);
        while (mnsLongWorkBusy())
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        std::cout << "imported" << std::endl;
    }
    return 0;
}
