// Plays an instance whose user imports macro files: the manager's import of the file for every
// line "<file> <name>" read from stdin (as a "Replace" of the macro of that name when there is
// one), "imported" written once each import ended. Each import stops with its events file in
// place, just before the index write: it writes "placed" and goes on when it reads a line "go".
// Killed by the test.
#include <QCoreApplication>

#include <iostream>
#include <string>

#include "MnsHelperInstance.h"
#include "mns/MnsBackend.h"
#include "mns/MnsLongWork.h"
#include "mns/MnsState.h"
#include "mns/list/MnsMacroViewModel.h"

int main(int argc, char** argv)
{
    mnsSetIndexWriteHook([] {
        std::cout << "placed" << std::endl;
        std::string go;
        std::cin >> go;
    });
    return mnsHelperInstanceMain(
        argc, argv, "import-helper.log", "imported", [](const std::string& file, const std::string& name) {
            const QString macroName = QString::fromStdString(name);
            mnsState().backend->convertAndAddMacro(
                QString::fromStdString(file), macroName, !mnsState().macroList->hasMacro(macroName));
            while (mnsLongWorkBusy())
                QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        });
}
