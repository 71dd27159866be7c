// The player's start-up pieces that read outside input or the host: links from web pages,
// graphics adapters, the first core-service failure, raising the owner's window.
#include <gtest/gtest.h>

#include <QString>

#include <xcb/xcb.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <thread>

#include "common/TestUtil.h"
#include "common/screen/Xvfb.h"
#include "plr/core/PlrContext.h"
#include "plr/core/PlrSysInfo.h"
#include "plr/core/PlrWindowRaise.h"
#include "plr/main/PlrCmdLine.h"

#include <QUrl>

namespace fs = std::filesystem;
using namespace std::chrono_literals;

namespace
{

QString urlOf(const char* json, const char* prefix = "tallowmersgp://data=")
{
    return prefix + QUrl::toPercentEncoding(json);
}

// A link installing com.a.b into Nougat64, with one more field holding extra.
QString installWith(const std::string& extra)
{
    return urlOf(zqtest::withFirstField(R"({"app_pkg":"com.a.b","instance":"Nougat64"})", extra).c_str());
}

bool onlyNougat64(const std::string& name)
{
    return name == "Nougat64";
}

} // namespace

TEST(PlrUrlStart, LinksBecomeStoreInstallsIntoKnownInstancesOnly)
{
    using Outcome = PlrUrlStart::Outcome;
    struct Case {
        QString url;
        Outcome outcome;
        const char* package; // the --package of an install
        const char* reason; // part of the refusal
    };
    // clang-format off
    const Case cases[] = {
        { urlOf(R"({"app_pkg":"com.a.b","instance":"Nougat64"})"), Outcome::Install, "com.a.b", "" },
        { urlOf(R"({"app_pkg":"com.a.b","app_name":"Game","instance":"Nougat64"})", "TALLOWMERSGP://install?data="),
          Outcome::Install, "com.a.b", "" },
        { urlOf(R"({"instance":"Nougat64"})"), Outcome::Install, "", "" },
        { urlOf(R"({"app_pkg":null,"instance":"Nougat64"})"), Outcome::Install, "", "" },
        { urlOf(R"({"app_pkg":"","instance":"Nougat64"})"), Outcome::Install, "", "" },
        // Without an instance the default one is meant, which this configuration lacks.
        { urlOf(R"({"app_pkg":"com.a.b"})"), Outcome::Refused, "", "unknown instance 'Nougat32'" },
        { urlOf(R"({"app_pkg":"com.a.b","instance":"Other"})"), Outcome::Refused, "", "unknown instance 'Other'" },
        { urlOf(R"({"app_pkg":"com.a.b","instance":"../Nougat64"})"), Outcome::Refused, "", "unknown instance" },
        { urlOf(R"({"app_pkg":"com.a;rm -rf","instance":"Nougat64"})"), Outcome::Refused, "", "malformed package" },
        { urlOf(R"({"app_pkg":"x","instance":"Nougat64"})"), Outcome::Refused, "", "malformed package name 'x'" },
        { urlOf(R"({"app_pkg":5,"instance":"Nougat64"})"), Outcome::InvalidJson, "", "" },
        { urlOf(R"({"app_name":[],"instance":"Nougat64"})"), Outcome::InvalidJson, "", "" },
        { urlOf(R"({"instance":true})"), Outcome::InvalidJson, "", "" },
        // Text that is no JSON object reads as an empty one, and so does a link holding a field
        // that costs the parser far more than any link needs.
        { installWith(zqtest::nestedJsonArrays(100)), Outcome::Refused, "", "unknown instance 'Nougat32'" },
        { installWith(zqtest::deepJsonArrays(16)), Outcome::Refused, "", "unknown instance 'Nougat32'" },
        { "tallowmersgp://data=garbage", Outcome::Refused, "", "unknown instance 'Nougat32'" },
        { "tallowmersgp:", Outcome::Refused, "", "unknown instance" },
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.url.toStdString());
        PlrUrlStart start = plrParseUrlStart(c.url, onlyNougat64);
        EXPECT_EQ(start.outcome, c.outcome);
        if (c.outcome == Outcome::Install) {
            EXPECT_EQ(start.arguments,
                (QStringList { " ", "--instance", "Nougat64", "--cmd", "installApp", "--package", c.package,
                    "--store", "com.android.vending" }));
        } else {
            EXPECT_TRUE(start.arguments.isEmpty());
            EXPECT_NE(start.reason.find(c.reason), std::string::npos) << start.reason;
        }
    }
}

TEST(PlrGpus, AdaptersComeFromTheDrmCardsWithTheirDrivers)
{
    // The shape of /sys/class/drm and /sys/module: cards link to their PCI device, which
    // links to its driver; connectors and render nodes sit beside the cards.
    zqtest::TempDir root;
    fs::path drm = root.path() + "/class/drm", modules = root.path() + "/module";
    fs::path devices = root.path() + "/devices", drivers = root.path() + "/drivers";
    auto card = [&](const std::string& name, const std::string& pci, const std::string& vendor,
                    const std::string& device, const std::string& driver) {
        fs::create_directories(devices / pci / "drm" / name);
        zqtest::writeFile((devices / pci / "vendor").string(), vendor + "\n");
        zqtest::writeFile((devices / pci / "device").string(), device + "\n");
        if (!driver.empty()) {
            fs::create_directories(drivers / driver);
            fs::create_directory_symlink(drivers / driver, devices / pci / "driver");
        }
        fs::create_directory_symlink(devices / pci / "drm" / name, drm / name);
        fs::create_directory_symlink(devices / pci, devices / pci / "drm" / name / "device");
    };
    fs::create_directories(drm);
    card("card1", "0000:01:00.0", "0x10de", "0x2484", "nvidia");
    card("card0", "0000:00:02.0", "0x8086", "0x46a6", "i915");
    card("card10", "0000:02:00.0", "0x1af4", "0x1050", "");
    fs::create_directories(drm / "card0-HDMI-A-1");
    fs::create_directories(drm / "renderD128");
    fs::create_directories(drm / "card2"); // no device behind it
    fs::create_directories(modules / "nvidia");
    zqtest::writeFile((modules / "nvidia" / "version").string(), "535.104.05\n");

    std::vector<PlrGpuInfo> gpus = plrListGpus(drm.string(), modules.string(), "6.1.0-13-amd64");
    ASSERT_EQ(gpus.size(), 3u);
    EXPECT_EQ(gpus[0].caption, "card0 8086:46a6 (i915)");
    EXPECT_EQ(gpus[0].version, "6.1.0-13-amd64"); // in-tree: the kernel's
    EXPECT_EQ(gpus[1].caption, "card1 10de:2484 (nvidia)");
    EXPECT_EQ(gpus[1].version, "535.104.05");
    EXPECT_EQ(gpus[2].caption, "card10 1af4:1050 (no driver)");
    for (const PlrGpuInfo& gpu : gpus)
        EXPECT_EQ(gpu.date, "n/a");
    EXPECT_TRUE(plrListGpus(root.path() + "/missing", modules.string(), "").empty());
}

TEST(PlrCoreSvcErr, TheFirstFailureStays)
{
    PlrMainContext& ctx = plrCtx();
    ctx.shared.coreSvcErr = 0;
    plrSetCoreSvcErr(7); // a start-up step, e.g. the sibling-state monitor
    plrSetCoreSvcErr(-1); // the refused power-on in the teardown that follows
    EXPECT_EQ(ctx.shared.coreSvcErr.load(), 7);
    ctx.shared.coreSvcErr = 0;
}

TEST(PlrRaiseWindow, ReportsWhatTheWindowingSystemDid)
{
    bool foreground = true, top = true;
    {
        const char* saved = std::getenv("DISPLAY");
        std::string keep = saved ? saved : "";
        unsetenv("DISPLAY");
        plrRaiseWindow(0x1234, &foreground, &top);
        EXPECT_FALSE(foreground || top) << "no display";
        if (saved)
            setenv("DISPLAY", keep.c_str(), 1);
    }

    // A private X server for the test's scope; DISPLAY names it while it lives.
    zqtest::EnvScope keepDisplay("DISPLAY", std::getenv("DISPLAY"));
    zqtest::Xvfb display;
    if (!display.start({ .gl = false }))
        GTEST_SKIP() << "no Xvfb to raise windows on";
    xcb_connection_t* c = xcb_connect(nullptr, nullptr);
    ASSERT_FALSE(xcb_connection_has_error(c));
    xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
    auto makeWindow = [&](bool mapped) {
        xcb_window_t w = xcb_generate_id(c);
        xcb_create_window(c, XCB_COPY_FROM_PARENT, w, screen->root, 0, 0, 100, 100, 0,
            XCB_WINDOW_CLASS_INPUT_OUTPUT, screen->root_visual, 0, nullptr);
        if (mapped)
            xcb_map_window(c, w);
        free(xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, w), nullptr)); // a round trip
        return w;
    };
    xcb_window_t shown = makeWindow(true);
    xcb_window_t hidden = makeWindow(false);
    xcb_window_t gone = makeWindow(true);
    xcb_destroy_window(c, gone);
    free(xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, shown), nullptr));

    const struct {
        const char* name;
        uint64_t handle;
        bool foreground;
        bool top;
        // clang-format off
    } cases[] = {
        { "shown window", shown, true, true },
        { "hidden window: raised, but no focus", hidden, false, true },
        { "destroyed window", gone, false, false },
        { "no window id", uint64_t(1) << 40, false, false },
    };
    // clang-format on
    for (const auto& w : cases) {
        SCOPED_TRACE(w.name);
        plrRaiseWindow(w.handle, &foreground, &top);
        EXPECT_EQ(foreground, w.foreground);
        EXPECT_EQ(top, w.top);
    }
    xcb_disconnect(c);
}
