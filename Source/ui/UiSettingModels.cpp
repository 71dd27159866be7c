// The settings page models: plain stores with change signals.
#include "ui/UiSettingModels.h"

#include "ui/UiListProperty.h"

// Each setter stores its value first and then emits the change signal, so a directly connected
// slot or binding already reads the new value. Nothing compares old with new: writing the same
// value again signals again.
UiSettingElementModel::UiSettingElementModel(QObject* parent)
    : QObject(parent)
{
}

void UiSettingElementModel::setButtonId(const QString& id)
{
    buttonId_ = id;
    emit buttonIdChanged();
}

void UiSettingElementModel::setButtonText(const QString& text)
{
    buttonText_ = text;
    emit buttonTextChanged();
}

void UiSettingElementModel::setQmlSource(const QString& source)
{
    qmlSource_ = source;
    emit qmlSourceChanged();
}

void UiSettingElementModel::setComponentArgs(const QJsonValue& args)
{
    componentArgs_ = args;
    emit componentArgsChanged();
}

void UiSettingElementModel::setComponentObj(QObject* object)
{
    componentObj_ = object;
    emit componentObjChanged();
}

UiSettingElementModelList::UiSettingElementModelList(QObject* parent)
    : QObject(parent)
{
}

QQmlListProperty<UiSettingElementModel> UiSettingElementModelList::settingElements()
{
    // Passes the address of elements_ rather than a copy, with this object as the property's
    // owner.
    return uiListProperty(this, &elements_);
}
