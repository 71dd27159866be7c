// The editor's images: every name its QML or the type table's palette tiles give an image is an
// SVG in the resources that Qt reads and draws, and the two dialog images of the player window.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QRegularExpression>
#include <QSet>

#include "kmm/model/KmmFields.h"
#include "ui/Ui.h"

namespace
{

// The image names the editor's QML files give: `asset: "X"`, `pAsset: "X"`, `image: "X"` and
// the choices written as `? "X" : "Y"`.
QSet<QString> namedImages()
{
    QSet<QString> names;
    const QDir dir(QString(ZQ_SOURCE_DIR) + "/Source/kmm/qml");
    const QRegularExpression named(R"re((?:[aA]sset|image):\s*([^\n,}]+))re");
    const QRegularExpression quoted(R"re("([A-Za-z][A-Za-z-]*)")re");
    for (const QString& file : dir.entryList({ "KmmEditor*.qml" }, QDir::Files)) {
        QFile text(dir.filePath(file));
        if (!text.open(QIODevice::ReadOnly))
            continue;
        const QString source = QString::fromUtf8(text.readAll());
        for (auto line = named.globalMatch(source); line.hasNext();)
            for (auto name = quoted.globalMatch(line.next().captured(1)); name.hasNext();)
                names.insert(name.next().captured(1));
    }
    return names;
}

// Not empty and not one colour: the drawing is there.
bool drawn(const QImage& image)
{
    if (image.isNull())
        return false;
    QSet<QRgb> colours;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            colours.insert(image.pixel(x, y));
    return colours.size() > 2;
}

TEST(KmmEditorImages, EveryNamedImageIsAnSvgQtDraws)
{
    ASSERT_TRUE(uiCheckSvgImages()) << "Qt's SVG image plugin is missing";
    QSet<QString> names = namedImages();
    // The images the editor names in its tables of types and sections.
    for (const char* name : { "EditorDpad", "LeftStick", "EditorPan", "EditorFreeLookKeyboard",
             "EditorFreeLookMouse", "EditorRotate", "EditorTilt", "EditorZoom", "EditorSwipe", "EditorScroll",
             "EditorEdgeScroll", "EditorMobaDpad", "EditorSkillPad", "EditorLargeCircle", "MouseLeftClick",
             "EditorMobaHero", "EditorCancelSkill", "MobaCancelMove", "ScriptEdit", "StepUp", "StepDown",
             "ScaleIcon", "VerySmallClose", "VerySmallSettings" })
        EXPECT_TRUE(names.contains(name)) << name << " is not used by the editor's QML";
    for (const KmmTypeFormat& format : kmmTypeFormats()) {
        if (format.editor.image)
            names.insert(QString::fromLatin1(format.editor.image));
    }
    names.insert("GamepadLarge");
    names.insert("ErrorBanner");
    for (const QString& name : names) {
        QImageReader reader(":/qrcAssets/" + name + ".svg");
        reader.setScaledSize(QSize(48, 48));
        EXPECT_TRUE(drawn(reader.read())) << name.toStdString() << ": " << reader.errorString().toStdString();
    }
}

} // namespace
