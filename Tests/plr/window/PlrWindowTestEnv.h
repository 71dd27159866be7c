// What the player window tests share: a recorder of the macro taps, a stand-in of the player
// backend that records its slots, and a main window whose QML functions record their calls.
#pragma once

#include <QObject>
#include <QQuickWindow>
#include <QStringList>

#include <mutex>
#include <string>
#include <vector>

#include "mns/Mns.h"

namespace plrtest
{

// Every key, mouse message and text command that reached the macro tap.
struct TapRecorder : MnsTapObserver {
    struct Mouse {
        int message, x, y;
        float xPercent, yPercent;
        int wheel;
    };
    TapRecorder() { mnsSetTapObserver(this); }
    ~TapRecorder() override { mnsSetTapObserver(nullptr); }

    void key(int code, bool down) override
    {
        std::lock_guard lock(mutex);
        keys.emplace_back(code, down);
    }
    void mouse(int message, int x, int y, float xPercent, float yPercent, int wheel) override
    {
        std::lock_guard lock(mutex);
        mice.push_back({ message, x, y, xPercent, yPercent, wheel });
    }
    void imeText(const std::string& text) override
    {
        std::lock_guard lock(mutex);
        texts.push_back(text);
    }

    std::mutex mutex;
    std::vector<std::pair<int, bool>> keys;
    std::vector<Mouse> mice;
    std::vector<std::string> texts;
};

// The player backend's slots that the window's native code calls, each recorded by name.
class FakeBackend : public QObject
{
    Q_OBJECT
public:
    QStringList calls;
    bool keymappingState = false;
    int ecoFps = 15;

public slots:
    void onBackClicked() { calls << "onBackClicked"; }
    void onHomeClicked() { calls << "onHomeClicked"; }
    void onVolumeUp() { calls << "onVolumeUp"; }
    void onVolumeDown() { calls << "onVolumeDown"; }
    bool toggleKeymappingState()
    {
        keymappingState = !keymappingState;
        calls << "toggleKeymappingState";
        return keymappingState;
    }
    void openMediaFolder(const QString& file) { calls << "openMediaFolder(" + file + ")"; }
    void openLocationProvider() { calls << "openLocationProvider"; }
    void launchMultiInstanceManager() { calls << "launchMultiInstanceManager"; }
    void onRecentAppsClicked() { calls << "onRecentAppsClicked"; }
    void onRotateClicked() { calls << "onRotateClicked"; }
    void shake() { calls << "shake"; }
    void onFullscreenClicked() { calls << "onFullscreenClicked"; }
    void onLockMouseCursorClicked() { calls << "onLockMouseCursorClicked"; }
    int getEcoModeMaxFps() { return ecoFps; }
    void enableEcoMode(bool enable, int fps)
    {
        calls << QString("enableEcoMode(%1,%2)").arg(enable).arg(fps);
    }
    void muteUnmuteVolume() { calls << "muteUnmuteVolume"; }
};

// A main window whose QML functions (its own, the side bar's and the top bar's) record their
// calls as "name(arguments)", published in the player context with the fake backend for the
// fixture's life.
class WindowFixture
{
public:
    WindowFixture();
    ~WindowFixture();

    QQuickWindow* window() const { return window_; }
    FakeBackend& backend() { return backend_; }
    // The recorded QML calls, and forgetting them.
    QStringList qmlCalls() const;
    void clearQmlCalls();

private:
    QQuickWindow* window_ = nullptr;
    FakeBackend backend_;
};

} // namespace plrtest
