// The host's default camera through Qt Multimedia: QCamera with a QCameraImageCapture that
// delivers still images to a buffer. Built as the library "ZQ-CamQt.dll", which the camera
// loads when it is first used, so a player that never films maps no Qt Multimedia.
#include <QCamera>
#include <QCameraImageCapture>
#include <QCameraInfo>
#include <QCameraViewfinderSettings>

#include "cam/CamSource.h"
#include "xpl/Xlog.h"

namespace
{

// Implements the camera interface on Qt Multimedia and exports the functions that create its
// source. openDefault makes a QtCamera, whose capture object exists only after selectStillCapture
// has succeeded; selectCaptureToBuffer and capture depend on it. Each capture answers through a Qt
// signal, and deliver maps the frame and passes it to onImage. Pixel formats cross the interface
// as plain integers, which works because sameFormat is checked for each of them during the build.
constexpr bool sameFormat(CamPixelFormat ours, QVideoFrame::PixelFormat qts)
{
    return int(ours) == int(qts);
}

} // namespace

// A mismatch stops the build. Without this, the integer casts in deliver and
// applyViewfinderSetting could silently name a different format.
static_assert(sameFormat(CAM_FORMAT_INVALID, QVideoFrame::Format_Invalid)
    && sameFormat(CAM_FORMAT_ARGB32, QVideoFrame::Format_ARGB32)
    && sameFormat(CAM_FORMAT_RGB32, QVideoFrame::Format_RGB32)
    && sameFormat(CAM_FORMAT_RGB24, QVideoFrame::Format_RGB24)
    && sameFormat(CAM_FORMAT_RGB565, QVideoFrame::Format_RGB565)
    && sameFormat(CAM_FORMAT_BGR24, QVideoFrame::Format_BGR24));

namespace
{

// The frame's pixels while it is mapped (null bits when it cannot be read).
void deliver(const std::function<void(int, const CamFrame&)>& onImage, int id, QVideoFrame frame)
{
    CamFrame mapped;
    mapped.pixelFormat = int(frame.pixelFormat());
    mapped.width = frame.width();
    mapped.height = frame.height();
    // The pixels can be reached only between map and unmap. frame is taken by value because map is
    // not const while the signal hands over a const reference.
    const bool readable = frame.map(QAbstractVideoBuffer::ReadOnly);
    if (readable) {
        mapped.bits = frame.bits();
        mapped.bytesPerLine = frame.bytesPerLine();
    }
    // Called for an unreadable frame as well, with null bits, so the receiver can still use up the
    // request waiting for it.
    onImage(id, mapped);
    if (readable)
        frame.unmap();
}

class QtCamera final : public CamCamera
{
public:
    QtCamera()
        : camera_(std::make_unique<QCamera>(QCameraInfo::defaultCamera()))
    {
        // Connected before onCameraError is set, so the handler looks at it only when an error
        // arrives.
        QObject::connect(
            camera_.get(), QOverload<QCamera::Error>::of(&QCamera::error), [this](QCamera::Error) {
                if (onCameraError)
                    onCameraError(camera_->errorString());
            });
    }
    ~QtCamera() override
    {
        capture_.reset(); // before its camera
    }

    bool selectStillCapture() override
    {
        if (!camera_->isCaptureModeSupported(QCamera::CaptureStillImage))
            return false;
        camera_->setCaptureMode(QCamera::CaptureStillImage);
        // Gets no QObject parent, which leaves capture_ as its only owner.
        capture_ = std::make_unique<QCameraImageCapture>(camera_.get());
        return true;
    }

    // Needs a successful selectStillCapture first, since capture_ is dereferenced without a check.
    bool selectCaptureToBuffer() override
    {
        if (!capture_->isCaptureDestinationSupported(QCameraImageCapture::CaptureToBuffer))
            return false;
        capture_->setCaptureDestination(QCameraImageCapture::CaptureToBuffer);
        // Connected only once the buffer destination is accepted. The handlers use this, and the
        // connections end with capture_, which this object owns.
        QObject::connect(
            capture_.get(), &QCameraImageCapture::imageAvailable, [this](int id, const QVideoFrame& frame) {
                if (onImage)
                    deliver(onImage, id, frame);
            });
        QObject::connect(capture_.get(),
            QOverload<int, QCameraImageCapture::Error, const QString&>::of(&QCameraImageCapture::error),
            [this](int, QCameraImageCapture::Error, const QString& text) {
                if (onCaptureError)
                    onCaptureError(text);
            });
        return true;
    }

    void start() override { camera_->start(); }

    std::vector<ViewfinderSetting> viewfinderSettings(const QSize& resolution) override
    {
        QCameraViewfinderSettings wanted;
        // Only the resolution is filled in, so frame rate and pixel format do not narrow the
        // result. An empty list means no match.
        wanted.setResolution(resolution);
        std::vector<ViewfinderSetting> result;
        for (const QCameraViewfinderSettings& s : camera_->supportedViewfinderSettings(wanted))
            result.push_back({ s.maximumFrameRate(), s.minimumFrameRate(), int(s.pixelFormat()) });
        return result;
    }

    // The resolution is a separate argument because ViewfinderSetting does not carry one; pass the
    // one the setting was listed for.
    void applyViewfinderSetting(const ViewfinderSetting& setting, const QSize& resolution) override
    {
        QCameraViewfinderSettings s;
        s.setResolution(resolution);
        s.setMaximumFrameRate(setting.maxFrameRate);
        s.setMinimumFrameRate(setting.minFrameRate);
        s.setPixelFormat(QVideoFrame::PixelFormat(setting.pixelFormat));
        camera_->setViewfinderSettings(s);
    }

    void capture() override
    {
        capture_->setBufferFormat(QVideoFrame::Format_YUYV);
        capture_->capture(QString());
    }

    void stop() override { camera_->stop(); }

private:
    std::unique_ptr<QCamera> camera_;
    std::unique_ptr<QCameraImageCapture> capture_;
};

class QtCameraSource final : public CamSource
{
public:
    int cameraCount() override { return QCameraInfo::availableCameras().size(); }
    std::unique_ptr<CamCamera> openDefault() override { return std::make_unique<QtCamera>(); }
};

} // namespace

__attribute__((visibility("default"))) std::unique_ptr<CamSource> camNewQtSource()
{
    return std::make_unique<QtCameraSource>();
}

// C linkage keeps the name unmangled, so it can be looked up by name in the library. logger must
// not be null, and the caller owns the returned source.
extern "C" __attribute__((visibility("default"))) CamSource* camQtSourceCreate(const XlogLogger* logger)
{
    *xlogGetLogger() = *logger; // this library's records go to the player's log
    return new QtCameraSource();
}
