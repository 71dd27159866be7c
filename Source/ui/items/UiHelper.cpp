// The input-method flag of a Qt Quick item, as an attached QML property.
#include "ui/items/UiHelper.h"

#include <QQuickItem>

UiHelperAttached::UiHelperAttached(QObject* owner)
    : QObject(owner)
{
    if (auto* item = qobject_cast<QQuickItem*>(owner))
        editing_ = item->flags().testFlag(QQuickItem::ItemAcceptsInputMethod);
}

void UiHelperAttached::setInputMethodEditing(bool editing)
{
    auto* item = qobject_cast<QQuickItem*>(parent());
    if (!item)
        return;
    editing_ = editing;
    item->setFlag(QQuickItem::ItemAcceptsInputMethod, editing);
    emit inputMethodEditingChanged();
}

UiHelperAttached* UiHelper::qmlAttachedProperties(QObject* owner)
{
    return new UiHelperAttached(owner);
}
