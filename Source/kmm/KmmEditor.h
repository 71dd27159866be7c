// The controls editor's entry points: its state and saving, its visual items, the scheme
// operations behind its window and the import, export and script-editor windows. All run on
// the GUI thread; KmmBackend forwards QML's calls here.
#pragma once

#include <QString>
#include <QStringList>
#include <QUrl>
#include <QVariant>
#include <QVariantList>

#include <memory>

#include "kmm/KmmModel.h"

class QObject;
class QQuickItem;
class QQuickWindow;

// ---- Scheme lists for QML ---------------------------------------------------------------

// Sorts cfg's schemes by name (lower-cased, trimmed), built-in ones first; the number of
// built-in schemes. Reorders cfg itself.
int kmmSortSchemes(const std::shared_ptr<KmmCfg>& cfg);
// [selected index, names (each once), built-in count] after kmmSortSchemes; marks the first
// scheme selected when none is. An empty cfg gives [-1, [], 0].
QVariantList kmmSchemesToVariantList(const std::shared_ptr<KmmCfg>& cfg);

// ---- Editor state, schemes and saving ------------------------------------------------------

// Creates the editor's components under the root window, once.
void kmmEditorInit(QObject* rootWindow);
// Opens the editor on a copy of the active configuration; with resize, places the player
// window beside it.
void kmmEditorStart(bool resize);
// Closes the editor when it is open (the window's closing handler, the player's stop).
void kmmEditorClose();
void kmmEditorSave();
void kmmEditorSaveAndReload();
void kmmEditorResetAndReload();
void kmmEditorSetVisibility(bool visible);
void kmmEditorHideScriptTooltip();
bool kmmEditorIsGamepadTabSelected();
void kmmEditorSetGamepadTabSelected(bool selected);
// The editing copy's scheme list (kmmSchemesToVariantList), empty while the editor is closed.
QVariantList kmmEditorGetSchemes();
void kmmEditorDeleteScheme(const QString& schemeName);
QVariantList kmmEditorCloneScheme(const QString& schemeName);
QVariantList kmmEditorRenameScheme(const QString& schemeName, const QString& newName);
void kmmEditorSetFocusedVisualItem(QQuickItem* visualItem);
void kmmEditorSetFocusedWindow(QQuickWindow* window);

// ---- Visual items and scheme operations ------------------------------------------------------

void kmmEditorDeleteControl(QObject* control);
QQuickItem* kmmEditorCreateVisualItem(const QString& type, const QVariant& kmmControl);
void kmmEditorDeleteVisualItem(QQuickItem* visualItem);
void kmmEditorSchemeChanged(const QString& schemeName);
void kmmEditorGetNewControl(QQuickItem* visualItem, const QString& type);
QVariantList kmmGetExportSchemesModel();
void kmmExportSchemes(const QUrl& dest, const QVariantList& schemes);
bool kmmImportSchemesModel(const QUrl& src);
bool kmmImportSchemes(const QVariantList& rows);
void kmmEditorValidateScriptCommands(const QString& commands);
void kmmOnUpdateCfgClicked();
void kmmOpenUserfilesFolder();
