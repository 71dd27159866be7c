// The player window tests' configuration, bring-up and picture comparison.
#include "PlrUiTestEnv.h"

#include <QCoreApplication>
#include <QDir>
#include <QGlyphRun>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTextLayout>
#include <gtest/gtest.h>

#include <cstdlib>

#include "plr/core/PlrContext.h"
#include "plr/core/PlrMainWindowCall.h"
#include "plr/guest/PlrHcallFrontEnd.h"
#include "plr/main/PlrBringUp.h"
#include "plr/window/PlrFrontEnd.h"
#include "plr/window/PlrUi.h"
#include "ui/UiTestEnv.h"

namespace plrtest
{

// Brings the player window up, hands its items to the tests and checks what it shows in two
// independent ways. bringUp must run before the other functions are of use: it stores its result
// and the window's geometry in two file-local variables that the getters only read back.
// textFaults has collectTexts gather the visible texts with their glyph rectangles in window
// coordinates, then tests each alone, against its clipping containers and against the other texts.
// matchesReference works on pixels alone, comparing a given picture with a stored one.
const char* const kConfiguration = "wyr.locale=\"en-US\"\n"
                                   "wyr.feature.macros=\"1\"\n"
                                   "wyr.shortcut.toggle_fullscreen=\"Ctrl + Shift + F\"\n"
                                   "wyr.shortcut.go_back=\"Ctrl + Shift + 2\"\n"
                                   "wyr.instance.Nougat64.display_name=\"Nougat64\"\n"
                                   "wyr.instance.Nougat64.fb_width=\"1280\"\n"
                                   "wyr.instance.Nougat64.fb_height=\"720\"\n"
                                   "wyr.instance.Nougat64.show_sidebar=\"1\"\n"
                                   "wyr.instance.Nougat64.boot_duration=\"2000000000\"\n"
                                   "wyr.instance.Nougat64.gl_win_height=\"-1\"\n"
                                   "wyr.instance.Pie64_3.display_name=\"Pie64_3\"\n";

namespace
{
// Stays -1000 until bringUp stores the value of plrUiInit.
int g_result = -1000;
QRect g_geometry;
} // namespace

void bringUp()
{
    // The same name as in the wyr.instance.Nougat64 keys of kConfiguration; change them together.
    plrCtx().start.instanceName = "Nougat64";
    plrLoadTranslations("en-US");
    // As the start-up does before the machine starts.
    plrHcallSetFrontEnd(plrHcallPlayerFrontEnd());
    g_result = plrUiInit(1280, 720);
    // The window system's answers to the bring-up (the first frame, the size rule's correction).
    QCoreApplication::processEvents();
    // Read only after the events above are handled, so the geometry includes their corrections.
    // Without a main window it stays a null QRect.
    if (QQuickWindow* window = plrCtx().objects.mainWindow)
        g_geometry = window->geometry();
}

QRect bringUpGeometry()
{
    return g_geometry;
}

int bringUpResult()
{
    return g_result;
}

QQuickWindow* mainWindow()
{
    return plrCtx().objects.mainWindow;
}

QObject* child(const char* objectName)
{
    return plrFindMainWindowChild(objectName);
}

// Searches depth first, a parent before its children, so of several items with the same name the
// first in that order is returned.
QQuickItem* findItem(QQuickItem* root, const QString& objectName)
{
    if (!root)
        return nullptr;
    if (root->objectName() == objectName)
        return root;
    for (QQuickItem* child : root->childItems())
        if (QQuickItem* found = findItem(child, objectName))
            return found;
    return nullptr;
}

namespace
{

// Borrows the item: an entry holds only while the scene stays as it was when collected.
struct ShownText {
    QQuickItem* item;
    QRectF rect; // where its glyphs are, in the window's coordinates
};

// Where a text item's glyphs are: its content box placed by its alignment.
QRectF glyphRect(QQuickItem* text)
{
    const double contentWidth = text->property("contentWidth").toDouble();
    const double contentHeight = text->property("contentHeight").toDouble();
    const int hAlign = text->property("horizontalAlignment").toInt();
    const int vAlign = text->property("verticalAlignment").toInt();
    double x = 0, y = 0;
    // Left and top alignment keep the offset 0. Content 80 wide in an item 200 wide starts at 120
    // when right-aligned and at 60 when centred. Content 240 wide, centred, starts at -20, so an
    // overflow shows on both sides.
    if (hAlign & Qt::AlignRight)
        x = text->width() - contentWidth;
    else if (hAlign & Qt::AlignHCenter)
        x = (text->width() - contentWidth) / 2;
    if (vAlign & Qt::AlignBottom)
        y = text->height() - contentHeight;
    else if (vAlign & Qt::AlignVCenter)
        y = (text->height() - contentHeight) / 2;
    return text->mapRectToScene(QRectF(x, y, contentWidth, contentHeight));
}

// The part of a rectangle that the clipping items round item let through.
QRectF unclipped(QQuickItem* item, QRectF rect)
{
    // Starts at the parent, so the item's own clip does not count. A text from 90 to 130 under a
    // container clipping at 100 keeps 90 to 100; one wholly outside becomes empty.
    for (QQuickItem* up = item->parentItem(); up; up = up->parentItem())
        if (up->clip())
            rect = rect.intersected(up->mapRectToScene(QRectF(0, 0, up->width(), up->height())));
    return rect;
}

// A hidden or fully transparent item ends the descent, as its children do not show either. The
// stored rectangle is the unclipped one, which textFaults needs to notice a cut.
void collectTexts(QQuickItem* item, QList<ShownText>& texts)
{
    if (!item->isVisible() || item->opacity() <= 0.0)
        return;
    // Texts scrolled out of sight are not shown.
    if (item->inherits("QQuickText") && !item->property("text").toString().trimmed().isEmpty()
        && !unclipped(item, glyphRect(item)).isEmpty())
        texts.append({ item, glyphRect(item) });
    for (QQuickItem* child : item->childItems())
        collectTexts(child, texts);
}

QString describe(const ShownText& text)
{
    const QRectF& r = text.rect;
    return QString("\"%1\" at %2,%3 %4x%5")
        .arg(text.item->property("text").toString())
        .arg(r.x())
        .arg(r.y())
        .arg(r.width())
        .arg(r.height());
}

// Whether a text holds characters that no font of the host draws (glyph 0, an empty box), after
// the font fallback a window's text takes.
bool missesGlyphs(QQuickItem* text)
{
    // A line feed has no picture of its own and could be mistaken for a missing glyph.
    QString shown = text->property("text").toString();
    shown.replace('\n', ' ');
    // A single line with no width set takes the whole string, so wrapping plays no part; only the
    // glyph numbers matter.
    QTextLayout layout(shown, text->property("font").value<QFont>());
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    for (const QGlyphRun& run : layout.glyphRuns())
        for (quint32 glyph : run.glyphIndexes())
            if (glyph == 0)
                return true;
    return false;
}

} // namespace

QStringList textFaults(QQuickItem* page)
{
    QList<ShownText> texts;
    collectTexts(page, texts);
    QStringList faults;
    // One pixel of slack on each side absorbs rounding: a page from 0 to 1280 accepts glyphs from
    // -1 to 1281.
    const QRectF pageRect
        = page->mapRectToScene(QRectF(0, 0, page->width(), page->height())).adjusted(-1, -1, 1, 1);
    for (const ShownText& text : texts) {
        // The checks do not exclude one another, so one text can be listed several times.
        if (missesGlyphs(text.item))
            faults << "no font draws it: " + describe(text);
        if (text.item->property("truncated").toBool())
            faults << "cut (elided): " + describe(text);
        if (text.rect.right() > pageRect.right() || text.rect.left() < pageRect.left())
            faults << "outside the page: " + describe(text);
        // Stops below the page, whose own sides were checked just above.
        for (QQuickItem* up = text.item->parentItem(); up && up != page; up = up->parentItem()) {
            if (!up->clip())
                continue;
            const QRectF box
                = up->mapRectToScene(QRectF(0, 0, up->width(), up->height())).adjusted(-1, -1, 1, 1);
            // Across only: a scrolling column cuts its rows at the top and bottom by design.
            const bool across = text.rect.left() < box.left() || text.rect.right() > box.right();
            if (across && box.intersects(text.rect)) {
                faults << "cut by its container: " + describe(text);
                // Only the innermost container that cuts the text is reported.
                break;
            }
        }
    }
    // Starting j after i takes each pair once and never a text with itself.
    for (int i = 0; i < texts.size(); ++i)
        for (int j = i + 1; j < texts.size(); ++j) {
            const QRectF overlap = unclipped(texts[i].item, texts[i].rect)
                                       .intersected(unclipped(texts[j].item, texts[j].rect));
            // Both sides must exceed 2 pixels: an overlap of 40x2 passes, one of 40x3 is a fault.
            if (overlap.width() > 2 && overlap.height() > 2)
                faults << "over each other: " + describe(texts[i]) + " and " + describe(texts[j]);
        }
    return faults;
}

QString matchesReference(const QImage& picture, const QString& name)
{
    const QString dir = QString(ZQ_FIXTURES_DIR) + "/plrui";
    const QString reference = dir + "/" + name + ".png";
    // Only the variable's presence counts, so a value of 0 also overwrites the reference and skips
    // the comparison.
    if (qEnvironmentVariableIsSet("ZQ_UPDATE_UI_REFERENCES")) {
        QDir().mkpath(dir);
        return picture.save(reference) ? QString() : "cannot write " + reference;
    }
    QImage expected(reference);
    // A missing or unreadable reference is a failure, so a new picture cannot pass unnoticed.
    if (expected.isNull())
        return "no reference " + reference;
    double share = uitest::differingShare(picture, expected, 24);
    // The limit itself still passes; for a 1280x720 picture it is 4608 of 921600 pixels.
    if (share <= 0.005)
        return QString();
    const QString written = QString::fromStdString(::testing::TempDir()) + "/" + name + ".png";
    picture.save(written);
    return QString("%1 of the pixels differ from %2 (picture written to %3)")
        .arg(share)
        .arg(reference, written);
}

} // namespace plrtest
