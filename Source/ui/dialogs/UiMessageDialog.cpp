// Message dialogs built by native code from the message-dialog component.
#include <QQmlComponent>
#include <QVariantMap>

#include "ui/UiLibState.h"
#include "ui/dialogs/UiDialogModels.h"

UiDialogWindow* uiCreateMessageDialog(int dialogType, const std::string& title, const std::string& subtitle,
    const std::string& imageSource, const std::string& description, const std::string& hyperlink,
    QWindow* transientParent)
{
    QQmlComponent* component = uiMessageDialogComponent();
    // Creating from a component that failed to load would crash the engine.
    if (!component || !component->isReady())
        return nullptr;
    QVariantMap properties {
        { "pDialogType", dialogType },
        { "title", QString::fromStdString(title) },
        { "pSubtitle", QString::fromStdString(subtitle) },
        { "pDescription", QString::fromStdString(description) },
        { "pDialogImageSource", QString::fromStdString(imageSource) },
        { "pHyperlink", QString::fromStdString(hyperlink) },
        { "transientParent", QVariant::fromValue(transientParent) },
    };
    QObject* object = component->createWithInitialProperties(properties);
    auto* dialog = qobject_cast<UiDialogWindow*>(object);
    if (!dialog) {
        delete object;
        return nullptr;
    }
    // The engine cannot destroy an object native code owns: closing ends it from here.
    QObject::connect(dialog, &UiDialogWindow::closed, dialog, &QObject::deleteLater);
    return dialog;
}
