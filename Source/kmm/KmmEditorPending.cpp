// The controls editor until it exists: its entry points log that they were reached and
// answer as an editor with nothing open would.
#include "kmm/KmmEditor.h"
#include "xpl/Xlog.h"

// Every function drops its arguments and touches no control or scheme. Most hand their own name to
// one debug-log helper and then return nothing, an empty list, false or null. Closing, the two
// focus setters and the queries for the gamepad tab, the scheme list and the export model answer
// without a log line. No state is kept between calls, so they can come in any order.
XLOG_MODULE(XLOG_MOD_KMM);

namespace
{
// The name comes in as an argument because __func__ used in here would log this helper's own name.
void logAbsent(const char* function) { XLOGD("%s: no controls editor in this build", function); }
} // namespace

void kmmEditorInit(QObject*) { logAbsent(__func__); }
void kmmEditorStart(bool) { logAbsent(__func__); }
void kmmEditorClose() { }
void kmmEditorSave() { logAbsent(__func__); }
void kmmEditorSaveAndReload() { logAbsent(__func__); }
void kmmEditorResetAndReload() { logAbsent(__func__); }
void kmmEditorSetVisibility(bool) { logAbsent(__func__); }
void kmmEditorHideScriptTooltip() { logAbsent(__func__); }
// Stays false even after kmmEditorSetGamepadTabSelected(true), which drops its argument.
bool kmmEditorIsGamepadTabSelected() { return false; }
void kmmEditorSetGamepadTabSelected(bool) { logAbsent(__func__); }
QVariantList kmmEditorGetSchemes() { return {}; }
void kmmEditorDeleteScheme(const QString&) { logAbsent(__func__); }
QVariantList kmmEditorCloneScheme(const QString&) { logAbsent(__func__); return {}; }
QVariantList kmmEditorRenameScheme(const QString&, const QString&) { logAbsent(__func__); return {}; }
void kmmEditorSetFocusedVisualItem(QQuickItem*) { }
void kmmEditorSetFocusedWindow(QQuickWindow*) { }
void kmmEditorDeleteControl(QObject*) { logAbsent(__func__); }
QQuickItem* kmmEditorCreateVisualItem(const QString&, const QVariant&) { logAbsent(__func__); return nullptr; }
void kmmEditorDeleteVisualItem(QQuickItem*) { logAbsent(__func__); }
void kmmEditorSchemeChanged(const QString&) { logAbsent(__func__); }
void kmmEditorGetNewControl(QQuickItem*, const QString&) { logAbsent(__func__); }
QVariantList kmmGetExportSchemesModel() { return {}; }
void kmmExportSchemes(const QUrl&, const QVariantList&) { logAbsent(__func__); }
bool kmmImportSchemesModel(const QUrl&) { logAbsent(__func__); return false; }
bool kmmImportSchemes(const QVariantList&) { logAbsent(__func__); return false; }
void kmmEditorValidateScriptCommands(const QString&) { logAbsent(__func__); }
void kmmOnUpdateCfgClicked() { logAbsent(__func__); }
void kmmOpenUserfilesFolder() { logAbsent(__func__); }
