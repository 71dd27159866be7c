// A QML list property over a QList of object pointers with all six list operations; the list
// does not own its objects.
#pragma once

#include <QList>
#include <QQmlListProperty>

template <class T> QQmlListProperty<T> uiListProperty(QObject* owner, QList<T*>* list)
{
    using Property = QQmlListProperty<T>;
    return Property(
        owner, list, [](Property* p, T* item) { static_cast<QList<T*>*>(p->data)->append(item); },
        [](Property* p) { return static_cast<QList<T*>*>(p->data)->count(); },
        [](Property* p, int index) { return static_cast<QList<T*>*>(p->data)->at(index); },
        [](Property* p) { static_cast<QList<T*>*>(p->data)->clear(); },
        [](Property* p, int index, T* item) { static_cast<QList<T*>*>(p->data)->replace(index, item); },
        [](Property* p) { static_cast<QList<T*>*>(p->data)->removeLast(); });
}
