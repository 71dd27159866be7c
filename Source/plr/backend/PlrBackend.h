// "plrBackend": the object through which the player window's QML asks the native player to act.
//
// One instance per process, created by plrUiInit without a parent and never deleted. QML calls
// every slot on the GUI thread; native code also calls some from the IPC server thread and the
// guest-call worker, and those reach QML objects only through queued calls. No slot returns an
// error; a slot whose subsystem is not in this build logs that and returns its neutral value.
#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <QUrl>
#include <QVariant>
#include <QVector>

#include <string>

class PlrBackend : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString version READ version WRITE setVersion NOTIFY versionChanged)
    Q_PROPERTY(QString title READ title WRITE setTitle NOTIFY titleChanged)
    Q_PROPERTY(QVector<QVariant> glWinRect READ glWinRect WRITE setGlWinRectProperty NOTIFY glWinRectChanged)

public:
    explicit PlrBackend(QObject* parent = nullptr);
    ~PlrBackend() override;

    QString version() const { return version_; }
    QString title() const { return title_; }
    QVector<QVariant> glWinRect() const { return glWinRect_; }
    // Always replace and emit.
    void setVersion(const QString& version);
    void setTitle(const QString& title);
    // The property writer: emits only when an element differs.
    void setGlWinRectProperty(const QVector<QVariant>& rect);
    // The display layout's writer: always emits.
    void setGlWinRect(int left, int top, int width, int height);

signals:
    void versionChanged();
    void titleChanged();
    void glWinRectChanged();

public slots:
    void setBackendUiParams(int glContainerLeft, int glContainerTop, int glContainerRight,
        int glContainerBottom, int minimumWidth);
    void onMaximizeClicked();
    void onRestoreClicked();
    void setWindowMaximizedState(bool isMaximized);
    void setWindowMinimizedState(bool isMinimized);
    void onCloseClicked();
    void onFullscreenClicked();
    void onSidebarVisibilityChanged();
    void onBackClicked();
    void onHomeClicked();
    void onRecentAppsClicked();
    void restartPlayer();
    void onVolumeUp();
    void onVolumeDown();
    int getBootDuration();
    void onLockMouseCursorClicked();
    void getDeviceProfileList();
    void setSettingsWindowObject();
    void clearSettingsWindowObject();
    void setDeviceProfile(const QString& pcode, const QString& caSelector);
    void setEnableRootAccess(bool enable);
    void setPlayerLocale(const QString& locale);
    void launchMultiInstanceManager();
    void onRotateClicked();
    QString getGraphicsRendererName();
    void enableFpsDisplay(bool enable);
    void setMaxFps(int fps);
    void enableVsync(bool enable);
    void enableHighFps(bool enable);
    void enableAdbAccess(bool enable);
    void setEnableInputDebugging(bool showTouchPoints, bool showPointerLocation);
    bool getRootAccessEnabled();
    bool getShowGuestTouchPoints();
    bool getShowGuestPointerLocation();
    void openMediaFolder(const QString& filename);
    void takeScreenshot(QString mediaFolder);
    QString getMediaFolder();
    void openMediaManager();
    // A chosen package, as its local-file address: its name reaches the install byte for byte.
    void onInstallApkClicked(const QUrl& apkFile);
    // The eco-mode frame rate stored and sent to the guest; false when the file did not take it:
    // the stored rate stays in use and the user is told.
    bool setEcoModeMaxFps(int ecoModeFps);
    void forceMuteUnmute(bool isMute);
    void muteUnmuteVolume();
    // Eco mode on (at fps, stored as the eco-mode rate, as setEcoModeMaxFps) or off; false when
    // the rate could not be stored: eco mode runs at the stored rate.
    bool enableEcoMode(bool enable, int fps);
    int getEcoModeMaxFps();
    void clearAppData(const QString& packageList);
    void onTrimMemoryClicked();
    bool isDirWritable(const QString& dirPath);
    int getPgaIsHwAstcSupported();
    void setPgaAstcConfig(const QString& astcDecoding);
    void bootPromotionButtonClicked();
    int getOrientation();
    void setKeyMappingState(bool enable);
    bool toggleKeymappingState();
    QString getVmName();
    void checkForUpdate();
    void openAppSurvey(const QString& package);
    // The feedback question is asked once per app: false (the list as the settings file holds
    // it) when the file did not take the app.
    bool addToFeedbackPopupIgnoredList(const QString& package);
    bool checkInFeedbackPopupIgnoredList(const QString& package);
    void discordSettingToggle();
    bool canAccessWindowsFolder();
    // The shared-folder list ("wyr.shared_folders") with or without the host's picture and
    // document folders: what the Preferences page stores on Save.
    QString sharedFoldersValue(bool hostFolders);
    void instanceConfigChanged();
    int getInstancesCount();
    QString getShortcutCombo();
    void shake();
    // Stores the default combination of each key in one write, nothing else staged with it; 0, or
    // the commit's failure code: then none of the keys is staged and the stored combinations stay
    // in use.
    int revertDefaultShortcuts(const QList<QString>& confProp);
    void updateShortcutList();
    void shortcutsEditingMode(bool enable);
    void enableShortcuts(bool enable);
    QString getDisplayComboFromNameCombo(const QString& nameCombo);
    void setMouseCursor(const QString& cursorStyle);
    void setPinToTop(bool isTopmost);
    void setMainWindowGeometryOnMaximized(int x, int y, int width, int height);
    void logUIAction(const QString& buttonLocation, const QString& buttonName);
    void setSpeakerDevice(int deviceId);
    void setMicrophoneDevice(int deviceID);
    void plrGamepadDetectionToggle(bool enable);
    void plrSetNativeGamepadMode(int nativeGamepadMode);
    void getTranslatedImage();
    void setAudioModelIndices();
    void requestSetVolume(bool isMuted, int volume, int maxVolume);
    void openLocationProvider();
    void launchApp(std::string pkgName, std::string activity);
    void launchTallowmersX();
    bool isGraphicsEngineSupported(const QString& vmName, const QString& graphicsEngine);

private:
    QString version_;
    QString title_;
    QVector<QVariant> glWinRect_ { 0, 0, 0, 0 };
};

// The slots' taskbar arithmetic for setMainWindowGeometryOnMaximized: monitor and work-area
// rectangles in physical pixels (left, top, right, bottom) shrink width or height in DIP.
struct PlrRectL {
    int left, top, right, bottom;
};
void plrShrinkForTaskbar(const PlrRectL& monitor, const PlrRectL& work, double dpr, int* width, int* height);
