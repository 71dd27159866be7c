// The attached tooltip: one window for the process, placed under its item on the item's screen.
#include "ui/items/UiToolTip.h"

#include <QGuiApplication>
#include <QPointer>
#include <QQmlComponent>
#include <QQuickItem>
#include <QQuickWindow>
#include <QScreen>
#include <QWindow>

#include <algorithm>

#include "ui/Ui.h"

namespace
{

// GUI thread only.
QPointer<QWindow> g_window;

void closeShown()
{
    if (!g_window)
        return;
    QWindow* window = g_window;
    // Cleared before close(), so code that close() triggers gets null from uiToolTipWindow() and a
    // nested call returns at once.
    g_window = nullptr;
    window->close();
    window->destroy();
    delete window;
}

// Null when the QML is not ready at once or its root is not a window; otherwise the caller owns
// the result, which closeShown() later deletes.
QWindow* createWindow(const QString& path, const QString& text, const QVariantList& shortcutMap)
{
    QQmlComponent component(uiGetQmlEngine(), QUrl(path));
    if (!component.isReady())
        return nullptr;
    // Set during creation, so bindings already see them and the size used for placing can depend
    // on the text.
    QObject* object
        = component.createWithInitialProperties({ { "toolTipText", text }, { "shortcutMap", shortcutMap } });
    auto* window = qobject_cast<QWindow*>(object);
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
    // The constructor made the owner the parent; when it is not an item, nothing changes and
    // nothing is signalled.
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
            g_window->setPosition(uiToolTipPosition(corner.toPoint(), item->size().toSize(), g_window->size(),
                item->window() ? item->window()->geometry() : QRect(), screen->geometry()));
            // Shown only once placed, so it does not appear elsewhere first.
            g_window->show();
        }
    }
    emit visibileChanged();
}

// An 80x20 item at (100, 200) with a 60x30 tip in a 400x300 window at (0, 0) gives x = 100 - 30 =
// 70 and y = 200 + 20 + 1 = 221. With the item at y 270, 291 + 30 passes 300, so y becomes 270 - 1
// - 30 = 239.
QPoint uiToolTipPosition(QPoint itemCorner, QSize itemSize, QSize tipSize, QRect itemWindow, QRect screen)
{
    // Centred on the item's left edge, inside the item's window where it fits there and always
    // on the screen; under the item unless that would leave the bounds, then above it.
    QRect bounds = screen;
    if (itemWindow.width() >= tipSize.width() && itemWindow.height() >= tipSize.height())
        bounds = itemWindow.intersected(screen);
    int x = itemCorner.x() - tipSize.width() / 2;
    // The left bound is applied last, so a tip wider than the bounds starts at their left edge.
    x = std::max(std::min(x, bounds.x() + bounds.width() - tipSize.width()), bounds.x());
    int y = itemCorner.y() + itemSize.height() + 1;
    if (y + tipSize.height() > bounds.y() + bounds.height())
        y = itemCorner.y() - 1 - tipSize.height();
    return QPoint(x, std::max(y, bounds.y()));
}

UiToolTipAttached* UiToolTip::qmlAttachedProperties(QObject* owner)
{
    return new UiToolTipAttached(owner);
}

QWindow* uiToolTipWindow()
{
    return g_window;
}
