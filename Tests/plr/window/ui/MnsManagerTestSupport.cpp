// The macro manager window tests' folder of macros, engine start and item helpers.
#undef QT_WIDGETS_LIB
#include "MnsManagerTestSupport.h"

#include <QDir>
#include <QGuiApplication>
#include <QJsonDocument>
#include <QtTest/QTest>
#include <gtest/gtest.h>

#include "PlrUiTestEnv.h"
#include "mns/Mns.h"
#include "mns/MnsState.h"
#include "mns/store/MnsStore.h"
#include "ui/UiTestEnv.h"

using plrtest::findItem;

namespace mnstest
{

// Builds one macro's entry for MetaData.json. Only the name, creation time and shortcut vary; the
// rest makes a macro that plays once, at normal speed and without a pause.
QJsonObject record(const QString& name, const QString& created, const QString& shortcut)
{
    return QJsonObject { { "Name", name }, { "Shortcut", shortcut }, { "CreationTime", created },
        { "LoopType", "TillLoopNumber" }, { "LoopIterations", 1 }, { "LoopDuration", 0 },
        { "LoopInterval", 0 }, { "Acceleration", 1 }, { "DoNotShowWindowOnFinish", true },
        { "RestartPlayer", false }, { "RestartPlayerAfterMinutes", 60 } };
}

void useMacros(const std::string& folder, const QJsonArray& records)
{
    QDir().mkpath(QString::fromStdString(folder));
    // Every macro gets the same events: the A key goes down at 0 and up at 10.
    const QJsonArray events { QJsonObject {
                                  { "EventType", "KeyDown" }, { "KeyName", "A" }, { "Timestamp", 0 } },
        QJsonObject { { "EventType", "KeyUp" }, { "KeyName", "A" }, { "Timestamp", 10 } } };
    for (const QJsonValue& value : records) {
        // The name is also the file's name, so names within one folder must be unique and valid in
        // a path.
        const QString name = value.toObject()["Name"].toString();
        if (!value.toObject().contains("MergeConfigurations"))
            zqtest::writeFile(folder + "/" + name.toStdString() + ".json",
                QJsonDocument(QJsonObject { { "Events", events } }).toJson().toStdString());
    }
    // Written before the folder is set and the list loaded, so that the engine finds the complete
    // folder.
    zqtest::writeFile(folder + "/MetaData.json",
        QJsonDocument(QJsonObject { { "Macros", records } }).toJson().toStdString());
    mnsSetMacroFolder(folder);
    // The engine is started once for the whole test process; later calls only point it to the new
    // folder and reload the list.
    static bool started = false;
    if (!started) {
        started = true;
        mnsSetSiblingNotifier([] {});
        mnsInit("Nougat64", plrtest::mainWindow());
    } else {
        mnsReloadMacroList();
    }
}

QQuickWindow* managerWindow()
{
    // Null when no manager is open, which openManager() relies on to see that the old window has
    // gone.
    return qobject_cast<QQuickWindow*>(
        plrtest::mainWindow()->property("pMacroManagerWindow").value<QObject*>());
}

QQuickWindow* openManager()
{
    // An open manager is closed first, so the caller gets a new window without the old one's
    // state.
    if (QQuickWindow* open = managerWindow()) {
        open->close();
        if (!uitest::waitFor([] { return managerWindow() == nullptr; }))
            return nullptr;
    }
    QMetaObject::invokeMethod(plrtest::mainWindow(), "fOpenMacroManagerWindow");
    // Read straight after the call, so the QML function must have set the property by the time it
    // returns.
    QQuickWindow* window = managerWindow();
    if (!window || !uitest::waitFor([window] { return window->isExposed(); }))
        return nullptr;
    // The list fills from queued work after the window is exposed, and its rows are made when
    // the next frame lays it out.
    if (!zqtest::runQueued() || !uitest::waitForFrameSwap(window))
        return nullptr;
    return window;
}

QQuickWindow* shownWindow(const char* objectName)
{
    // A hidden window can still be in this list under the same name, hence the test for
    // visibility.
    for (QWindow* window : QGuiApplication::topLevelWindows())
        if (window->objectName() == objectName && window->isVisible())
            return qobject_cast<QQuickWindow*>(window);
    return nullptr;
}

QQuickItem* rowItem(const QString& macroName, const char* objectName)
{
    QQuickWindow* window = managerWindow();
    // The search starts at the named macro's row, since other rows can hold items with the same
    // objectName.
    QQuickItem* row = window ? findItem(window->contentItem(), "macroRow_" + macroName) : nullptr;
    return row ? findItem(row, objectName) : nullptr;
}

void click(QQuickItem* item)
{
    const QPoint centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint();
    QTest::mouseClick(item->window(), Qt::LeftButton, Qt::NoModifier, centre);
    // The work the click queued is run before returning, so callers can check its results. A
    // failure here returns only from this function; the caller goes on.
    ASSERT_TRUE(zqtest::runQueued());
}

void typeAndEnter(QQuickWindow* window, const QString& text)
{
    // Selects and deletes the old text, so that the field ends up with the new text alone.
    QTest::keyClick(window, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(window, Qt::Key_Backspace);
    // toLatin1() gives 0 for a character outside Latin-1, so the text has to stay within that set.
    for (QChar c : text)
        QTest::keyClick(window, c.toLatin1());
    QTest::keyClick(window, Qt::Key_Return);
    ASSERT_TRUE(zqtest::runQueued());
}

QString pictureProblem(QQuickWindow* window, const char* name)
{
    const QImage picture = uitest::stillPicture(window);
    // Checked first so that a failed capture is reported as such and not as a difference from the
    // reference.
    if (picture.isNull())
        return "no picture";
    return plrtest::matchesReference(picture, name);
}

} // namespace mnstest
