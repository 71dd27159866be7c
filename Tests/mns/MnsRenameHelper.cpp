// Plays an instance whose user renames macros: the manager's rename for every line
// "<old name> <new name>" read from stdin, "renamed" written after each. Each rename stops once
// its events file has the new name, just before the index write: it writes "linked" and goes on
// when it reads a line "go". Killed by the test.
#include <iostream>
#include <string>

#include "MnsHelperInstance.h"
#include "mns/MnsBackend.h"
#include "mns/MnsState.h"
#include "mns/list/MnsMacroViewModel.h"

int main(int argc, char** argv)
{
    mnsSetIndexWriteHook([] {
        std::cout << "linked" << std::endl;
        std::string go;
        std::cin >> go;
    });
    return mnsHelperInstanceMain(argc, argv, "rename-helper.log", "renamed",
        [](const std::string& oldName, const std::string& newName) {
            MnsState& s = mnsState();
            s.backend->onRenameMacro(
                QString::fromStdString(newName), s.macroList->indexOfMacro(QString::fromStdString(oldName)));
        });
}
