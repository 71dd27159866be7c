// The editor's test environment.
#include "KmmEditorTestEnv.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QPointer>
#include <QQmlApplicationEngine>
#include <QQmlComponent>

#include "common/HangBound.h"
#include "imap/Imap.h"
#include "kmm/Kmm.h"
#include "kmm/editor/KmmEditorState.h"
#include "ui/Ui.h"

namespace kmmtest
{

namespace
{

// The editor window's contract, recorded.
const char* const kStandInWindow = R"(
import QtQuick 2.15
import QtQuick.Window 2.15
Window {
    id: editor
    objectName: "controlsEditorWin"
    width: 1280; height: 720
    property bool pEnableSave: false
    property bool pEnableReset: false
    property string pBusy: ""
    property var pPalette: []
    property var pCalls: []
    function record(entry) { var list = pCalls; list.push(entry); pCalls = list }
    function fDestroyChildWindows() { record("fDestroyChildWindows") }
    function fShowErrorMessageToast(text) { record("toast:" + text) }
    function fReinitWindow() { record("fReinitWindow") }
    function fImportFileRead(offered, reason) { record("importRead:" + offered + (reason ? ":" + reason : "")) }
    function fSaveEnded(written) { record("saveEnded:" + written) }
    function fSetModelAndIndex(model, index, builtIn) { record("model:" + model.join("|") + ":" + index + ":" + builtIn) }
    Window {
        objectName: "scriptEditor"
        function fScriptValidated(valid) { editor.record("validated:" + valid) }
        function fCopyPointerLocation(text) { editor.record("copy:" + text) }
        function fDeactiveScripCommandArea() { editor.record("deactivate") }
    }
}
)";

} // namespace

// Joins the JSON as plain text without escaping, so names and the version must hold no quotes or
// backslashes. Key order and spacing matter as well: tests change the result by replacing exact
// pieces such as "GameControls": [] and "Strings": {}. A spec of { "Fly" } alone gives one user
// scheme, not selected, with an empty control list.
QByteArray cfgText(const std::vector<SchemeSpec>& schemes, const char* parserVersion)
{
    QByteArray text = QByteArray(R"({"MetaData": {"ParserVersion": ")") + parserVersion
        + R"(", "CloudUpdateTimeUTC": ""}, "ControlSchemes": [)";
    for (size_t i = 0; i < schemes.size(); ++i) {
        const SchemeSpec& s = schemes[i];
        text += i ? "," : "";
        text += QByteArray(R"({"Name": ")") + s.name + R"(", "BuiltIn": )" + (s.builtIn ? "true" : "false")
            + R"(, "Selected": )" + (s.selected ? "true" : "false")
            + R"(, "IsBookMarked": false, "IsCategoryVisible": false, "KeyboardLayout": "", "Images": [], "GameControls": [)";
        for (size_t t = 0; t < s.taps.size(); ++t)
            text += QByteArray(t ? "," : "") + R"({"Type": "Tap", "X": )" + QByteArray::number(s.taps[t])
                + R"(, "Y": 50, "Key": "K", "Key_alt1": ""})";
        text += "]}";
    }
    text += R"(], "Strings": {}})";
    return text;
}

// The hooks write into this fixture's members, so a test reads hookCalls_ to see what the editor
// asked of its surroundings, and sets mergeResult_ beforehand to choose how a merge ends. A test
// that needs the real merge replaces the whole set of hooks.
void KmmEditorTest::SetUp()
{
    KmmTest::SetUp();
    kmmEditorInit(&root_);
    KmmEditorHooks hooks;
    hooks.placePlayerWindow = [this] { hookCalls_ << "place"; };
    hooks.restorePlayerWindow = [this] { hookCalls_ << "restore"; };
    hooks.showOverlay = [this](bool show) { hookCalls_ << (show ? "overlay:show" : "overlay:hide"); };
    hooks.openFolder = [this](const QString& folder) { hookCalls_ << "open:" + folder; };
    // Called in the update's store turn on a worker, which the test waits for.
    hooks.mergeCfg = [this](const std::shared_ptr<KmmCfg>&, const std::string& package, ImapCfgVerdict*) {
        hookCalls_ << QString::fromStdString("merge:" + package);
        return mergeResult_;
    };
    kmmEditorSetHooks(hooks);
}

// The items must go while the window still exists, and the window's own deletion queues further
// deletions, hence two waits. window_ is a QPointer and turns null with the delete, so the second
// call from TearDown, after a test closed the editor itself, deletes nothing.
void KmmEditorTest::closeEditor()
{
    kmmEditorClose();
    EXPECT_TRUE(waitForDeferredDeletions()) << "the items went";
    delete window_.data();
    EXPECT_TRUE(waitForDeferredDeletions()) << "what the window's deletion queued went";
}

void KmmEditorTest::TearDown()
{
    closeEditor();
    // The hooks hold a pointer to this fixture, so they are emptied before it is destroyed, but
    // after the editor that uses them has closed.
    kmmEditorSetHooks({});
    KmmTest::TearDown();
}

void KmmEditorTest::activate(const QByteArray& userFile)
{
    writeBytes(kmmUserCfgPath(kEditorPackage), userFile);
    imapLock();
    // The detour makes the next call a real change of package even when kEditorPackage is active
    // already, as in tests that call activate() once per case with a new file.
    kmmSetActivePackage("com.example.other");
    kmmSetActivePackage(kEditorPackage);
    imapUnlock();
}

void KmmEditorTest::openEditor()
{
    QQmlComponent component(uiGetQmlEngine());
    component.setData(kStandInWindow, QUrl());
    window_ = qobject_cast<QQuickWindow*>(component.create());
    ASSERT_TRUE(window_) << component.errorString().toStdString();
    // QWindow has a setParent of its own that takes a window and hides the one of QObject; the
    // cast reaches the latter, which puts the window below root_ in the object tree.
    static_cast<QObject*>(window_.data())->setParent(&root_);
    kmmEditorStart(true);
}

QStringList KmmEditorTest::calls() const
{
    return window_ ? window_->property("pCalls").toStringList() : QStringList();
}

void KmmEditorTest::clearCalls()
{
    if (window_)
        window_->setProperty("pCalls", QVariantList());
}

bool KmmEditorTest::windowFlag(const char* name) const
{
    return window_ && window_->property(name).toBool();
}

QString KmmEditorTest::busy() const
{
    return window_ ? window_->property("pBusy").toString() : QString();
}

// done() is looked at before the clock, so a condition that holds already returns at once. A round
// serves events for about 20 ms at most, then looks again.
bool KmmEditorTest::waitUntil(const std::function<bool()>& done)
{
    QElapsedTimer timer;
    timer.start();
    while (!done()) {
        if (timer.elapsed() > zqtest::hangBoundMs())
            return false;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // Served between looks: the conditions are state with no signal of their own.
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    return true;
}

bool KmmEditorTest::waitForDeferredDeletions()
{
    // Deferred deletions run in the order they were queued, and the QPointer turns null when the
    // marker is deleted.
    QPointer<QObject> marker = new QObject();
    marker->deleteLater();
    return waitUntil([&] { return marker.isNull(); });
}

bool KmmEditorTest::waitForQueuedCalls()
{
    // The context is local: if the wait gives up, its destructor drops the queued call, which
    // would otherwise write to a variable that is gone.
    QObject context;
    bool ran = false;
    QMetaObject::invokeMethod(
        &context, [&ran] { ran = true; }, Qt::QueuedConnection);
    return waitUntil([&] { return ran; });
}

bool KmmEditorTest::importFile(const QUrl& file)
{
    // Counts the entries instead of clearing them, so a test can still compare what was recorded
    // earlier. A refusal is recorded as "importRead:false", with a reason if there is one, and so
    // does not match below.
    const int before = int(calls().filter("importRead:").size());
    if (!kmmImportSchemesModel(file))
        return false;
    const bool ended = waitUntil([&] { return calls().filter("importRead:").size() > before; });
    EXPECT_TRUE(ended) << "the file was read";
    EXPECT_EQ(busy(), "");
    return ended && calls().filter("importRead:").last() == "importRead:true";
}

bool KmmEditorTest::importRows(const QVariantList& rows)
{
    if (!kmmImportSchemes(rows))
        return false;
    EXPECT_TRUE(waitUntil([this] { return busy().isEmpty(); })) << "the import was stored";
    return true;
}

bool KmmEditorTest::runSave(void (*save)())
{
    // The count is taken before save() runs, so the end of an earlier save is not mistaken for
    // this one.
    const auto ends = [this] { return calls().filter("saveEnded:").size(); };
    const auto before = ends();
    save();
    EXPECT_EQ(busy(), "save") << "the window waits for the save";
    const bool ended = waitUntil([&] { return ends() > before; });
    EXPECT_TRUE(ended) << "the save ended";
    EXPECT_EQ(busy(), "");
    return ended && calls().filter("saveEnded:").last() == "saveEnded:true";
}

KmmCfg& KmmEditorTest::editing() const
{
    // Without an editing copy the expectation fails and the test goes on with an empty
    // configuration instead of following a null pointer. The reference returned does not keep the
    // copy alive, so fetch it again after the editor restarts or closes.
    static KmmCfg none;
    const std::shared_ptr<KmmCfg> cfg = kmmEditorGetEditingCfg();
    EXPECT_TRUE(cfg);
    return cfg ? *cfg : none;
}

QStringList KmmEditorTest::editingNames() const
{
    QStringList names;
    // Marks are appended to the name: "*" for built-in, then "!" for selected, so a selected
    // built-in Default reads "Default*!".
    for (const auto& scheme : editing().schemes)
        names << scheme->Name + (scheme->BuiltIn ? "*" : "") + (scheme->Selected ? "!" : "");
    return names;
}

} // namespace kmmtest
