// The merge, import and export macro windows driven as a user drives them: clicks and keys on
// real windows over the real backend, macro list and list models; pictures against references.
// QtTest's mouse helpers must use the GUI application, not the widgets one.
#undef QT_WIDGETS_LIB
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPointer>
#include <QQmlAbstractUrlInterceptor>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QStringListModel>
#include <QtTest/QTest>

#include <filesystem>
#include <memory>

#include "../mns/MnsFakeRoot.h"
#include "../mns/MnsTestSupport.h"
#include "../ui/UiFakeFileChooser.h"
#include "../ui/UiTestEnv.h"
#include "conf/Conf.h"
#include "mns/MnsBackend.h"
#include "mns/MnsState.h"
#include "mns/store/MnsStore.h"
#include "ui/Ui.h"
#include "ui/dialogs/UiDialogModels.h"

// The macro windows' compiled QML, registered as the player registers it.
static void initMacroQml()
{
    Q_INIT_RESOURCE(MnsQml);
}

namespace
{

// The settings window is another window's work: the merge window opens a stand-in that keeps
// what it was given and saves when told.
class SettingsStandIn : public QQmlAbstractUrlInterceptor
{
public:
    QUrl intercept(const QUrl& url, DataType) override
    {
        if (url.fileName() == "MnsMacroSettingsWindow.qml")
            return QUrl::fromLocalFile(QStringLiteral(ZQ_MNS_UI_QML_DIR "/MnsMacroSettingsWindow.qml"));
        return url;
    }
};

MnsFakeRoot& root()
{
    static MnsFakeRoot* root = new MnsFakeRoot();
    return *root;
}

QQuickItem* findItem(QQuickItem* item, const QString& name)
{
    if (!item)
        return nullptr;
    if (item->objectName() == name)
        return item;
    for (QQuickItem* child : item->childItems())
        if (QQuickItem* found = findItem(child, name))
            return found;
    return nullptr;
}

QWindow* topLevel(const QString& name)
{
    for (QWindow* window : QGuiApplication::topLevelWindows())
        if (window->objectName() == name && window->isVisible())
            return window;
    return nullptr;
}

// Lays the lists out at once after their models changed, as the next frame would.
void layOut(QQuickItem* item)
{
    if (item->metaObject()->indexOfMethod("forceLayout()") >= 0)
        QMetaObject::invokeMethod(item, "forceLayout");
    for (QQuickItem* child : item->childItems())
        layOut(child);
}

// Brings the windows up to date: queued work, list layouts, and the delegates a model change
// dropped.
void applyQueuedWork()
{
    EXPECT_TRUE(zqtest::runQueued());
    for (QWindow* window : QGuiApplication::topLevelWindows())
        if (auto* quick = qobject_cast<QQuickWindow*>(window))
            layOut(quick->contentItem());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

QString text(QQuickItem* item)
{
    return item ? item->property("text").toString() : QString();
}

// A merge configuration list as text: rows split by commas, grouped names joined by "+".
QString rowsOf(const MnsMergeConfigrationListModel* model)
{
    QStringList rows;
    for (const MnsMergeConfigrationRef& configuration : model->configrations())
        rows.append(configuration->MacrosToRun->stringList().join("+"));
    return rows.join(",");
}

QString rowsOf(const MnsMacroInfo& record)
{
    MnsMergeConfigrationListModel model;
    model.setConfigrations(record.MergeConfigurations);
    return rowsOf(&model);
}

// The record of a macro in the index file.
QJsonObject indexRecord(const std::string& folder, const QString& name)
{
    const QJsonObject index
        = QJsonDocument::fromJson(QByteArray::fromStdString(zqtest::readFile(folder + "/MetaData.json")))
              .object();
    for (const QJsonValue& record : index["Macros"].toArray())
        if (record["Name"].toString() == name)
            return record.toObject();
    return {};
}

class MacroWindows : public testing::Test
{
protected:
    void SetUp() override
    {
        initMacroQml();
        confSetString("wyr.startup_macro", "");
        QDir().mkpath(QString::fromStdString(folder()));
        for (const char* name : { "A", "B", "C" })
            zqtest::writeFile(folder() + "/" + name + ".json", mnsKeyEventsFile({ 0, 100 }));
        zqtest::writeFile(folder() + "/MetaData.json",
            mnsIndexFile({ mnsIndexRecord("A"), mnsIndexRecord("B"), mnsIndexRecord("C"),
                mnsIndexRecord(
                    "M", { mnsMergeStep({ "A" }, 2, 1, 0, 1.0), mnsMergeStep({ "B" }, 1, 0, 0, 1.0) }) }));
        mnsSetMacroFolder(folder());
        mnsSetSiblingNotifier([] {});
        root().clear();
        ASSERT_EQ(mnsInit("Nougat64", &root()), 0);
        backend = mnsState().backend;
        list = mnsState().macroList.get();
        uiGetQmlEngine()->setUrlInterceptor(&standIn_);
    }

    void TearDown() override
    {
        for (QWindow* window : QGuiApplication::topLevelWindows())
            if (window->isVisible() && window->objectName() != "")
                window->close();
        applyQueuedWork();
        uiGetQmlEngine()->setUrlInterceptor(nullptr);
        mnsFlushSiblingNotifications();
        mnsSetMacroFolder("");
        EXPECT_EQ(uitest::qmlWarnings(log_), 0);
    }

    std::string folder() const { return dir_.path() + "/UserScripts"; }

    QQuickWindow* open(const QString& file, const QVariantMap& properties = {})
    {
        QString errors;
        QObject* object = uitest::create("qrc:/" + file, properties, &errors);
        auto* window = qobject_cast<QQuickWindow*>(object);
        EXPECT_TRUE(window) << errors.toStdString();
        // As made by the manager's QML: the window may destroy itself, and its parent keeps the
        // garbage collector from taking it.
        QQmlEngine::setObjectOwnership(object, QQmlEngine::JavaScriptOwnership);
        object->setParent(&holder_);
        if (!window)
            return nullptr;
        window->show();
        window->requestActivate();
        EXPECT_TRUE(uitest::waitFor([&] { return window->isExposed() && window->isActive(); }));
        applyQueuedWork();
        return window;
    }

    static QQuickItem* item(QQuickWindow* window, const QString& name)
    {
        return findItem(window->contentItem(), name);
    }

    static bool shown(QQuickWindow* window, const QString& name)
    {
        QQuickItem* found = item(window, name);
        return found && found->isVisible();
    }

    static bool enabled(QQuickWindow* window, const QString& name)
    {
        QQuickItem* found = item(window, name);
        return found && found->isEnabled();
    }

    static QPoint centre(QQuickItem* item)
    {
        return item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint();
    }

    static void click(QQuickWindow* window, const QString& name)
    {
        QQuickItem* target = item(window, name);
        ASSERT_TRUE(target && target->isVisible()) << name.toStdString();
        QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier, centre(target));
        applyQueuedWork();
    }

    // Replaces a field's text by typing, as a user does; Return ends the editing when asked.
    static void type(QQuickWindow* window, const QString& field, const QString& typed, bool enter = false)
    {
        click(window, field);
        QTest::keyClick(window, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(window, Qt::Key_Backspace);
        for (const QChar c : typed)
            QTest::keyClick(window, c.toLatin1());
        if (enter)
            QTest::keyClick(window, Qt::Key_Return);
        applyQueuedWork();
    }

    // Drags a row by its handle onto the row of another handle.
    static void drag(QQuickWindow* window, const QString& handle, const QString& onto)
    {
        QQuickItem* from = item(window, handle);
        QQuickItem* to = item(window, onto);
        ASSERT_TRUE(from && to);
        const QPoint start = centre(from);
        const QPoint end = centre(to);
        QTest::mousePress(window, Qt::LeftButton, Qt::NoModifier, start);
        for (int step = 1; step <= 8; ++step)
            QTest::mouseMove(window, start + (end - start) * step / 8);
        QTest::mouseRelease(window, Qt::LeftButton, Qt::NoModifier, end);
        applyQueuedWork();
    }

    static void waitGone(QPointer<QQuickWindow>& window)
    {
        EXPECT_TRUE(uitest::waitFor([&] {
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            return window.isNull();
        }));
    }

    static void expectPicture(QWindow* window, const char* name)
    {
        auto* quick = qobject_cast<QQuickWindow*>(window);
        ASSERT_TRUE(quick);
        const QImage picture = uitest::stillPicture(quick);
        ASSERT_FALSE(picture.isNull());
        const QString reference = QString(ZQ_FIXTURES_DIR) + "/mns/" + name + ".png";
        if (qEnvironmentVariableIsSet("ZQ_UPDATE_UI_REFERENCES")) {
            ASSERT_TRUE(picture.save(reference));
            return;
        }
        const QImage expected(reference);
        ASSERT_FALSE(expected.isNull()) << "no reference " << reference.toStdString();
        const double share = uitest::differingShare(picture, expected, 24);
        if (share > 0.005)
            picture.save(QString::fromStdString(::testing::TempDir()) + "/" + name + ".png");
        EXPECT_LE(share, 0.005) << "differs from " << reference.toStdString();
    }

    MnsBackend* backend = nullptr;
    MnsMacroViewModel* list = nullptr;
    zqtest::LogCapture log_;

private:
    zqtest::TempDir dir_;
    SettingsStandIn standIn_;
    QObject holder_;
};

// The merge window's list model of a window (its own for a new merged macro).
MnsMergeConfigrationListModel* listModelOf(QQuickWindow* window)
{
    return qobject_cast<MnsMergeConfigrationListModel*>(window->property("pModel").value<QObject*>());
}

TEST_F(MacroWindows, MergeWindowChecksTheNameAndBuildsANewMergedMacro)
{
    QPointer<QQuickWindow> window = open("MnsMergeMacroWindow.qml",
        { { "pEditMode", false }, { "pMacroName", backend->getNewMacroName() },
            { "pAllowedNames", list->allowedMergeConfigrations(-1) } });
    ASSERT_TRUE(window);
    EXPECT_EQ(window->title(), "Merge macros");
    EXPECT_EQ(text(item(window, "mergeNameField")), "Macro (1)");
    EXPECT_TRUE(shown(window, "mergeHowTo"));
    EXPECT_FALSE(shown(window, "mergeUnifyButton"));
    EXPECT_EQ(text(item(window, "mergeButton")), "Merge");
    EXPECT_FALSE(enabled(window, "mergeButton")); // nothing to merge yet
    expectPicture(window, "merge-window-empty");

    MnsMergeConfigrationListModel* model = listModelOf(window);
    ASSERT_TRUE(model);
    for (const char* name : { "mergeAdd_A", "mergeAdd_B", "mergeAdd_C" })
        click(window, name);
    EXPECT_EQ(rowsOf(model), "A,B,C");
    EXPECT_FALSE(shown(window, "mergeHowTo"));
    EXPECT_TRUE(enabled(window, "mergeButton"));

    // Every edit of the name is checked; Merge stays off while it fails.
    struct NameCase {
        const char* typed;
        int code;
        const char* error;
    } names[] = {
        { "", 1, "Name cannot be empty" },
        { "con", 10, "This is a reserved file name" },
        { "NUL", 10, "This is a reserved file name" },
        { "a:b", 4, "Macro name cannot contain following characters \\ / | ? * < > : \"" },
        { "b", 2, "A macro with same name already exists" },
        { "   ", 1, "Name cannot be empty" },
        { "  Farm  ", 0, "" },
    };
    for (const NameCase& c : names) {
        type(window, "mergeNameField", c.typed);
        EXPECT_EQ(window->property("pNameCode").toInt(), c.code) << c.typed;
        EXPECT_EQ(enabled(window, "mergeButton"), c.code == 0) << c.typed;
        EXPECT_EQ(shown(window, "mergeNameError"), c.code != 0) << c.typed;
        EXPECT_EQ(text(item(window, "mergeNameError")), c.error) << c.typed;
    }

    // Group, ungroup, drag and remove go through the list model.
    EXPECT_FALSE(shown(window, "mergeGroup_0"));
    click(window, "mergeGroup_1");
    EXPECT_EQ(rowsOf(model), "A+B,C");
    EXPECT_TRUE(shown(window, "mergeUngroup_0"));
    EXPECT_FALSE(shown(window, "mergeUngroup_1"));
    click(window, "mergeUngroup_0");
    EXPECT_EQ(rowsOf(model), "A,B,C");
    drag(window, "mergeHandle_2", "mergeHandle_0");
    EXPECT_EQ(rowsOf(model), "C,A,B");
    click(window, "mergeRemove_1");
    EXPECT_EQ(rowsOf(model), "C,B");

    // One row's options at a time; the last row has no delay.
    click(window, "mergeOptions_1");
    EXPECT_TRUE(shown(window, "mergeOptionsPanel_1"));
    EXPECT_FALSE(shown(window, "mergeDelay_1"));
    click(window, "mergeOptions_0");
    EXPECT_TRUE(shown(window, "mergeOptionsPanel_0"));
    EXPECT_FALSE(shown(window, "mergeOptionsPanel_1"));
    EXPECT_TRUE(shown(window, "mergeDelay_0"));

    // A field writes its value only when it is valid and only when its editing ends.
    const QModelIndex first = model->index(0);
    auto role = [&](int r) { return model->data(first, r).toInt(); };
    type(window, "mergeCount_0", "0", true);
    EXPECT_EQ(role(MnsMergeConfigrationListModel::LoopIterationsRole), 1);
    type(window, "mergeCount_0", "4");
    EXPECT_EQ(role(MnsMergeConfigrationListModel::LoopIterationsRole), 1); // still editing
    QTest::keyClick(window, Qt::Key_Return);
    EXPECT_EQ(role(MnsMergeConfigrationListModel::LoopIterationsRole), 4);
    type(window, "mergeInterval_0", "100000", true);
    EXPECT_EQ(role(MnsMergeConfigrationListModel::LoopIntervalRole), 0);
    type(window, "mergeInterval_0", "5", true);
    EXPECT_EQ(role(MnsMergeConfigrationListModel::LoopIntervalRole), 5);
    type(window, "mergeDelay_0", "7");
    EXPECT_EQ(role(MnsMergeConfigrationListModel::DelayNextScriptRole), 0);
    click(window, "mergeCount_0"); // the delay field loses the focus: its editing ends
    EXPECT_EQ(role(MnsMergeConfigrationListModel::DelayNextScriptRole), 7);
    type(window, "mergeDelay_0", "x1", true);
    EXPECT_EQ(role(MnsMergeConfigrationListModel::DelayNextScriptRole), 7);
    type(window, "mergeDelay_0", "7", true);
    click(window, "mergeSpeed_0"); // the list opens on 1x; the next entry is taken
    QTest::keyClick(window, Qt::Key_Down);
    QTest::keyClick(window, Qt::Key_Return);
    applyQueuedWork();
    EXPECT_EQ(model->data(first, MnsMergeConfigrationListModel::AccelerationRole).toDouble(), 1.5);
    expectPicture(window, "merge-window-filled");

    // The settings of a new merged macro are kept until it is made.
    click(window, "mergeSettingsButton");
    QWindow* settings = topLevel("macroSettingsStandIn");
    ASSERT_TRUE(settings);
    EXPECT_EQ(settings->property("pSettings").value<MnsMacroSettings>().macroId, 0);
    EXPECT_FALSE(settings->property("pStored").toBool());
    EXPECT_EQ(settings->property("pMacroName").toString(), "Farm");
    QMetaObject::invokeMethod(settings, "fSave", Q_ARG(QVariant, 7));
    applyQueuedWork();
    EXPECT_FALSE(list->hasMacro("Farm"));

    const int before = list->count();
    click(window, "mergeButton");
    waitGone(window);
    ASSERT_EQ(list->count(), before + 1);
    ASSERT_TRUE(list->hasMacro("Farm"));
    const MnsMacroInfo& farm = list->at(list->indexOfMacro("Farm"));
    EXPECT_EQ(farm.Name, "Farm"); // trimmed
    EXPECT_EQ(rowsOf(farm), "C,B");
    EXPECT_EQ(farm.LoopIterations, 7);
    EXPECT_EQ(farm.MergeConfigurations[0]->LoopIterations, 4);
    EXPECT_EQ(farm.MergeConfigurations[0]->LoopInterval, 5);
    EXPECT_EQ(farm.MergeConfigurations[0]->DelayNextScript, 7);
    EXPECT_EQ(farm.MergeConfigurations[0]->Acceleration, 1.5);
    EXPECT_EQ(indexRecord(folder(), "Farm")["MergeConfigurations"].toArray().size(), 2);
}

TEST_F(MacroWindows, MergeWindowInEditModeUndoesOnCloseAndSettlesOnUpdateAndUnify)
{
    QSignalSpy removed(list, &QAbstractItemModel::rowsRemoved);
    auto openEdit = [&](std::unique_ptr<MnsMergeConfigrationListModel>& model) {
        const int row = list->indexOfMacro("M");
        model.reset(backend->getMergeConfigrationListModel(row));
        return QPointer<QQuickWindow>(open("MnsMergeMacroWindow.qml",
            { { "pEditMode", true }, { "pMacroId", double(list->macroIdAt(row)) }, { "pMacroName", "M" },
                { "pListModel", QVariant::fromValue<QObject*>(model.get()) },
                { "pAllowedNames", list->allowedMergeConfigrations(row) } }));
    };
    auto m = [&]() -> MnsMacroInfo& { return list->at(list->indexOfMacro("M")); };

    // Closing without Update undoes the edits made on the stored configurations.
    std::unique_ptr<MnsMergeConfigrationListModel> model;
    QPointer<QQuickWindow> window = openEdit(model);
    ASSERT_TRUE(window);
    EXPECT_EQ(window->title(), "Edit merged macro");
    EXPECT_EQ(text(item(window, "mergeButton")), "Update");
    EXPECT_TRUE(shown(window, "mergeUnifyButton"));
    EXPECT_FALSE(enabled(window, "mergeNameField"));
    EXPECT_FALSE(item(window, "mergeAdd_M")); // a macro cannot run itself
    click(window, "mergeOptions_0");
    type(window, "mergeCount_0", "5", true);
    EXPECT_EQ(m().MergeConfigurations[0]->LoopIterations, 5); // shared with the stored record
    click(window, "mergeCloseButton");
    waitGone(window);
    EXPECT_EQ(removed.count(), 1); // resetMergeConfigrations
    EXPECT_EQ(m().MergeConfigurations[0]->LoopIterations, 2);

    // Update keeps the new order.
    window = openEdit(model);
    ASSERT_TRUE(window);
    drag(window, "mergeHandle_1", "mergeHandle_0");
    EXPECT_EQ(rowsOf(model.get()), "B,A");
    removed.clear();
    click(window, "mergeButton");
    waitGone(window);
    EXPECT_EQ(removed.count(), 0);
    EXPECT_EQ(rowsOf(m()), "B,A");
    const QJsonArray stored = indexRecord(folder(), "M")["MergeConfigurations"].toArray();
    ASSERT_EQ(stored.size(), 2);
    EXPECT_EQ(stored[0]["MacrosToRun"].toArray().first().toString(), "B");

    // Settings of a stored merged macro are stored at once; Unify asks first and then settles.
    window = openEdit(model);
    ASSERT_TRUE(window);
    click(window, "mergeSettingsButton");
    QWindow* settings = topLevel("macroSettingsStandIn");
    ASSERT_TRUE(settings);
    EXPECT_EQ(settings->property("pSettings").value<MnsMacroSettings>().macroId, m().id);
    EXPECT_TRUE(settings->property("pStored").toBool());
    EXPECT_EQ(settings->property("pMacroName").toString(), "M");
    QMetaObject::invokeMethod(settings, "fSave", Q_ARG(QVariant, 9));
    applyQueuedWork();
    EXPECT_EQ(m().LoopIterations, 9);
    EXPECT_EQ(indexRecord(folder(), "M")["LoopIterations"].toInt(), 9);

    click(window, "mergeUnifyButton");
    auto* prompt = qobject_cast<UiDialogWindow*>(topLevel("mergeUnifyPrompt"));
    ASSERT_TRUE(prompt);
    EXPECT_EQ(prompt->title(), "Unify M");
    EXPECT_EQ(prompt->description(), "You will not be able to configure settings for a unified macro");
    EXPECT_EQ(prompt->transientParent(), window.data());
    ASSERT_TRUE(uitest::waitFor([&] { return prompt->isExposed(); }));
    expectPicture(prompt, "merge-unify-prompt");
    const QList<UiDialogButtonModel*> buttons = prompt->buttonsList()->buttonList();
    ASSERT_EQ(buttons.size(), 2);
    EXPECT_EQ(buttons[0]->text(), "Unify");
    EXPECT_EQ(buttons[1]->text(), "Cancel");
    emit buttons[1]->clicked();
    applyQueuedWork();
    EXPECT_FALSE(window.isNull());
    EXPECT_FALSE(m().MergeConfigurations.empty());

    click(window, "mergeUnifyButton");
    prompt = qobject_cast<UiDialogWindow*>(topLevel("mergeUnifyPrompt"));
    ASSERT_TRUE(prompt);
    removed.clear();
    root().clear();
    emit prompt->buttonsList()->buttonList()[0]->clicked();
    waitGone(window);
    ASSERT_TRUE(mnsSettleLongWork());
    EXPECT_EQ(removed.count(), 0);
    EXPECT_TRUE(m().MergeConfigurations.empty());
    EXPECT_TRUE(root().calls().contains("fShowMacroMessageToast(12)"));
    EXPECT_TRUE(QFile::exists(QString::fromStdString(folder() + "/M.json")));
}

class MacroImportWindow : public MacroWindows
{
protected:
    // Scans the files as the manager's Import does and waits for the scan's end.
    void scan(const std::vector<std::pair<std::string, std::string>>& files)
    {
        QList<QUrl> urls;
        for (const auto& [name, bytes] : files) {
            zqtest::writeFile(source_.file(name), bytes);
            urls.append(QUrl::fromLocalFile(QString::fromStdString(source_.file(name))));
        }
        root().clear();
        backend->setImportMacrosModel(urls);
        ASSERT_TRUE(uitest::waitFor([] { return root().calls().contains("fImportMacros()"); }));
    }

    zqtest::TempDir source_;
};

TEST_F(MacroImportWindow, RenameChoicesAreCheckedBeforeImport)
{
    // A macro file as export writes it.
    QJsonObject exported = mnsIndexRecord("");
    exported.remove("Name");
    exported["Events"]
        = QJsonDocument::fromJson(QByteArray::fromStdString(mnsKeyEventsFile({ 0, 50 }))).object()["Events"];
    exported["MacroSchemaVersion"] = 3;
    const std::string macro = QJsonDocument(exported).toJson().toStdString();
    scan({ { "A.json", macro }, { "b.json", macro }, { "New.json", macro }, { "junk.json", "not a macro" } });
    QPointer<QQuickWindow> window = open("MnsMacroImportWindow.qml");
    ASSERT_TRUE(window);
    EXPECT_EQ(window->title(), "Import Macro");
    EXPECT_EQ(text(item(window, "importRenameCheck_0")), "A");
    EXPECT_EQ(text(item(window, "importRenameCheck_1")), "b");
    EXPECT_EQ(text(item(window, "importValidCheck_0")), "New");
    EXPECT_TRUE(shown(window, "importIncompatible"));
    EXPECT_EQ(text(item(window, "importInvalid_0")), "junk");
    EXPECT_FALSE(shown(window, "importNewName_0")); // Replace is the default
    EXPECT_TRUE(enabled(window, "importButton"));

    MnsImportMacroViewModel* renames = backend->renameImportModel();
    auto roleOf = [&](int row, int role) { return renames->data(renames->index(row), role); };
    click(window, "importRename_0");
    EXPECT_TRUE(roleOf(0, MnsImportMacroViewModel::IsRenameRole).toBool());
    EXPECT_TRUE(shown(window, "importNewName_0"));
    EXPECT_EQ(text(item(window, "importNewName_0")), "A (1)");
    EXPECT_TRUE(enabled(window, "importButton"));

    // The new name is checked against the stored macros and every other name to be imported.
    struct NameCase {
        const char* typed;
        int code;
        const char* error;
    } names[] = {
        { "b", 2, "A macro with same name already exists" }, // row 1 replaces b
        { "NEW", 2, "A macro with same name already exists" }, // the valid row's name
        { "C", 2, "A macro with same name already exists" }, // a stored macro
        { "com1", 10, "This is a reserved file name" },
        { "", 1, "Name cannot be empty" },
        { "x|y", 4, "Macro name cannot contain following characters \\ / | ? * < > : \"" },
        { " Fresh ", 0, "" },
    };
    for (const NameCase& c : names) {
        type(window, "importNewName_0", c.typed);
        EXPECT_EQ(enabled(window, "importButton"), c.code == 0) << c.typed;
        EXPECT_EQ(shown(window, "importNameError_0"), c.code != 0) << c.typed;
        EXPECT_EQ(text(item(window, "importNameError_0")), c.error) << c.typed;
    }
    EXPECT_EQ(roleOf(0, MnsImportMacroViewModel::NewNameRole).toString(), "Fresh");

    // Two rows renamed to one name both fail; the unchecked one is no longer checked.
    click(window, "importRename_1");
    EXPECT_EQ(text(item(window, "importNewName_1")), "b (1)");
    type(window, "importNewName_1", "fresh");
    EXPECT_TRUE(shown(window, "importNameError_0"));
    EXPECT_TRUE(shown(window, "importNameError_1"));
    EXPECT_FALSE(enabled(window, "importButton"));
    expectPicture(window, "import-window");
    click(window, "importRenameCheck_1");
    EXPECT_FALSE(roleOf(1, MnsImportMacroViewModel::IsCheckedRole).toBool());
    EXPECT_FALSE(shown(window, "importNameError_0"));
    EXPECT_FALSE(shown(window, "importNameError_1"));
    EXPECT_TRUE(enabled(window, "importButton"));
    type(window, "importNewName_1", "Other");
    click(window, "importRenameCheck_1");

    // Select all: off unchecks every row (nothing to import), on checks them again.
    EXPECT_TRUE(item(window, "importSelectAll")->property("checked").toBool());
    click(window, "importSelectAll");
    EXPECT_EQ(backend->selectedImportMacroCount(), 0);
    EXPECT_FALSE(enabled(window, "importButton"));
    click(window, "importSelectAll");
    EXPECT_EQ(backend->selectedImportMacroCount(), 3);
    EXPECT_TRUE(enabled(window, "importButton"));

    click(window, "importButton");
    waitGone(window);
    ASSERT_TRUE(mnsSettleLongWork());
    EXPECT_TRUE(root().calls().contains("fShowMacroImportSuccessToast(7,3)"));
    for (const char* name : { "Fresh", "Other", "New", "A", "B" })
        EXPECT_TRUE(list->hasMacro(name)) << name;
    EXPECT_EQ(renames->rowCount(), 0); // closing empties the lists
    EXPECT_EQ(backend->invalidImportModel()->rowCount(), 0);
}

TEST_F(MacroImportWindow, NothingToImportAndClosingEmptiesTheLists)
{
    scan({ { "junk.json", "{" }, { "MetaData.json", "{\"Macros\": []}" } });
    QPointer<QQuickWindow> window = open("MnsMacroImportWindow.qml");
    ASSERT_TRUE(window);
    EXPECT_EQ(text(item(window, "importInvalid_0")), "junk");
    EXPECT_EQ(text(item(window, "importInvalid_1")), "MetaData");
    EXPECT_FALSE(enabled(window, "importSelectAll"));
    EXPECT_FALSE(enabled(window, "importButton"));
    const int before = list->count();
    click(window, "importCloseButton");
    waitGone(window);
    EXPECT_EQ(backend->invalidImportModel()->rowCount(), 0);
    EXPECT_EQ(list->count(), before);
    EXPECT_FALSE(root().calls().join(" ").contains("fShowMacroImportSuccessToast"));
}

// Work that ends while the manager is closed is told where the user is: the manager hands its
// toasts to the player window then (toastWhileHidden); an import scan that ends after the manager
// closed takes its loading screen away and goes on, or, when it needs the user's choices, is
// dropped and told: a file that cannot be imported as such, a name to choose as nothing done. An
// open manager's toast counts its time from the first frame that shows it.
TEST_F(MacroImportWindow, TheManagerClosedHandsWhatEndsToThePlayerWindow)
{
    QPointer<QQuickWindow> manager
        = open("MnsMacroManagerWindow.qml", { { "pMacroViewModel", QVariant::fromValue<QObject*>(list) } });
    ASSERT_TRUE(manager);
    QSignalSpy toPlayer(manager.data(), SIGNAL(toastWhileHidden(QString)));
    QMetaObject::invokeMethod(manager, "fShowMacroMessageToast", Q_ARG(QVariant, 12));
    EXPECT_EQ(manager->property("pToastText").toString(), "Macro unified successfully");
    EXPECT_EQ(toPlayer.count(), 0);
    // Its time counts from the first frame the manager shows after it, as a toast window's does.
    QQuickItem* toast = item(manager, "macroToast");
    ASSERT_TRUE(toast);
    EXPECT_TRUE(toast->property("pAwaitingFrame").toBool()) << "started before any frame";
    EXPECT_EQ(toast->opacity(), 0.0);
    EXPECT_TRUE(uitest::waitFor([&] { return toast->opacity() > 0; })) << "no frame started it";
    EXPECT_FALSE(toast->property("pAwaitingFrame").toBool());

    // Closed during the scan: its loading screen goes with the manager.
    QMetaObject::invokeMethod(manager, "fImportFiles",
        Q_ARG(QVariant, QVariant::fromValue(QList<QUrl> { QUrl::fromLocalFile("/nonexistent/none.json") })));
    QPointer<QObject> screen = manager->property("pLoadingScreen").value<QObject*>();
    ASSERT_TRUE(screen);
    manager->close();
    applyQueuedWork();
    EXPECT_TRUE(screen.isNull());
    ASSERT_TRUE(uitest::waitFor([] { return root().calls().contains("fImportMacros()"); }));

    // The scan's end reaches the closed manager (the player window routes it there): a file that
    // cannot be imported needs the import window, so nothing is imported and the file is told of.
    QMetaObject::invokeMethod(manager, "fImportMacros");
    applyQueuedWork();
    EXPECT_FALSE(manager->property("pLoadingScreen").value<QObject*>());
    EXPECT_FALSE(topLevel("macroImportWindow"));
    EXPECT_EQ(backend->invalidImportModel()->rowCount(), 0);
    ASSERT_EQ(toPlayer.count(), 1);
    EXPECT_EQ(toPlayer.at(0).at(0).toString(), "Cannot import macro file");

    // A readable file whose name a stored macro holds needs the user's choice too: nothing done.
    QJsonObject exported = mnsIndexRecord("");
    exported.remove("Name");
    exported["Events"]
        = QJsonDocument::fromJson(QByteArray::fromStdString(mnsKeyEventsFile({ 0, 50 }))).object()["Events"];
    exported["MacroSchemaVersion"] = 3;
    scan({ { "A.json", QJsonDocument(exported).toJson().toStdString() } });
    QMetaObject::invokeMethod(manager, "fImportMacros");
    applyQueuedWork();
    EXPECT_EQ(backend->renameImportModel()->rowCount(), 0);
    ASSERT_EQ(toPlayer.count(), 2);
    EXPECT_EQ(toPlayer.at(1).at(0).toString(), "No operation was performed");

    // Every file importable: the import goes on, and what it tells reaches the player window.
    root().clear();
    scan({ { "Fresh.json", QJsonDocument(exported).toJson().toStdString() } });
    QMetaObject::invokeMethod(manager, "fImportMacros");
    ASSERT_TRUE(mnsSettleLongWork());
    EXPECT_TRUE(list->hasMacro("Fresh"));
    EXPECT_TRUE(root().calls().contains("fShowMacroImportSuccessToast(11,1)"));
    QMetaObject::invokeMethod(
        manager, "fShowMacroImportSuccessToast", Q_ARG(QVariant, 11), Q_ARG(QVariant, 1));
    ASSERT_EQ(toPlayer.count(), 3);
    EXPECT_EQ(toPlayer.at(2).at(0).toString(), "1 macro imported successfully.");
    EXPECT_EQ(manager->property("pToastText").toString(), "Macro unified successfully");
}

TEST_F(MacroWindows, ExportWritesTheMacrosInTheOrderTheyWereChecked)
{
    QPointer<QQuickWindow> window = open("MnsMacroExportWindow.qml");
    ASSERT_TRUE(window);
    EXPECT_EQ(window->title(), "Export macro");
    for (const char* name : { "exportCheck_A", "exportCheck_B", "exportCheck_C", "exportCheck_M" })
        EXPECT_FALSE(item(window, name)->property("checked").toBool()) << name;
    EXPECT_FALSE(enabled(window, "exportButton"));

    auto checked = [&] { return window->property("pChecked").toStringList().join(","); };
    for (const char* name :
        { "exportCheck_C", "exportCheck_A", "exportCheck_M", "exportCheck_A", "exportCheck_A" })
        click(window, name);
    EXPECT_EQ(checked(), "C,M,A");
    EXPECT_TRUE(enabled(window, "exportButton"));
    click(window, "exportSelectAll"); // the rest follow in list order
    EXPECT_EQ(checked(), "C,M,A,B");
    click(window, "exportSelectAll"); // all ticked: off unticks every row
    EXPECT_EQ(checked(), "");
    EXPECT_FALSE(enabled(window, "exportButton"));
    click(window, "exportCheck_C");
    click(window, "exportSelectAll");
    EXPECT_EQ(checked(), "C,A,B,M");
    click(window, "exportCheck_A");
    click(window, "exportCheck_B");
    EXPECT_EQ(checked(), "C,M");
    click(window, "exportCheck_A");
    EXPECT_EQ(checked(), "C,M,A");
    expectPicture(window, "export-window");

    // The folder dialog answers with a folder whose name holds a "#", a "?" and bytes that are
    // not UTF-8: the files land in it, not in the folder the name would be cut to as a URL nor
    // in one named with U+FFFD.
    zqtest::TempDir top;
    const std::string destination = top.path() + "/Macros #2? \xff\xfe";
    ASSERT_TRUE(std::filesystem::create_directories(destination));
    ASSERT_TRUE(QDir().mkpath(QString::fromStdString(top.path()) + "/Macros "));
    zqtest::writeFile(destination + "/A.json", "old");
    UiFakeFileChooser chooser;
    chooser.chooseUrls({ UiFakeFileChooser::urlOf(destination) });
    root().clear();
    const QWindow* exportWindow = window.data();
    click(window, "exportButton");
    ASSERT_EQ(chooser.requests.size(), 1u);
    EXPECT_EQ(chooser.requests[0].title, "Select destination folder");
    EXPECT_EQ(chooser.requests[0].mode, UiFileRequest::Mode::Folder);
    EXPECT_EQ(chooser.requests[0].parent, exportWindow);
    waitGone(window);
    ASSERT_TRUE(mnsSettleLongWork());
    EXPECT_EQ(root().calls(),
        (QStringList {
            "fShowMacroMessageToast(8)", "fShowMacroMessageToast(8)", "fShowMacroMessageToast(8)" }));
    for (const char* name : { "C", "M", "A" }) {
        const QJsonObject exported = QJsonDocument::fromJson(
            QByteArray::fromStdString(zqtest::readFile(destination + "/" + name + ".json")))
                                         .object();
        EXPECT_EQ(exported["MacroSchemaVersion"].toInt(), 3) << name;
    }
    EXPECT_FALSE(std::filesystem::exists(destination + "/B.json"));
    EXPECT_TRUE(QDir(QString::fromStdString(top.path()) + "/Macros ").isEmpty());
}

} // namespace
