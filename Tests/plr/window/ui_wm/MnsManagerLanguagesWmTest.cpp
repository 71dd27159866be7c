// The macro manager in every language as the screen shows it under openbox: every text whole,
// every button of the toolbar and of the rows as wide as its label needs and wholly on the
// window, nothing of it cut by the list or by the window's edge.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>

#include <string>

#include "MnsManagerTestSupport.h"
#include "PlrUiTestEnv.h"
#include "PlrUiWmEnv.h"
#include "common/TestUtil.h"
#include "common/screen/Screen.h"
#include "plr/window/PlrUi.h"
#include "ui/UiTestEnv.h"

namespace
{

// The visible buttons of the window: items with a label and a click, named "macro...Button".
void collectButtons(QQuickItem* item, QList<QQuickItem*>& buttons)
{
    if (!item->isVisible())
        return;
    if (item->objectName().startsWith("macro") && item->objectName().endsWith("Button")
        && item->metaObject()->indexOfSignal("clicked()") >= 0)
        buttons.append(item);
    for (QQuickItem* child : item->childItems())
        collectButtons(child, buttons);
}

QRectF sceneRect(const QQuickItem* item)
{
    return item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
}

QString describe(const QQuickItem* button, const QRectF& rect)
{
    return QString("\"%1\" (%2) at %3,%4 %5x%6")
        .arg(button->property("text").toString(), button->objectName())
        .arg(rect.x())
        .arg(rect.y())
        .arg(rect.width())
        .arg(rect.height());
}

// What keeps a button from being read and clicked whole: narrower than its label needs, past
// the manager's frame, or cut by a container that clips (the list).
QStringList buttonFaults(QQuickWindow* window)
{
    QQuickItem* frame = plrtest::findItem(window->contentItem(), "macroManagerFrame");
    if (!frame)
        return { "no frame" };
    const QRectF inside = sceneRect(frame).adjusted(-0.5, -0.5, 0.5, 0.5);
    QList<QQuickItem*> buttons;
    collectButtons(window->contentItem(), buttons);
    QStringList faults;
    if (buttons.isEmpty())
        faults << "no buttons";
    for (QQuickItem* button : buttons) {
        const QRectF rect = sceneRect(button);
        if (button->width() + 0.5 < button->implicitWidth())
            faults << QString("squeezed to %1 of %2: ").arg(button->width()).arg(button->implicitWidth())
                    + describe(button, rect);
        if (!inside.contains(rect))
            faults << "past the frame: " + describe(button, rect);
        for (QQuickItem* up = button->parentItem(); up; up = up->parentItem())
            if (up->clip() && !sceneRect(up).adjusted(-0.5, -0.5, 0.5, 0.5).contains(rect)
                && sceneRect(up).intersects(rect)) {
                faults << "cut by its container: " + describe(button, rect);
                break;
            }
    }
    return faults;
}

// Each button as the screen shows it: inside the window's place on the screen and drawn (its
// label over its ground, not one colour).
QStringList screenFaults(QQuickWindow* window)
{
    // The picture of the window where the window manager keeps it: the same place before and
    // after the screen came to rest.
    QRect onScreen;
    QImage screen;
    const bool placed = uitest::waitFor([&] {
        onScreen = zqtest::windowOnScreen(window->winId());
        screen = onScreen.isNull() ? QImage() : plrwm::stillScreen(onScreen);
        return !screen.isNull() && zqtest::windowOnScreen(window->winId()) == onScreen;
    });
    if (!placed)
        return { "the window did not come to rest on the screen" };
    QList<QQuickItem*> buttons;
    collectButtons(window->contentItem(), buttons);
    QStringList faults;
    for (QQuickItem* button : buttons) {
        // Where the window shows it: the toolkit's idea of the window's place may lag behind the
        // window manager's, the item's place in the window does not.
        const QRectF inWindow = sceneRect(button);
        const QRect area = inWindow.toAlignedRect();
        if (!QRect(QPoint(0, 0), onScreen.size()).contains(area)) {
            faults << "off the window's place on the screen: " + describe(button, inWindow);
            continue;
        }
        const QRgb ground = screen.pixel(area.left() + 2, area.center().y());
        if (zqtest::countColour(screen, area, QColor(ground)) >= area.width() * area.height() * 98 / 100)
            faults << "drawn as one colour: " + describe(button, inWindow);
    }
    return faults;
}

class MnsManagerLanguages : public testing::Test
{
protected:
    void SetUp() override
    {
        folder_ = dir_.path() + "/UserScripts";
        useTwoMacros();
        // A manager loaded by an earlier test, before the macro engine registered its types, is
        // kept as failed: it is loaded again.
        qmlEngine(plrtest::mainWindow())->trimComponentCache();
    }
    // A plain macro and a merged one that runs it.
    void useTwoMacros()
    {
        QJsonObject merged = mnstest::record("Merged", "20240306T100000");
        merged["MergeConfigurations"]
            = QJsonArray { QJsonObject { { "MacrosToRun", QJsonArray { "Alpha" } }, { "LoopIterations", 1 },
                { "LoopInterval", 0 }, { "DelayNextScript", 0 }, { "Acceleration", 1.0 } } };
        mnstest::useMacros(folder_, { mnstest::record("Alpha", "20240305T070809", "F2"), merged });
    }
    void TearDown() override
    {
        if (QQuickWindow* window = mnstest::managerWindow())
            window->close();
        plrLoadTranslationOnGuiThread(":/i18n.en-US.qm", "en-US");
    }

    zqtest::TempDir dir_;
    std::string folder_;
};

// The manager with a plain and a merged macro (Play, Settings, Merge settings and Delete on the
// rows, the whole toolbar), then with none (the empty list's buttons), in every language.
TEST_F(MnsManagerLanguages, EveryButtonIsWholeAndEveryTextFitsInEveryLanguage)
{
    // clang-format off
    for (const char* locale : { "en-US", "de-DE", "fr-FR", "ru-RU", "ja-JP", "ar-EG", "es-ES", "id-ID", "it-IT",
             "ko-KR", "pl-PL", "pt-BR", "th-TH", "tr-TR", "vi-VN", "zh-TW" }) {
        // clang-format on
        SCOPED_TRACE(locale);
        plrLoadTranslationOnGuiThread(QString(":/i18n.") + locale + ".qm", locale);
        for (const bool empty : { false, true }) {
            SCOPED_TRACE(empty ? "no macros" : "two macros");
            if (empty)
                mnstest::useMacros(folder_, {});
            QQuickWindow* window = mnstest::openManager();
            ASSERT_TRUE(window);
            ASSERT_NE(mnstest::rowItem("Merged", "macroMergeSettingsButton") != nullptr, empty);
            const QStringList texts = plrtest::textFaults(window->contentItem());
            EXPECT_TRUE(texts.isEmpty()) << texts.join("\n").toStdString();
            const QStringList buttons = buttonFaults(window);
            EXPECT_TRUE(buttons.isEmpty()) << buttons.join("\n").toStdString();
            const QStringList screen = screenFaults(window);
            EXPECT_TRUE(screen.isEmpty()) << screen.join("\n").toStdString();
        }
        useTwoMacros();
    }
}

} // namespace
