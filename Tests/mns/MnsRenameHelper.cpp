// Plays an instance whose user renames macros: the manager's rename for every line
// "<old name> <new name>" read from stdin, "renamed" written after each. Killed by the test.
#include "MnsHelperInstance.h"
#include "mns/MnsBackend.h"
#include "mns/MnsState.h"
#include "mns/list/MnsMacroViewModel.h"

int main(int argc, char** argv)
{
    return mnsHelperInstanceMain(argc, argv, "rename-helper.log", "renamed",
        [](const std::string& oldName, const std::string& newName) {
            MnsState& s = mnsState();
            s.backend->onRenameMacro(
                QString::fromStdString(newName), s.macroList->indexOfMacro(QString::fromStdString(oldName)));
        });
}
