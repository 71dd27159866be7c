// The test environment's configuration file moved onto a small disk of its own for a test's
// scope (to fill it), and the environment's own file loaded again at its end.
#pragma once

#include <string>

#include "common/TestUtil.h"
#include "common/disk/FullDisk.h"
#include "conf/Conf.h"
#include "ui/UiTestEnv.h"

namespace uitest
{

class ConfOnDisk
{
public:
    // The file as the environment holds it now, loaded from the disk with the instance selected.
    explicit ConfOnDisk(const std::string& instance = "Nougat64")
    {
        if (!disk.mounted())
            return;
        zqtest::writeFile(path(), zqtest::readFile(Environment::current().confPath()));
        loaded = confInit(path(), false) == 0 && confSetCurrentInstance(instance) == 0;
    }
    ~ConfOnDisk()
    {
        if (disk.mounted())
            Environment::current().loadConfiguration();
    }
    ConfOnDisk(const ConfOnDisk&) = delete;
    ConfOnDisk& operator=(const ConfOnDisk&) = delete;

    std::string path() const { return disk.file("tallowmers.conf"); }
    std::string text() const { return zqtest::readFile(path()); }

    zqtest::FullDisk disk;
    bool loaded = false;
};

} // namespace uitest
