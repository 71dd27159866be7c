// The QML utility types: the attached tooltip, the input-method flag, the folder chooser on a
// platform dialog, the painted image and the image holder.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QPainter>
#include <QPointer>
#include <QQuickItem>
#include <QQuickWindow>
#include <QScreen>
#include <QSignalSpy>
#include <private/qguiapplication_p.h>
#include <qpa/qplatformdialoghelper.h>
#include <qpa/qplatformtheme.h>

#include <memory>

#include "UiFakeFileChooser.h"
#include "UiTestEnv.h"
#include "ui/dialogs/UiFileDialog.h"
#include "ui/dialogs/UiFolderDialog.h"
#include "ui/items/UiHelper.h"
#include "ui/items/UiLiveImage.h"
#include "ui/items/UiToolTip.h"

namespace
{

// ---- Tooltip -------------------------------------------------------------------------------

class ToolTip : public testing::Test
{
protected:
    // Builds five items that between them cover each placement and content case. The window is as
    // wide as the screen, so "left" and "right" touch its edges while "middle", at x 300, leaves
    // room for a centred tip. "empty" gets no tooltip property at all, and "shortcuts" names a QML
    // file instead of a text.
    void SetUp() override
    {
        QString errors;
        root.reset(qobject_cast<QQuickWindow*>(uitest::create("qrc:/TipProbe.qml", {}, &errors, R"(
import QtQuick 2.15
import QtQuick.Window 2.15
import UiToolTipControl 1.0 as Tip
Window {
    width: Screen.width; height: 200; visible: true
    Item { objectName: "left"; x: 0; y: 20; width: 40; height: 30; Tip.UiToolTip.text: "On the left edge" }
    Item { objectName: "middle"; x: 300; y: 20; width: 40; height: 30; Tip.UiToolTip.text: "In the middle" }
    Item { objectName: "right"; x: parent.width - 10; y: 20; width: 10; height: 30
           Tip.UiToolTip.text: "At the right edge of the screen" }
    Item { objectName: "empty"; x: 100; y: 20; width: 10; height: 10 }
    Item { objectName: "shortcuts"; x: 200; y: 20; width: 10; height: 10
           Tip.UiToolTip.uiFilePath: "qrc:/UiShortcutTooltip.qml"
           Tip.UiToolTip.shortcutMap: [ { text: "Go home", value: "go_home" }, { value: "go_back" },
                                        { text: "Just text" }, { text: "Rotate", value: "rotate" } ] }
})")));
        ASSERT_TRUE(root) << errors.toStdString();
        // The tests compare global coordinates and window geometry, which mean something once the
        // window system has put the window on screen.
        ASSERT_TRUE(uitest::waitFor([&] { return root->isExposed(); }));
    }
    // The shown tip is reached through a function shared by the whole process, so one left open
    // would still be there in the next test. Hiding happens here because the items the tips belong
    // to are destroyed with root, after this method.
    void TearDown() override
    {
        for (const char* name : { "left", "middle", "right", "empty", "shortcuts" })
            if (UiToolTipAttached* tip = attached(name))
                tip->setVisible(false);
    }

    // Fetches the attached object QML made for the item, or creates it: the true argument matters
    // for "empty", which has none from QML. The result belongs to the item. Null when no item has
    // that name.
    UiToolTipAttached* attached(const char* name)
    {
        auto* item = root->findChild<QQuickItem*>(name);
        return item ? qobject_cast<UiToolTipAttached*>(qmlAttachedPropertiesObject<UiToolTip>(item, true))
                    : nullptr;
    }

    std::unique_ptr<QQuickWindow> root;
};

// The tip is centred on the item's left edge, not on its middle, and starts one pixel below it.
// "middle" is at y 20 and 30 high, so the tip's top is 20 + 30 + 1 = 51 pixels below the top of
// the window's content.
TEST_F(ToolTip, OneWindowAtATimeUnderItsItem)
{
    UiToolTipAttached* middle = attached("middle");
    QSignalSpy signalled(middle, &UiToolTipAttached::visibileChanged);
    middle->setVisible(true);
    // A QPointer turns null when its window is destroyed, so the later isNull() check proves the
    // first tip is gone and not merely hidden.
    QPointer<QWindow> first = uiToolTipWindow();
    ASSERT_TRUE(first);
    EXPECT_TRUE(first->isVisible());
    EXPECT_EQ(first->property("toolTipText").toString(), "In the middle");
    QPointF corner = root->findChild<QQuickItem*>("middle")->mapToGlobal(QPointF());
    EXPECT_EQ(first->x(), int(corner.x()) - first->width() / 2);
    EXPECT_EQ(first->y(), int(corner.y()) + 1 + 30);
    EXPECT_EQ(signalled.count(), 1);

    attached("left")->setVisible(true);
    EXPECT_TRUE(first.isNull()) << "the first tooltip closes when the second shows";
    ASSERT_TRUE(uiToolTipWindow());
    // Inside the item's window, which lies on the screen.
    const QRect bounds = root->geometry().intersected(root->screen()->geometry());
    // Centring on an item at x 0 would put half of the tip outside the window, so its x is held at
    // the left bound.
    EXPECT_EQ(uiToolTipWindow()->x(), bounds.x()) << "never left of the window";

    // This item's left edge is 10 pixels before the window's right edge. A centred tip wider than
    // 20 pixels would stick out there, so it is shifted until both right edges meet.
    attached("right")->setVisible(true);
    EXPECT_EQ(uiToolTipWindow()->x() + uiToolTipWindow()->width(), bounds.x() + bounds.width())
        << "moved left to end at the window's right edge";
}

// The visible property follows the request, not the presence of a window: an item with neither
// text nor file still becomes visible and signals once, although the process then has no tip
// window.
TEST_F(ToolTip, NothingToShowClosesTheShownOneAndStillSignals)
{
    attached("middle")->setVisible(true);
    ASSERT_TRUE(uiToolTipWindow());
    UiToolTipAttached* empty = attached("empty");
    QSignalSpy signalled(empty, &UiToolTipAttached::visibileChanged);
    empty->setVisible(true);
    EXPECT_EQ(uiToolTipWindow(), nullptr);
    EXPECT_TRUE(empty->visible());
    EXPECT_EQ(signalled.count(), 1);
}

// The tip takes its text at the moment it is shown. Calling setVisible(true) on an attached object
// that is already visible must therefore build the tip again, not return early as a no-op.
TEST_F(ToolTip, ATextChangeShowsOnlyWhenShownAgainAndANonItemOwnerIsIgnored)
{
    UiToolTipAttached* middle = attached("middle");
    middle->setVisible(true);
    middle->setText("Changed");
    EXPECT_EQ(uiToolTipWindow()->property("toolTipText").toString(), "In the middle");
    middle->setVisible(true);
    EXPECT_EQ(uiToolTipWindow()->property("toolTipText").toString(), "Changed");

    QObject plain;
    // Constructed directly, since the owner here is no QML item. Without an item there is no
    // position to show at, so the request changes neither the visible state nor the tip of
    // "middle".
    UiToolTipAttached onObject(&plain);
    QSignalSpy signalled(&onObject, &UiToolTipAttached::visibileChanged);
    onObject.setText("x");
    onObject.setVisible(true);
    EXPECT_FALSE(onObject.visible());
    EXPECT_EQ(signalled.count(), 0);
    EXPECT_TRUE(uiToolTipWindow()) << "the shown tooltip stays";
}

// The four entries cover text with shortcut, shortcut without text, text without a value, and a
// value whose stored shortcut is empty. The square brackets come from the fake player backend, so
// their presence shows that the stored text went through it; the round ones are the tooltip's own.
TEST_F(ToolTip, ShortcutTooltipListsTheStoredShortcuts)
{
    attached("shortcuts")->setVisible(true);
    QWindow* tip = uiToolTipWindow();
    ASSERT_TRUE(tip);
    QStringList lines;
    // Walks the item tree depth first and picks items by their "line" property, so the result
    // follows child order. A std::function is used because the lambda has to call itself by name.
    // isVisible() also reports false for an item under a hidden parent, which keeps lines of
    // hidden branches out.
    std::function<void(QQuickItem*)> visit = [&](QQuickItem* item) {
        if (item->property("line").isValid() && item->isVisible())
            lines << item->property("line").toString();
        for (QQuickItem* child : item->childItems())
            visit(child);
    };
    visit(static_cast<QQuickWindow*>(tip)->contentItem());
    // The test backend shows a combination as "[<stored text>]".
    EXPECT_EQ(
        lines.join("|").toStdString(), "Go home ([Ctrl + Shift + 1])|([Ctrl + Shift + 2])|Just text|Rotate")
        << "an entry whose shortcut is empty shows only its text";
}

// ---- Input-method flag ----------------------------------------------------------------------

TEST(Helper, InputMethodEditingFollowsAndSetsTheItemFlag)
{
    QString errors;
    std::unique_ptr<QObject> root(uitest::create("qrc:/HelperProbe.qml", {}, &errors, R"(
import QtQuick 2.15
import UiHelper 1.0
Item {
    TextInput { objectName: "field" }
    Item { objectName: "plain" }
})"));
    ASSERT_TRUE(root) << errors.toStdString();
    auto* field = root->findChild<QQuickItem*>("field");
    auto* helper = qobject_cast<UiHelperAttached*>(qmlAttachedPropertiesObject<UiHelper>(field, true));
    // TextInput sets ItemAcceptsInputMethod on itself, so true here shows that the helper reads
    // the item's flag instead of starting from a default of its own. The plain Item further down
    // gives the opposite case.
    EXPECT_TRUE(helper->inputMethodEditing()) << "starts as the item's flag";
    QSignalSpy changed(helper, &UiHelperAttached::inputMethodEditingChanged);
    helper->setInputMethodEditing(false);
    EXPECT_FALSE(field->flags().testFlag(QQuickItem::ItemAcceptsInputMethod));
    // Writing the value it already has signals again: two writes give two signals, though the flag
    // changed once. Bindings on this property must tolerate a notification without a change.
    helper->setInputMethodEditing(false);
    EXPECT_EQ(changed.count(), 2);
    auto* plain = qobject_cast<UiHelperAttached*>(
        qmlAttachedPropertiesObject<UiHelper>(root->findChild<QQuickItem*>("plain"), true));
    EXPECT_FALSE(plain->inputMethodEditing());

    // An owner that is no item has no flag to set, so the write is dropped without a signal and
    // the property stays false.
    QObject notAnItem;
    UiHelperAttached onObject(&notAnItem);
    QSignalSpy untouched(&onObject, &UiHelperAttached::inputMethodEditingChanged);
    onObject.setInputMethodEditing(true);
    EXPECT_FALSE(onObject.inputMethodEditing());
    EXPECT_EQ(untouched.count(), 0);
}

// ---- Folder dialog --------------------------------------------------------------------------

class FakeFileDialog : public QPlatformFileDialogHelper
{
public:
    void exec() override { }
    // Stands in for the desktop's dialog: nothing appears, the call is counted and what it was
    // given is kept. The title is read from options() at this moment, so the dialog under test has
    // to hand over its options before it calls show().
    bool show(Qt::WindowFlags flags, Qt::WindowModality modality, QWindow* parent) override
    {
        ++shows;
        shownTitle = options()->windowTitle();
        shownParent = parent;
        return showResult;
    }
    void hide() override { ++hides; }
    bool defaultNameFilterDisables() const override { return false; }
    void setDirectory(const QUrl& directory) override { dir = directory; }
    QUrl directory() const override { return dir; }
    void selectFile(const QUrl&) override { }
    // Returns what the test put into selected, which plays the part of the user's choice.
    QList<QUrl> selectedFiles() const override { return selected; }
    void setFilter() override { }
    void selectNameFilter(const QString&) override { }
    QString selectedNameFilter() const override { return QString(); }

    int shows = 0, hides = 0;
    bool showResult = true;
    QString shownTitle;
    QWindow* shownParent = nullptr;
    QUrl dir;
    QList<QUrl> selected;
};

class FakeTheme : public QPlatformTheme
{
public:
    // Decides which road a folder dialog takes: true leads to createPlatformDialogHelper() below,
    // false to the front end's file chooser. Other dialog types are refused in either case.
    bool usePlatformNativeDialog(DialogType type) const override { return native && type == FileDialog; }
    // The caller owns the returned helper, as with real platform themes. The theme keeps a
    // QPointer to it, which becomes null once the owner deletes the helper; it is mutable because
    // Qt declares this method const.
    QPlatformDialogHelper* createPlatformDialogHelper(DialogType) const override
    {
        last = new FakeFileDialog();
        return last;
    }
    bool native = true;
    mutable QPointer<FakeFileDialog> last;
};

// Replaces the platform theme of the running application, a global pointer inside Qt, for the
// length of one test. TearDown must put the old one back: theme is a member of this fixture and
// dies with it, which would leave Qt with a dangling pointer for the tests that follow.
class FolderDialog : public testing::Test
{
protected:
    void SetUp() override
    {
        previous = QGuiApplicationPrivate::platform_theme;
        QGuiApplicationPrivate::platform_theme = &theme;
    }
    void TearDown() override { QGuiApplicationPrivate::platform_theme = previous; }

    FakeTheme theme;
    QPlatformTheme* previous = nullptr;
};

TEST_F(FolderDialog, OpensTheNativeDialogAndAcceptsTheFolderTheUserIsIn)
{
    UiFolderDialog dialog;
    QWindow parent;
    dialog.setParentWindow(&parent);
    dialog.setTitle("Choose the media folder");
    dialog.setFolder(QUrl::fromLocalFile("/media/start"));
    QSignalSpy visible(&dialog, &UiFolderDialogBase::visibleChanged);
    QSignalSpy accepted(&dialog, &UiFolderDialogBase::accepted);
    QSignalSpy folderChanged(&dialog, &UiFolderDialog::folderChanged);
    dialog.open();
    ASSERT_TRUE(theme.last);
    // The reference is good for as long as the dialog keeps its helper, so it must not be used
    // after dialog is destroyed.
    FakeFileDialog& platform = *theme.last;
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(visible.count(), 1);
    EXPECT_EQ(platform.shownTitle, "Choose the media folder");
    EXPECT_EQ(platform.shownParent, &parent);
    EXPECT_EQ(platform.options()->fileMode(), QFileDialogOptions::Directory);
    EXPECT_EQ(dialog.currentFolder(), QUrl::fromLocalFile("/media/start"));
    dialog.open();
    EXPECT_EQ(platform.shows, 1) << "an open dialog is not opened again";

    // The accept signal carries no folder. The dialog asks the helper for its selection when the
    // signal arrives, so the selection has to be set before the signal is emitted.
    platform.selected = { QUrl::fromLocalFile("/media/chosen") };
    emit platform.accept();
    EXPECT_EQ(dialog.folder(), QUrl::fromLocalFile("/media/chosen"));
    EXPECT_EQ(folderChanged.count(), 1);
    EXPECT_EQ(accepted.count(), 1);
    EXPECT_EQ(dialog.result(), UiFolderDialogBase::Accepted);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(platform.hides, 1);
}

// The code 2 is neither Accepted nor Rejected: the dialog closes and reports the new result, but
// neither of the two signals fires. Opening it again and rejecting then shows that the earlier
// code does not stick.
TEST_F(FolderDialog, DoneWithAnotherCodeClosesWithoutAcceptedOrRejected)
{
    UiFolderDialog dialog;
    dialog.open();
    QSignalSpy accepted(&dialog, &UiFolderDialogBase::accepted);
    QSignalSpy rejected(&dialog, &UiFolderDialogBase::rejected);
    QSignalSpy result(&dialog, &UiFolderDialogBase::resultChanged);
    dialog.done(2);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.result(), 2);
    EXPECT_EQ(result.count(), 1);
    EXPECT_EQ(accepted.count() + rejected.count(), 0);
    dialog.open();
    dialog.reject();
    EXPECT_EQ(rejected.count(), 1);
    EXPECT_EQ(dialog.result(), UiFolderDialogBase::Rejected);
}

// Without a native dialog (a bare X server, the offscreen platform) the folder is chosen in the
// front end's file chooser, Qt's own dialog.
TEST_F(FolderDialog, WithoutANativeDialogTheFileChooserAsks)
{
    // Must be set before the dialog opens, so that the theme refuses the native dialog.
    theme.native = false;
    UiFakeFileChooser chooser;
    UiFolderDialog dialog;
    QWindow parent;
    dialog.setParentWindow(&parent);
    dialog.setTitle("Media folder");
    dialog.setFolder(QUrl::fromLocalFile("/media/start"));
    QSignalSpy visible(&dialog, &UiFolderDialogBase::visibleChanged);
    QSignalSpy accepted(&dialog, &UiFolderDialogBase::accepted);
    QSignalSpy rejected(&dialog, &UiFolderDialogBase::rejected);

    // The space, "#" and "?" are legal in a folder name but have a meaning in a URL. If the path
    // were parsed as URL text, everything from "#" on would be split off as a fragment and the
    // folder would come back as "/media/a ".
    chooser.choose({ "/media/a #1?" });
    // Setting visible works like open(). The fake chooser answers from its queue before this call
    // returns, so the dialog is already closed again on the next line, having signalled
    // visibleChanged twice.
    dialog.setVisible(true);
    ASSERT_EQ(chooser.requests.size(), 1u);
    EXPECT_EQ(chooser.requests[0].mode, UiFileRequest::Mode::Folder);
    EXPECT_EQ(chooser.requests[0].title, "Media folder");
    EXPECT_EQ(chooser.requests[0].folder, QUrl::fromLocalFile("/media/start"));
    EXPECT_EQ(chooser.requests[0].parent, &parent);
    EXPECT_EQ(dialog.folder().toLocalFile(), "/media/a #1?");
    EXPECT_EQ(accepted.count(), 1);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(visible.count(), 2) << "shown, then closed by the answer";

    dialog.open(); // nothing queued: cancelled
    EXPECT_EQ(rejected.count(), 1);
    EXPECT_EQ(dialog.folder().toLocalFile(), "/media/a #1?");

    // The theme offers a native dialog again, so the option alone now sends the request to the
    // chooser. It is the third, after the accepted and the cancelled one, and theme.last is still
    // null because no helper was created in this test.
    theme.native = true;
    dialog.setOptions(QFileDialogOptions::DontUseNativeDialog);
    dialog.open();
    EXPECT_EQ(chooser.requests.size(), 3u) << "the options can refuse the native dialog too";
    EXPECT_FALSE(theme.last);
    QSignalSpy optionsChanged(&dialog, &UiFolderDialog::optionsChanged);
    // The second reset finds the default already in place and must not signal.
    dialog.resetOptions();
    dialog.resetOptions();
    EXPECT_EQ(optionsChanged.count(), 1);
}

TEST_F(FolderDialog, LabelsAndTheParentWindowFromQml)
{
    QString errors;
    std::unique_ptr<QQuickWindow> root(
        qobject_cast<QQuickWindow*>(uitest::create("qrc:/FolderProbe.qml", {}, &errors, R"(
import QtQuick 2.15
import QtQuick.Window 2.15
import UiFolderDialog 1.0
Window {
    Item { UiFolderDialog { objectName: "chooser"; acceptLabel: "Use" } }
})")));
    ASSERT_TRUE(root) << errors.toStdString();
    auto* dialog = root->findChild<UiFolderDialog*>("chooser");
    ASSERT_TRUE(dialog);
    // The dialog sits inside an Item, not directly in the Window, so its parent object is no
    // window; it has to get from the item to the window that item is in.
    EXPECT_EQ(dialog->parentWindow(), root.get()) << "found through the item that holds it";
    EXPECT_EQ(dialog->acceptLabel(), "Use");
    QSignalSpy labelChanged(dialog, &UiFolderDialog::acceptLabelChanged);
    dialog->resetAcceptLabel();
    dialog->resetAcceptLabel();
    EXPECT_EQ(dialog->acceptLabel(), "");
    EXPECT_EQ(labelChanged.count(), 1);
}

// ---- File dialog ---------------------------------------------------------------------------

TEST(FileDialog, AsksWithItsPropertiesAndAnswersWithLocalFiles)
{
    UiFakeFileChooser chooser;
    QString errors;
    std::unique_ptr<QQuickWindow> root(
        qobject_cast<QQuickWindow*>(uitest::create("qrc:/FileProbe.qml", {}, &errors, R"qml(
import QtQuick 2.15
import QtQuick.Window 2.15
import UiFileDialog 1.0
Window {
    property var paths: []
    property int cancelled: 0
    Item {
        UiFileDialog {
            objectName: "chooser"
            fileMode: UiFileDialog.SaveFile
            title: "Save as"
            nameFilters: [ "Cfg files (*.cfg)" ]
            acceptLabel: "Save"
            fileName: "com.example.game"
            defaultSuffix: "cfg"
            onAccepted: paths = filePaths
            onRejected: cancelled += 1
        }
    }
})qml")));
    ASSERT_TRUE(root) << errors.toStdString();
    auto* dialog = root->findChild<UiFileDialog*>("chooser");
    ASSERT_TRUE(dialog);

    // Two paths are queued although the dialog asks for one file to save. The dialog passes on the
    // whole answer in the chooser's order and does not cut it to fit the mode.
    chooser.choose({ "/tmp/a #1?/com.example.game.cfg", "/tmp/second" });
    // Called by name, as QML would. The fake answers within the call, so onAccepted has already
    // filled paths when the checks run.
    QMetaObject::invokeMethod(dialog, "open");
    ASSERT_EQ(chooser.requests.size(), 1u);
    const UiFileRequest& request = chooser.requests[0];
    EXPECT_EQ(request.mode, UiFileRequest::Mode::SaveFile);
    EXPECT_EQ(request.title, "Save as");
    EXPECT_EQ(request.nameFilters, QStringList({ "Cfg files (*.cfg)" }));
    EXPECT_EQ(request.acceptLabel, "Save");
    EXPECT_EQ(request.fileName, "com.example.game");
    EXPECT_EQ(request.defaultSuffix, "cfg");
    EXPECT_EQ(request.parent, root.get()) << "the window of the item that holds it";
    EXPECT_EQ(root->property("paths").toStringList(),
        QStringList({ "/tmp/a #1?/com.example.game.cfg", "/tmp/second" }));
    EXPECT_EQ(dialog->fileUrls().value(0), QUrl::fromLocalFile("/tmp/a #1?/com.example.game.cfg"));
    EXPECT_FALSE(dialog->isVisible());

    QMetaObject::invokeMethod(dialog, "open"); // nothing queued: cancelled
    EXPECT_EQ(root->property("cancelled").toInt(), 1);
    // Cancelling also clears the files of the previous answer, so a caller that reads them after a
    // rejection does not find the old choice. The folder dialog differs: it keeps its folder.
    EXPECT_TRUE(dialog->fileUrls().isEmpty());
}

TEST(FileDialog, ALateAnswerToAnOpenDialogIsTakenOnceAndOthersAreDropped)
{
    // Holds the answer callbacks instead of calling them, which keeps the dialog open across
    // several statements, as with a chooser that waits for a user.
    std::vector<UiFileAnswer> pending;
    UiFileChooser previous = uiSetFileChooser(
        [&](const UiFileRequest&, UiFileAnswer done) { pending.push_back(std::move(done)); });
    UiFileDialog dialog;
    QSignalSpy accepted(&dialog, &UiFileDialog::accepted);
    QSignalSpy rejected(&dialog, &UiFileDialog::rejected);
    dialog.open();
    dialog.open();
    EXPECT_EQ(pending.size(), 1u) << "an open dialog is not opened again";
    EXPECT_TRUE(dialog.isVisible());
    // A web address is no local file: the answer holds none.
    pending[0]({ QUrl("http://example.com/x.apk") });
    // With the web address dropped nothing is left of the answer, and an empty answer counts as a
    // cancel.
    EXPECT_EQ(rejected.count(), 1);
    pending[0]({ QUrl::fromLocalFile("/tmp/late") });
    EXPECT_EQ(accepted.count(), 0) << "the dialog was answered already";
    // The chooser is global and the lambda refers to the local pending, so the previous one must
    // be back before this function returns.
    uiSetFileChooser(previous);
}

// The file system's spelling keeps every byte of a name; the text form is refused for a name
// text cannot hold, so that no caller takes it for another file's.
TEST(FileDialog, LocalPathsOnlyFromWholeLocalFileUrls)
{
    // One URL with the two results expected for it: bytes for opening the file, text for showing
    // it or handing it to QML. An empty string stands for a refusal, and the two can differ, as
    // for a name that is not valid UTF-8.
    struct Case {
        QUrl url;
        std::string bytes;
        QString text;
    };
    // clang-format off
    const Case cases[] = {
        { QUrl::fromLocalFile("/tmp/a #1?/x.cfg"), "/tmp/a #1?/x.cfg", "/tmp/a #1?/x.cfg" },
        { QUrl::fromLocalFile("/tmp/plain"), "/tmp/plain", "/tmp/plain" },
        { QUrl::fromLocalFile("/tmp/\u00e9t\u00e9"), "/tmp/\xc3\xa9t\xc3\xa9", "/tmp/\u00e9t\u00e9" },
        { QUrl::fromEncoded("file:///tmp/%FF%FE.cfg"), "/tmp/\xff\xfe.cfg", "" },
        { QUrl::fromEncoded("file:///tmp/%FF%FE/x%20%231.cfg"), "/tmp/\xff\xfe/x #1.cfg", "" },
        { QUrl::fromEncoded("file:///tmp/%EF%BF%BD.cfg"), "/tmp/\xef\xbf\xbd.cfg", "/tmp/\uFFFD.cfg" },
        { QUrl("file:///tmp/a#1/x.cfg"), "", "" },
        { QUrl("file:///tmp/a?1/x.cfg"), "", "" },
        { QUrl("http://example.com/x.cfg"), "", "" },
        { QUrl("qrc:/x.cfg"), "", "" },
        { QUrl("file:"), "", "" },
        { QUrl(), "", "" },
    };
    // clang-format on
    for (const Case& c : cases) {
        // %FF%FE is no UTF-8, so the bytes survive and the text is refused. %EF%BF%BD is the
        // correct encoding of U+FFFD itself, so merely finding that character in the decoded text
        // must not count as a failure. A URL with an unescaped "#" or "?" is refused whole: its
        // path part ends at "/tmp/a", which would name a different file.
        EXPECT_EQ(uiLocalFilePathOfUrl(c.url), c.bytes) << c.url.toString().toStdString();
        EXPECT_EQ(uiLocalPathOfUrl(c.url), c.text) << c.url.toString().toStdString();
    }

    // The dialog keeps such an address for native code, and shows no text path for it.
    UiFakeFileChooser chooser;
    UiFileDialog dialog;
    chooser.chooseUrls({ QUrl::fromEncoded("file:///tmp/%FF%FE.cfg") });
    dialog.open();
    EXPECT_EQ(dialog.fileUrls(), QList<QUrl>({ QUrl::fromEncoded("file:///tmp/%FF%FE.cfg") }));
    // The entry is kept as an empty string instead of being left out, so both lists have the same
    // length and an index means the same file in each.
    EXPECT_EQ(dialog.filePaths(), QStringList({ "" }));
}

// ---- Images ----------------------------------------------------------------------------------

TEST(LiveImage, PaintsTheImageAtItsOwnSize)
{
    // The 2x2 image is stretched to 8x4 by the width and height set on the item. On the 10x10
    // canvas (7, 3) is then the last painted pixel, while (8, 3) and (7, 4) are the first ones
    // outside.
    UiLiveImage item;
    QImage red(2, 2, QImage::Format_ARGB32);
    red.fill(Qt::red);
    item.setImage(red);
    item.setImageWidth(8);
    item.setImageHeight(4);
    QImage canvas(10, 10, QImage::Format_ARGB32);
    // A new QImage has undefined pixels, so the alpha checks outside the image need this fill.
    canvas.fill(Qt::transparent);
    QPainter painter(&canvas);
    item.paint(&painter);
    // Ends painting before the pixels are read.
    painter.end();
    EXPECT_EQ(canvas.pixel(7, 3), QColor(Qt::red).rgba());
    EXPECT_EQ(qAlpha(canvas.pixel(8, 3)), 0);
    EXPECT_EQ(qAlpha(canvas.pixel(7, 4)), 0);
}

// The holder does not compare the new image with the old one: writing the same image twice signals
// twice. Whoever listens can rely on a signal for a repeated picture too.
TEST(LiveImage, TheHolderSignalsEveryWrite)
{
    UiImageProvider provider;
    QSignalSpy changed(&provider, &UiImageProvider::imageChanged);
    QImage image(1, 1, QImage::Format_RGB32);
    provider.setImage(image);
    provider.setImage(image);
    EXPECT_EQ(changed.count(), 2);
}

} // namespace
