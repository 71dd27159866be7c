// Images for the screen-translation window: an item that paints a QImage at a given size, and
// the holder of the translated image. Also the empty native theme class.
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
