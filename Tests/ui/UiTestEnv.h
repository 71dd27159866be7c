// What the UI tests share: the process environment, a private X server, QML helpers and a
// stand-in of the player backend that the shortcut tooltip asks.
#pragma once

#include <QObject>
#include <QString>
#include <QVariantMap>

#include <memory>
#include <string>
#include <vector>

#include "common/EventQueue.h"
#include "common/HangBound.h"
#include "common/LogCapture.h"
#include "common/TestUtil.h"
#include "common/screen/Xvfb.h"

class QImage;
class QQuickWindow;
class QWindow;
class UiBackend;
class UiDialogWindow;

namespace uitest
{

// A temporary runtime directory, registry file (install directory: the build's bin), data
// directory with a configuration of the instances "Nougat64" and "Pie64_3", and the stand-in
// records directory. Set before the application starts.
class Environment
{
public:
    Environment();
    ~Environment();
    // Loads the configuration and selects "Nougat64" (after the application exists).
    void loadConfiguration();

    static Environment& current();
    std::string dataDir() const { return dir_.path() + "/data"; }
    std::string recordsDir() const { return dir_.path() + "/records"; }
    std::string confPath() const { return dataDir() + "/tallowmers.conf"; }

private:
    zqtest::TempDir dir_;
};

// A private X server for the program's life.
using Xvfb = zqtest::Xvfb;

// Records what QML asks of the player backend.
class FakePlayerBackend : public QObject
{
    Q_OBJECT
public:
    Q_INVOKABLE QString getDisplayComboFromNameCombo(const QString& combo) { return "[" + combo + "]"; }
};

// The process's UiBackend and fake player backend, published once as "uiBackend" and
// "plrBackend".
UiBackend* backend();

// An object of a QML file of the resources (or of inline QML text when qml is set), created in
// the UI engine with the initial properties; errors go to *errors.
QObject* create(const QString& url, const QVariantMap& properties = {}, QString* errors = nullptr,
    const QByteArray& qml = QByteArray());

// Processes events until done() is true or the limit passes; false when it never became true.
template <class Done> bool waitFor(Done done, int limitMs = zqtest::hangBoundMs());

// Share of pixels whose colour differs by more than tolerance in some channel; 1 when the
// sizes differ.
double differingShare(const QImage& a, const QImage& b, int tolerance);

// Processes events for a moment, for work Qt queues behind the current event.
void settle(int ms = 50);

// The message dialogs (UiDialogWindow) on screen now.
std::vector<UiDialogWindow*> shownDialogs();

// Asks the window for a frame and waits until it swapped one; false when none came within the
// hang bound. An idle window swaps nothing unless asked: this asks with update(), since a bare
// requestUpdate() renders without a swap.
bool waitForFrameSwap(QQuickWindow* window);

// The window as it shows once it is still: no image or loader of it still loading, and two
// frames in a row drawn alike (so no animation or deferred layout is still changing it). A
// null picture when it did not come to rest within the hang bound, and on the offscreen
// platform, whose software renderer swaps frames but grabs the player's dialogs as null: a
// test of pictures runs on an X server.
QImage stillPicture(QQuickWindow* window);

// The QML warnings among a capture's records, each printed to stderr; the test programs fail
// on any, those printed while the windows close at the quit included.
int qmlWarnings(const zqtest::LogCapture& log);

} // namespace uitest

#include "UiTestEnv.inl"
