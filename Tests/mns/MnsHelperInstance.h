// The instance a helper program plays for a test: its macro folder given as the one argument, its
// log beside it, and one user action for every pair of words read from stdin, each acknowledged.
#pragma once

#include <QCoreApplication>

#include <functional>
#include <iostream>
#include <string>

#include "conf/Conf.h"
#include "mns/Mns.h"
#include "mns/store/MnsStore.h"
#include "xpl/Xpl.h"

// Writes "ready", then for every "<first> <second>" line runs act and writes ack. Until killed,
// or stdin ends: 0; 2 to 5 when the instance could not start.
inline int mnsHelperInstanceMain(int argc, char** argv, const char* logName, const char* ack,
    const std::function<void(const std::string& first, const std::string& second)>& act)
{
    if (argc != 2)
        return 2;
    // Its log beside the macro folder: stdout carries only the acknowledgements.
    if (xplLibInit(nullptr, std::string(argv[1]) + "/../" + logName) != 0)
        return 5;
    QCoreApplication app(argc, argv);
    if (confInit("", false) != 0)
        return 3;
    mnsSetMacroFolder(argv[1]);
    mnsSetSiblingNotifier([] {});
    if (mnsInit("Nougat64", nullptr) != 0)
        return 4;
    std::cout << "ready" << std::endl;
    for (std::string first, second; std::cin >> first >> second;) {
        act(first, second);
        std::cout << ack << std::endl;
    }
    return 0;
}
