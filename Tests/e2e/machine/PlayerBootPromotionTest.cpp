// The boot promotion of the local cloud stand-in (tools/cloudfixture) on the real player's boot
// screen under Xvfb and openbox: the cloud's answer arrives while the guest boots, and the
// screen shows its image and button until the boot ends.
#include <gtest/gtest.h>

#include <QImage>
#include <QProcess>

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <thread>

#include "E2eHarness.h"
#include "common/screen/Xvfb.h"

using namespace std::chrono_literals;
using e2e::PlayerEnv;

namespace
{

// The fixture's one image is a plain 320x180 picture of this colour.
constexpr QRgb kPromotionColour = qRgb(40, 110, 200);

// A loopback port nobody listens on now.
int freePort()
{
    int fd = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address = {};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t size = sizeof address;
    int port = -1;
    if (bind(fd, reinterpret_cast<sockaddr*>(&address), size) == 0
        && getsockname(fd, reinterpret_cast<sockaddr*>(&address), &size) == 0)
        port = ntohs(address.sin_port);
    close(fd);
    return port;
}

bool listening(int port)
{
    int fd = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address = {};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = htons(uint16_t(port));
    bool ok = ::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
    close(fd);
    return ok;
}

// The whole screen as the X server shows it.
QImage grabScreen()
{
    Display* display = XOpenDisplay(nullptr);
    if (!display)
        return {};
    Window root = DefaultRootWindow(display);
    XWindowAttributes attributes;
    XGetWindowAttributes(display, root, &attributes);
    XImage* image = XGetImage(display, root, 0, 0, attributes.width, attributes.height, AllPlanes, ZPixmap);
    QImage picture;
    if (image) {
        picture = QImage(attributes.width, attributes.height, QImage::Format_RGB32);
        for (int y = 0; y < attributes.height; ++y)
            for (int x = 0; x < attributes.width; ++x)
                picture.setPixel(x, y, QRgb(XGetPixel(image, x, y)) | 0xFF000000u);
        XDestroyImage(image);
    }
    XCloseDisplay(display);
    return picture;
}

double shareOf(const QImage& picture, QRgb colour)
{
    if (picture.isNull())
        return 0;
    qint64 same = 0;
    for (int y = 0; y < picture.height(); y += 2)
        for (int x = 0; x < picture.width(); x += 2)
            same += (picture.pixel(x, y) & 0xFFFFFFu) == (colour & 0xFFFFFFu);
    return double(same) / ((picture.height() / 2) * (picture.width() / 2));
}

TEST(PlayerBootPromotion, TheLocalCloudsPromotionShowsOnTheBootScreen)
{
    zqtest::Xvfb display;
    ASSERT_TRUE(display.startDesktop());
    const int port = freePort();
    ASSERT_GT(port, 0);
    QProcess cloud;
    cloud.start("python3", { QString(ZQ_SOURCE_DIR) + "/tools/cloudfixture", QString::number(port) });
    ASSERT_TRUE(cloud.waitForStarted());
    // The fixture says where it serves once its socket listens.
    ASSERT_TRUE(cloud.waitForReadyRead(zqtest::hangBoundMs()));
    ASSERT_TRUE(listening(port));

    PlayerEnv env;
    env.setEnv("ZQ_CLOUD_URL", QString("http://127.0.0.1:%1").arg(port));
    env.showOn(display);
    // A boot long enough for the cloud's answer to arrive while the boot screen shows.
    env.setEnv("WYR_GUEST_OPTIONS", "boot-ms=60000");
    ASSERT_TRUE(env.prepareDemo());
    std::unique_ptr<QProcess> player = env.start({ "--instance", "Nougat64" });
    EXPECT_TRUE(env.waitForLog("Boot promotion image ")) << env.log();
    EXPECT_TRUE(env.waitForLog("button 'Visit'"));
    // The screen then shows the image, stretched over the boot screen's picture.
    QImage picture;
    for (auto until = std::chrono::steady_clock::now() + zqtest::hangBound();
         shareOf(picture, kPromotionColour) < 0.2 && std::chrono::steady_clock::now() < until;) {
        // Nothing tells when the screen's pixels are drawn: grabbed again.
        std::this_thread::sleep_for(100ms);
        picture = grabScreen();
    }
    const std::string written = ::testing::TempDir() + "/boot-promotion-screen.png";
    picture.save(QString::fromStdString(written));
    EXPECT_GE(shareOf(picture, kPromotionColour), 0.2) << "no promotion on the screen: " << written;

    env.shutDownIfRunning(player);
    EXPECT_EQ(env.qmlWarnings(), "");
    cloud.terminate();
    cloud.waitForFinished(zqtest::hangBoundMs());
}

} // namespace
