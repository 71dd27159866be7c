// Plays an instance whose user renames macros: the manager's rename for every line
// "<old name> <new name>" read from stdin, "renamed" written after each. Killed by the test.
#include <QCoreApplication>

#include <iostream>
#include <string>

#include "conf/Conf.h"
#include "mns/Mns.h"
#include "mns/MnsBackend.h"
#include "mns/MnsState.h"
#include "mns/list/MnsMacroViewModel.h"
#include "mns/store/MnsStore.h"
#include "xpl/Xpl.h"

int main(int argc, char** argv)
{
    if (argc != 2)
        return 2;
    // Its log beside the macro folder: stdout carries only the acknowledgements.
    if (xplLibInit(nullptr, std::string(argv[1]) + "/../rename-helper.log") != 0)
        return 5;
    QCoreApplication app(argc, argv);
    if (confInit("", false) != 0)
        return 3;
    mnsSetMacroFolder(argv[1]);
    mnsSetSiblingNotifier([] {});
    if (mnsInit("Nougat64", nullptr) != 0)
        return 4;
    std::cout << "ready" << std::endl;
    for (std::string oldName, newName; std::cin >> oldName >> newName;) {
        MnsState& s = mnsState();
        s.backend->onRenameMacro(
            QString::fromStdString(newName), s.macroList->indexOfMacro(QString::fromStdString(oldName)));
        std::cout << "renamed" << std::endl;
    }
    return 0;
}
