// The graphics backend by name, the Direct3D check behind "Auto", cursor visibility, raw mouse
// input, the aspect-keeping window sizes and Qt's modifier word.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QQuickWindow>

#include "common/LogCapture.h"
#include "ui/Ui.h"
#include "ui/UiLibState.h"

namespace
{

// A Direct3D host with the adapters and device level a test gives it.
struct FakeD3d {
    // The host functions are static and get no context argument, so their answers sit in static
    // members that outlive a test. Graphics::SetUp puts back every one but askedLevels, which
    // keeps the list of the latest device creation.
    static inline std::vector<UiGraphicsAdapter> adapters;
    static inline bool factory = true;
    static inline bool device = true;
    static inline uint32_t level = 0xB100;
    static inline std::vector<uint32_t> askedLevels;

    // The list is filled even when factory is false, so a test can give adapters and a failed
    // enumeration separately.
    static bool enumAdapters(std::vector<UiGraphicsAdapter>* out)
    {
        *out = adapters;
        return factory;
    }
    // Copies the offered levels so that a test can check them and their order after the call. The
    // reached level is written even when the creation is to fail.
    static bool createDevice(const uint32_t* levels, int count, uint32_t* reached)
    {
        askedLevels.assign(levels, levels + count);
        *reached = level;
        return device;
    }
};

// Puts a fake Direct3D host and a fake OpenGL probe into the library for each test, so that the
// choice of a backend does not depend on the machine the tests run on.
class Graphics : public testing::Test
{
protected:
    void SetUp() override
    {
        FakeD3d::adapters.clear();
        FakeD3d::factory = true;
        FakeD3d::device = true;
        FakeD3d::level = 0xB100;
        // Both setters hand back what was installed before. TearDown needs these values, or later
        // tests would go on asking the fakes.
        previous = uiSetD3dHost(&fake);
        previousGl = uiSetGlProbe(glWorks);
    }
    void TearDown() override
    {
        uiSetD3dHost(previous);
        uiSetGlProbe(previousGl);
        // The tests ask for other backends by name; this leaves the process on the software scene
        // graph for whatever test runs next.
        QQuickWindow::setSceneGraphBackend(QSGRendererInterface::Software);
    }

    // The tests below expect the first adapter to be left out of the hardware adapters and the
    // second to count as one.
    inline static const UiGraphicsAdapter kSoftware { "Basic Render Driver", 0x1414, 0x8C };
    inline static const UiGraphicsAdapter kHardware { "Some GPU", 0x10DE, 0x1C82 };
    // The library is given the address of this object, so it is a member: it is still there when
    // TearDown installs the previous host again.
    UiD3dHost fake { FakeD3d::enumAdapters, FakeD3d::createDevice };
    const UiD3dHost* previous = nullptr;
    UiGlProbe previousGl = nullptr;
    // The default of the fixture: with OpenGL at hand a named backend is not exchanged for the
    // software one.
    static bool glWorks(std::string*) { return true; }
    // The text comes back word for word in the log line, after the name of the backend that was
    // asked for.
    static bool noGl(std::string* problem)
    {
        *problem = "no OpenGL context can be made on the platform 'test'";
        return false;
    }
};

// Names are compared with their case: "Software" is 1, but "software" is 0, which is logged as
// Unknown.
TEST_F(Graphics, BackendNamesMapToTheirValuesExactly)
{
    struct Row {
        const char* name;
        int api;
        const char* logged;
    };
    // clang-format off
    const Row rows[] = { { "Software", 1, "Software" }, { "OpenGL", 2, "OpenGL" }, { "Direct3D12", 3, "Direct3D12" },
        { "OpenVG", 4, "OpenVG" }, { "OpenGLRhi", 5, "OpenGLRhi" }, { "Direct3D11Rhi", 6, "Direct3D11Rhi" },
        { "VulkanRhi", 7, "VulkanRhi" }, { "MetalRhi", 8, "MetalRhi" }, { "auto", 0, "Unknown" },
        { "software", 0, "Unknown" }, { "", 0, "Unknown" } };
    for (const Row& row : rows) {
        EXPECT_EQ(uiRendererNameToApi(row.name), row.api) << row.name;
        EXPECT_STREQ(uiRendererApiName(row.api), row.logged);
        // A new capture for each row, so that a line logged for an earlier row cannot pass for
        // this one's.
        zqtest::LogCapture log;
        uiSetQtRenderer(row.name);
        EXPECT_TRUE(log.has(XLOG_LEVEL_I, std::string("Setting qt renderer: ") + row.logged)) << log.text();
    }
    // clang-format on
    EXPECT_STREQ(uiRendererApiName(99), "Unknown");
}

// Every backend but the software one needs OpenGL here: without it the software one is
// chosen and the log says why.
TEST_F(Graphics, WithoutOpenGlEveryNameGetsTheSoftwareSceneGraph)
{
    // Takes the place of the probe from SetUp for this test; TearDown installs the one from before
    // the fixture.
    uiSetGlProbe(noGl);
    for (const char* name : { "OpenGL", "OpenGLRhi", "", "Direct3D11Rhi" }) {
        SCOPED_TRACE(name);
        zqtest::LogCapture log;
        uiSetQtRenderer(name);
        // The log names the backend by its value, not by the text that was passed, so the expected
        // line is built through the same two mappings. For "OpenGLRhi" that is value 5 and
        // "Software (instead of OpenGLRhi: no OpenGL context ...)".
        std::string asked = uiRendererApiName(uiRendererNameToApi(name));
        EXPECT_TRUE(log.has(XLOG_LEVEL_I,
            "Setting qt renderer: Software (instead of " + asked
                + ": no OpenGL context can be made on the platform 'test')"))
            << log.text();
    }
    // Whoever asks for the software scene graph gets what was asked for, so the log must give no
    // reason for a replacement.
    zqtest::LogCapture log;
    uiSetQtRenderer("Software");
    EXPECT_TRUE(log.has(XLOG_LEVEL_I, "Setting qt renderer: Software")) << log.text();
    EXPECT_EQ(log.text().find("instead of"), std::string::npos) << log.text();
}

// A software scene graph the environment chose is what Qt renders with whatever is asked: no
// OpenGL is probed for it (on X that would load the GL driver for nothing).
TEST_F(Graphics, TheEnvironmentsSoftwareSceneGraphNeedsNoProbe)
{
    // Static, so that the probe below can count without a capture: a lambda with a capture would
    // not convert to a plain function pointer.
    static int probes = 0;
    uiSetGlProbe([](std::string*) {
        ++probes;
        return true;
    });
    // Kept by hand, as TearDown restores the host and the probe but not the environment.
    const QByteArray previousBackend = qgetenv("QT_QUICK_BACKEND");
    for (const char* chosen : { "software", "softwarecontext" }) {
        qputenv("QT_QUICK_BACKEND", chosen);
        for (const char* name : { "", "OpenGL", "Software" }) {
            SCOPED_TRACE(std::string(chosen) + " / " + name);
            zqtest::LogCapture log;
            uiSetQtRenderer(name);
            // Asking for "OpenGL" expects "Software (instead of OpenGL: the environment chose
            // it)"; asking for "Software" expects the plain line, as nothing was replaced.
            const std::string asked = uiRendererApiName(uiRendererNameToApi(name));
            EXPECT_TRUE(log.has(XLOG_LEVEL_I,
                asked == "Software"
                    ? std::string("Setting qt renderer: Software")
                    : "Setting qt renderer: Software (instead of " + asked + ": the environment chose it)"))
                << log.text();
        }
        // The default choice, made without any name, must respect the environment in the same way.
        zqtest::LogCapture log;
        uiChooseDefaultSceneGraph();
        EXPECT_TRUE(log.has(
            XLOG_LEVEL_I, "Qt Quick windows render with the software scene graph: the environment chose it"))
            << log.text();
    }
    // Two environment values with three names each and two default choices have run by now, and
    // none of these eight calls may have reached the probe.
    EXPECT_EQ(probes, 0);
    // Another choice of the environment is probed as before.
    qputenv("QT_QUICK_BACKEND", "opengl");
    uiSetQtRenderer("OpenGL");
    EXPECT_EQ(probes, 1);
    if (previousBackend.isEmpty())
        qunsetenv("QT_QUICK_BACKEND");
    else
        qputenv("QT_QUICK_BACKEND", previousBackend);
}

// "Auto" gives 6 only when there is a hardware adapter, the device can be made and the level
// reached is 0xB100. Each row but the third breaks one of these conditions and gets 1, the
// software scene graph; 0xB000, the next level below, is already too low.
TEST_F(Graphics, AutoTakesDirect3D11OnlyOnHardwareReachingLevel11_1)
{
    struct Row {
        std::vector<UiGraphicsAdapter> adapters;
        bool factory, device;
        uint32_t level;
        int api;
        const char* logged;
    };
    // clang-format off
    const Row rows[] = {
        { {}, false, true, 0xB100, 1, "No hardware display adapter available" },
        { { kSoftware }, true, true, 0xB100, 1, "No hardware display adapter available" },
        { { kSoftware, kHardware }, true, true, 0xB100, 6, "DirectX feature level supported: D3D_FEATURE_LEVEL_11_1" },
        { { kHardware }, true, true, 0xB000, 1, "DirectX feature level supported: D3D_FEATURE_LEVEL_11_0" },
        { { kHardware }, true, true, 0x9300, 1, "DirectX feature level supported: D3D_FEATURE_LEVEL_9_3" },
        { { kHardware }, true, true, 0x1234, 1, "DirectX feature level supported: Unknown" },
        { { kHardware }, true, false, 0, 1, "D3D11CreateDevice api failed" },
    };
    // clang-format on
    for (const Row& row : rows) {
        FakeD3d::adapters = row.adapters;
        FakeD3d::factory = row.factory;
        FakeD3d::device = row.device;
        FakeD3d::level = row.level;
        zqtest::LogCapture log;
        // Mapping the name "Auto" runs the Direct3D check and writes its log line, so the capture
        // has to exist before this call.
        EXPECT_EQ(uiRendererNameToApi("Auto"), row.api) << row.logged;
        EXPECT_TRUE(log.has(XLOG_LEVEL_I, row.logged)) << log.text();
    }
    // The list the last row's device creation was given, highest level first. Lower levels are
    // offered although they do not suffice for "Auto", and the log can then name the one that was
    // reached.
    EXPECT_EQ(FakeD3d::askedLevels,
        (std::vector<uint32_t> { 0xB100, 0xB000, 0xA100, 0xA000, 0x9300, 0x9200, 0x9100 }));
}

TEST_F(Graphics, HardwareAdaptersLeaveOutTheSoftwareOne)
{
    FakeD3d::adapters = { kSoftware, kHardware };
    auto adapters = uiGetHardwareAdapters();
    ASSERT_EQ(adapters.size(), 1);
    EXPECT_EQ(adapters[0].description, "Some GPU");
    // With a null host the fake is out of play, although its adapters are still set: the list is
    // empty, the check fails and "Auto" falls back to 1.
    uiSetD3dHost(nullptr);
    EXPECT_TRUE(uiGetHardwareAdapters().isEmpty()) << "this host has no adapter factory";
    EXPECT_FALSE(uiCheckD3D11Support());
    EXPECT_EQ(uiRendererNameToApi("Auto"), 1);
}

// Qt keeps override cursors on a stack, where each one set has to be restored. Hiding twice must
// therefore add only one, or the single show below would leave the cursor blank.
TEST(WindowServices, CursorHidesAndShowsOneStepAtATime)
{
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_EQ(uiShowCursor(false), 0);
    EXPECT_EQ(uiShowCursor(false), 0);
    // Stops the test on null, because the next line reads the cursor's shape through this pointer.
    ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::BlankCursor);
    EXPECT_EQ(uiShowCursor(true), 0);
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr)
        << "two hides were one step, so one show undoes them";
    // A show with nothing hidden changes nothing and still returns 0.
    EXPECT_EQ(uiShowCursor(true), 0);
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

TEST(WindowServices, RawMouseInputIsAcceptedAndLoggedOnce)
{
    zqtest::LogCapture log;
    EXPECT_EQ(uiEnableRawMouseInput(0x77, true), 0);
    EXPECT_EQ(uiEnableRawMouseInput(0x77, false), 0);
    // At most one line for the two calls; none at all is accepted too.
    EXPECT_LE(log.count("no raw mouse device"), 1);
}

TEST(WindowServices, SizesKeepTheDisplayAspectWithInsetsRoundedOneByOne)
{
    // The insets become 15, 15, 30 and 30 physical pixels. The first two come off the width: 970 /
    // 1.7777777 is 545.6, of which 545 is kept, and the last two are added again: 545 + 60 = 605.
    EXPECT_DOUBLE_EQ(uiWindowHeightForWidth(1000, 10, 10, 20, 20, 1.7777777, 1.5), 605);
    // The way back starts from 605 - 60 = 545; times the aspect that is 968.9, cut to 968. The
    // result is 998 and not the 1000 from above, so the two functions are not exact inverses.
    EXPECT_DOUBLE_EQ(uiWindowWidthForHeight(605, 10, 10, 20, 20, 1.7777777, 1.5), 968 + 15 + 15);
    // Insets of 1.5 physical pixels round to 2 each: 100 - 2 - 2, not 100 - round(3).
    EXPECT_DOUBLE_EQ(uiWindowHeightForWidth(100, 1, 1, 0, 0, 1.0, 1.5), 96);
    // The same rounding on the other axis: here the last two insets are taken off the height.
    EXPECT_DOUBLE_EQ(uiWindowWidthForHeight(100, 0, 0, 1, 1, 1.0, 1.5), 96);
    // Half away from zero, also below zero.
    EXPECT_DOUBLE_EQ(uiWindowHeightForWidth(100, -1, 0, 0, 0, 1.0, 1.5), 102);
    // 1281 * 9 / 16 is 720.56: the size itself loses its fraction, while the insets are rounded.
    EXPECT_DOUBLE_EQ(uiWindowHeightForWidth(1281, 0, 0, 0, 0, 16.0 / 9.0, 1.0), 720);
}

// The keypad bit in the last row has no flag of its own and must not disturb the other four.
TEST(WindowServices, ModifierWordSplitsIntoFourFlags)
{
    struct Row {
        int modifiers;
        bool ctrl, alt, shift, meta;
    };
    // clang-format off
    const Row rows[] = { { 0, false, false, false, false }, { Qt::ControlModifier, true, false, false, false },
        { Qt::AltModifier, false, true, false, false }, { Qt::ShiftModifier, false, false, true, false },
        { Qt::MetaModifier, false, false, false, true },
        { int(Qt::ControlModifier | Qt::ShiftModifier | Qt::KeypadModifier), true, false, true, false } };
    for (const Row& row : rows) {
        // Left without values: the call has to write all four, the false ones too.
        bool ctrl, alt, shift, meta;
        uiModifiersFromQt(row.modifiers, &ctrl, &alt, &shift, &meta);
        EXPECT_EQ(ctrl, row.ctrl);
        EXPECT_EQ(alt, row.alt);
        EXPECT_EQ(shift, row.shift);
        EXPECT_EQ(meta, row.meta);
    }
    // clang-format on
}

} // namespace
