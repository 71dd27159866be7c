// Message dialogs from native code, driven with real mouse clicks on the offscreen platform:
// what each part does, how the types lay out, where the window goes and how it ends.
#include <gtest/gtest.h>

#include <QPointer>
#include <QQuickItem>
#include <QQuickWindow>
#include <QScreen>
#include <QSignalSpy>
#include <QtTest/QTest>

#include "UiTestEnv.h"
#include "common/LogCapture.h"
#include "ui/Ui.h"
#include "ui/dialogs/UiDialogModels.h"

namespace
{

// Follows nested object properties down from the theme: { "buttons", "colors", "danger" } reads
// buttons, then colors, then danger. A missing property yields null, and the null is carried to
// the end instead of being dereferenced.
QObject* themeEntry(std::initializer_list<const char*> path)
{
    QObject* object = uiGetTheme();
    for (const char* name : path)
        object = object ? object->property(name).value<QObject*>() : nullptr;
    return object;
}

class MessageDialog : public testing::Test
{
protected:
    void TearDown() override
    {
        // The pointer is already null when the window has destroyed itself, so this deletes just a
        // window the test left open.
        if (dialog)
            delete dialog.data();
    }

    UiDialogWindow* make(int type, const char* title, const char* subtitle, const char* image,
        const char* description, const char* hyperlink, QWindow* parent = nullptr)
    {
        dialog = uiCreateMessageDialog(type, title, subtitle, image, description, hyperlink, parent);
        return dialog;
    }

    UiDialogButtonModel* addButton(const char* text)
    {
        // The dialog is the button's parent and destroys it, since the list does not own its
        // entries. The returned pointer is valid until then.
        auto* button = new UiDialogButtonModel(dialog);
        button->setText(text);
        dialog->buttonsList()->appendButton(button);
        return button;
    }

    // Exposure comes first, because a window that is not exposed need not draw a frame; the &&
    // gives up at once if that wait fails.
    bool showAndWait()
    {
        dialog->show();
        // A swapped frame has the buttons' row laid out.
        return uitest::waitFor([&] { return dialog->isExposed() && item("dialogButtons") != nullptr; })
            && uitest::waitForFrameSwap(dialog);
    }

    QQuickItem* item(const char* name) const
    {
        // Searches all levels below the dialog for the objectName. A hidden item is found too;
        // null means that the item does not exist or that the dialog has gone.
        return dialog ? dialog->findChild<QQuickItem*>(name) : nullptr;
    }

    QPoint centreOf(QQuickItem* target) const
    {
        // Scene coordinates equal the window's own, which mouseClick expects. An 80x30 item at
        // 100,40 of the scene is clicked at 140,55.
        return target->mapToScene(QPointF(target->width() / 2, target->height() / 2)).toPoint();
    }

    void click(QQuickItem* target)
    {
        QTest::mouseClick(dialog, Qt::LeftButton, Qt::NoModifier, centreOf(target));
    }

    std::vector<QQuickItem*> buttonItems() const
    {
        std::vector<QQuickItem*> buttons;
        auto* list = item("dialogButtons");
        auto* content = list ? list->property("contentItem").value<QQuickItem*>() : nullptr;
        // The content item can have children that are no buttons; having a pSize property is what
        // tells the buttons apart.
        for (QQuickItem* child : content ? content->childItems() : QList<QQuickItem*>())
            if (child->property("pSize").isValid())
                buttons.push_back(child);
        // Top to bottom, and right to left within a row, because the first button stands
        // rightmost. Buttons at x 200 and x 100 with y 0, and one at x 0 with y 40, come out in
        // that order, which is the order they were added in.
        std::sort(buttons.begin(), buttons.end(), [](QQuickItem* a, QQuickItem* b) {
            return a->y() != b->y() ? a->y() < b->y() : a->x() > b->x();
        });
        return buttons;
    }

    QPointer<UiDialogWindow> dialog;
};

TEST_F(MessageDialog, CreatedHiddenWithItsTexts)
{
    QQuickWindow parent;
    ASSERT_TRUE(
        make(UI_DIALOG_DESCRIPTIVE, "Title", "Sub", "qrc:/qrcAssets/InfoIcon.svg", "Desc", "Link", &parent));
    // Hidden, so that the caller can add buttons and set further texts before the user sees the
    // window.
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(dialog->title(), "Title");
    EXPECT_EQ(dialog->dialogType(), UI_DIALOG_DESCRIPTIVE);
    EXPECT_EQ(dialog->subtitle(), "Sub");
    EXPECT_EQ(dialog->description(), "Desc");
    EXPECT_EQ(dialog->dialogImageSource(), "qrc:/qrcAssets/InfoIcon.svg");
    EXPECT_EQ(dialog->hyperlink(), "Link");
    EXPECT_EQ(dialog->transientParent(), &parent);
    EXPECT_TRUE(dialog->buttonsList()->buttonList().isEmpty());
    EXPECT_TRUE(dialog->flags().testFlag(Qt::FramelessWindowHint));
    EXPECT_EQ(dialog->modality(), Qt::ApplicationModal);
}

TEST_F(MessageDialog, CloseButtonClosesSignalsOnceAndTheWindowEnds)
{
    make(UI_DIALOG_SIMPLE, "Title", "", "", "Text", "");
    addButton("Okay");
    // The spies are objects of their own and keep their counts after the dialog is gone, so they
    // can be read at the end.
    QSignalSpy closeClicked(dialog.data(), &UiDialogWindow::closeClicked);
    QSignalSpy closed(dialog.data(), &UiDialogWindow::closed);
    ASSERT_TRUE(showAndWait());
    ASSERT_NE(item("dialogCloseButton"), nullptr);
    click(item("dialogCloseButton"));
    // Destruction can come in a later turn of the event loop than the click, hence the wait for
    // the QPointer to turn null.
    EXPECT_TRUE(uitest::waitFor([&] { return dialog.isNull(); })) << "the window destroys itself";
    EXPECT_EQ(closeClicked.count(), 1);
    EXPECT_EQ(closed.count(), 1);
}

TEST_F(MessageDialog, ButtonsDefaultToMediumAccentAndReportTheirClicks)
{
    make(UI_DIALOG_SIMPLE, "Title", "", "", "Text", "");
    UiDialogButtonModel* first = addButton("First");
    UiDialogButtonModel* second = addButton("Second");
    // The first button keeps its color unset and both keep their size unset, so the defaults are
    // tested next to an explicit choice.
    second->setColor(themeEntry({ "buttons", "colors", "danger" }));
    QSignalSpy firstClicked(first, &UiDialogButtonModel::clicked);
    QSignalSpy secondClicked(second, &UiDialogButtonModel::clicked);
    ASSERT_TRUE(showAndWait());
    auto buttons = buttonItems();
    ASSERT_EQ(buttons.size(), 2u);
    EXPECT_EQ(buttons[0]->property("text").toString(), "First") << "the first button stands rightmost";
    EXPECT_EQ(buttons[0]->property("pSize").value<QObject*>(), themeEntry({ "buttons", "sizes", "medium" }));
    EXPECT_EQ(
        buttons[0]->property("pColor").value<QObject*>(), themeEntry({ "buttons", "colors", "accent" }));
    EXPECT_EQ(
        buttons[1]->property("pColor").value<QObject*>(), themeEntry({ "buttons", "colors", "danger" }));
    EXPECT_EQ(buttons[0]->y(), buttons[1]->y()) << "two short buttons share a row";
    click(buttons[1]);
    EXPECT_EQ(secondClicked.count(), 1);
    EXPECT_EQ(firstClicked.count(), 0);
}

TEST_F(MessageDialog, CheckBoxAndHyperlinkReportTheUser)
{
    make(UI_DIALOG_SIMPLE, "Title", "", "", "Text", "More information");
    dialog->setCheckBoxText("Don't show this again");
    QSignalSpy checkBoxClicked(dialog.data(), SIGNAL(checkBoxClicked(bool)));
    QSignalSpy hyperlink(dialog.data(), &UiDialogWindow::hyperlinkClicked);
    ASSERT_TRUE(showAndWait());
    ASSERT_NE(item("dialogCheckBox"), nullptr);
    click(item("dialogCheckBox"));
    // The box starts unticked, so one click makes the state true, and the signal carries the new
    // state.
    EXPECT_TRUE(dialog->checkBoxState());
    ASSERT_EQ(checkBoxClicked.count(), 1);
    EXPECT_TRUE(checkBoxClicked.at(0).at(0).toBool());
    click(item("dialogHyperlink"));
    EXPECT_EQ(hyperlink.count(), 1);
    EXPECT_TRUE(dialog->isVisible()) << "neither closes the dialog";
}

TEST_F(MessageDialog, WideButtonsStackAndTallDialogsStackAlways)
{
    make(UI_DIALOG_SIMPLE, "Title", "", "", "Text", "");
    addButton("A rather long first choice");
    addButton("Another long second choice");
    addButton("The third");
    ASSERT_TRUE(showAndWait());
    auto buttons = buttonItems();
    ASSERT_EQ(buttons.size(), 3u);
    EXPECT_LT(buttons[0]->y(), buttons[1]->y());
    EXPECT_LT(buttons[1]->y(), buttons[2]->y());
    EXPECT_EQ(buttons[0]->width(), buttons[2]->width()) << "stacked buttons take the full width";
    EXPECT_EQ(buttons[0]->property("text").toString(), "A rather long first choice") << "the first on top";
    // make() would overwrite the pointer to this window, and TearDown deletes just the one stored
    // last.
    delete dialog.data();

    make(UI_DIALOG_TALL, "Title", "", "", "Text", "");
    addButton("One");
    addButton("Two");
    ASSERT_TRUE(showAndWait());
    buttons = buttonItems();
    ASSERT_EQ(buttons.size(), 2u);
    // Two short buttons share a row in a simple dialog; the tall type stacks them anyway.
    EXPECT_LT(buttons[0]->y(), buttons[1]->y());
}

TEST_F(MessageDialog, DescriptiveImageIndentsTheButtonsToTheTextColumn)
{
    make(UI_DIALOG_DESCRIPTIVE, "Title", "", "qrc:/qrcAssets/InfoIcon.svg", "Text", "");
    addButton("Okay");
    ASSERT_TRUE(showAndWait());
    QQuickItem* list = item("dialogButtons");
    QQuickItem* description = item("dialogDescription");
    ASSERT_TRUE(list && description);
    // padding 16, icon 72, content spacing 16
    EXPECT_EQ(list->x(), 16 + 72 + 16);
    // x() counts from an item's own parent, so the two left edges are compared in scene
    // coordinates.
    EXPECT_EQ(description->mapToScene(QPointF()).x(), list->mapToScene(QPointF()).x());
}

TEST_F(MessageDialog, WithoutTextsOnlyTheHeaderAndTheButtonsShow)
{
    make(UI_DIALOG_SIMPLE, "", "", "", "", "");
    addButton("Okay");
    ASSERT_TRUE(showAndWait());
    // The lines exist but are hidden; one that still took up room would show in the height tested
    // below.
    for (const char* line :
        { "dialogSubtitle", "dialogDescription", "dialogNotice", "dialogHyperlink", "dialogCheckBox" })
        EXPECT_FALSE(item(line)->isVisible()) << line;
    auto* inner = dialog->property("innerDialog").value<QObject*>();
    auto* content = inner->property("contentItem").value<QQuickItem*>();
    EXPECT_EQ(content->implicitHeight(), 16) << "only the content's top margin";
}

TEST_F(MessageDialog, StaysOnTheScreenOfAParentNearItsEdge)
{
    QQuickWindow parent;
    QRect screen = parent.screen()->geometry();
    // right() is the last pixel column, x + width - 1, so the 200 wide parent overhangs the screen
    // by 49 pixels, and by 39 at the bottom. A dialog simply centred on it could end up partly
    // outside.
    parent.setGeometry(screen.right() - 150, screen.bottom() - 80, 200, 120);
    parent.show();
    make(UI_DIALOG_SIMPLE, "Title", "", "", "Text", "", &parent);
    addButton("Okay");
    ASSERT_TRUE(showAndWait());
    EXPECT_LE(dialog->x() + dialog->width(), screen.x() + screen.width());
    EXPECT_LE(dialog->y() + dialog->height(), screen.y() + screen.height());
    EXPECT_GE(dialog->x(), screen.x());

    // Now the parent starts well inside the screen and the open dialog has to move with it. A
    // dialog 400 wide would stand (600 - 400) / 2 = 100 pixels right of the parent's left edge.
    parent.setGeometry(screen.x() + 300, screen.y() + 200, 600, 400);
    // The result is ignored: after a timeout the checks below still run and report the actual
    // position.
    uitest::waitFor([&] { return dialog->x() == parent.x() + (parent.width() - dialog->width()) / 2; }, 5000);
    EXPECT_EQ(dialog->x(), parent.x() + (parent.width() - dialog->width()) / 2)
        << "centred, following the parent";
    EXPECT_EQ(dialog->y(), parent.y() + (parent.height() - dialog->height()) / 2);
}

} // namespace
