// The attached tooltip: one window for the process, placed under its item on the item's screen.
#include "ui/UiToolTip.h"

#include <QGuiApplication>
#include <QPointer>
#include <QQmlComponent>
#include <QQuickItem>
#include <QScreen>
#include <QWindow>

#include <algorithm>

#include "ui/Ui.h"

namespace {

// The attached objects only store text, file path and shortcuts; setVisible reads them when it
// builds a window, so they must be set before it and later changes do not reach a tooltip already
// up. The window is shared by all attached objects: a setVisible call on one item, even with
// false, closes a tooltip that another item opened.
QPointer<QWindow> g_window;

void closeShown()
{
    if (!g_window)
        return;
    QWindow* window = g_window;
    // Cleared before close(), so code that runs during closing finds no current tooltip.
    g_window = nullptr;
    window->close();
    window->destroy();
    delete window;
}

QWindow* createWindow(const QString& path, const QString& text, const QVariantList& shortcutMap)
{
    QQmlComponent component(uiGetQmlEngine(), QUrl(path));
    if (!component.isReady())
        return nullptr;
    QObject* object = component.createWithInitialProperties(
        { { "toolTipText", text }, { "shortcutMap", shortcutMap } });
    auto* window = qobject_cast<QWindow*>(object);
    // A root object that is not a window is deleted here, as the caller gets only null.
    if (!window)
        delete object;
    return window;
}

} // namespace

UiToolTipAttached::UiToolTipAttached(QObject* owner)
    : QObject(owner)
{
}

void UiToolTipAttached::setText(const QString& text)
{
    text_ = text;
}

void UiToolTipAttached::setUiFilePath(const QString& path)
{
    uiFilePath_ = path;
}

void UiToolTipAttached::setShortcutMap(const QVariantList& map)
{
    shortcutMap_ = map;
}

void UiToolTipAttached::setVisible(bool visible)
{
    auto* item = qobject_cast<QQuickItem*>(parent());
    if (!item)
        return;
    closeShown();
    visible_ = visible;
    if (visible && (!text_.isEmpty() || !shortcutMap_.isEmpty())) {
        g_window = createWindow(uiFilePath_, text_, shortcutMap_);
        if (g_window) {
            QPointF corner = item->mapToGlobal(QPointF(0, 0));
            QScreen* screen = QGuiApplication::screenAt(corner.toPoint());
            if (!screen)
                return;
            g_window->setScreen(screen);
            QRect area = screen->geometry();
            int width = g_window->width();
            int x = static_cast<int>(corner.x()) - width / 2;
            // On a screen from 0 to 1920, a 200-wide window for an item at 1900 starts at 1800 and
            // is pulled back to 1720. The left limit is applied last, so a window wider than the
            // screen begins at its left edge.
            x = std::max(std::min(x, area.x() + area.width() - width), area.x());
            int y = static_cast<int>(static_cast<int>(corner.y()) + 1 + item->height());
            g_window->setPosition(x, y);
            g_window->show();
        }
    }
    emit visibileChanged();
}

UiToolTipAttached* UiToolTip::qmlAttachedProperties(QObject* owner)
{
    return new UiToolTipAttached(owner);
}

QWindow* uiToolTipWindow()
{
    return g_window;
}
