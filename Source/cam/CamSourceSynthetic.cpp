// The synthetic camera: colour bars in ARGB32, delivered as still images on the GUI thread.
#include <QCoreApplication>
#include <QImage>
#include <QPainter>

#include "cam/CamSource.h"

namespace
{

// The camera numbering of an image format the synthetic camera can be asked for.
int pixelFormatOf(QImage::Format format)
{
    switch (format) {
    case QImage::Format_ARGB32:
        return CAM_FORMAT_ARGB32;
    case QImage::Format_RGB32:
        return CAM_FORMAT_RGB32;
    case QImage::Format_RGB888:
        return CAM_FORMAT_RGB24;
    case QImage::Format_RGB16:
        return CAM_FORMAT_RGB565;
    // A null image reports an invalid format and ends up here too, so its frame carries
    // CAM_FORMAT_INVALID.
    default:
        return CAM_FORMAT_INVALID;
    }
}

// capture() draws the image at once on the calling thread, and the application object's event loop
// hands it to onImage later. applyViewfinderSetting has to come before the first capture, because
// size_ is invalid until then.
class SyntheticCamera final : public CamCamera
{
public:
    explicit SyntheticCamera(const CamSyntheticOptions& options)
        : options_(options)
    {
    }

    bool selectStillCapture() override { return options_.stillCapture; }
    bool selectCaptureToBuffer() override { return options_.captureToBuffer; }
    void start() override { }
    std::vector<ViewfinderSetting> viewfinderSettings(const QSize& resolution) override
    {
        std::vector<ViewfinderSetting> result;
        // Only an exact match of width and height counts. A resolution that is not offered gives
        // an empty list, and one listed twice gives two settings.
        for (const QSize& size : options_.resolutions) {
            if (size == resolution)
                result.push_back({ 30.0, 30.0, options_.viewfinderPixelFormat });
        }
        return result;
    }
    void applyViewfinderSetting(const ViewfinderSetting&, const QSize& resolution) override
    {
        // A non-empty imageSize wins over the resolution asked for, so images can differ in size
        // from the viewfinder.
        size_ = options_.imageSize.isEmpty() ? resolution : options_.imageSize;
    }
    void capture() override
    {
        // Ids start at 1 and grow by one per capture. The id is also the frame number drawn into
        // the image.
        const int id = ++captured_;
        const QImage image = camSyntheticImage(size_, options_.imageFormat, id);
        // Delivered later, as a camera does.
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [this, id, image, alive = alive_] {
                // The camera may be gone when this runs. The lambda's own copy of the shared flag
                // outlives it, so the flag is tested before the member onImage is touched. It is a
                // plain bool, so the camera is to be destroyed on the thread that runs the
                // application object's events.
                if (!*alive || !onImage)
                    return;
                CamFrame frame;
                // The frame only points into the captured image, which lives as long as this
                // lambda; a receiver that keeps the pixels must copy them within onImage.
                frame.bits = image.constBits();
                frame.width = image.width();
                frame.height = image.height();
                frame.bytesPerLine = image.bytesPerLine();
                frame.pixelFormat = pixelFormatOf(image.format());
                onImage(id, frame);
            },
            Qt::QueuedConnection);
    }
    void stop() override { }
    ~SyntheticCamera() override { *alive_ = false; }

private:
    CamSyntheticOptions options_;
    QSize size_;
    int captured_ = 0;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

class SyntheticSource final : public CamSource
{
public:
    explicit SyntheticSource(const CamSyntheticOptions& options)
        : options_(options)
    {
    }
    int cameraCount() override { return options_.cameras; }
    std::unique_ptr<CamCamera> openDefault() override { return std::make_unique<SyntheticCamera>(options_); }

private:
    CamSyntheticOptions options_;
};

} // namespace

QImage camSyntheticImage(const QSize& size, QImage::Format format, int frameNumber)
{
    // clang-format off
    static const QRgb kBars[] = {0xFFFFFFFF, 0xFFFFFF00, 0xFF00FFFF, 0xFF00FF00,
                                 0xFFFF00FF, 0xFFFF0000, 0xFF0000FF, 0xFF000000};
    QImage image(size, format);
    const int n = int(std::size(kBars));
    QPainter p(&image);
    for (int i = 0; i < n; ++i) {
        // Both edges come from the same formula, so neighbouring bars meet and the last one ends
        // at the full width. With width 100 the edges are 0, 12, 25, 37 and so on up to 100, where
        // a fixed bar width of 12 would leave four columns unpainted.
        const int x0 = size.width() * i / n;
        const int x1 = size.width() * (i + 1) / n;
        p.fillRect(x0, 0, x1 - x0, size.height(), QColor::fromRgb(kBars[i]));
    }
    // clang-format on
    const int level = frameNumber & 0xFF;
    // Painted after the bars, since it covers the corner of the first one. The grey level is the
    // low byte of the frame number: frame 257 gives 1, the same as frame 1.
    p.fillRect(0, 0, 2, 1, QColor(level, level, level));
    return image;
}

std::unique_ptr<CamSource> camNewSyntheticSource(const CamSyntheticOptions& options)
{
    return std::make_unique<SyntheticSource>(options);
}
