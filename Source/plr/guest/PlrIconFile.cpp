// Icon files for desktop links: the ".ico" container with one PNG image per size.
//
// Layout, all integers little-endian:
//   0  u16 reserved 0, u16 type 1 (icon), u16 image count n
//   6  n directory entries of 16 bytes, in image order:
//        u8 width (0 for 256), u8 height (0 for 256), u8 colour count 0, u8 reserved 0,
//        u16 colour planes 1, u16 bits per pixel, u32 PNG size, u32 PNG offset from the start
//   6 + 16n  the PNG files back to back, in directory order
#include <QBuffer>

#include <vector>

#include "plr/guest/PlrFiles.h"
#include "xpl/file/XfileReplace.h"

namespace
{

constexpr int kMaxIconSide = 256;
constexpr quint32 kHeaderSize = 6;
constexpr quint32 kEntrySize = 16;

void putU16(QByteArray& out, quint16 value)
{
    out.append(char(value & 0xFF)).append(char(value >> 8));
}

void putU32(QByteArray& out, quint32 value)
{
    putU16(out, quint16(value & 0xFFFF));
    putU16(out, quint16(value >> 16));
}

struct IconImage {
    int width;
    int height;
    int depth;
    QByteArray png;
};

} // namespace

bool plrWriteIconFile(const QList<QPixmap>& pixmaps, const QString& filePath)
{
    // Larger images (and empty ones) have no place in the format.
    std::vector<IconImage> images;
    for (const QPixmap& pixmap : pixmaps) {
        if (pixmap.isNull() || pixmap.width() > kMaxIconSide || pixmap.height() > kMaxIconSide)
            continue;
        IconImage image { pixmap.width(), pixmap.height(), pixmap.depth(), {} };
        QBuffer buffer(&image.png);
        buffer.open(QIODevice::WriteOnly);
        if (!pixmap.save(&buffer, "PNG"))
            return false;
        images.push_back(std::move(image));
    }
    QByteArray bytes;
    putU16(bytes, 0);
    putU16(bytes, 1);
    putU16(bytes, quint16(images.size()));
    quint32 offset = kHeaderSize + kEntrySize * quint32(images.size());
    for (const IconImage& image : images) {
        bytes.append(char(image.width == kMaxIconSide ? 0 : image.width));
        bytes.append(char(image.height == kMaxIconSide ? 0 : image.height));
        bytes.append(char(0)).append(char(0));
        putU16(bytes, 1);
        putU16(bytes, quint16(image.depth));
        putU32(bytes, quint32(image.png.size()));
        putU32(bytes, offset);
        offset += quint32(image.png.size());
    }
    for (const IconImage& image : images)
        bytes.append(image.png);
    return xfileReplace(filePath.toStdString(), std::string_view(bytes.constData(), bytes.size())) == 0;
}
