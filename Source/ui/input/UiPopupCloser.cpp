// Popup windows close on a press anywhere else in the application, as menus do: a transient
// window's activation cannot tell (it follows its parent's, and a window manager may keep the
// focus where it was), so the presses themselves are watched.
#include <QCursor>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QQuickItem>
#include <QQuickWindow>
#include <QWindow>

#include "ui/UiLibState.h"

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

// A window manager that focuses on click moves the focus to the pressed window before the press
// arrives there, and the popup closes with its focus (UiWindowedPopup). When the focus went to the
// window of the popup's opener with the pointer on the opener, the coming press is the opener's:
// it is marked like a press that closed the popup, so its click does not open the popup again.
void markOpenerOfPopupLosingFocus(QWindow* popup)
{
    if (!popup->isVisible() || !popup->property("closeOnPressOutside").toBool())
        return;
    auto* opener = popup->property("pOpener").value<QQuickItem*>();
    if (opener && opener->isVisible() && opener->window() == QGuiApplication::focusWindow()
        && globalRect(opener).contains(QCursor::pos()))
        opener->setProperty("pPopupClosedByPress", true);
}

class UiPopupCloser : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (!watched->isWindowType())
            return false;
        if (event->type() == QEvent::MouseButtonPress)
            closePopupsOutside(static_cast<QMouseEvent*>(event)->screenPos());
        else if (event->type() == QEvent::FocusOut)
            markOpenerOfPopupLosingFocus(static_cast<QWindow*>(watched));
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
