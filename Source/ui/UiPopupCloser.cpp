// Popup windows close on a press anywhere else in the application, as menus do: a transient
// window's activation cannot tell (it follows its parent's, and a window manager may keep the
// focus where it was), so the presses themselves are watched.
#include <QGuiApplication>
#include <QMouseEvent>
#include <QQuickItem>
#include <QWindow>

#include "UiLibState.h"

namespace
{

// The global rectangle of an item.
QRectF globalRect(const QQuickItem* item)
{
    return QRectF(item->mapToGlobal(QPointF(0, 0)), QSizeF(item->width(), item->height()));
}

// Closes every open popup (a window with the property closeOnPressOutside set) that the press
// at point does not fall into. A press on the button that opened a popup marks the button, so
// its click does not open the popup again.
void closePopupsOutside(const QPointF& point)
{
    for (QWindow* window : QGuiApplication::topLevelWindows()) {
        if (!window->isVisible() || !window->property("closeOnPressOutside").toBool()
            || window->geometry().contains(point.toPoint()))
            continue;
        auto* opener = window->property("pOpener").value<QQuickItem*>();
        if (opener && opener->isVisible() && globalRect(opener).contains(point))
            opener->setProperty("pPopupClosedByPress", true);
        window->close();
    }
}

class UiPopupCloser : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::MouseButtonPress && watched->isWindowType())
            closePopupsOutside(static_cast<QMouseEvent*>(event)->screenPos());
        return false;
    }
};

} // namespace

void uiInstallPopupCloser()
{
    QCoreApplication* app = QCoreApplication::instance();
    if (app)
        app->installEventFilter(new UiPopupCloser(app));
}
