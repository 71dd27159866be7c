// The settings page models: plain stores with change signals.
#include "ui/dialogs/UiSettingModels.h"

#include "ui/dialogs/UiListProperty.h"
#include "ui/dialogs/UiStoreSignal.h"

// Backs the settings pages declared in QML: each setter goes through uiStoreAndSignal, and the
// list object exposes its elements for QML to fill.
UiSettingElementModel::UiSettingElementModel(QObject* parent)
    : QObject(parent)
{
}

void UiSettingElementModel::setButtonId(const QString& id)
{
    uiStoreAndSignal(this, buttonId_, id, &UiSettingElementModel::buttonIdChanged);
}

void UiSettingElementModel::setButtonText(const QString& text)
{
    uiStoreAndSignal(this, buttonText_, text, &UiSettingElementModel::buttonTextChanged);
}

void UiSettingElementModel::setQmlSource(const QString& source)
{
    uiStoreAndSignal(this, qmlSource_, source, &UiSettingElementModel::qmlSourceChanged);
}

void UiSettingElementModel::setComponentArgs(const QJsonValue& args)
{
    // No comparison first: writing equal arguments again still notifies the bindings.
    uiStoreAndSignal(this, componentArgs_, args, &UiSettingElementModel::componentArgsChanged);
}

void UiSettingElementModel::setComponentObj(QObject* object)
{
    // The field is a QPointer, so storing the page does not keep it alive.
    uiStoreAndSignal(this, componentObj_, object, &UiSettingElementModel::componentObjChanged);
}

UiSettingElementModelList::UiSettingElementModelList(QObject* parent)
    : QObject(parent)
{
}

QQmlListProperty<UiSettingElementModel> UiSettingElementModelList::settingElements()
{
    // The property works directly on elements_, so elementList() shows QML's additions and
    // removals at once.
    return uiListProperty(this, &elements_);
}
