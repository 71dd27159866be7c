// The camera device against the simulated guest driver with the synthetic camera: frames into
// the oldest slot as golden YUYV, the interrupt line, a host without camera, hostile guests,
// and the pixel conversion.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>

#include <algorithm>
#include <cstring>
#include <functional>
#include <vector>

#include "SimMachine.h"
#include "cam/Cam.h"
#include "cam/CamLayout.h"
#include "cam/CamSource.h"
#include "common/HangBound.h"
#include "common/LogCapture.h"
#include "drivers/GuestCam.h"
#include "xpl/Xerr.h"

using namespace cam_layout;
using zqtest::LogCapture;

namespace
{

// The camera is the test machine's only device.
constexpr uint64_t kCameraIndex = 0;

struct Yuyv {
    uint8_t y0, u, y1, v;
    bool operator==(const Yuyv& o) const { return y0 == o.y0 && u == o.u && y1 == o.y1 && v == o.v; }
};

// The synthetic camera's eight bars, white to black, as a pair of equal pixels in YUYV.
constexpr Yuyv kBars[8]
    = { { 235, 128, 235, 128 }, { 210, 16, 210, 146 }, { 170, 166, 170, 16 }, { 145, 54, 145, 34 },
          { 106, 202, 106, 222 }, { 81, 90, 81, 240 }, { 41, 240, 41, 110 }, { 16, 128, 16, 128 } };

Yuyv pairAt(const uint8_t* frame, int width, int x, int y)
{
    const uint8_t* p = frame + (size_t(y) * width + x) * 2;
    return { p[0], p[1], p[2], p[3] };
}

// Pairs of the frame that differ from the bars, the counter pair at (0, counterRow) aside.
int differingPairs(const uint8_t* frame, int width, int height, int counterRow)
{
    int differ = 0;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; x += 2) {
            if (x == 0 && y == counterRow)
                continue;
            differ += !(pairAt(frame, width, x, y) == kBars[x * 8 / width]);
        }
    }
    return differ;
}

class CamTest : public ::testing::Test
{
protected:
    void start(const CamSyntheticOptions& options = {}, bool apertures = false)
    {
        device_ = camNewDevice();
        source_ = camNewSyntheticSource(options);
        camSetSource(source_.get());
        GuestSimOptions guest = manualGuest();
        guest.mapMemoryBars = !apertures;
        machine_ = std::make_unique<SimMachine>(guest, apertures);
        auto driver = std::make_unique<GuestCamDriver>();
        driver_ = driver.get();
        machine_->sim.addPlugin(std::move(driver));
        camLibInit(*device_, *machine_);
        machine_->start();
        ASSERT_EQ(driver_->probe(), 0);
    }

    void TearDown() override
    {
        if (!machine_)
            return;
        driver_->stopStreaming();
        QCoreApplication::processEvents();
        machine_.reset();
        device_.reset(); // its camera, before the source it came from
        camSetSource(nullptr);
    }

    // Runs the GUI thread's events until done holds; false when it did not within the hang bound.
    static bool runUntil(const std::function<bool()>& done)
    {
        QElapsedTimer timer;
        timer.start();
        while (!done()) {
            if (timer.elapsed() > zqtest::hangBoundMs())
                return false;
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        }
        return true;
    }

    // Runs the GUI thread's events until the guest has count completed frames.
    bool runUntilFrames(size_t count)
    {
        return runUntil([&] {
            // The frames arrive on the guest's side: a short look there between event rounds.
            driver_->waitForFrames(count, 5);
            return driver_->completed().size() >= count;
        });
    }

    // Runs the events for a while, where nothing is expected to happen and so no event can
    // end the wait: something that wrongly happens does so within it.
    void runFor(int ms)
    {
        QElapsedTimer timer;
        timer.start();
        while (timer.elapsed() < ms)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }

    std::unique_ptr<CamSource> source_;
    CamDevicePtr device_ = camNewDevice();
    std::unique_ptr<SimMachine> machine_;
    GuestCamDriver* driver_ = nullptr;
};

TEST_F(CamTest, FramesFillTheOldestSlotsAsGoldenYuyvOnBothBuses)
{
    for (bool apertures : { false, true }) {
        SCOPED_TRACE(apertures ? "apertures" : "mapped BARs");
        start({}, apertures);
        ASSERT_EQ(driver_->startStreaming(640, 480), 0);
        for (int slot : { 2, 0, 3 })
            ASSERT_EQ(driver_->enqueue(slot), 0);
        ASSERT_TRUE(runUntilFrames(3));
        // The camera numbers its frames in the first pair: slot 2 got the first, then 0, then 3.
        const uint8_t y2 = driver_->frame(2)[0], y0 = driver_->frame(0)[0], y3 = driver_->frame(3)[0];
        EXPECT_LT(y2, y0);
        EXPECT_LT(y0, y3);
        for (int slot : { 2, 0, 3 }) {
            EXPECT_EQ(driver_->statusWord(slot), 1u) << slot;
            EXPECT_EQ(differingPairs(driver_->frame(slot), 640, 480, 0), 0) << slot;
        }
        EXPECT_EQ(driver_->statusWord(1), 0u);
        EXPECT_EQ(machine_->sim.violations(), std::vector<std::string> {});
        TearDown();
    }
}

TEST_F(CamTest, TheLineFollowsInterruptEnableAndFrameDone)
{
    start();
    machine_->sim.acknowledgeInterrupts = false;
    const uint64_t index = kCameraIndex;
    ASSERT_EQ(driver_->startStreaming(640, 480), 0);
    ASSERT_EQ(driver_->enqueue(1), 0);
    ASSERT_TRUE(runUntilFrames(1));
    EXPECT_EQ(machine_->sim.irqLevel(index), 1);
    EXPECT_EQ(driver_->readRegister(kRegStatus), kStatusFrameDone);
    uint64_t zero = 0;
    ASSERT_EQ(machine_->sim.bus().mmioWrite(index, kRegStatus, &zero, 4), 0);
    EXPECT_EQ(machine_->sim.irqLevel(index), 0);

    // With interrupts disabled a frame completes without raising the line.
    uint64_t streamingOnly = kControlStreaming;
    ASSERT_EQ(machine_->sim.bus().mmioWrite(index, kRegControl, &streamingOnly, 4), 0);
    ASSERT_EQ(driver_->enqueue(2), 0);
    EXPECT_TRUE(runUntil([&] { return driver_->statusWord(2) == 1; }));
    EXPECT_EQ(driver_->statusWord(2), 1u);
    EXPECT_EQ(machine_->sim.irqLevel(index), 0);
    EXPECT_EQ(driver_->readRegister(kRegStatus), kStatusFrameDone);
}

TEST_F(CamTest, WithoutACameraStreamingReadsOff)
{
    CamSyntheticOptions none;
    none.cameras = 0;
    start(none);
    EXPECT_EQ(driver_->startStreaming(640, 480), XERR_NODEV);
    EXPECT_EQ(driver_->readRegister(kRegControl), kControlInterruptEnable);
    ASSERT_EQ(driver_->enqueue(0), 0); // streaming is off: nothing is queued
    runFor(150);
    EXPECT_EQ(driver_->statusWord(0), 0u);
}

TEST_F(CamTest, HostileAccessesAreRefusedAndLogged)
{
    start();
    LogCapture log;
    GuestSimBus& bus = machine_->sim.bus();
    const uint64_t index = kCameraIndex;
    const struct {
        const char* name;
        bool write;
        int64_t offset;
        uint64_t value;
        uint32_t size;
        int32_t answer;
        const char* logged;
        // clang-format off
    } cases[] = {
        {"slot 4", true, kRegEnqueue, 4, 4, 22, "Invalid capture buffer slot 4"},
        {"slot -1", true, kRegEnqueue, 0xFFFFFFFF, 4, 22, "Invalid capture buffer slot -1"},
        {"unknown register", true, 0x38, 0, 4, 22, "Cannot write IOMEM offset 56"},
        {"short address", true, kRegFrameAddress, 0x1000, 4, 22, "written with 4 bytes"},
        {"width is not readable", false, kRegWidth, 0, 4, 22, "Cannot read iomem offset 16"},
        {"2-byte read", false, kRegControl, 0, 2, 22, "Cannot read 2 bytes at iomem offset 0"},
    };
    // clang-format on
    for (const auto& c : cases) {
        uint64_t value = c.value;
        const int32_t answer = c.write ? bus.mmioWrite(index, c.offset, &value, c.size)
                                       : bus.mmioRead(index, c.offset, &value, c.size);
        EXPECT_EQ(answer, c.answer) << c.name;
        EXPECT_TRUE(log.contains(c.logged)) << c.name << "\n" << log.text();
    }
}

TEST_F(CamTest, OversizedRequestsAndFramesStayInTheirSlot)
{
    CamSyntheticOptions large;
    large.imageSize = QSize(1280, 720);
    start(large);
    std::memset(const_cast<uint8_t*>(driver_->frame(1)), 0xAB, kSlotSize);
    ASSERT_EQ(driver_->startStreaming(4096, 4096), 0); // asked of the camera as 640 x 480
    ASSERT_EQ(driver_->enqueue(0), 0);
    ASSERT_TRUE(runUntilFrames(1));
    // The 1280-pixel rows are cut to 640: the left half of the bars, each 160 pixels wide.
    const uint8_t* frame = driver_->frame(0);
    EXPECT_TRUE(pairAt(frame, 640, 100, 10) == kBars[0]);
    EXPECT_TRUE(pairAt(frame, 640, 200, 479) == kBars[1]);
    EXPECT_TRUE(pairAt(frame, 640, 638, 200) == kBars[3]);
    const uint8_t* next = driver_->frame(1);
    EXPECT_TRUE(std::all_of(next, next + kSlotSize, [](uint8_t b) { return b == 0xAB; }));
}

TEST_F(CamTest, ABottomUpViewfinderTurnsTheRowsOver)
{
    CamSyntheticOptions bgr;
    bgr.viewfinderPixelFormat = CAM_FORMAT_BGR24;
    start(bgr);
    ASSERT_EQ(driver_->startStreaming(640, 480), 0);
    ASSERT_EQ(driver_->enqueue(0), 0);
    ASSERT_TRUE(runUntilFrames(1));
    const uint8_t* frame = driver_->frame(0);
    EXPECT_EQ(differingPairs(frame, 640, 480, 479), 0); // the counter pair is in the last row
    EXPECT_FALSE(pairAt(frame, 640, 0, 479) == kBars[0]);
}

TEST_F(CamTest, ACameraThatCannotDeliverLeavesTheSlotsAlone)
{
    CamSyntheticOptions noStill;
    noStill.stillCapture = false;
    CamSyntheticOptions noBuffer;
    noBuffer.captureToBuffer = false;
    CamSyntheticOptions noViewfinder;
    noViewfinder.resolutions = { QSize(1920, 1080) };
    CamSyntheticOptions badFormat;
    badFormat.imageFormat = QImage::Format_RGB16;
    const struct {
        const char* name;
        CamSyntheticOptions options;
        std::vector<const char*> logged;
        // clang-format off
    } cases[] = {
        {"no still capture", noStill, {"Capture Mode is not supported!"}},
        {"no capture to a buffer", noBuffer, {"Camera captureToBuffer is not supported!"}},
        {"no viewfinder at the size", noViewfinder,
         {"No supported camera settings available for fps 30, resolution 640 x 480",
          "No camera viewfinder supports resolution of 640*480!"}},
        {"frames in another format", badFormat, {"Unsupported camera format"}},
    };
    // clang-format on
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        start(c.options);
        LogCapture log;
        ASSERT_EQ(driver_->startStreaming(640, 480), 0);
        ASSERT_EQ(driver_->enqueue(0), 0);
        // The failure's log lines are its event; no frame may have completed by then.
        EXPECT_TRUE(runUntil([&] {
            return std::all_of(
                c.logged.begin(), c.logged.end(), [&](const char* line) { return log.contains(line); });
        })) << log.text();
        EXPECT_EQ(driver_->statusWord(0), 0u);
        EXPECT_EQ(driver_->completed(), std::vector<int> {});
        for (const char* line : c.logged)
            EXPECT_TRUE(log.contains(line)) << line << "\n" << log.text();
        TearDown();
    }
}

TEST(CamConvert, PairsBecomeYuyvWithChromaFromTheFirstPixel)
{
    auto bgrx = [](std::vector<uint32_t> rgb) {
        std::vector<uint8_t> bytes;
        for (uint32_t c : rgb)
            bytes.insert(bytes.end(), { uint8_t(c), uint8_t(c >> 8), uint8_t(c >> 16), 0x5A });
        return bytes;
    };
    const struct {
        const char* name;
        uint32_t first;
        uint32_t second;
        Yuyv out;
        // clang-format off
    } cases[] = {
        {"white", 0xFFFFFF, 0xFFFFFF, kBars[0]},
        {"yellow", 0xFFFF00, 0xFFFF00, kBars[1]},
        {"red", 0xFF0000, 0xFF0000, kBars[5]},
        {"black", 0x000000, 0x000000, kBars[7]},
        {"red then blue", 0xFF0000, 0x0000FF, {81, 90, 41, 240}},
    };
    // clang-format on
    for (const auto& c : cases) {
        const std::vector<uint8_t> in = bgrx({ c.first, c.second });
        uint8_t out[4] = {};
        camConvertToYuyv(in.data(), 2, 1, out, false);
        EXPECT_TRUE((Yuyv { out[0], out[1], out[2], out[3] } == c.out)) << c.name;
    }

    // Bottom-up: the first input row is the last output row. An odd last pixel and the row
    // padding are never read into the output (the buffers are exact).
    const std::vector<uint8_t> rows
        = bgrx({ 0xFFFFFF, 0xFFFFFF, 0x123456, 0x654321, 0, 0, 0xABCDEF, 0x0000FF });
    std::vector<uint8_t> out(8);
    camConvertToYuyv(rows.data(), 3, 2, out.data(), true, 16);
    EXPECT_TRUE((Yuyv { out[0], out[1], out[2], out[3] } == kBars[7]));
    EXPECT_TRUE((Yuyv { out[4], out[5], out[6], out[7] } == kBars[0]));
}

} // namespace
