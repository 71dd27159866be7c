// The render library loader: engine to library, entry point, renderer start and settings pushed.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstring>
#include <memory>
#include <sstream>

#include "common/LogCapture.h"
#include "common/TestUtil.h"
#include "conf/Conf.h"
#include "gr/Gr.h"

using zqtest::LogCapture;

namespace
{

// Compares bytes with a zeroed table, so a single filled slot makes it false.
bool apiIsEmpty()
{
    const GrApi empty {};
    return std::memcmp(grGetApi(), &empty, sizeof empty) == 0;
}

// An install directory holding the given libraries (file name -> the library it links to),
// and a configuration whose instance Nougat64 has the given keys.
class GrLoaderTest : public ::testing::Test
{
protected:
    // Not gtest's SetUp: each test calls it with its own libraries and keys, and may call it again
    // for a new case. A failed ASSERT here leaves only this method, and the test body goes on.
    void setUp(
        const std::vector<std::pair<std::string, std::string>>& libraries, const std::string& instanceKeys)
    {
        dir_ = std::make_unique<zqtest::TempDir>();
        for (const auto& [name, target] : libraries)
            ASSERT_EQ(symlink(target.c_str(), dir_->file(name).c_str()), 0);
        grSetLibraryDir(dir_->path());
        std::string conf;
        std::istringstream keys(instanceKeys);
        std::string line;
        // The line enable_vsync="0" becomes wyr.instance.Nougat64.enable_vsync="0".
        while (std::getline(keys, line))
            conf += "wyr.instance.Nougat64." + line + "\n";
        zqtest::writeFile(dir_->file("tallowmers.conf"), conf);
        ASSERT_EQ(confInit(dir_->file("tallowmers.conf"), false), 0);
        ASSERT_EQ(confSetCurrentInstance("Nougat64"), 0);
        *grGetApi() = GrApi {};
    }
    // The library directory, the function table and the environment variable outlive the fixture,
    // so they are put back for the next test.
    void TearDown() override
    {
        grSetLibraryDir("");
        *grGetApi() = GrApi {};
        unsetenv("ZQ_GRPROBE_RESULT");
    }
    // The window 0x1234 is no real one; the probe library only logs it, so the tests can look for
    // the same arguments in its line.
    int init() { return grLibInit(0x1234, 0, 0, 800, 600, "Nougat64", "plus", grGetHooks()); }

    std::unique_ptr<zqtest::TempDir> dir_;
};

TEST_F(GrLoaderTest, EngineThatCannotBeLoadedFailsWithoutTouchingTheTable)
{
    const struct {
        const char* name;
        const char* engine;
        std::vector<std::pair<std::string, std::string>> libraries;
        std::vector<std::string> logged;
        // clang-format off
    } cases[] = {
        {"engine in capitals", "PGA", {{"libZQ-Opengl-Native.so", ZQ_GRPROBE_PATH}}, {"Unknown graphics engine PGA"}},
        {"no engine", "", {{"libZQ-Opengl-Native.so", ZQ_GRPROBE_PATH}}, {"Unknown graphics engine "}},
        {"library missing", "pga", {},
         {"error loading library", "Entry point grApiInit not found in ZQ-Opengl-Native"}},
        {"library without the entry point", "aga", {{"liblibOpenglRender.so", ZQ_GRNOENTRY_PATH}},
         {"Entry point grApiInit not found in libOpenglRender"}},
    };
    // clang-format on
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        setUp(c.libraries, std::string("graphics_engine=\"") + c.engine + "\"");
        LogCapture log;
        EXPECT_EQ(init(), -1);
        for (const std::string& line : c.logged)
            EXPECT_TRUE(log.contains(line)) << line << "\n" << log.text();
        // In the first two cases the probe library is there under its proper name, so a line from
        // it would mean that a wrong engine name still loaded it.
        EXPECT_FALSE(log.contains("probe:")) << log.text();
        EXPECT_TRUE(apiIsEmpty());
    }
}

TEST_F(GrLoaderTest, StartsTheRendererThenPushesTheInstanceSettingsInOrder)
{
    setUp({ { "libZQ-Opengl-Native.so", ZQ_GRPROBE_PATH } },
        "graphics_engine=\"pga\"\ngraphics_renderer=\"dx\"\nenable_fps_display=\"1\"\nenable_vsync=\"0\"\n"
        "astc_decoding_mode=\"hardware\"");
    LogCapture log;
    ASSERT_EQ(init(), 0);
    std::vector<std::string> calls;
    for (const auto& r : log.records()) {
        // Keeps the lines that start with the probe's prefix, in call order. The grApiInit line is
        // left out because it holds an address that changes between runs; it is checked separately
        // below.
        if (r.text.rfind("probe: ", 0) == 0 && r.text.find("grApiInit") == std::string::npos)
            calls.push_back(r.text);
    }
    // The renderer name "dx" arrives as 4, the number grRendererFromName gives it.
    EXPECT_EQ(calls,
        (std::vector<std::string> { "probe: initRenderer 0x1234 0 0 800 600 renderer 4 mode plus",
            "probe: enableFpsDisplay 1", "probe: enableVsync 0", "probe: setAstcDecodingMode hardware" }));
    EXPECT_TRUE(log.contains("probe: grApiInit hooks " + xstrFmt("{}", static_cast<void*>(grGetHooks()))));
}

TEST_F(GrLoaderTest, RendererFailureIsReturnedAndNothingIsPushed)
{
    setUp({ { "libZQ-Opengl-Native.so", ZQ_GRPROBE_PATH } }, "graphics_engine=\"pga\"\nenable_vsync=\"1\"");
    // The probe reads this inside initRenderer, so it must be set before init(). The 7 differs
    // from the loader's own -1, which shows that the renderer's result is passed on unchanged.
    setenv("ZQ_GRPROBE_RESULT", "7", 1);
    LogCapture log;
    EXPECT_EQ(init(), 7);
    EXPECT_TRUE(log.contains("probe: initRenderer"));
    // enable_vsync is configured above, so a push after the failure would show up here.
    EXPECT_FALSE(log.contains("probe: enable"));
    EXPECT_FALSE(log.contains("probe: setAstc"));
}

// Names are matched without folding case or dropping spaces, and what is not recognised, the empty
// name included, gets 1 like "gl": "DX11" gives 1, not 3.
TEST(GrRendererFromName, ExactNamesOnly)
{
    const struct {
        const char* name;
        int renderer;
    } cases[] = { { "gl", 1 }, { "dx9", 2 }, { "dx11", 3 }, { "dx", 4 }, { "", 1 }, { "DX11", 1 },
        { "dx 9", 1 }, { "opengl", 1 } };
    for (const auto& c : cases)
        EXPECT_EQ(grRendererFromName(c.name), c.renderer) << c.name;
}

} // namespace
