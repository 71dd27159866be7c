// The UI tests' process environment, private X server and QML helpers.
#include "UiTestEnv.h"

#include <QGuiApplication>
#include <QImage>
#include <QQmlApplicationEngine>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQuickItem>
#include <QQuickWindow>
#include <QUrl>
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "conf/Conf.h"
#include "ui/Ui.h"
#include "ui/UiBackend.h"
#include "ui/dialogs/UiDialogModels.h"

namespace uitest
{

namespace
{

// Prepares the process for the UI tests and supplies their shared helpers. Constructing an
// Environment creates the directories, sets the variables and writes the registry and
// configuration files; loading the configuration is a separate, later step. QML helpers go through
// one lazily made pair of backends, which must be known to the engine before any component loads.
// The picture helpers build on each other: a still picture needs loaded images, then swapped
// frames, then two equal grabs. The pointer below is set while an Environment lives and is null
// otherwise.
Environment* g_env = nullptr;

// Two instances are described, and loadConfiguration selects Nougat64 by name, so that name must
// stay the same in both places.
constexpr const char* kConfiguration = "wyr.tallowmers_cloud_url=\"https://cloud.example.invalid\"\n"
                                       "wyr.guid=\"g-1\"\n"
                                       "wyr.locale=\"en-US\"\n"
                                       "wyr.shortcut.go_back=\"Ctrl + Shift + 2\"\n"
                                       "wyr.shortcut.go_home=\"Ctrl + Shift + 1\"\n"
                                       "wyr.shortcut.rotate=\"\"\n"
                                       "wyr.instance.Nougat64.abi_list=\"arm64,x86\"\n"
                                       "wyr.instance.Nougat64.display_name=\"Nougat64\"\n"
                                       "wyr.instance.Pie64_3.display_name=\"Pie64_3\"\n";

} // namespace

Environment::Environment()
{
    g_env = this;
    std::filesystem::create_directories(dataDir());
    std::filesystem::create_directories(recordsDir());
    std::string runtime = dir_.path() + "/runtime";
    // Mode 0700 because a runtime directory has to be private to its user, as the XDG rules
    // demand.
    mkdir(runtime.c_str(), 0700);
    // The last argument makes setenv replace a value inherited from the developer's session;
    // without it the tests would use the real runtime directory.
    setenv("XDG_RUNTIME_DIR", runtime.c_str(), 1);
    std::string registry = dir_.file("registry.json");
    // The four backslashes in the source become two in the file, which JSON reads as one separator
    // in the key. The install directory points at the test binaries and the user directory at this
    // run's own data.
    zqtest::writeFile(registry,
        "{\"HKEY_LOCAL_MACHINE\\\\SOFTWARE\\\\Tallowmers_qim\": {\"InstallDir\": \"" + zqtest::binDir()
            + "\", \"UserDefinedDir\": \"" + dataDir() + "\"}}\n");
    setenv("WYR_REGISTRY_FILE", registry.c_str(), 1);
    setenv("WYR_STANDIN_RECORDS", recordsDir().c_str(), 1);
    zqtest::writeFile(confPath(), kConfiguration);
}

Environment::~Environment()
{
    g_env = nullptr;
}

void Environment::loadConfiguration()
{
    // The instance is selected only when the file loaded, as || stops at the first failure. A
    // failure is printed and the run goes on.
    if (confInit(confPath(), false) != 0 || confSetCurrentInstance("Nougat64") != 0)
        std::fprintf(stderr, "the test configuration did not load\n");
}

Environment& Environment::current()
{
    // Valid only between the construction and destruction of an Environment; there is no null
    // check.
    return *g_env;
}

UiBackend* backend()
{
    static UiBackend* ui = nullptr;
    static FakePlayerBackend* player = nullptr;
    // The first call creates both objects and publishes them to QML, and later calls return the
    // same UiBackend. They are never deleted, so QML can refer to them until the process ends.
    if (!ui) {
        ui = new UiBackend();
        player = new FakePlayerBackend();
        uiSetContextProperty("uiBackend", ui);
        uiSetContextProperty("plrBackend", player);
    }
    return ui;
}

QObject* create(const QString& url, const QVariantMap& properties, QString* errors, const QByteArray& qml)
{
    // Publishes the context properties first, as bindings in the component may read them while it
    // is being created.
    backend();
    QQmlComponent component(uiGetQmlEngine());
    // With source text given, the URL isn't loaded but still serves as the base for relative names
    // and as the file name in error messages.
    if (qml.isEmpty())
        component.loadUrl(QUrl(url));
    else
        component.setData(qml, QUrl(url));
    // Assigned here and appended to after creation, so old text in the caller's string is replaced
    // and both stages end up in it.
    if (errors)
        *errors = component.errorString();
    if (!component.isReady())
        return nullptr;
    // Initial properties are set before creation completes, which is what lets required properties
    // be met. The returned object has to be deleted by the caller.
    QObject* object = component.createWithInitialProperties(properties);
    if (errors)
        *errors += component.errorString();
    return object;
}

// Share of pixels whose colour differs by more than tolerance in some channel; 1 when the
// sizes differ.
double differingShare(const QImage& a, const QImage& b, int tolerance)
{
    if (a.size() != b.size())
        return 1.0;
    // A common 32-bit format lets each row be read as an array of QRgb, whatever format the images
    // came in.
    QImage x = a.convertToFormat(QImage::Format_ARGB32);
    QImage y = b.convertToFormat(QImage::Format_ARGB32);
    long differing = 0;
    for (int row = 0; row < x.height(); ++row) {
        const QRgb* p = reinterpret_cast<const QRgb*>(x.constScanLine(row));
        const QRgb* q = reinterpret_cast<const QRgb*>(y.constScanLine(row));
        for (int col = 0; col < x.width(); ++col) {
            // A difference equal to the tolerance still passes: with tolerance 3, channels 100 and
            // 103 match and 100 and 104 don't. A pixel counts once, however many channels differ,
            // so 25 such pixels in a 100 by 50 image give 0.005.
            if (std::abs(qRed(p[col]) - qRed(q[col])) > tolerance
                || std::abs(qGreen(p[col]) - qGreen(q[col])) > tolerance
                || std::abs(qBlue(p[col]) - qBlue(q[col])) > tolerance
                || std::abs(qAlpha(p[col]) - qAlpha(q[col])) > tolerance)
                ++differing;
        }
    }
    return double(differing) / (double(x.width()) * x.height());
}

int qmlWarnings(const zqtest::LogCapture& log)
{
    int count = 0;
    for (const zqtest::LogCapture::Record& record : log.records()) {
        // Messages at warning level or a lower number count, provided their text names a qrc:/
        // file; other warnings in the log are left out.
        if (record.level <= XLOG_LEVEL_W && record.text.find("qrc:/") != std::string::npos) {
            std::fprintf(stderr, "QML warning: %s\n", record.text.c_str());
            ++count;
        }
    }
    return count;
}

void settle(int ms)
{
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < ms) {
        // Handles pending events for at most about 10 ms and returns early when there are none, so
        // the short sleep below keeps the loop from spinning.
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        // The GUI thread keeps turning while the window system settles (animations, deferred
        // layouts); only callers that have no event to wait for use settle.
        QThread::msleep(1);
    }
}

namespace
{

// Image.Loading and Loader.Loading: an item still fetching what it shows.
constexpr int kStatusLoading = 2;

// Looks at the item and then down through its visual children, stopping at the first one that is
// loading. The source property is required too, because other items may have a status with a
// different meaning for 2.
bool loadingBelow(const QQuickItem* item)
{
    const QVariant status = item->property("status");
    if (status.isValid() && status.toInt() == kStatusLoading && item->property("source").isValid())
        return true;
    const QList<QQuickItem*> children = item->childItems();
    return std::any_of(children.begin(), children.end(), loadingBelow);
}

} // namespace

std::vector<UiDialogWindow*> shownDialogs()
{
    std::vector<UiDialogWindow*> dialogs;
    // Lists visible dialogs only, and the pointers stay owned elsewhere: one may dangle once
    // events run and its dialog is deleted.
    for (QWindow* window : QGuiApplication::topLevelWindows())
        if (auto* dialog = qobject_cast<UiDialogWindow*>(window); dialog && dialog->isVisible())
            dialogs.push_back(dialog);
    return dialogs;
}

bool waitForFrameSwap(QQuickWindow* window)
{
    // The threaded render loop swaps on its render thread.
    auto swapped = std::make_shared<std::atomic<bool>>(false);
    // The direct connection runs the lambda on the thread that emits the signal, hence the atomic
    // flag. The lambda shares ownership of the flag, so a late call that is still running when
    // this function returns writes to live memory.
    QMetaObject::Connection connection = QObject::connect(
        window, &QQuickWindow::frameSwapped, window, [swapped] { *swapped = true; }, Qt::DirectConnection);
    // Asks for a new frame; a window with nothing to redraw might otherwise never swap and the
    // wait would time out.
    window->update();
    const bool came = waitFor([&] { return swapped->load(); });
    QObject::disconnect(connection);
    return came;
}

QImage stillPicture(QQuickWindow* window)
{
    // One timer covers all rounds, so a window that keeps changing is given up after the bound in
    // total, not after the bound per frame. Giving up returns a null image, which callers must
    // check for.
    QElapsedTimer hang;
    hang.start();
    QImage last;
    for (;;) {
        // An image may start loading between two frames (a window resized asks its images
        // again at their new size): two frames alike are at rest only when nothing loads.
        if (!waitFor([window] { return !loadingBelow(window->contentItem()); }))
            return {};
        // A window that never rests (an endless animation) is a hang like any other.
        if (hang.elapsed() > zqtest::hangBoundMs() || !waitForFrameSwap(window))
            return {};
        QImage picture = window->grabWindow();
        // The first round has nothing to compare with, so at least two grabs are needed: frames A,
        // B, B return at the third. Loading is checked again because it may have begun while the
        // frame was drawn. A failed grab is returned at once as a null image.
        if (picture.isNull() || (picture == last && !loadingBelow(window->contentItem())))
            return picture;
        last = std::move(picture);
    }
}

} // namespace uitest
