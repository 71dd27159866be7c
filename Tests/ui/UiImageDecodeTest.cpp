// The checked decoder: pictures are decoded only when the size they declare fits the limit; a
// picture declaring more, bytes that are no picture, or another format than the one insisted
// on give a null image and say why, before any pixel is allocated.
#include <QBuffer>
#include <QImage>
#include <gtest/gtest.h>

#include "common/TestUtil.h"
#include "ui/UiImageDecode.h"

namespace
{

QByteArray encoded(QSize size, const char* format)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::blue);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    EXPECT_TRUE(image.save(&buffer, format));
    return bytes;
}

// 141 bytes of JPEG whose frame header declares 20000x20000 pixels.
QByteArray hugeDeclaredJpeg()
{
    return QByteArray::fromStdString(
        zqtest::readFile(zqtest::fixturePath("images/declares-20000x20000.jpg")));
}

} // namespace

TEST(UiImageDecode, OnlyPicturesDeclaringAFittingSizeAreDecoded)
{
    struct Case {
        const char* name;
        QByteArray bytes;
        const char* format;
        QSize limit;
        QSize decoded; // invalid when refused
        const char* problem; // a part of the reason given
    };
    const QSize limit(640, 480);
    // clang-format off
    const std::vector<Case> cases = {
        { "jpeg that fits",            encoded(QSize(640, 480), "JPG"), "JPG",   limit, QSize(640, 480), "" },
        { "png found from content",    encoded(QSize(32, 16), "PNG"),   nullptr, limit, QSize(32, 16),   "" },
        { "one pixel too wide",        encoded(QSize(641, 10), "PNG"),  nullptr, limit, QSize(),         "declares 641x10" },
        { "one pixel too high",        encoded(QSize(10, 481), "JPG"),  "JPG",   limit, QSize(),         "declares 10x481" },
        { "20000x20000 in a few bytes", hugeDeclaredJpeg(),             "JPG",   limit, QSize(),         "declares 20000x20000" },
        { "not a picture",             "translated-jpeg",               "JPG",   limit, QSize(),         "not an image" },
        { "empty",                     QByteArray(),                    nullptr, limit, QSize(),         "not an image" },
        { "png where jpeg is asked",   encoded(QSize(8, 8), "PNG"),     "JPG",   limit, QSize(),         "not an image" },
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QString problem = "unset";
        const QImage image = uiDecodeImage(c.bytes, c.limit, c.format, &problem);
        EXPECT_EQ(image.isNull(), !c.decoded.isValid());
        if (c.decoded.isValid()) {
            EXPECT_EQ(image.size(), c.decoded);
            EXPECT_TRUE(problem.isEmpty()) << problem.toStdString();
        } else {
            EXPECT_TRUE(problem.contains(QString::fromLatin1(c.problem))) << problem.toStdString();
        }
        const UiImageCheck check = uiCheckImage(c.bytes, c.limit, c.format);
        EXPECT_EQ(check.fits, c.decoded.isValid());
    }
}
