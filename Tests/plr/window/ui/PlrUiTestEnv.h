// What the player window tests share: the instance's configuration and the window's bring-up.
#pragma once

#include <QImage>
#include <QRect>
#include <QString>
#include <QStringList>

class QObject;
class QQuickItem;
class QQuickWindow;

namespace plrtest
{

// The configuration the tests start from: a 1280x720 guest, the side bar shown, a boot that
// is expected to take very long (so the progress bar stands still for pictures).
extern const char* const kConfiguration;

// Loads the English translation and brings the player window up once for the program.
void bringUp();
// The result of the bring-up and the window's geometry right after it.
int bringUpResult();
QRect bringUpGeometry();

QQuickWindow* mainWindow();
QObject* child(const char* objectName);
// The item named objectName in root's visual tree (root included): a repeater's items are not
// QObject children of the items around them. Null when there is none.
QQuickItem* findItem(QQuickItem* root, const QString& objectName);

// What is wrong with the texts under page: characters no font draws (empty boxes), elided text,
// glyphs outside the page or across the sides of a clipping item round them, two texts over each
// other. Empty when none.
QStringList textFaults(QQuickItem* page);

// Compares the window's picture with the reference Tests/fixtures/plrui/<name>.png;
// ZQ_UPDATE_UI_REFERENCES=1 writes the reference instead. Empty when they match, else why.
QString matchesReference(const QImage& picture, const QString& name);

} // namespace plrtest
