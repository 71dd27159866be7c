#include "ui/UiLayout.h"

#include <QEvent>
#include <QQuickItem>
#include <QQuickWindow>

void UiLayout::layOut(QQuickItem* item)
{
    if (!item)
        return;
    for (QQuickItem* child : item->childItems())
        layOut(child);
    // The positioners' forceLayout() is not public C++ API; it is a QML method of theirs.
    const QMetaObject* meta = item->metaObject();
    if (meta->indexOfMethod("forceLayout()") >= 0)
        QMetaObject::invokeMethod(item, "forceLayout");
}

void UiLayout::layOutWindow(QQuickWindow* window)
{
    if (!window)
        return;
    window->contentItem()->setSize(window->size());
    layOut(window->contentItem());
}

bool UiLayout::eventFilter(QObject* watched, QEvent* event)
{
    // The show event comes before the platform window is mapped: sizes bound to the positioners
    // settle first.
    if (event->type() == QEvent::Show)
        if (auto* window = qobject_cast<QQuickWindow*>(watched))
            layOut(window->contentItem());
    return false;
}
