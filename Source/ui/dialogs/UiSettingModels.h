// The settings window's page list as QML declares it. Every property write stores the value
// and emits its change signal, changed or not. GUI thread.
#pragma once

#include <QJsonValue>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QQmlListProperty>
#include <QString>

// One page: its tab, its QML file, the initial properties it is loaded with and, once loaded,
// the page item.
class UiSettingElementModel : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString pButtonId READ buttonId WRITE setButtonId NOTIFY buttonIdChanged)
    Q_PROPERTY(QString pButtonText READ buttonText WRITE setButtonText NOTIFY buttonTextChanged)
    Q_PROPERTY(QString pQmlSource READ qmlSource WRITE setQmlSource NOTIFY qmlSourceChanged)
    Q_PROPERTY(
        QJsonValue pComponentArgs READ componentArgs WRITE setComponentArgs NOTIFY componentArgsChanged)
    Q_PROPERTY(QObject* pComponentObj READ componentObj WRITE setComponentObj NOTIFY componentObjChanged)

public:
    explicit UiSettingElementModel(QObject* parent = nullptr);

    QString buttonId() const { return buttonId_; }
    QString buttonText() const { return buttonText_; }
    QString qmlSource() const { return qmlSource_; }
    QJsonValue componentArgs() const { return componentArgs_; }
    QObject* componentObj() const { return componentObj_; }
    void setButtonId(const QString& id);
    void setButtonText(const QString& text);
    void setQmlSource(const QString& source);
    void setComponentArgs(const QJsonValue& args);
    void setComponentObj(QObject* object);

signals:
    void buttonIdChanged();
    void buttonTextChanged();
    void qmlSourceChanged();
    void componentArgsChanged();
    void componentObjChanged();

private:
    QString buttonId_;
    QString buttonText_;
    QString qmlSource_;
    QJsonValue componentArgs_ = QJsonValue(QString());
    QPointer<QObject> componentObj_; // a page deleted later reads as null, never dangling
};

// The pages in tab order; QML declares them directly inside. It does not own them.
class UiSettingElementModelList : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("DefaultProperty", "pSettingElements")
    Q_PROPERTY(QQmlListProperty<UiSettingElementModel> pSettingElements READ settingElements NOTIFY
            settingElementsChanged)

public:
    explicit UiSettingElementModelList(QObject* parent = nullptr);

    QQmlListProperty<UiSettingElementModel> settingElements();
    const QList<UiSettingElementModel*>& elementList() const { return elements_; }

signals:
    void settingElementsChanged(); // not emitted by the list operations

private:
    QList<UiSettingElementModel*> elements_;
};
