// The player window tests' configuration, bring-up and picture comparison.
#include "PlrUiTestEnv.h"

#include <QCoreApplication>
#include <QDir>
#include <QQuickItem>
#include <QQuickWindow>
#include <gtest/gtest.h>

#include <cstdlib>

#include "../ui/UiTestEnv.h"
#include "plr/core/PlrContext.h"
#include "plr/window/PlrFrontEnd.h"
#include "plr/window/PlrMainWindowCall.h"
#include "plr/window/PlrUi.h"

namespace plrtest
{

// Supplies a fixed player configuration, starts the player window and gives tests its objects and
// a picture check. bringUp() must run before bringUpResult() and bringUpGeometry(), which return
// what it stored in file statics, not the window's present state. matchesReference() doesn't use
// that state and reports by message, empty meaning a match.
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
int g_result = -1000;
// Stays a null rectangle when bring-up leaves no main window.
QRect g_geometry;
} // namespace

void bringUp()
{
    // The same name as in the wyr.instance.Nougat64 keys of kConfiguration; 1280 and 720 below
    // repeat its fb_width and fb_height.
    plrCtx().start.instanceName = "Nougat64";
    plrLoadTranslations("en-US");
    g_result = plrUiInit(1280, 720);
    // The window system's answers to the bring-up (the first frame, the size rule's correction).
    QCoreApplication::processEvents();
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

// Searches depth first through the visual children, starting with root itself, so among duplicate
// names the first in that order wins.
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

QString matchesReference(const QImage& picture, const QString& name)
{
    const QString dir = QString(ZQ_FIXTURES_DIR) + "/plrui";
    const QString reference = dir + "/" + name + ".png";
    // Being set is enough, even to an empty value; the picture then becomes the reference and
    // nothing is compared.
    if (qEnvironmentVariableIsSet("ZQ_UPDATE_UI_REFERENCES")) {
        QDir().mkpath(dir);
        return picture.save(reference) ? QString() : "cannot write " + reference;
    }
    QImage expected(reference);
    if (expected.isNull())
        return "no reference " + reference;
    double share = uitest::differingShare(picture, expected, 24);
    // Half a percent may differ: of the 921600 pixels in a 1280 by 720 picture, up to 4608.
    if (share <= 0.005)
        return QString();
    const QString written = QString::fromStdString(::testing::TempDir()) + "/" + name + ".png";
    picture.save(written);
    // Both paths go into one arg() call, so a %3 inside the reference path is not taken for a
    // placeholder.
    return QString("%1 of the pixels differ from %2 (picture written to %3)")
        .arg(share)
        .arg(reference, written);
}

} // namespace plrtest
