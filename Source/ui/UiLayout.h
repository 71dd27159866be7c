// Windows are mapped at the size their content asks for. Qt Quick's positioners (Column, Row,
// Grid, Flow) place their children, and so learn their implicit size, only when the window is
// polished for a frame; a window whose size is bound to them would be mapped at a stale size and
// grow once drawn, a frame of the old size showing shifted in the new window. The filter lays
// such windows out when they are about to show; QML calls layOut itself where it needs the size
// earlier (a popup kept on the screen).
#pragma once

#include <QObject>

class QQuickItem;
class QQuickWindow;

class UiLayout : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    // Lays out every positioner under item, the innermost first, so that each sees its children's
    // final implicit sizes.
    Q_INVOKABLE static void layOut(QQuickItem* item);
    // Lays out a window not yet shown at its own size. Its content item takes the window's size
    // only once the window system reports the mapped window: laid out before at no width, a
    // list leaves its rows out and the window is mapped too short.
    Q_INVOKABLE static void layOutWindow(QQuickWindow* window);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};
