// Images for the screen-translation window and the controls editor: an item that paints a QImage
// at a given size (or what the screen shows in an area), and the holder of the translated image.
// Also the empty native theme class.
#pragma once

#include <QImage>
#include <QObject>
#include <QQuickPaintedItem>

// width and height are the size the image is drawn at, separate from the item's geometry.
class UiLiveImage : public QQuickPaintedItem
{
    Q_OBJECT
    Q_PROPERTY(QImage image READ image WRITE setImage)
    Q_PROPERTY(double width READ imageWidth WRITE setImageWidth)
    Q_PROPERTY(double height READ imageHeight WRITE setImageHeight)

public:
    explicit UiLiveImage(QQuickItem* parent = nullptr);

    QImage image() const { return image_; }
    void setImage(const QImage& image);
    double imageWidth() const { return width_; }
    void setImageWidth(double width);
    double imageHeight() const { return height_; }
    void setImageHeight(double height);
    // The image becomes what the screen shows in area (global coordinates), whichever windows
    // are on top there, once the window system has done what was asked of it so far (windows
    // hidden, the parts they uncovered drawn again); GUI thread. Events are processed meanwhile.
    Q_INVOKABLE void takeScreenArea(const QRectF& area);

    void paint(QPainter* painter) override;

private:
    QImage image_;
    double width_ = 0;
    double height_ = 0;
};

// Holds the image QML shows ("LiveImageProvider"); every write signals.
class UiImageProvider : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QImage image READ image WRITE setImage NOTIFY imageChanged)

public:
    explicit UiImageProvider(QObject* parent = nullptr);

    QImage image() const { return image_; }
    void setImage(const QImage& image);

signals:
    void imageChanged();

private:
    QImage image_;
};

// The theme QML reads is the object of "qrc:/UiThemeObject.qml"; this class has no content.
class UiTheme : public QObject
{
    Q_OBJECT

public:
    explicit UiTheme(QObject* parent = nullptr);
};
