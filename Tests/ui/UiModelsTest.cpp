// The dialog and settings models: every write signals, lists own nothing, the dialog window
// reports its close once and who owns it.
#include <gtest/gtest.h>

#include <QJsonValue>
#include <QPointer>
#include <QSignalSpy>

#include <memory>

#include "UiTestEnv.h"
#include "ui/Ui.h"
#include "ui/dialogs/UiDialogModels.h"
#include "ui/dialogs/UiSettingModels.h"

namespace
{

// Writing a property twice with the same value signals twice.
template <class Object>
void expectSignalsOnEveryWrite(Object& object, const char* property, const QVariant& value)
{
    const QMetaObject* meta = object.metaObject();
    // indexOfProperty gives -1 for an unknown name, and property(-1) is an invalid property, so a
    // misspelt name ends at the next check. A failed assertion leaves just this helper; the
    // calling test goes on.
    QMetaProperty prop = meta->property(meta->indexOfProperty(property));
    ASSERT_TRUE(prop.isValid()) << property;
    ASSERT_TRUE(prop.hasNotifySignal()) << property;
    // SIGNAL() puts a 2 in front of the signature; adding it by hand lets the spy attach to a
    // signal that is looked up at run time.
    QSignalSpy spy(&object, QByteArray("2") + prop.notifySignal().methodSignature());
    ASSERT_TRUE(prop.write(&object, value)) << property;
    // The second write changes nothing. A setter that compares first would signal once and fail
    // the count.
    ASSERT_TRUE(prop.write(&object, value)) << property;
    EXPECT_EQ(spy.count(), 2) << property;
    EXPECT_EQ(prop.read(&object), value) << property;
}

TEST(DialogModels, EveryWriteSignalsEvenWithoutAChange)
{
    UiDialogButtonModel button;
    QObject entry;
    expectSignalsOnEveryWrite(button, "pText", QString("Okay"));
    expectSignalsOnEveryWrite(button, "pSize", QVariant::fromValue(&entry));
    expectSignalsOnEveryWrite(button, "pColor", QVariant::fromValue(&entry));

    UiDialogWindow window;
    // The defaults have to be read before the writes below change them.
    EXPECT_EQ(window.dialogType(), 1);
    EXPECT_TRUE(window.closeBtnVisible());
    EXPECT_FALSE(window.checkBoxState());
    ASSERT_NE(window.buttonsList(), nullptr);
    for (const char* text :
        { "pSubtitle", "pDescription", "pNotice", "pDialogImageSource", "pCheckBoxText", "pHyperlink" })
        expectSignalsOnEveryWrite(window, text, QString("x"));
    expectSignalsOnEveryWrite(window, "pDialogType", 3);
    expectSignalsOnEveryWrite(window, "pCheckBoxState", true);
    expectSignalsOnEveryWrite(window, "pCloseBtnVisible", false);
    UiDialogButtonModelList other;
    expectSignalsOnEveryWrite(window, "pButtonsList", QVariant::fromValue(&other));

    UiSettingElementModel element;
    // Without arguments set, the value is a JSON string, not JSON null.
    EXPECT_EQ(element.componentArgs(), QJsonValue(QString()));
    for (const char* text : { "pButtonId", "pButtonText", "pQmlSource" })
        expectSignalsOnEveryWrite(element, text, QString("shortcuts"));
    expectSignalsOnEveryWrite(element, "pComponentArgs", QVariant::fromValue(QJsonValue(42)));
    expectSignalsOnEveryWrite(element, "pComponentObj", QVariant::fromValue(&entry));
}

TEST(DialogModels, APageDeletedAfterLoadingReadsAsNull)
{
    UiSettingElementModel element;
    auto* page = new QObject();
    // The model refers to the page without owning it; a plain pointer would dangle after the
    // delete.
    element.setComponentObj(page);
    delete page;
    EXPECT_EQ(element.componentObj(), nullptr);
}

TEST(DialogModels, QmlListsSupportEveryOperationAndDoNotOwnTheirEntries)
{
    QString errors;
    std::unique_ptr<QObject> root(uitest::create("qrc:/ListsProbe.qml", {}, &errors, R"(
import QtQuick 2.15
import DialogButtonModel 1.0
import DialogButtonModelList 1.0
import SettingElementModel 1.0
import SettingElementModelList 1.0
Item {
    property var log: []
    DialogButtonModel { id: a; pText: "a" }
    DialogButtonModel { id: b; pText: "b" }
    DialogButtonModel { id: c; pText: "c" }
    DialogButtonModelList { id: buttons; pButtons: [a, b] }
    SettingElementModelList {
        id: pages
        SettingElementModel { pButtonId: "display" }
        SettingElementModel { pButtonId: "shortcuts" }
    }
    function run() {
        log.push(buttons.pButtons.length)
        buttons.pButtons.push(c)
        log.push(buttons.pButtons.length + ":" + buttons.pButtons[2].pText)
        buttons.pButtons[0] = c
        log.push(buttons.pButtons[0].pText)
        buttons.pButtons.length = 2
        log.push(buttons.pButtons.length)
        buttons.pButtons = []
        log.push(buttons.pButtons.length + ":" + a.pText + b.pText + c.pText)
        log.push(pages.pSettingElements.length + ":" + pages.pSettingElements[1].pButtonId)
        return log.join(",")
    }
})"));
    ASSERT_TRUE(root) << errors.toStdString();
    // Functions written in QML hand back a QVariant, so the return argument has to be one.
    QVariant result;
    ASSERT_TRUE(QMetaObject::invokeMethod(root.get(), "run", Q_RETURN_ARG(QVariant, result)));
    // The log in order: 2 buttons at the start, 3 with c last after the push, c in front after the
    // assignment, 2 after the cut, 0 after clearing with a, b and c still alive, and last the two
    // pages, which reach the list through its default property.
    EXPECT_EQ(result.toString().toStdString(), "2,3:c,c,2,0:abc,2:shortcuts");
}

TEST(DialogModels, NativeAppendKeepsOrderAndTheListSignalsNothing)
{
    UiDialogButtonModelList list;
    QSignalSpy changed(&list, &UiDialogButtonModelList::buttonsChanged);
    // Entries on the stack work because the list does not delete them; an owning list would try to
    // free memory that was not allocated for it.
    UiDialogButtonModel first, second;
    list.appendButton(&first);
    list.appendButton(&second);
    ASSERT_EQ(list.buttonList().size(), 2);
    EXPECT_EQ(list.buttonList()[0], &first);
    // appendButton emits nothing, so a binding that has already read the list is not evaluated
    // again because of it.
    EXPECT_EQ(changed.count(), 0);
}

TEST(DialogWindow, ACloseOfTheSystemSignalsClosedOnce)
{
    UiDialogWindow window;
    QSignalSpy closed(&window, &UiDialogWindow::closed);
    window.show();
    // Closes through the window itself, without a click on the dialog's close button.
    window.close();
    EXPECT_EQ(closed.count(), 1);
    QPointer<UiDialogButtonModelList> list = window.buttonsList();
    {
        UiDialogWindow gone;
        // The QPointer outlives the inner window, so it can tell that the list was destroyed at
        // the end of the block.
        list = gone.buttonsList();
    }
    EXPECT_TRUE(list.isNull()) << "the window's own list goes with it";
}

TEST(DialogWindow, OwnershipTellsWhoDestroysTheWindow)
{
    // A native dialog can destroy itself when its close button is clicked; this one is not closed,
    // so the unique_ptr deletes it.
    std::unique_ptr<UiDialogWindow> native(
        uiCreateMessageDialog(UI_DIALOG_SIMPLE, "t", "", "", "", "", nullptr));
    ASSERT_TRUE(native);
    // 0 stands for a window made by native code, 1 below for one made by a script.
    EXPECT_EQ(native->ownership(), 0);

    QString errors;
    std::unique_ptr<QObject> root(uitest::create("qrc:/OwnerProbe.qml", {}, &errors, R"(
import QtQuick 2.15
Item {
    function make() { return Qt.createComponent("qrc:/UiMessageDialog.qml").createObject(null) }
})"));
    ASSERT_TRUE(root) << errors.toStdString();
    QVariant made;
    ASSERT_TRUE(QMetaObject::invokeMethod(root.get(), "make", Q_RETURN_ARG(QVariant, made)));
    // createObject(null) gives the window no parent that would destroy it. The QPointer turns null
    // when the window deletes itself, which the last check waits for.
    QPointer<UiDialogWindow> scripted = qobject_cast<UiDialogWindow*>(made.value<QObject*>());
    ASSERT_TRUE(scripted);
    EXPECT_EQ(scripted->property("pOwnership").toInt(), 1);
    scripted->show();
    scripted->close();
    EXPECT_TRUE(uitest::waitFor([&] { return scripted.isNull(); }))
        << "a script's dialog destroys itself on close";
}

} // namespace
