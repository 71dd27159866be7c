// The attached flag UiHelper.inputMethodEditing: whether a text item opens the input method.
#pragma once

#include <QObject>
#include <QtQml>

class UiHelperAttached : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool inputMethodEditing READ inputMethodEditing WRITE setInputMethodEditing NOTIFY
            inputMethodEditingChanged)

public:
    explicit UiHelperAttached(QObject* owner);

    bool inputMethodEditing() const { return editing_; }
    // Sets or clears the item's input-method flag at once; signals every write.
    Q_INVOKABLE void setInputMethodEditing(bool editing);

signals:
    void inputMethodEditingChanged();

private:
    bool editing_ = false;
};

class UiHelper : public QObject
{
    Q_OBJECT

public:
    static UiHelperAttached* qmlAttachedProperties(QObject* owner);
};

QML_DECLARE_TYPEINFO(UiHelper, QML_HAS_ATTACHED_PROPERTIES)
