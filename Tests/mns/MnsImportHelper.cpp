// Plays an instance whose user imports macro files: the manager's import of the file for every
// line "<file> <name>" read from stdin, "imported" written once each import ended. Killed by
// the test.
#include <QCoreApplication>

#include "MnsHelperInstance.h"
#include "mns/MnsBackend.h"
#include "mns/MnsLongWork.h"
#include "mns/MnsState.h"

int main(int argc, char** argv)
{
    return mnsHelperInstanceMain(
        argc, argv, "import-helper.log", "imported", [](const std::string& file, const std::string& name) {
            mnsState().backend->convertAndAddMacro(
                QString::fromStdString(file), QString::fromStdString(name), true);
            while (mnsLongWorkBusy())
                QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        });
}
