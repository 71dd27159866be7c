// The UI module's native QML types, each at 1.0 under a URI equal to its name (the tooltip's
// under "UiToolTipControl").
#include <QtQml>

#include "ui/UiLibState.h"
#include "ui/dialogs/UiDialogModels.h"
#include "ui/dialogs/UiFileDialog.h"
#include "ui/dialogs/UiFolderDialog.h"
#include "ui/dialogs/UiSettingModels.h"
#include "ui/items/UiHelper.h"
#include "ui/items/UiLiveImage.h"
#include "ui/items/UiToolTip.h"
#include "ui/items/UiWindowEdges.h"

void uiRegisterQmlTypes()
{
    qmlRegisterType<UiToolTip>("UiToolTipControl", 1, 0, "UiToolTip");
    qmlRegisterType<UiDialogWindow>("UiDialogWindow", 1, 0, "UiDialogWindow");
    // The window's newer base-class members (transientParent, active, closing) are visible too.
    qmlRegisterRevision<QWindow, 13>("UiDialogWindow", 1, 0);
    qmlRegisterRevision<QQuickWindow, 15>("UiDialogWindow", 1, 0);
    qmlRegisterType<UiDialogButtonModelList>("DialogButtonModelList", 1, 0, "DialogButtonModelList");
    qmlRegisterType<UiDialogButtonModel>("DialogButtonModel", 1, 0, "DialogButtonModel");
    qmlRegisterType<UiSettingElementModel>("SettingElementModel", 1, 0, "SettingElementModel");
    qmlRegisterType<UiSettingElementModelList>("SettingElementModelList", 1, 0, "SettingElementModelList");
    qmlRegisterType<UiFolderDialog>("UiFolderDialog", 1, 0, "UiFolderDialog");
    qmlRegisterType<UiFileDialog>("UiFileDialog", 1, 0, "UiFileDialog");
    qmlRegisterType<UiHelper>("UiHelper", 1, 0, "UiHelper");
    qmlRegisterType<UiLiveImage>("UiLiveImage", 1, 0, "UiLiveImage");
    qmlRegisterType<UiWindowEdges>("UiWindowEdges", 1, 0, "UiWindowEdges");
}
