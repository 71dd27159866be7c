// Entry point of the render library tests: a GUI application (the library draws into windows),
// offscreen with software rendering unless the environment says otherwise.
#include <QGuiApplication>
#include <gtest/gtest.h>

#include <vector>

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    testing::InitGoogleTest(&argc, argv);
    // The library finds the instance's name on the command line, as in the player.
    std::vector<char*> args(argv, argv + argc);
    char instanceOption[] = "--instance";
    char instanceName[] = "Nougat64";
    args.push_back(instanceOption);
    args.push_back(instanceName);
    int count = int(args.size());
    QGuiApplication app(count, args.data());
    return RUN_ALL_TESTS();
}
