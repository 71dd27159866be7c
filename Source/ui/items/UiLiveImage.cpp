// The painted image item, the image holder and the empty theme class.
#include "ui/items/UiLiveImage.h"

#include <QGuiApplication>
#include <QPainter>
#include <QPixmap>
#include <QScreen>

UiLiveImage::UiLiveImage(QQuickItem* parent)
    : QQuickPaintedItem(parent)
{
}

void UiLiveImage::setImage(const QImage& image)
{
    image_ = image;
    update();
}

void UiLiveImage::setImageWidth(double width)
{
    width_ = width;
    update();
}

void UiLiveImage::setImageHeight(double height)
{
    height_ = height;
    update();
}

void UiLiveImage::takeScreenArea(const QRectF& area)
{
    // A window just hidden leaves its pixels on a screen without a compositor until the windows
    // it uncovered draw again: the round trip brings their exposes, and the draws those queue
    // run before the screen is read.
    QGuiApplication::sync();
    QCoreApplication::sendPostedEvents();
    const QRect box = area.toAlignedRect();
    QScreen* screen = QGuiApplication::screenAt(box.center());
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    setImage(screen && !box.isEmpty()
            ? screen->grabWindow(0, box.x(), box.y(), box.width(), box.height()).toImage()
            : QImage());
}

void UiLiveImage::paint(QPainter* painter)
{
    painter->drawImage(QRectF(0, 0, width_, height_), image_);
}

UiImageProvider::UiImageProvider(QObject* parent)
    : QObject(parent)
{
}

void UiImageProvider::setImage(const QImage& image)
{
    image_ = image;
    emit imageChanged();
}

UiTheme::UiTheme(QObject* parent)
    : QObject(parent)
{
}
