// The key-mapping QML backend: forwarding to the layer's functions.
#include "kmm/KmmBackend.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QPointer>
#include <QQuickWindow>

#include "conf/Conf.h"
#include "imap/Imap.h"
#include "kmm/Kmm.h"
#include "ui/UiToastTime.h"

namespace
{

// Stores one key in the action; a value the file did not take is dropped again, so nothing reads
// it as stored.
int storeBoolOrDrop(const char* key, bool value)
{
    // The key is named twice, once for the commit and once in the setter, so a failed store drops
    // the very value just set. The result goes on to QML as it is: 0 when stored, otherwise the
    // failure's code.
    return confCommitUnseenOrDrop({ key }, [&] { return confSetBool(key, value); });
}

} // namespace

KmmBackend::KmmBackend(QObject* parent)
    : QObject(parent)
{
    // Makes the item pointer known to the meta-type system under this name, by which queued calls
    // and dynamic invocations look up the slots' argument types.
    qRegisterMetaType<QQuickItem*>("QQuickItem*");
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        if (QClipboard* clipboard = QGuiApplication::clipboard())
            clipboardText_ = clipboard->text(QClipboard::Clipboard);
    // The popup shows the played scheme again when a choice did not land.
    kmmPopupSetChangedListener([self = QPointer<KmmBackend>(this)] {
        // The listener is not withdrawn when the backend is destroyed. The QPointer turns null
        // with its object, so a later call does nothing where a captured plain pointer would
        // dangle.
        if (self)
            emit self->popupChanged();
    });
}

QString KmmBackend::clipboardText() const
{
    return clipboardText_;
}

void KmmBackend::setClipboardText(const QString& text)
{
    // Only the copy kept here changes; the system clipboard is not written. The signal goes out
    // even for an equal text, so a handler of it must not write the property back.
    clipboardText_ = text;
    emit clipboardTextChanged();
}

bool KmmBackend::gamepadConnectedState() const
{
    // The property has no change signal: a binding on it is not run again when a gamepad comes or
    // goes, so QML has to read it anew.
    return kmmIsGamepadConnected();
}

bool KmmBackend::gamepadTabSelected() const
{
    return kmmEditorIsGamepadTabSelected();
}

void KmmBackend::setGamepadTabSelected(bool selected)
{
    kmmEditorSetGamepadTabSelected(selected);
    emit gamepadTabSelectedChanged();
}

bool KmmBackend::gamepadControlsSelected() const
{
    const std::shared_ptr<KmmCfg> cfg = kmmGetActiveCfg();
    // The shared pointer keeps the configuration alive after the state's lock is released, even if
    // another one becomes active meanwhile. Without one the answer is false.
    return cfg && kmmGetGamepadControlsSelected(cfg->package);
}

void KmmBackend::setGamepadControlsSelected(bool selected)
{
    // Without an active configuration there is no package to choose for: only the signal.
    if (const std::shared_ptr<KmmCfg> cfg = kmmGetActiveCfg()) {
        // The choice is recorded before the reload, so the reload cannot run ahead of it. It is
        // kept per package in memory: kmmSetActivePackage uses try_emplace, which leaves an
        // existing choice alone when the package is shown again.
        kmmSetGamepadControlsSelected(cfg->package, selected);
        imapReloadCfg(cfg->package);
    }
    // With no active configuration the getter still answers false, and the signal makes a switch
    // the user has just turned on read that back.
    emit gamepadControlsSelectedChanged();
}

bool KmmBackend::hasGamepadControls() const
{
    const std::shared_ptr<KmmCfg> cfg = kmmGetActiveCfg();
    // A configuration may have no selected scheme, so the pointer is tested before its flag is
    // read.
    return cfg && cfg->selected && cfg->selected->hasGamepadBindings;
}

double KmmBackend::mouseSensitivityX() const
{
    return kmmPopupSensitivityX();
}

double KmmBackend::mouseSensitivityY() const
{
    return kmmPopupSensitivityY();
}

QVariantList KmmBackend::popupSchemes() const
{
    return kmmSchemesToVariantList(kmmPopupCfg());
}

QVariantList KmmBackend::editorSchemes() const
{
    return kmmEditorGetSchemes();
}

QVariantList KmmBackend::exportSchemesModel() const
{
    return kmmGetExportSchemesModel();
}

int KmmBackend::setActiveScheme(const QString& schemeName)
{
    return ::kmmSetActiveScheme(schemeName);
}

int KmmBackend::saveOverlayOpacityInConf(int opacity)
{
    return kmmStoreOverlayOpacity(opacity);
}

int KmmBackend::setSchemeDeleteWarning(bool show)
{
    return storeBoolOrDrop("wyr.show_scheme_delete_warning", show);
}

int KmmBackend::setGamepadOnboardingDone()
{
    return storeBoolOrDrop("wyr.gamepad_editing_onboarding_done", true);
}

QString KmmBackend::notSavedText(int err)
{
    return kmmNotSavedText(err);
}

int KmmBackend::toastDuration(const QString& text)
{
    return uiToastDurationMs(text);
}

bool KmmBackend::toggleOverlayVisibility(bool show, bool saveConf)
{
    // The sense turns round here: the layer's 0 for success becomes true, and any failure code
    // becomes false.
    return kmmToggleOverlayVisibility(show, saveConf) == 0;
}

void KmmBackend::setOverlayTransparency(int opacity)
{
    kmmOverlaySetOpacity(opacity);
}

// This slot and the free function it calls share a name, as do several slots below. The leading ::
// picks the free function; without it the slot would call itself without end.
void KmmBackend::kmmPopupStart()
{
    ::kmmPopupStart();
}

void KmmBackend::kmmEditorStart()
{
    ::kmmEditorStart(true);
}

int KmmBackend::kmmPopupCommit()
{
    return ::kmmPopupCommit();
}

bool KmmBackend::hasPanControl()
{
    return kmmHasPanControl();
}

void KmmBackend::setMouseSensitivity(double x, double y)
{
    kmmSetMouseSensitivity(x, y);
}

void KmmBackend::kmmEditorDeleteControl(QObject* control)
{
    ::kmmEditorDeleteControl(control);
}

void KmmBackend::getNewControl(QQuickItem* visualItem, const QString& type)
{
    kmmEditorGetNewControl(visualItem, type);
}

bool KmmBackend::controlsFit(int count)
{
    // The sign is tested before the cast: -1 as a size_t would become the largest value of that
    // type. A negative count is answered false without asking the editor.
    return count >= 0 && kmmEditorControlsFit(size_t(count));
}

void KmmBackend::onOpenUserfilesFolderClick()
{
    kmmOpenUserfilesFolder();
}

void KmmBackend::onSchemesExport(const QUrl& dest, const QVariantList& schemes)
{
    kmmExportSchemes(dest, schemes);
}

bool KmmBackend::getImportSchemesModel(const QUrl& src)
{
    return kmmImportSchemesModel(src);
}

bool KmmBackend::onImportClick(const QVariantList& schemes)
{
    return kmmImportSchemes(schemes);
}

QStringList KmmBackend::deleteScheme(QStringList schemeModel, const QString& schemeName, int index)
{
    // The list is a copy, so QML must take the returned one. For three names, index 1 leaves the
    // first and the third, while -1 or 3 leaves all three, as removeAt needs an index inside the
    // list.
    if (index >= 0 && index < schemeModel.size())
        schemeModel.removeAt(index);
    // The scheme itself is deleted by name, whatever the index was, so the caller must pass a name
    // and an index that belong to the same entry.
    kmmEditorDeleteScheme(schemeName);
    return schemeModel;
}

QVariantList KmmBackend::cloneScheme(const QString& schemeName)
{
    return kmmEditorCloneScheme(schemeName);
}

void KmmBackend::schemeChanged(const QString& schemeName)
{
    kmmEditorSchemeChanged(schemeName);
}

void KmmBackend::kmmEditorSave()
{
    ::kmmEditorSave();
}

void KmmBackend::kmmEditorSaveAndReload()
{
    ::kmmEditorSaveAndReload();
}

void KmmBackend::kmmEditorClose()
{
    ::kmmEditorClose();
}

void KmmBackend::kmmEditorResetAndReload()
{
    ::kmmEditorResetAndReload();
}

QVariantList KmmBackend::onSchemeNameChanged(const QString& schemeName, const QString& newName)
{
    return kmmEditorRenameScheme(schemeName, newName);
}

QQuickItem* KmmBackend::kmmEditorCreateVisualItem(const QString& type, const QVariant& kmmControl)
{
    return ::kmmEditorCreateVisualItem(type, kmmControl);
}

void KmmBackend::kmmEditorDeleteVisualItem(QQuickItem* visualItem)
{
    ::kmmEditorDeleteVisualItem(visualItem);
}

void KmmBackend::onUpdateCfgClicked()
{
    kmmOnUpdateCfgClicked();
}

std::string KmmBackend::keyToUnicodeKey(const std::string& key)
{
    return kmmKeyToUnicodeKey(key);
}

QString KmmBackend::getKeyList(const QString& key)
{
    return kmmGetKeyList(key);
}

QString KmmBackend::getCurrentCombo()
{
    return kmmGetCurrentCombo();
}

void KmmBackend::isEditing(bool isEditing)
{
    kmmSetEditing(isEditing);
}

void KmmBackend::kmmEditorSetVisibility(bool visible)
{
    ::kmmEditorSetVisibility(visible);
}

void KmmBackend::kmmEditorHideScriptTooltip()
{
    ::kmmEditorHideScriptTooltip();
}

void KmmBackend::kmmEditorValidateScriptCommands(const QString& commands)
{
    ::kmmEditorValidateScriptCommands(commands);
}

void KmmBackend::setFocusedVisualItem(QQuickItem* visualItem)
{
    kmmEditorSetFocusedVisualItem(visualItem);
}

void KmmBackend::setFocusedWindow(QQuickWindow* focusedWindow)
{
    kmmEditorSetFocusedWindow(focusedWindow);
}

void KmmBackend::keepOnScreen(QQuickWindow* window)
{
    kmmKeepOnScreen(window);
}
