// The sync window in the running player window: its rows follow the sync model, a name with a
// blank is not offered, a click checks a row and enables "Start sync", and while this instance
// is a sync source the list is locked and the button stops; pictures against references.
// QtTest's mouse helpers must use the GUI application, not the widgets one.
#undef QT_WIDGETS_LIB
#include <gtest/gtest.h>

#include <QQuickItem>
#include <QQuickWindow>
#include <QtTest/QTest>

#include "PlrUiTestEnv.h"
#include "mns/sync/MnsSync.h"
#include "ui/UiTestEnv.h"

using plrtest::findItem;

namespace
{

QQuickWindow* syncWindow()
{
    return qobject_cast<QQuickWindow*>(plrtest::mainWindow()->property("pSyncWindow").value<QObject*>());
}

QQuickItem* item(const char* name)
{
    QQuickWindow* window = syncWindow();
    return window ? findItem(window->contentItem(), name) : nullptr;
}

void expectPicture(const char* name)
{
    QQuickWindow* window = syncWindow();
    ASSERT_TRUE(window);
    QImage picture = uitest::stillPicture(window);
    ASSERT_FALSE(picture.isNull());
    QString problem = plrtest::matchesReference(picture, name);
    EXPECT_TRUE(problem.isEmpty()) << problem.toStdString();
}

TEST(MnsSyncWindow, OffersInstancesChecksByClickAndLocksWhileSyncing)
{
    QQuickWindow* main = plrtest::mainWindow();
    ASSERT_TRUE(main);
    mnsSyncInit(main);
    MnsSyncViewModel* model = mnsSyncViewModel();

    QMetaObject::invokeMethod(main, "fOpenSyncOperationsWindow");
    ASSERT_TRUE(syncWindow());
    ASSERT_TRUE(uitest::waitFor([] { return syncWindow()->isExposed(); }));
    ASSERT_TRUE(item("syncNoInstance"));
    EXPECT_TRUE(item("syncNoInstance")->isVisible());
    expectPicture("sync-window-empty");

    model->addInstance("Pie64_3");
    model->addInstance("Two Words");
    ASSERT_TRUE(uitest::waitForFrameSwap(syncWindow())); // the list made its new rows
    EXPECT_FALSE(item("syncNoInstance")->isVisible());
    ASSERT_TRUE(item("syncRow_Two Words"));
    EXPECT_FALSE(item("syncRow_Two Words")->isVisible()); // cannot travel in the target list
    QQuickItem* start = item("syncStartButton");
    ASSERT_TRUE(start);
    EXPECT_FALSE(start->isEnabled());

    QQuickItem* row = item("syncRow_Pie64_3");
    ASSERT_TRUE(row && row->isVisible());
    const QPoint centre = row->mapToScene(QPointF(12, row->height() / 2)).toPoint();
    QTest::mouseClick(syncWindow(), Qt::LeftButton, Qt::NoModifier, centre);
    ASSERT_TRUE(zqtest::runQueued());
    EXPECT_TRUE(model->data(model->index(0), 1).toBool());
    EXPECT_TRUE(start->isEnabled());
    expectPicture("sync-window-checked");

    // A source's window: locked rows, and the button stops.
    QMetaObject::invokeMethod(main, "fUpdateSyncUiState", Q_ARG(QVariant, true), Q_ARG(QVariant, true));
    ASSERT_TRUE(zqtest::runQueued());
    EXPECT_EQ(start->property("text").toString(), "Stop syncing");
    EXPECT_FALSE(row->isEnabled());
    expectPicture("sync-window-syncing");

    // Becoming a target closes the window and keeps it from opening.
    QMetaObject::invokeMethod(main, "fUpdateSyncUiState", Q_ARG(QVariant, true), Q_ARG(QVariant, false));
    QMetaObject::invokeMethod(main, "fCloseSyncWindow");
    ASSERT_TRUE(uitest::waitFor([] { return syncWindow() == nullptr; }));
    QMetaObject::invokeMethod(main, "fOpenSyncOperationsWindow");
    EXPECT_EQ(syncWindow(), nullptr);
    QMetaObject::invokeMethod(main, "fUpdateSyncUiState", Q_ARG(QVariant, false), Q_ARG(QVariant, false));
    model->removeInstance("Pie64_3");
    model->removeInstance("Two Words");
}

// The top bar's sync control: pause and stop on a source, the indicator alone on a target.
TEST(MnsSyncWindow, TopBarSyncControlOfSourceAndTarget)
{
    QQuickWindow* main = plrtest::mainWindow();
    ASSERT_TRUE(main);
    auto topBar = [&](const char* name) {
        const QImage picture = uitest::stillPicture(main);
        ASSERT_FALSE(picture.isNull());
        const QString problem = plrtest::matchesReference(picture.copy(0, 0, picture.width(), 40), name);
        EXPECT_TRUE(problem.isEmpty()) << problem.toStdString();
    };
    QMetaObject::invokeMethod(main, "fUpdateSyncUiState", Q_ARG(QVariant, true), Q_ARG(QVariant, true));
    QObject* pause = plrtest::child("topbarSyncPause");
    ASSERT_TRUE(pause);
    EXPECT_TRUE(pause->property("visible").toBool());
    topBar("sync-topbar-source");
    QMetaObject::invokeMethod(main, "fPauseResumeSync");
    topBar("sync-topbar-source-paused");
    QMetaObject::invokeMethod(main, "fUpdateSyncUiState", Q_ARG(QVariant, true), Q_ARG(QVariant, false));
    EXPECT_FALSE(pause->property("visible").toBool());
    EXPECT_FALSE(plrtest::child("topbarSyncStop")->property("visible").toBool());
    topBar("sync-topbar-target");
    QMetaObject::invokeMethod(main, "fUpdateSyncUiState", Q_ARG(QVariant, false), Q_ARG(QVariant, false));
}

} // namespace
