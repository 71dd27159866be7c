// The host's cameras as the camera device uses them: the default camera, still images captured
// to a buffer, viewfinder settings. One implementation on Qt Multimedia, one synthetic source
// that draws colour bars (tests, and hosts without a camera when asked for).
//
// Everything but cameraCount runs on the GUI thread.
#pragma once

#include <QImage>
#include <QObject>
#include <QSize>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

// Pixel formats of camera frames, numbered as Qt Multimedia numbers them (its source checks).
enum CamPixelFormat : int {
    CAM_FORMAT_INVALID = 0,
    CAM_FORMAT_ARGB32 = 1,
    CAM_FORMAT_RGB32 = 3,
    CAM_FORMAT_RGB24 = 4,
    CAM_FORMAT_RGB565 = 5,
    CAM_FORMAT_BGR24 = 11,
};

// One captured frame. Its pixels are only valid during the call that hands it over; null bits
// mean the frame could not be read.
struct CamFrame {
    const uint8_t* bits = nullptr;
    int width = 0;
    int height = 0;
    int bytesPerLine = 0;
    int pixelFormat = CAM_FORMAT_INVALID;
};

// One opened camera.
class CamCamera
{
public:
    struct ViewfinderSetting {
        double maxFrameRate = 0;
        double minFrameRate = 0;
        int pixelFormat = 0; // a CamPixelFormat
    };

    virtual ~CamCamera() = default;
    // Selects still-image capture; false when the camera has none.
    virtual bool selectStillCapture() = 0;
    // Makes the image capture deliver to a buffer; false when it cannot.
    virtual bool selectCaptureToBuffer() = 0;
    virtual void start() = 0;
    virtual std::vector<ViewfinderSetting> viewfinderSettings(const QSize& resolution) = 0;
    virtual void applyViewfinderSetting(const ViewfinderSetting& setting, const QSize& resolution) = 0;
    // Asks for one still image in YUYV; it arrives through onImage.
    virtual void capture() = 0;
    virtual void stop() = 0;

    std::function<void(const QString& error)> onCameraError;
    std::function<void(const QString& error)> onCaptureError;
    std::function<void(int id, const CamFrame& frame)> onImage;
};

class CamSource
{
public:
    virtual ~CamSource() = default;
    // Cameras the host has; any thread.
    virtual int cameraCount() = 0;
    // Opens the default camera.
    virtual std::unique_ptr<CamCamera> openDefault() = 0;
};

// How the synthetic camera behaves.
struct CamSyntheticOptions {
    int cameras = 1;
    bool stillCapture = true;
    bool captureToBuffer = true;
    std::vector<QSize> resolutions = { QSize(640, 480), QSize(320, 240) };
    int viewfinderPixelFormat = CAM_FORMAT_ARGB32;
    // What each captured image is: its format and size (empty: the viewfinder's resolution).
    QImage::Format imageFormat = QImage::Format_ARGB32;
    QSize imageSize;
};

// The host's cameras through Qt Multimedia; defined in the library "ZQ-CamQt.dll", whose entry
// "camQtSourceCreate" (taking the process's logger) camSource loads at its first use.
std::unique_ptr<CamSource> camNewQtSource();
std::unique_ptr<CamSource> camNewSyntheticSource(const CamSyntheticOptions& options = {});
// The synthetic camera's picture at a size: eight vertical colour bars, white to black; the
// first two pixels of the top row are grey at the level frameNumber % 256, so frames differ.
QImage camSyntheticImage(const QSize& size, QImage::Format format, int frameNumber);

// The process's cameras: $WYR_CAMERA_SOURCE "synthetic" or "none", else Qt Multimedia.
// Chosen at the first call.
CamSource& camSource();
// Test seam: replaces the process's cameras (null: the choice above again).
void camSetSource(CamSource* source);
