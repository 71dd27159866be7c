// The dialog models: plain stores with change signals, and the dialog window's close and
// screen handling.
#include "ui/dialogs/UiDialogModels.h"

#include <QQmlEngine>
#include <QScreen>

#include "ui/dialogs/UiListProperty.h"
#include "ui/dialogs/UiStoreSignal.h"

UiDialogButtonModel::UiDialogButtonModel(QObject* parent)
    : QObject(parent)
{
}

void UiDialogButtonModel::setSize(QObject* size)
{
    uiStoreAndSignal(this, size_, size, &UiDialogButtonModel::sizeChanged);
}

void UiDialogButtonModel::setColor(QObject* color)
{
    uiStoreAndSignal(this, color_, color, &UiDialogButtonModel::colorChanged);
}

void UiDialogButtonModel::setText(const QString& text)
{
    uiStoreAndSignal(this, text_, text, &UiDialogButtonModel::textChanged);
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

// A dialog shows on the monitor of the window it belongs to. The default list is the window's child, so it
// goes with the window even when the window was made without a parent.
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
    return QQmlEngine::objectOwnership(const_cast<UiDialogWindow*>(this)) == QQmlEngine::JavaScriptOwnership
        ? 1
        : 0;
}

void UiDialogWindow::setDialogType(int type)
{
    uiStoreAndSignal(this, dialogType_, type, &UiDialogWindow::dialogTypeChanged);
}

void UiDialogWindow::setButtonsList(UiDialogButtonModelList* list)
{
    uiStoreAndSignal(this, buttonsList_, list, &UiDialogWindow::buttonsListChanged);
}

void UiDialogWindow::setSubtitle(const QString& text)
{
    uiStoreAndSignal(this, subtitle_, text, &UiDialogWindow::subtitleChanged);
}

void UiDialogWindow::setDescription(const QString& text)
{
    uiStoreAndSignal(this, description_, text, &UiDialogWindow::descriptionChanged);
}

void UiDialogWindow::setNotice(const QString& text)
{
    uiStoreAndSignal(this, notice_, text, &UiDialogWindow::noticeChanged);
}

void UiDialogWindow::setDialogImageSource(const QString& source)
{
    uiStoreAndSignal(this, dialogImageSource_, source, &UiDialogWindow::dialogImageSourceChanged);
}

void UiDialogWindow::setCheckBoxText(const QString& text)
{
    uiStoreAndSignal(this, checkBoxText_, text, &UiDialogWindow::checkBoxTextChanged);
}

void UiDialogWindow::setCheckBoxState(bool checked)
{
    uiStoreAndSignal(this, checkBoxState_, checked, &UiDialogWindow::checkBoxStateChanged);
}

void UiDialogWindow::setHyperlink(const QString& text)
{
    uiStoreAndSignal(this, hyperlink_, text, &UiDialogWindow::hyperlinkChanged);
}

void UiDialogWindow::setCloseBtnVisible(bool visible)
{
    uiStoreAndSignal(this, closeBtnVisible_, visible, &UiDialogWindow::closeBtnVisibleChanged);
}

bool UiDialogWindow::event(QEvent* event)
{
    if (event->type() == QEvent::Close)
        emit closed();
    return QQuickWindow::event(event);
}
