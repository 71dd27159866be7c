// Plays an instance whose user imports macro files: the manager's import of the file for every
// line "<file> <name>" read from stdin (as a "Replace" of the macro of that name when there is
// one), "imported" written once each import ended. Killed by the test.
#include <QCoreApplication>

#include "MnsHelperInstance.h"
#include "mns/MnsBackend.h"
#include "mns/MnsLongWork.h"
#include "mns/MnsState.h"
#include "mns/list/MnsMacroViewModel.h"

int main(int argc, char** argv)
{
    return mnsHelperInstanceMain(
        argc, argv, "import-helper.log", "imported", [](const std::string& file, const std::string& name) {
            const QString macroName = QString::fromStdString(name);
            mnsState().backend->convertAndAddMacro(
                QString::fromStdString(file), macroName, !mnsState().macroList->hasMacro(macroName));
            while (mnsLongWorkBusy())
                QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        });
}
