// The one decoder of images from outside the process (the cloud's answers, the guest's icons):
// an image is decoded only when the size it declares fits what its window can show, so a few
// bytes declaring a huge picture never make the process allocate it.
//
// May be called from any thread (QImage is not tied to the GUI thread).
#pragma once

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QString>

// What uiCheckImage found, before any pixel is decoded.
struct UiImageCheck {
    bool fits = false; // an image in a readable format whose declared size is within the limit
    QSize declared; // the size the bytes declare; invalid when the reader could not tell it
    QString problem; // why it does not fit, for the log; empty when it fits
};

// Reads only the header of bytes: fits when the reader knows the format (format, when not
// null, is the only one taken) and the declared width and height are both within limit.
UiImageCheck uiCheckImage(const QByteArray& bytes, QSize limit, const char* format = nullptr);

// The image in bytes when uiCheckImage finds it fits; a null image otherwise or when the pixels
// do not decode. problem, when not null, receives why the image is null.
QImage uiDecodeImage(
    const QByteArray& bytes, QSize limit, const char* format = nullptr, QString* problem = nullptr);
// The same for a file written by a peer (the guest's icons), read through the reader alone; its
// format is found from its content.
QImage uiDecodeImageFile(const QString& path, QSize limit, QString* problem = nullptr);
