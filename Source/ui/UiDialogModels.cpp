// The dialog models: plain stores with change signals, and the dialog window's close and
// screen handling.
#include "ui/UiDialogModels.h"

#include <QQmlEngine>
#include <QScreen>

#include "ui/UiListProperty.h"

UiDialogButtonModel::UiDialogButtonModel(QObject* parent)
    : QObject(parent)
{
}

void UiDialogButtonModel::setSize(QObject* size)
{
    size_ = size;
    emit sizeChanged();
}

void UiDialogButtonModel::setColor(QObject* color)
{
    color_ = color;
    emit colorChanged();
}

void UiDialogButtonModel::setText(const QString& text)
{
    text_ = text;
    emit textChanged();
}

UiDialogButtonModelList::UiDialogButtonModelList(QObject* parent)
    : QObject(parent)
{
}

QQmlListProperty<UiDialogButtonModel> UiDialogButtonModelList::buttons()
{
    return uiListProperty(this, &buttons_);
}

void UiDialogButtonModelList::appendButton(UiDialogButtonModel* button)
{
    buttons_.append(button);
}

// A dialog shows on the monitor of the window it belongs to. The default list is the window's child, so it goes with the window even when the window was
// made without a parent.
UiDialogWindow::UiDialogWindow(QWindow* parent)
    : QQuickWindow(parent)
    , buttonsList_(new UiDialogButtonModelList(this))
{
    // The window part alone: visibility also changes while the window is being destroyed.
    QWindow* window = this;
    connect(window, &QWindow::visibleChanged, window, [window] {
        if (QWindow* parent = window->transientParent())
            window->setScreen(parent->screen());
    });
}

int UiDialogWindow::ownership() const
{
    return QQmlEngine::objectOwnership(const_cast<UiDialogWindow*>(this)) == QQmlEngine::JavaScriptOwnership ? 1 : 0;
}

void UiDialogWindow::setDialogType(int type)
{
    dialogType_ = type;
    emit dialogTypeChanged();
}

void UiDialogWindow::setButtonsList(UiDialogButtonModelList* list)
{
    buttonsList_ = list;
    emit buttonsListChanged();
}

void UiDialogWindow::setSubtitle(const QString& text)
{
    subtitle_ = text;
    emit subtitleChanged();
}

void UiDialogWindow::setDescription(const QString& text)
{
    description_ = text;
    emit descriptionChanged();
}

void UiDialogWindow::setNotice(const QString& text)
{
    notice_ = text;
    emit noticeChanged();
}

void UiDialogWindow::setDialogImageSource(const QString& source)
{
    dialogImageSource_ = source;
    emit dialogImageSourceChanged();
}

void UiDialogWindow::setCheckBoxText(const QString& text)
{
    checkBoxText_ = text;
    emit checkBoxTextChanged();
}

void UiDialogWindow::setCheckBoxState(bool checked)
{
    checkBoxState_ = checked;
    emit checkBoxStateChanged();
}

void UiDialogWindow::setHyperlink(const QString& text)
{
    hyperlink_ = text;
    emit hyperlinkChanged();
}

void UiDialogWindow::setCloseBtnVisible(bool visible)
{
    closeBtnVisible_ = visible;
    emit closeBtnVisibleChanged();
}

bool UiDialogWindow::event(QEvent* event)
{
    if (event->type() == QEvent::Close)
        emit closed();
    return QQuickWindow::event(event);
}
