// The checked decoder of images from outside the process: the declared size first, then pixels.
#include "ui/UiImageDecode.h"

#include <QBuffer>
#include <QImageReader>

namespace
{

// A reader over bytes; the format is insisted on when given, found from the content otherwise
// (never from a file name, which the bytes do not have).
struct ByteReader {
    ByteReader(const QByteArray& bytes, const char* format)
        : reader(&buffer, format ? QByteArray(format) : QByteArray())
    {
        buffer.setData(bytes); // shared, not copied
        buffer.open(QIODevice::ReadOnly);
        reader.setDecideFormatFromContent(format == nullptr);
        reader.setAutoTransform(false);
    }
    QBuffer buffer;
    QImageReader reader;
};

UiImageCheck check(QImageReader& reader, QSize limit)
{
    UiImageCheck result;
    if (!reader.canRead()) {
        result.problem = QStringLiteral("not an image: %1").arg(reader.errorString());
        return result;
    }
    result.declared = reader.size();
    if (!result.declared.isValid()) {
        result.problem = QStringLiteral("its size is not declared before its pixels");
        return result;
    }
    if (result.declared.width() > limit.width() || result.declared.height() > limit.height()) {
        result.problem = QStringLiteral("it declares %1x%2, more than %3x%4")
                             .arg(result.declared.width())
                             .arg(result.declared.height())
                             .arg(limit.width())
                             .arg(limit.height());
        return result;
    }
    result.fits = true;
    return result;
}

// The pixels of a reader, read only when its check finds they fit.
QImage decode(QImageReader& reader, QSize limit, QString* problem)
{
    UiImageCheck found = check(reader, limit);
    QImage image;
    QString why = found.problem;
    if (found.fits) {
        image = reader.read();
        // A reader may decode more than it declared; what is larger than the limit goes.
        if (image.isNull()) {
            why = QStringLiteral("its pixels do not decode: %1").arg(reader.errorString());
        } else if (image.width() > limit.width() || image.height() > limit.height()) {
            image = QImage();
            why = QStringLiteral("it decodes larger than it declared");
        }
    }
    if (problem)
        *problem = why;
    return image;
}

} // namespace

UiImageCheck uiCheckImage(const QByteArray& bytes, QSize limit, const char* format)
{
    ByteReader bytesReader(bytes, format);
    return check(bytesReader.reader, limit);
}

QImage uiDecodeImage(const QByteArray& bytes, QSize limit, const char* format, QString* problem)
{
    ByteReader bytesReader(bytes, format);
    return decode(bytesReader.reader, limit, problem);
}

QImage uiDecodeImageFile(const QString& path, QSize limit, QString* problem)
{
    QImageReader reader(path);
    reader.setDecideFormatFromContent(true);
    reader.setAutoTransform(false);
    return decode(reader, limit, problem);
}
