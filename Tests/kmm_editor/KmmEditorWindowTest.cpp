// The editor window as the user sees it: opened over a player window with one item of each
// control type, the settings windows of a D-pad, a Pan and a Script, and the import, export and
// script-editor windows, each compared with a reference picture in Tests/fixtures/kmm_editor
// (ZQ_UPDATE_UI_REFERENCES=1 writes the references instead; look at them before committing).
#include <QDir>
#include <QQmlApplicationEngine>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQuickItem>
#include <QScreen>
#include <QTest>

#include <atomic>
#include <filesystem>
#include <functional>
#include <optional>
#include <vector>

#include "../ui/UiFakeFileChooser.h"
#include "../ui/UiTestEnv.h"
#include "KmmEditorTestEnv.h"
#include "common/TestUtil.h"
#include "common/disk/FullDisk.h"
#include "common/disk/ReadOnlyDir.h"
#include "conf/Conf.h"
#include "kmm/Kmm.h"
#include "kmm/editor/KmmEditorState.h"
#include "kmm/model/KmmControls.h"
#include "ui/Ui.h"
#include "ui/UiBackend.h"
#include "ui/UiToastTime.h"
#include "ui/dialogs/UiFileDialog.h"

using namespace kmmtest;

namespace
{

// Asks the window for a frame; true once it swapped one.
bool frameSwapped(QQuickWindow* window)
{
    // A threaded render loop swaps on its render thread.
    std::atomic<bool> swapped = false;
    const QMetaObject::Connection connection = QObject::connect(
        window, &QQuickWindow::frameSwapped, window, [&swapped] { swapped = true; }, Qt::DirectConnection);
    window->update();
    const bool came = uitest::waitFor([&] { return swapped.load(); });
    QObject::disconnect(connection);
    return came;
}

// The share of pixels whose channels differ by more than the tolerance (1 for other sizes).
double differingShare(const QImage& a, const QImage& b, int tolerance)
{
    if (a.size() != b.size())
        return 1.0;
    qint64 differing = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            if (std::abs(qRed(p) - qRed(q)) > tolerance || std::abs(qGreen(p) - qGreen(q)) > tolerance
                || std::abs(qBlue(p) - qBlue(q)) > tolerance)
                ++differing;
        }
    return double(differing) / (double(a.width()) * a.height());
}

QString matchesReference(const QImage& picture, const QString& name)
{
    const QString dir = QString(ZQ_FIXTURES_DIR) + "/kmm_editor";
    const QString reference = dir + "/" + name + ".png";
    if (qEnvironmentVariableIsSet("ZQ_UPDATE_UI_REFERENCES"))
        return picture.save(reference) ? QString() : "cannot write " + reference;
    const QImage expected(reference);
    if (expected.isNull())
        return "no reference " + reference;
    const double share = differingShare(picture, expected.convertToFormat(QImage::Format_RGB32), 24);
    if (share <= 0.005)
        return QString();
    const QString written = QDir::tempPath() + "/kmm_editor-" + name + ".png";
    picture.save(written);
    return QString("%1 of the pixels differ from %2 (picture written to %3)")
        .arg(share)
        .arg(reference, written);
}

class KmmEditorWindow : public KmmEditorTest
{
protected:
    void TearDown() override
    {
        if (editorWindow_)
            editorWindow_->close();
        // The items go before the window that holds them.
        EXPECT_TRUE(waitForDeferredDeletions());
        delete player_.data();
        KmmEditorTest::TearDown();
    }
    // The window's picture once what its last change queued (images rastered at their settled
    // size) ran.
    static QImage grab(QQuickWindow* window)
    {
        EXPECT_TRUE(waitForQueuedCalls());
        QImage picture = window->grabWindow();
        if (picture.isNull())
            picture = window->screen()->grabWindow(window->winId()).toImage();
        return picture.convertToFormat(QImage::Format_RGB32);
    }
    // Shown: exposed, with what showing it queued run.
    static bool shown(QQuickWindow* window)
    {
        return waitUntil([window] { return window->isExposed(); }) && waitForQueuedCalls();
    }
    // Closed: the window's own destroy() ran.
    static bool closedAndGone(QQuickWindow* window)
    {
        const QPointer<QQuickWindow> watched(window);
        window->close();
        return waitUntil([&] { return watched.isNull(); });
    }
    // The player window (1280 x 720 display and a 40-pixel side bar) and the editor over it.
    // beforeOpen runs once the player window is made, before the editor is. The player window is
    // a bare one unless player is given.
    void openRealEditor(const std::function<void()>& beforeOpen = {}, QQuickWindow* player = nullptr)
    {
        player_ = player ? player : new QQuickWindow();
        static_cast<QObject*>(player_.data())->setParent(&root_);
        player_->setGeometry(0, 0, 1020 + 40, 600);
        if (beforeOpen)
            beforeOpen();
        QQmlComponent component(uiGetQmlEngine(), QUrl("qrc:/KmmEditorWindow.qml"));
        QObject* object = component.beginCreate(uiGetQmlEngine()->rootContext());
        ASSERT_TRUE(object) << component.errorString().toStdString();
        object->setParent(player_);
        object->setProperty("pSidebarWidth", 40);
        component.completeCreate();
        QQmlEngine::setObjectOwnership(object, QQmlEngine::JavaScriptOwnership);
        editorWindow_ = qobject_cast<QQuickWindow*>(object);
        ASSERT_TRUE(editorWindow_);
        QMetaObject::invokeMethod(
            editorWindow_, "fOpen", Q_ARG(QVariant, QVariant::fromValue<QObject*>(player_)));
        ASSERT_TRUE(shown(editorWindow_));
    }
    // The import window the editor opened once the chosen file was read; null when none came.
    QQuickWindow* waitForImportWindow() const
    {
        QQuickWindow* window = nullptr;
        waitUntil([&] {
            window = qobject_cast<QQuickWindow*>(
                editorWindow_->property("pSchemeImportWindow").value<QObject*>());
            return window != nullptr;
        });
        return window;
    }
    // The texts the window's toasts were last given (a toast shows its text as it fades in).
    QStringList toastTexts() const
    {
        QStringList texts;
        std::function<void(QQuickItem*, bool)> search = [&](QQuickItem* under, bool inToast) {
            inToast = inToast || QString(under->metaObject()->className()).startsWith("UiToast");
            if (inToast && under->inherits("QQuickText") && !under->property("text").toString().isEmpty())
                texts << under->property("text").toString();
            for (QQuickItem* child : under->childItems())
                search(child, inToast);
        };
        search(editorWindow_->contentItem(), false);
        return texts;
    }
    // How long the toast of that name stays opaque with its last text.
    int toastStay(const char* toast) const
    {
        auto* item = editorWindow_->findChild<QQuickItem*>(toast);
        QObject* stay = item ? item->findChild<QObject*>("toastStay") : nullptr;
        return stay ? stay->property("duration").toInt() : -1;
    }
    // Clicks the middle of the item of that name; false when there is none.
    bool clickItem(const char* name)
    {
        auto* item = editorWindow_->findChild<QQuickItem*>(name);
        if (!item)
            return false;
        const QPoint centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint();
        QTest::mouseClick(editorWindow_, Qt::LeftButton, Qt::NoModifier, centre);
        return true;
    }
    KmmControl* control(int type) const
    {
        for (KmmControl* c : kmmEditorGetEditingCfg()->selected->GameControls)
            if (c->type == type)
                return c;
        return nullptr;
    }
    QQuickWindow* openSettings(int type)
    {
        QQuickItem* item = kmmEditorItemOf(control(type));
        EXPECT_TRUE(item);
        if (!item)
            return nullptr;
        QMetaObject::invokeMethod(item, "fOpenSettings", Q_ARG(QVariant, 300), Q_ARG(QVariant, 40));
        auto* window = qobject_cast<QQuickWindow*>(item->property("settingsWindow").value<QObject*>());
        EXPECT_TRUE(window && shown(window));
        return window;
    }

    QPointer<QQuickWindow> player_;
    QPointer<QQuickWindow> editorWindow_;
};

// The share of the picture's pixels of about that colour.
double colourShare(const QImage& picture, const QColor& colour)
{
    if (picture.isNull())
        return 0;
    const QImage rgb = picture.convertToFormat(QImage::Format_RGB32);
    qint64 near = 0;
    for (int y = 0; y < rgb.height(); ++y)
        for (int x = 0; x < rgb.width(); ++x) {
            const QColor c = QColor::fromRgb(rgb.pixel(x, y));
            near += std::abs(c.red() - colour.red()) <= 8 && std::abs(c.green() - colour.green()) <= 8
                && std::abs(c.blue() - colour.blue()) <= 8;
        }
    return double(near) / (double(rgb.width()) * rgb.height());
}

// One control of each type spread over the display.
QByteArray everyTypeCfg()
{
    return R"({"MetaData": {"ParserVersion": "17", "CloudUpdateTimeUTC": ""}, "ControlSchemes": [
        {"Name": "Default", "BuiltIn": true, "Selected": true, "IsBookMarked": false, "IsCategoryVisible": false,
         "KeyboardLayout": "", "Images": [], "GameControls": [
          {"Type": "Tap", "X": 10, "Y": 15, "Key": "K", "Key_alt1": ""},
          {"Type": "TapRepeat", "X": 25, "Y": 15, "Key": "R", "Key_alt1": "", "Count": 5, "Delay": 100,
           "RepeatUntilKeyUp": true},
          {"Type": "Dpad", "X": 15, "Y": 60, "Radius": 8, "KeyUp": "W", "KeyDown": "S", "KeyLeft": "A",
           "KeyRight": "D", "KeyUp_alt1": "", "KeyDown_alt1": "", "KeyLeft_alt1": "", "KeyRight_alt1": ""},
          {"Type": "Pan", "X": 50, "Y": 45, "KeyStartStop": "F1", "KeyStartStop_alt1": "", "LookAroundX": 60,
           "LookAroundY": 25, "KeyLookAround": "V", "KeyLookAround_alt1": "", "IsLookAroundEnabled": true},
          {"Type": "Zoom", "X1": 40, "Y1": 80, "X2": 60, "Y2": 80, "KeyIn": "OemPlus", "KeyOut": "OemMinus"},
          {"Type": "Rotate", "X": 80, "Y": 15, "XRadius": 3, "KeyClock": "X", "KeyAntiClock": "Z"},
          {"Type": "Tilt", "X": 85, "Y": 45, "Radius": 5},
          {"Type": "FreeLook", "X": 40, "Y": 15, "Key": "V", "DeviceType": 1},
          {"Type": "Scroll", "X": 92, "Y": 80},
          {"Type": "EdgeScroll", "X": 75, "Y": 80},
          {"Type": "MOBADpad", "X": 30, "Y": 60, "Radius": 4, "OriginX": 35, "OriginY": 35},
          {"Type": "MOBASkill", "X": 65, "Y": 65, "Radius": 3, "KeyActivate": "Q", "KeyActivate_alt1": ""},
          {"Type": "Script", "X": 55, "Y": 15, "Key": "P", "Key_alt1": "", "Commands": ["wait 100", "tap 50 50 100"]},
          {"Type": "Swipe", "X1": 70, "Y1": 40, "X2": 70, "Y2": 30, "Key": "Up", "Key_alt1": ""},
          {"Type": "Swipe", "X1": 70, "Y1": 40, "X2": 80, "Y2": 40, "Key": "Right", "Key_alt1": ""}
        ]}], "Strings": {}})";
}

} // namespace

TEST_F(KmmEditorWindow, OpensOverThePlayerWithThePaletteAndAnItemOfEachType)
{
    activate(everyTypeCfg());
    ASSERT_EQ(kmmGetActiveCfg()->schemes.size(), 1u) << "the fixture reads";
    log_.clear();
    openRealEditor();
    ASSERT_EQ(kmmEditorGetWindow(), editorWindow_.data());
    EXPECT_EQ(editorWindow_->geometry(), QRect(0, 0, 1020 + 260, 600));
    EXPECT_EQ(editorWindow_->property("schemeModel").toStringList(), QStringList({ "Default" }));
    EXPECT_EQ(kmmEditor().controlItems.size(), 15);
    EXPECT_FALSE(log_.has(XLOG_LEVEL_W, "qrc:/Kmm")) << "no QML warnings";
    EXPECT_EQ(matchesReference(grab(editorWindow_), "editor-every-type"), QString());
}

TEST_F(KmmEditorWindow, SettingsWindowsOfADpadAPanAndAScript)
{
    activate(everyTypeCfg());
    openRealEditor();
    struct Case {
        int type;
        const char* name;
    };
    for (const Case& c : { Case { KMM_CONTROL_DPAD, "settings-dpad" },
             Case { KMM_CONTROL_PAN, "settings-pan" }, Case { KMM_CONTROL_SCRIPT, "settings-script" } }) {
        log_.clear();
        QQuickWindow* settings = openSettings(c.type);
        ASSERT_TRUE(settings) << c.name;
        EXPECT_FALSE(log_.has(XLOG_LEVEL_W, "qrc:/Kmm")) << c.name;
        EXPECT_EQ(matchesReference(grab(settings), c.name), QString());
        EXPECT_TRUE(closedAndGone(settings));
    }
}

// A settings window opened under a control at the screen's bottom has its rows' height as it
// shows, and is placed inside the screen's available area by it: drawn, it neither grows nor
// moves (a window grown once shown ran past the screen, and was moved, if at all, after the
// window manager had placed it).
TEST_F(KmmEditorWindow, ASettingsWindowOpenedAtTheScreensBottomShowsWithItsHeightInsideTheScreen)
{
    activate(everyTypeCfg());
    openRealEditor();
    const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
    QQuickItem* item = kmmEditorItemOf(control(KMM_CONTROL_TAP));
    ASSERT_TRUE(item);
    QMetaObject::invokeMethod(item, "fOpenSettings", Q_ARG(QVariant, available.left() + 300),
        Q_ARG(QVariant, available.bottom() - 40));
    auto* window = qobject_cast<QQuickWindow*>(item->property("settingsWindow").value<QObject*>());
    ASSERT_TRUE(window);
    ASSERT_TRUE(window->isVisible());
    const QRect asShown = window->geometry();
    EXPECT_TRUE(available.contains(asShown)) << asShown.y() << " + " << asShown.height();
    ASSERT_TRUE(shown(window));
    grab(window);
    EXPECT_EQ(window->geometry(), asShown);
    EXPECT_TRUE(closedAndGone(window));
}

// Values typed into a settings window are written back when it closes: positions above 100 as
// 100, the Pan's Y sensitivity as a ratio of X.
TEST_F(KmmEditorWindow, SettingsAreWrittenBackWhenTheWindowCloses)
{
    activate(everyTypeCfg());
    openRealEditor();
    QQuickWindow* settings = openSettings(KMM_CONTROL_PAN);
    ASSERT_TRUE(settings);
    QMetaObject::invokeMethod(settings, "setValue", Q_ARG(QVariant, "X"), Q_ARG(QVariant, 120));
    QMetaObject::invokeMethod(
        settings, "setValue", Q_ARG(QVariant, "Mouse sensitivity X"), Q_ARG(QVariant, 0.5));
    QMetaObject::invokeMethod(
        settings, "setValue", Q_ARG(QVariant, "Mouse sensitivity Y"), Q_ARG(QVariant, 0.25));
    QMetaObject::invokeMethod(
        settings, "setValue", Q_ARG(QVariant, "Free look enabled"), Q_ARG(QVariant, false));
    const QPointer<QQuickWindow> watched(settings);
    QMetaObject::invokeMethod(settings, "closeWindow");
    // Written back as it closes; gone after.
    ASSERT_TRUE(waitUntil([&] { return watched.isNull(); }));
    auto* pan = qobject_cast<KmmControlPan*>(control(KMM_CONTROL_PAN));
    EXPECT_EQ(pan->x, 100);
    EXPECT_DOUBLE_EQ(pan->sensitivity, 0.5);
    EXPECT_DOUBLE_EQ(pan->sensitivityRatioY, 0.5);
    EXPECT_EQ(pan->lookAroundX, -1);
    EXPECT_EQ(pan->keyLookAround, KmmKeyPair({ "", "" }));
    EXPECT_TRUE(editorWindow_->property("pEnableSave").toBool());
    EXPECT_EQ(kmmEditorGetEditingCfg()->schemes.size(), 2u) << "the built-in Default kept pristine";
}

TEST_F(KmmEditorWindow, ImportExportAndScriptEditorWindows)
{
    activate(everyTypeCfg());
    openRealEditor();
    const std::string file = dataDir() + "import.cfg";
    writeBytes(file, cfgText({ { "Default", true }, { "Default", false }, { "Fly" } }));
    ASSERT_TRUE(kmmImportSchemesModel(QUrl::fromLocalFile(QString::fromStdString(file))));
    QQuickWindow* offered = waitForImportWindow();
    ASSERT_TRUE(offered) << "the file's schemes are offered";
    EXPECT_TRUE(closedAndGone(offered));

    struct Case {
        const char* file;
        const char* name;
        QVariantMap properties;
    };
    // clang-format off
    const Case cases[] = {
        { "qrc:/KmmSchemesImportWindow.qml", "import-window", {} },
        { "qrc:/KmmSchemesExportWindow.qml", "export-window",
            { { "pModel", kmmGetExportSchemesModel()[0] }, { "pPackage", kEditorPackage } } },
        { "qrc:/KmmScriptEditorWindow.qml", "script-editor",
            { { "pKmmControl", QVariant::fromValue<QObject*>(control(KMM_CONTROL_SCRIPT)) },
                { "width", 1280 }, { "height", 600 } } },
    };
    // clang-format on
    for (const Case& c : cases) {
        log_.clear();
        QQmlComponent component(uiGetQmlEngine(), QUrl(c.file));
        QObject* object = component.createWithInitialProperties(c.properties);
        ASSERT_TRUE(object) << c.file << component.errorString().toStdString();
        object->setParent(editorWindow_);
        QQmlEngine::setObjectOwnership(object, QQmlEngine::JavaScriptOwnership);
        auto* window = qobject_cast<QQuickWindow*>(object);
        window->show();
        ASSERT_TRUE(shown(window)) << c.name;
        EXPECT_FALSE(log_.has(XLOG_LEVEL_W, "qrc:/Kmm")) << c.name;
        EXPECT_EQ(matchesReference(grab(window), c.name), QString());
        EXPECT_TRUE(closedAndGone(window)) << c.name;
    }
    EXPECT_TRUE(editorWindow_->isVisible()) << "closing the script editor shows the editor again";
}

// The editor's Import and the export window's Export ask the file dialog and take the chosen
// file whole, in a folder whose name holds a "#" and a "?".
TEST_F(KmmEditorWindow, ImportAndExportGoThroughTheFileDialog)
{
    activate(everyTypeCfg());
    openRealEditor();
    UiFakeFileChooser chooser;
    const QString folder = QString::fromStdString(dataDir()) + "schemes #1? new";
    ASSERT_TRUE(QDir().mkpath(folder));
    writeBytes((folder + "/import.cfg").toStdString(), cfgText({ { "Fly" } }));

    auto* import = editorWindow_->findChild<UiFileDialog*>("schemeImportChooser");
    ASSERT_TRUE(import);
    chooser.choose({ folder + "/import.cfg" });
    QMetaObject::invokeMethod(import, "open");
    ASSERT_EQ(chooser.requests.size(), 1u);
    EXPECT_EQ(chooser.requests[0].mode, UiFileRequest::Mode::OpenFile);
    EXPECT_EQ(chooser.requests[0].title, "Select files");
    EXPECT_EQ(chooser.requests[0].nameFilters, QStringList({ "Cfg files (*.cfg)" }));
    EXPECT_EQ(chooser.requests[0].acceptLabel, "Import");
    EXPECT_EQ(chooser.requests[0].parent, editorWindow_);
    QQuickWindow* importWindow = waitForImportWindow();
    ASSERT_TRUE(importWindow) << "the file's schemes are offered";
    EXPECT_EQ(kmmImportRowAt(0).name, "Fly");
    EXPECT_TRUE(closedAndGone(importWindow));

    const QVariantList model = kmmGetExportSchemesModel();
    QQmlComponent component(uiGetQmlEngine(), QUrl("qrc:/KmmSchemesExportWindow.qml"));
    QObject* object = component.createWithInitialProperties({ { "pModel", model[0] },
        { "pPackage", model[1] }, { "ticked", QStringList({ model[0].toStringList()[0] }) } });
    ASSERT_TRUE(object) << component.errorString().toStdString();
    object->setParent(editorWindow_);
    QQmlEngine::setObjectOwnership(object, QQmlEngine::JavaScriptOwnership);
    auto* exportWindow = qobject_cast<QQuickWindow*>(object);
    exportWindow->show();
    ASSERT_TRUE(shown(exportWindow));
    auto* save = exportWindow->findChild<UiFileDialog*>("schemeExportChooser");
    ASSERT_TRUE(save);
    const QString target = folder + "/" + kEditorPackage + ".cfg";
    chooser.choose({ target });
    QMetaObject::invokeMethod(save, "open");
    ASSERT_EQ(chooser.requests.size(), 2u);
    const UiFileRequest& request = chooser.requests[1];
    EXPECT_EQ(request.mode, UiFileRequest::Mode::SaveFile);
    EXPECT_EQ(request.title, "Save as");
    EXPECT_EQ(request.nameFilters, QStringList({ "Cfg files (*.cfg)" }));
    EXPECT_EQ(request.acceptLabel, "Save");
    EXPECT_EQ(request.fileName, kEditorPackage + QString(".cfg")) << "the package names the proposed file";
    EXPECT_EQ(request.defaultSuffix, "cfg");
    EXPECT_EQ(request.parent, exportWindow);
    EXPECT_TRUE(QFile::exists(target));
}

// A file whose name is not UTF-8 comes from a desktop's dialog as the percent-encoded bytes of
// its name; the QML window hands the address on, and the same file is read or written, not one
// named with U+FFFD in their place.
TEST_F(KmmEditorWindow, AChosenFileWhoseNameIsNotUtf8IsImportedAndExportedTo)
{
    activate(everyTypeCfg());
    openRealEditor();
    UiFakeFileChooser chooser;
    const std::string folder = dataDir() + "\xff\xfe/";
    const std::string name = "\xff\xfe.cfg";
    std::filesystem::create_directory(folder);
    zqtest::writeFile(folder + name, cfgText({ { "Fly" } }).toStdString());
    const QUrl chosen = UiFakeFileChooser::urlOf(folder + name);
    ASSERT_TRUE(chosen.isLocalFile());

    auto* import = editorWindow_->findChild<UiFileDialog*>("schemeImportChooser");
    ASSERT_TRUE(import);
    chooser.chooseUrls({ chosen });
    QMetaObject::invokeMethod(import, "open");
    QQuickWindow* importWindow = waitForImportWindow();
    ASSERT_TRUE(importWindow) << "the file's schemes are offered";
    EXPECT_EQ(kmmImportRowAt(0).name, "Fly");
    EXPECT_TRUE(closedAndGone(importWindow));

    const QVariantList model = kmmGetExportSchemesModel();
    const std::string exported = folder + "\xfe.cfg";
    kmmExportSchemes(UiFakeFileChooser::urlOf(exported), { model[0].toStringList().value(0) });
    EXPECT_NE(zqtest::readFile(exported).find("MetaData"), std::string::npos)
        << "the scheme is written there";
    EXPECT_FALSE(std::filesystem::exists(dataDir() + "\uFFFD\uFFFD"))
        << "no folder is made under another name";
}

// The scheme box's rename checks and the row that stays current after a delete.
TEST_F(KmmEditorWindow, RenamesAreCheckedAndDeletesKeepTheRightRowCurrent)
{
    activate(cfgText({ { "Default", true, true }, { "A" }, { "B" }, { "C" }, { "D" } }));
    openRealEditor();
    QMetaObject::invokeMethod(editorWindow_, "fSetModelAndIndex",
        Q_ARG(QVariant, QStringList({ "Default", "A", "B", "C", "D" })), Q_ARG(QVariant, 4),
        Q_ARG(QVariant, 1));
    struct Rename {
        QString name;
        QString error;
    };
    // clang-format off
    const Rename renames[] = {
        { "   ", "Error: Invalid scheme name" },
        { "a:b", "Error: Scheme name cannot contain\n\\ / | ? * < > : \"" },
        { "B", "Error: Invalid scheme name" },
        // One rule for names, whatever their letter case: another scheme's is taken, its own is not.
        { "b", "Error: Invalid scheme name" },
        { "DEFAULT", "Error: Invalid scheme name" },
        { "a", "" },
        { " A ", "" },
        { "Fresh", "" },
    };
    // clang-format on
    for (const Rename& r : renames) {
        QVariant error;
        QMetaObject::invokeMethod(editorWindow_, "nameError", Q_RETURN_ARG(QVariant, error),
            Q_ARG(QVariant, "A"), Q_ARG(QVariant, r.name), Q_ARG(QVariant, 1));
        EXPECT_EQ(error.toString(), r.error) << r.name.toStdString();
    }
    QMetaObject::invokeMethod(editorWindow_, "renameScheme", Q_ARG(QVariant, 1), Q_ARG(QVariant, "Fresh"));
    EXPECT_TRUE(editorWindow_->property("schemeModel").toStringList().contains("Fresh"));

    // Deleting row 2 while row 4 is current leaves row 3 current; deleting the current row makes
    // row 0 current.
    QMetaObject::invokeMethod(editorWindow_, "fSetModelAndIndex",
        Q_ARG(QVariant, QStringList({ "Default", "C", "D", "Fresh", "B" })), Q_ARG(QVariant, 4),
        Q_ARG(QVariant, 1));
    QMetaObject::invokeMethod(editorWindow_, "deleteScheme", Q_ARG(QVariant, 2));
    EXPECT_EQ(editorWindow_->property("schemeIdx").toInt(), 3);
    EXPECT_EQ(
        editorWindow_->property("schemeModel").toStringList(), QStringList({ "Default", "C", "Fresh", "B" }));
    QMetaObject::invokeMethod(editorWindow_, "deleteScheme", Q_ARG(QVariant, 3));
    EXPECT_EQ(editorWindow_->property("schemeIdx").toInt(), 0);
}

// The hover settings button of a repeated Tap, a MOBA skill, a free look and (on the gamepad tab)
// a D-pad opens the small popup; a choice there is written to the control at once.
TEST_F(KmmEditorWindow, QuickPopupsWriteTheirChoiceToTheControl)
{
    activate(everyTypeCfg());
    openRealEditor();
    struct Case {
        int type;
        int option;
        const char* property;
        QVariant value;
    };
    // clang-format off
    const Case cases[] = {
        { KMM_CONTROL_TAP_REPEAT, 0, "repeatUntilKeyUp", false },
        { KMM_CONTROL_FREE_LOOK, 1, "deviceType", 0 },
        { KMM_CONTROL_MOBA_SKILL, 1, "autocastEnabled", false },
        { KMM_CONTROL_MOBA_SKILL, 2, "advancedMode", false },
    };
    // clang-format on
    for (const Case& c : cases) {
        QQuickItem* item = kmmEditorItemOf(control(c.type));
        ASSERT_TRUE(item);
        log_.clear();
        QMetaObject::invokeMethod(item, "fSettingsButtonClicked");
        QQuickWindow* popup = nullptr;
        for (QQuickWindow* window : editorWindow_->findChildren<QQuickWindow*>())
            if (window->property("pOptions").isValid())
                popup = window;
        ASSERT_TRUE(popup) << kmmControlTypeName(c.type);
        ASSERT_TRUE(shown(popup));
        EXPECT_FALSE(log_.has(XLOG_LEVEL_W, "qrc:/Kmm"));
        if (c.type == KMM_CONTROL_MOBA_SKILL && c.option == 1)
            EXPECT_EQ(matchesReference(grab(popup), "quick-popup-moba-skill"), QString());
        QMetaObject::invokeMethod(popup, "chosen", Q_ARG(int, c.option));
        EXPECT_EQ(control(c.type)->property(c.property), c.value) << kmmControlTypeName(c.type);
        EXPECT_TRUE(closedAndGone(popup));
    }
}

// Each item's hover settings button opens a window a user can tell apart: named "Tallowmers"
// and the settings window's title or the choice popup's heading, shown and drawn.
TEST_F(KmmEditorWindow, EachHoverSettingsButtonOpensATitledDrawnWindow)
{
    activate(everyTypeCfg());
    openRealEditor();
    struct Case {
        int type;
        bool gamepadTab;
        const char* title;
    };
    // clang-format off
    const Case cases[] = {
        { KMM_CONTROL_TAP, false, "Tallowmers Tap settings" },
        { KMM_CONTROL_TAP_REPEAT, false, "Tallowmers Trigger action on" },
        { KMM_CONTROL_DPAD, false, "Tallowmers Dpad settings" },
        { KMM_CONTROL_DPAD, true, "Tallowmers Control using" },
        { KMM_CONTROL_PAN, false, "Tallowmers Aim, pan & shoot settings" },
        { KMM_CONTROL_ZOOM, false, "Tallowmers Zoom settings" },
        { KMM_CONTROL_ROTATE, false, "Tallowmers Rotate settings" },
        { KMM_CONTROL_TILT, false, "Tallowmers Tilt settings" },
        { KMM_CONTROL_FREE_LOOK, false, "Tallowmers Free look control" },
        { KMM_CONTROL_SCROLL, false, "Tallowmers Scroll settings" },
        { KMM_CONTROL_EDGE_SCROLL, false, "Tallowmers Edge scroll settings" },
        { KMM_CONTROL_MOBA_DPAD, false, "Tallowmers MOBA Dpad settings" },
        { KMM_CONTROL_MOBA_SKILL, false, "Tallowmers Skill settings" },
        { KMM_CONTROL_SCRIPT, false, "Tallowmers Script settings" },
        { KMM_CONTROL_SWIPE, false, "Tallowmers Swipe settings" },
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        kmmEditorSetGamepadTabSelected(c.gamepadTab);
        QQuickItem* item = kmmEditorItemOf(control(c.type));
        ASSERT_TRUE(item);
        const QList<QQuickWindow*> before = editorWindow_->findChildren<QQuickWindow*>();
        log_.clear();
        QMetaObject::invokeMethod(item, "fSettingsButtonClicked");
        QQuickWindow* opened = nullptr;
        for (QQuickWindow* window : editorWindow_->findChildren<QQuickWindow*>())
            if (!before.contains(window) && window->isVisible())
                opened = window;
        ASSERT_TRUE(opened);
        EXPECT_EQ(opened->title(), QString(c.title));
        EXPECT_FALSE(log_.has(XLOG_LEVEL_W, "qrc:/Kmm"));
        ASSERT_TRUE(shown(opened));
        ASSERT_TRUE(frameSwapped(opened));
        // Drawn: its picture is not one colour all over.
        const QImage picture = grab(opened);
        ASSERT_FALSE(picture.isNull());
        bool oneColour = true;
        for (int y = 0; y < picture.height() && oneColour; ++y)
            for (int x = 0; x < picture.width() && oneColour; ++x)
                oneColour = picture.pixel(x, y) == picture.pixel(0, 0);
        EXPECT_FALSE(oneColour);
        ASSERT_TRUE(closedAndGone(opened));
    }
    kmmEditorSetGamepadTabSelected(false);
}

// A swipe group that lacks a direction makes it when its box is typed into: at the group's start
// point, with the group's radius, speed and hold.
TEST_F(KmmEditorWindow, AMissingSwipeDirectionIsMadeAtTheGroupsStartPoint)
{
    activate(everyTypeCfg());
    openRealEditor();
    KmmControl* up = nullptr;
    for (KmmControl* c : kmmEditorGetEditingCfg()->selected->GameControls)
        if (c->type == KMM_CONTROL_SWIPE && qobject_cast<KmmControlSwipe*>(c)->y2 < 40)
            up = c;
    ASSERT_TRUE(up);
    QQuickItem* group = kmmEditorItemOf(up);
    ASSERT_TRUE(group);
    const size_t before = kmmEditorGetEditingCfg()->selected->GameControls.size();
    QMetaObject::invokeMethod(group, "fMakeDirection", Q_ARG(QVariant, 2));
    ASSERT_EQ(kmmEditorGetEditingCfg()->selected->GameControls.size(), before + 1);
    auto* left = qobject_cast<KmmControlSwipe*>(kmmEditorGetEditingCfg()->selected->GameControls.back());
    ASSERT_TRUE(left);
    EXPECT_EQ(group->property("pKmmControlLeft").value<QObject*>(), left);
    EXPECT_EQ(left->x1, 70);
    EXPECT_EQ(left->y1, 40);
    EXPECT_EQ(left->x2, 60);
    EXPECT_EQ(left->y2, 40);
    QMetaObject::invokeMethod(group, "fMakeDirection", Q_ARG(QVariant, 2));
    EXPECT_EQ(kmmEditorGetEditingCfg()->selected->GameControls.size(), before + 1) << "made once";
}

// The close prompt's buttons, clicked: each runs its action and the editor closes.
TEST_F(KmmEditorWindow, TheClosePromptsButtonsCloseTheEditor)
{
    for (const char* button : { "Discard", "Save changes" }) {
        SCOPED_TRACE(button);
        activate(everyTypeCfg());
        openRealEditor();
        ASSERT_TRUE(editorWindow_);
        editorWindow_->setProperty("pEnableSave", true);
        QMetaObject::invokeMethod(editorWindow_, "askClose");
        QQuickItem* found = nullptr;
        std::function<void(QQuickItem*)> search = [&](QQuickItem* under) {
            if (QString(under->metaObject()->className()).startsWith("UiButton")
                && under->property("text").toString() == button && under->isVisible())
                found = under;
            for (QQuickItem* child : under->childItems())
                search(child);
        };
        // The prompt shows its buttons.
        ASSERT_TRUE(uitest::waitFor([&] {
            search(editorWindow_->contentItem());
            return found != nullptr;
        }));
        log_.clear();
        const QPoint centre = found->mapToScene(QPointF(found->width() / 2, found->height() / 2)).toPoint();
        QTest::mouseClick(editorWindow_, Qt::LeftButton, Qt::NoModifier, centre);
        EXPECT_TRUE(uitest::waitFor([&] { return kmmEditorGetWindow() == nullptr; })) << "the editor closed";
        EXPECT_FALSE(log_.has(XLOG_LEVEL_W, "qrc:/Kmm")) << "no QML errors";
        EXPECT_TRUE(!editorWindow_ || !editorWindow_->isVisible()) << "the editor closed";
        EXPECT_EQ(kmmEditorGetWindow(), nullptr);
        if (editorWindow_)
            editorWindow_->close();
        EXPECT_TRUE(waitForDeferredDeletions()) << "the items went";
        delete player_.data();
    }
}

// Save clicked: the editor takes no clicks while the copy is stored and, after a moment, says it
// is saving; the end takes the cover away and tells what came of it. A user file that cannot be
// replaced is told as such, not as a saved change, and Save stays on for another try on the same
// copy.
TEST_F(KmmEditorWindow, ASaveUnderWayCoversTheEditorAndItsEndIsTold)
{
    const QString refused = "Your changes could not be saved: the folder cannot be written.";
    struct Case {
        const char* what;
        bool writable;
        QString told;
    };
    const Case cases[] = {
        { "a writable folder", true, "Changes saved" },
        { "a read-only folder", false, refused },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        activate(everyTypeCfg());
        openRealEditor();
        editorWindow_->setProperty("pEnableSave", true);
        const std::shared_ptr<KmmCfg> editing = kmmEditorGetEditingCfg();
        auto* cover = editorWindow_->findChild<QQuickItem*>("editorBusy");
        auto* text = editorWindow_->findChild<QQuickItem*>("editorBusyText");
        ASSERT_TRUE(cover && text);
        std::optional<zqtest::ReadOnlyDir> readOnly;
        if (!c.writable) {
            readOnly.emplace(std::filesystem::path(kmmUserCfgPath(kEditorPackage)).parent_path().string());
            ASSERT_TRUE(readOnly->done()) << readOnly->why();
        }
        // The store waits for the engine lock, held here.
        kmmLock();
        ASSERT_TRUE(clickItem("saveButton"));
        EXPECT_TRUE(cover->isVisible());
        EXPECT_TRUE(waitUntil([text] { return text->isVisible(); })) << "the user is told after a moment";
        EXPECT_EQ(text->property("text").toString(), "Saving game controls...");
        EXPECT_TRUE(toastTexts().isEmpty());
        kmmUnlock();
        EXPECT_TRUE(waitUntil([cover] { return !cover->isVisible(); }));
        EXPECT_EQ(toastTexts(), QStringList({ c.told }));
        EXPECT_EQ(editorWindow_->property("pEnableSave").toBool(), !c.writable);
        EXPECT_EQ(kmmEditorGetEditingCfg() == editing, !c.writable)
            << "a saved copy restarts the editor, a refused one goes on";
        if (!c.writable)
            EXPECT_EQ(toastStay("editorToast"), uiToastDurationMs(refused) - 600);
        readOnly.reset();
        editorWindow_->close();
        EXPECT_TRUE(waitForDeferredDeletions()) << "the items went";
        delete player_.data();
    }
}

// The editor's two stored choices on a disk that cannot take them: the gamepad notice shown once
// and the delete prompt's "Do not show again". Each is told, with the reason, for as long as it
// takes to read, and the file's value stays (the notice shows again, the box shows the file's
// state); with room the same choice is stored.
TEST_F(KmmEditorWindow, ChoicesTheFileDoesNotTakeAreToldAndShowTheFilesState)
{
    ConfOnFullDisk conf;
    ZQ_NEED_FULL_DISK(conf.disk);
    ASSERT_TRUE(conf.loaded());
    confSetBool("wyr.gamepad_editing_onboarding_done", false);
    confSetBool("wyr.show_scheme_delete_warning", true);
    ASSERT_EQ(confCommit(), 0);
    activate(cfgText({ { "Default", true, true }, { "Mine" } }));
    kmmOnGamepadConnectionChanged(true);
    // The editor reads the notice's flag through the configuration's backend (kept for the
    // process, as the tests' shared one is).
    static UiBackend* const configuration = new UiBackend();
    uiSetContextProperty("uiBackend", configuration);
    ASSERT_TRUE(conf.disk.fill());
    const QString full = "Your changes could not be saved: the disk is full.";

    openRealEditor();
    EXPECT_EQ(toastTexts(), QStringList({ full })) << "the gamepad notice is not stored";
    EXPECT_EQ(toastStay("editorToast"), uiToastDurationMs(full) - 600);
    EXPECT_FALSE(confGetBool("wyr.gamepad_editing_onboarding_done"));
    EXPECT_FALSE(confIsModified());

    QMetaObject::invokeMethod(editorWindow_, "askDelete", Q_ARG(QVariant, 1));
    auto* check = editorWindow_->findChild<QQuickItem*>("dialogCheck");
    ASSERT_TRUE(check && check->isVisible());
    ASSERT_TRUE(clickItem("dialogCheck"));
    EXPECT_FALSE(check->property("checked").toBool()) << "the prompt still shows, as the file says";
    EXPECT_TRUE(confGetBool("wyr.show_scheme_delete_warning"));
    EXPECT_FALSE(confIsModified());
    EXPECT_EQ(toastTexts(), QStringList({ full }));

    conf.disk.free();
    ASSERT_TRUE(clickItem("dialogCheck"));
    EXPECT_TRUE(check->property("checked").toBool());
    EXPECT_FALSE(confGetBool("wyr.show_scheme_delete_warning"));
    EXPECT_NE(zqtest::readFile(conf.path).find("wyr.show_scheme_delete_warning=\"0\""), std::string::npos);
    kmmOnGamepadConnectionChanged(false);
}

// While an import's store runs the editor takes no clicks and, after a moment, says the import
// is under way; its end takes the cover away and tells the result.
TEST_F(KmmEditorWindow, AnImportUnderWayCoversTheEditorAndItsEndIsTold)
{
    activate(everyTypeCfg());
    openRealEditor();
    const std::string file = dataDir() + "import.cfg";
    writeBytes(file, cfgText({ { "Fly" } }));
    ASSERT_TRUE(kmmImportSchemesModel(QUrl::fromLocalFile(QString::fromStdString(file))));
    QQuickWindow* offered = waitForImportWindow();
    ASSERT_TRUE(offered);
    auto* cover = editorWindow_->findChild<QQuickItem*>("editorBusy");
    auto* text = editorWindow_->findChild<QQuickItem*>("editorBusyText");
    ASSERT_TRUE(cover && text);
    EXPECT_FALSE(cover->isVisible());

    // The store waits for the engine lock, held here.
    kmmLock();
    const bool started = kmmImportSchemes({ 0 });
    EXPECT_TRUE(cover->isVisible());
    EXPECT_TRUE(waitUntil([text] { return text->isVisible(); })) << "the user is told after a moment";
    EXPECT_EQ(matchesReference(grab(editorWindow_), "import-under-way"), QString());
    kmmUnlock();
    ASSERT_TRUE(started);
    EXPECT_TRUE(closedAndGone(offered));
    EXPECT_TRUE(waitUntil([cover] { return !cover->isVisible(); }));
    EXPECT_EQ(toastTexts(), QStringList({ "Schemes imported successfully" }));
}

// Where the screen does not composite, the canvas lies on a picture of the game: a scheme chosen
// in the panel takes it again, so the canvas shows the game as it is then, and the editor is
// back in front after.
TEST_F(KmmEditorWindow, ASchemeSwitchTakesTheGamesPictureAgain)
{
    QQmlContext* context = uiGetQmlEngine()->rootContext();
    const QVariant translucent = context->contextProperty("uiTranslucentWindows");
    context->setContextProperty("uiTranslucentWindows", false);
    struct Restore {
        QQmlContext* context;
        QVariant value;
        ~Restore() { context->setContextProperty("uiTranslucentWindows", value); }
    } restore { context, translucent };
    activate(cfgText({ { "Mine", false, true, { 30 } }, { "Other", false, false, { 60 } } }));
    openRealEditor([this] {
        player_->setColor(Qt::red);
        player_->show();
        ASSERT_TRUE(shown(player_) && frameSwapped(player_));
    });
    ASSERT_FALSE(HasFatalFailure());
    auto* ground = editorWindow_->findChild<QQuickItem*>("editorGround");
    ASSERT_TRUE(ground);
    // The game changes while the editor is open.
    player_->setColor(Qt::blue);
    ASSERT_TRUE(frameSwapped(player_));
    QMetaObject::invokeMethod(editorWindow_, "fSwitchScheme", Q_ARG(QVariant, "Other"));
    EXPECT_EQ(kmmEditorGetEditingCfg()->selected->Name, "Other");
    const QImage retaken = ground->property("image").value<QImage>();
    EXPECT_GT(colourShare(retaken, Qt::blue), 0.9) << "the game as it is now";
    EXPECT_TRUE(shown(editorWindow_)) << "the editor is back";
    EXPECT_TRUE(editorWindow_->isVisible());
}

// A tile pressed in the palette makes its control at once; let go beyond the display, or its
// press taken away (the pointer grab lost, as a window system or a synthetic drag may do), the
// control goes again, with its item, and Save stays off.
TEST_F(KmmEditorWindow, APaletteControlNeverDroppedOnTheDisplayLeavesNothing)
{
    activate(cfgText({ { "Mine", false, true, { 30 } } }));
    openRealEditor();
    // A tile is the palette repeater's: an item of the scene, no child object of the window.
    std::function<QQuickItem*(QQuickItem*)> findTile = [&](QQuickItem* under) -> QQuickItem* {
        if (under->objectName() == "paletteTileTap")
            return under;
        for (QQuickItem* child : under->childItems())
            if (QQuickItem* found = findTile(child))
                return found;
        return nullptr;
    };
    QQuickItem* tile = findTile(editorWindow_->contentItem());
    ASSERT_TRUE(tile);
    QQuickItem* mouse = nullptr;
    for (QQuickItem* child : tile->childItems())
        if (child->inherits("QQuickMouseArea"))
            mouse = child;
    ASSERT_TRUE(mouse);
    const QPoint at = tile->mapToScene(QPointF(tile->width() / 2, tile->height() / 2)).toPoint();
    // A drag inside the panel, still beyond the display.
    const QPoint to = at + QPoint(-20, 0);
    struct Ending {
        const char* name;
        std::function<void()> end;
    };
    const Ending endings[] = {
        { "released in the panel",
            [&] { QTest::mouseRelease(editorWindow_, Qt::LeftButton, Qt::NoModifier, to); } },
        { "its grab lost", [&] { mouse->ungrabMouse(); } },
    };
    for (const Ending& ending : endings) {
        SCOPED_TRACE(ending.name);
        QTest::mousePress(editorWindow_, Qt::LeftButton, Qt::NoModifier, at);
        ASSERT_EQ(kmmEditorGetEditingCfg()->selected->GameControls.size(), 2u) << "made at the press";
        QTest::mouseMove(editorWindow_, to);
        ending.end();
        EXPECT_TRUE(waitForDeferredDeletions());
        EXPECT_EQ(kmmEditorGetEditingCfg()->selected->GameControls.size(), 1u);
        EXPECT_EQ(kmmEditor().controlItems.size(), 1);
        EXPECT_FALSE(editorWindow_->property("pEnableSave").toBool());
        // The press of the next case starts afresh.
        if (mouse->property("pressed").toBool())
            QTest::mouseRelease(editorWindow_, Qt::LeftButton, Qt::NoModifier, to);
    }
}

// The editor opened and closed again over a player window the QML engine made, as the player's
// own is, that moves while the editor is open: the editor follows it, and once an opening made
// what stays, later ones leave no object on the player window (each read of a QML window's
// screen makes one there).
TEST_F(KmmEditorWindow, OpeningsOverAQmlPlayerWindowLeaveNothingOnIt)
{
    activate(cfgText({ { "Mine", false, true, { 30 } } }));
    QQmlComponent component(uiGetQmlEngine());
    component.setData("import QtQuick.Window 2.15\nWindow {}", QUrl());
    auto* player = qobject_cast<QQuickWindow*>(component.create());
    ASSERT_TRUE(player) << component.errorString().toStdString();
    openRealEditor({}, player);
    ASSERT_FALSE(HasFatalFailure());
    std::vector<int> held;
    for (int opening = 0; opening < 4; ++opening) {
        SCOPED_TRACE(opening);
        if (opening > 0) {
            QMetaObject::invokeMethod(
                editorWindow_, "fOpen", Q_ARG(QVariant, QVariant::fromValue<QObject*>(player_)));
            ASSERT_TRUE(shown(editorWindow_));
        }
        for (int x : { 30, 0 }) {
            player_->setX(x);
            EXPECT_TRUE(uitest::waitFor([&] { return editorWindow_->x() == x; })) << "the editor follows";
        }
        editorWindow_->close();
        ASSERT_TRUE(waitForDeferredDeletions());
        ASSERT_EQ(kmmEditorGetWindow(), nullptr) << "closed";
        held.push_back(int(player_->findChildren<QObject*>().size()));
    }
    EXPECT_EQ(held.back(), held.front()) << "objects on the player window after each opening";
    // The editor goes first: deleted with the window it lies on, its bindings would run on items
    // already gone.
    delete editorWindow_.data();
}
