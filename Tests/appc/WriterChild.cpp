// Adds count packages "<prefix>.appN" to an instance's app cache, one after another, as a
// second player process would. Usage: appc_WriterChild INSTANCE PREFIX COUNT
#include <QCoreApplication>

#include <string>

#include "appc/Appc.h"

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (argc != 4)
        return 2;
    AppcInstance cache(argv[1]);
    int count = std::stoi(argv[3]);
    for (int i = 0; i < count; ++i)
        if (cache.addPackage(
                std::string(argv[2]) + ".app" + std::to_string(i), ".Main", "App", i, "1", "none.png")
            != 0)
            return 1;
    return 0;
}
