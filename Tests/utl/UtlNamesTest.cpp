// Object names and the running-installer test.
#include <future>
#include <gtest/gtest.h>
#include <thread>

#include "utl/Utl.h"
#include "xpl/proc/XmutexNamed.h"

namespace
{

// A name is wrapped as "wyr_", name, "_qim", and the global form puts "Global\" in front. An empty
// name is not refused and leaves two underscores side by side.
TEST(UtlNames, DecoratedNames)
{
    const struct {
        const char* name;
        const char* global;
        const char* local;
        // clang-format off
    } cases[] = {
        {"conf", "Global\\wyr_conf_qim", "wyr_conf_qim"},
        {"plr_Nougat64", "Global\\wyr_plr_Nougat64_qim", "wyr_plr_Nougat64_qim"},
        {"plr_Pie64_1_takeover", "Global\\wyr_plr_Pie64_1_takeover_qim", "wyr_plr_Pie64_1_takeover_qim"},
        {"launcher_bridge", "Global\\wyr_launcher_bridge_qim", "wyr_launcher_bridge_qim"},
        {"", "Global\\wyr__qim", "wyr__qim"},
    };
    // clang-format on
    for (const auto& c : cases) {
        EXPECT_EQ(utlGlobalObjectName(c.name), c.global);
        EXPECT_EQ(utlObjectName(c.name), c.local);
    }
}

// Holds the named mutex on another thread until the returned promise is set.
class HeldElsewhere
{
public:
    // Returns only once the thread has reported through held_, so the mutex is already locked when
    // the caller goes on.
    explicit HeldElsewhere(const std::string& name)
        : thread_([this, name] {
            XmutexNamed mutex;
            bool ok = mutex.init(name) == 0;
            if (ok)
                mutex.lock();
            // Set after the lock, and on failure too, or the constructor would wait forever.
            held_.set_value(ok);
            release_.get_future().wait();
            if (ok)
                mutex.unlock();
        })
    {
        EXPECT_TRUE(held_.get_future().get()) << name;
    }
    ~HeldElsewhere()
    {
        // The release must come before the join, since the thread waits for it before unlocking
        // and ending.
        release_.set_value();
        thread_.join();
    }

private:
    std::promise<bool> held_;
    std::promise<void> release_;
    // Declared last so that both promises are constructed before the thread that uses them starts.
    std::thread thread_;
};

TEST(UtlNames, InstallerRunningWhileAnyOfItsLocksIsHeld)
{
    EXPECT_FALSE(utlIsInstallerRunning());
    for (const char* lock : { "Global\\Tallowmers_Installer_Lockqim",
             "Global\\Tallowmers_MicroInstaller_Lockqim", "Global\\Tallowmers_Uninstaller_Lockqim" }) {
        // Lives for one pass of the loop, so each lock is tested while the other two are free.
        HeldElsewhere held(lock);
        EXPECT_TRUE(utlIsInstallerRunning()) << lock;
    }
    EXPECT_FALSE(utlIsInstallerRunning());
}

TEST(UtlNames, InstallerTestLeavesTheLocksFree)
{
    // If this call kept a lock it had probed, try_lock on the other thread would fail.
    ASSERT_FALSE(utlIsInstallerRunning());
    // Another thread must be able to take every lock right after the test.
    std::async(std::launch::async, [] {
        for (const char* lock : { "Global\\Tallowmers_Installer_Lockqim",
                 "Global\\Tallowmers_MicroInstaller_Lockqim", "Global\\Tallowmers_Uninstaller_Lockqim" }) {
            XmutexNamed mutex;
            // A failure here returns from the lambda only, and the remaining locks are not tried.
            ASSERT_EQ(mutex.init(lock), 0);
            EXPECT_TRUE(mutex.try_lock()) << lock;
            mutex.unlock();
        }
    }).get();
}

} // namespace
