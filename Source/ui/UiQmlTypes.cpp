// The UI module's native QML types, each at 1.0 under a URI equal to its name (the tooltip's
// under "UiToolTipControl").
#include <QtQml>

#include "ui/UiDialogModels.h"
#include "ui/UiFileDialog.h"
#include "ui/UiFolderDialog.h"
#include "ui/UiHelper.h"
#include "ui/UiLibState.h"
#include "ui/UiLiveImage.h"
#include "ui/UiSettingModels.h"
#include "ui/UiToolTip.h"
#include "ui/UiWindowEdges.h"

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
