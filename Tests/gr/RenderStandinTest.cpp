// The render library stand-in as the player loads it: every slot filled, pipes taken, and the
// guest's picture drawn into the window it is given.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QScreen>
#include <QWindow>

#include <future>

#include "SimMachine.h"
#include "common/HangBound.h"
#include "common/TestUtil.h"
#include "conf/Conf.h"
#include "drivers/GuestHst.h"
#include "gr/Gr.h"
#include "hst/Hst.h"

using namespace std::chrono_literals;

namespace
{

constexpr int kWidth = 640;
constexpr int kHeight = 360;

QImage grab(QWindow& window)
{
    QCoreApplication::processEvents();
    return window.screen()->grabWindow(window.winId()).toImage().convertToFormat(QImage::Format_RGB32);
}

// Waits (events running) until the picture shows what is asked of it: the render library
// tells nobody when it drew, so the window is looked at again.
template <typename Check> QImage grabWhen(QWindow& window, Check check)
{
    QElapsedTimer timer;
    timer.start();
    QImage shot;
    do {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        shot = grab(window);
    } while (!check(shot) && timer.elapsed() < zqtest::hangBoundMs());
    return shot;
}

// Share of pixels that differ in some channel by more than 48.
double differingShare(const QImage& a, const QImage& b)
{
    if (a.size() != b.size())
        return 1.0;
    int64_t differ = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            if (std::abs(qRed(p) - qRed(q)) > 48 || std::abs(qGreen(p) - qGreen(q)) > 48
                || std::abs(qBlue(p) - qBlue(q)) > 48)
                ++differ;
        }
    }
    return double(differ) / (double(a.width()) * a.height());
}

QPoint touchPixel(int32_t x, int32_t y)
{
    return QPoint(int(int64_t(x) * (kWidth - 1) / 0x7FFF), int(int64_t(y) * (kHeight - 1) / 0x7FFF));
}

TEST(RenderStandin, DrawsTheGuestScreenIntoTheWindowItIsGiven)
{
    zqtest::TempDir dir;
    zqtest::writeFile(dir.file("tallowmers.conf"),
        "wyr.instance.Nougat64.graphics_engine=\"pga\"\nwyr.instance.Nougat64.enable_vsync=\"1\"\n"
        "wyr.instance.Nougat64.astc_decoding_mode=\"software\"\n");
    ASSERT_EQ(confInit(dir.file("tallowmers.conf"), false), 0);
    ASSERT_EQ(confSetCurrentInstance("Nougat64"), 0);
    grSetLibraryDir(zqtest::binDir());

    QWindow window;
    window.setSurfaceType(QSurface::RasterSurface);
    window.resize(kWidth, kHeight);
    window.show();
    for (int i = 0; i < 100 && !window.isExposed(); ++i)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    ASSERT_TRUE(window.isExposed());
    ASSERT_EQ(grLibInit(window.winId(), 0, 0, kWidth, kHeight, "Nougat64", "plus", grGetHooks()), 0);
    const GrApi* api = grGetApi();
    void* const* table = reinterpret_cast<void* const*>(api);
    for (int i = 0; i < 22; ++i)
        EXPECT_NE(table[i], nullptr) << "slot " << i;
    EXPECT_STREQ(api->rendererName(), "ZQ stand-in software renderer");
    api->sendKeyScanCode(0x2A);

    // The guest: the render pipe device with the simulated driver.
    // The render library's pipe threads close their pipes on their own time, so the device
    // stays for the process, as the player's does.
    static HstDevice& device = *hstNewDevice().release();
    auto machine = std::make_unique<SimMachine>(manualGuest());
    auto driverOwned = std::make_unique<GuestHstDriver>(false);
    GuestHstDriver* driver = driverOwned.get();
    machine->sim.addPlugin(std::move(driverOwned));
    hstLibInit(device, *machine);
    machine->start();
    ASSERT_EQ(driver->probe(), 0);
    ASSERT_EQ(driver->open(GuestHstDriver::kDisplayCid, GuestHstDriver::kDisplayName), 0);
    int32_t touches[32];
    std::fill(std::begin(touches), std::end(touches), 0x7FFFFFFF);
    touches[0] = 0x2000;
    touches[1] = 0x4000;
    touches[6] = 0x6000;
    touches[7] = 0x1800;
    const std::vector<uint8_t> display = GuestHstDriver::displayMessage(touches, 0x1E, 5);
    ASSERT_EQ(driver->send(GuestHstDriver::kDisplayCid, display.data(), display.size()), 0);
    ASSERT_EQ(driver->open(5, "echo"), 0);
    std::string problem;
    EXPECT_EQ(driver->echo(5, 300, &problem), 0) << problem;

    const QPoint touch = touchPixel(0x2000, 0x4000);
    const QImage shot = grabWhen(window, [&](const QImage& image) {
        const QRgb p = image.pixel(touch);
        return qRed(p) > 120 && qGreen(p) > 90 && qBlue(p) < 110; // the touch marker over the background
    });
    const QString path = QCoreApplication::applicationDirPath() + "/gr-standin-screen.png";
    shot.save(path);
    ASSERT_EQ(shot.size(), QSize(kWidth, kHeight));
    EXPECT_EQ(shot.pixel(kWidth / 16, 4), qRgb(255, 255, 255)) << "first colour bar";
    EXPECT_EQ(shot.pixel(kWidth * 13 / 16, 4), qRgb(0, 0, 255)) << "seventh colour bar";
    const QRgb marker = shot.pixel(touch);
    EXPECT_GT(qRed(marker), 120) << path.toStdString();
    const QRgb second = shot.pixel(touchPixel(0x6000, 0x1800));
    EXPECT_GT(qRed(second), 120) << path.toStdString();
    const QImage reference(QString::fromStdString(zqtest::fixturePath("gr/standin-screen.png")));
    ASSERT_FALSE(reference.isNull());
    EXPECT_LT(differingShare(shot, reference.convertToFormat(QImage::Format_RGB32)), 0.01)
        << path.toStdString();

    EXPECT_EQ(driver->close(5), 0);
    EXPECT_EQ(driver->close(GuestHstDriver::kDisplayCid), 0);
    machine.reset();
    grSetLibraryDir("");
}

} // namespace
