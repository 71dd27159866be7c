// The editor under test: an active package, a stand-in editor window that records what native
// code calls on it, and the editor's hooks recorded.
#pragma once

#include <QObject>
#include <QPointer>
#include <QQuickWindow>
#include <QStringList>
#include <QUrl>
#include <QVariantList>

#include <functional>

#include <memory>
#include <ostream>
#include <string>

#include "KmmTestSupport.h"
#include "kmm/editor/KmmEditor.h"

// Test failures print texts as texts.
inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

namespace kmmtest
{

constexpr const char* kEditorPackage = "com.example.game";

// A scheme of a key-mapping file: a name, built-in or not, selected or not, and Tap controls
// at the given x (y 50), bound to "K".
struct SchemeSpec {
    const char* name;
    bool builtIn = false;
    bool selected = false;
    std::vector<double> taps = {};
};
QByteArray cfgText(const std::vector<SchemeSpec>& schemes, const char* parserVersion = "17");

class KmmEditorTest : public KmmTest
{
protected:
    void SetUp() override;
    void TearDown() override;

    // Writes the package's user file and makes the package active.
    void activate(const QByteArray& userFile);
    // Creates the stand-in window and opens the editor on it (with placement).
    void openEditor();
    // Closes the editor, lets its items go, then deletes the stand-in window.
    void closeEditor();
    // What native code called on the window, one entry a call ("toast:<text>", "model:...").
    QStringList calls() const;
    void clearCalls();
    bool windowFlag(const char* name) const;
    // What the window waits for under its cover ("import", "save"; "" for nothing).
    QString busy() const;
    // Serves events until done() holds; false after the hang bound. Each round also runs the
    // deferred deletions, which the test's own code, outside any event loop, never reaches.
    static bool waitUntil(const std::function<bool()>& done);
    // Waits until the deferred deletions queued so far ran (the editor's items and what they kept
    // alive): a marker queued after them goes last.
    static bool waitForDeferredDeletions();
    // Waits until the calls queued so far ran (Qt.callLater's among them): a call queued after
    // them runs last.
    static bool waitForQueuedCalls();
    // The editor's Import of file, its first step: waits until the file was read; whether its
    // schemes are offered.
    bool importFile(const QUrl& file);
    // The second step: false when refused at once; else waits until the copy was stored.
    bool importRows(const QVariantList& rows);
    // Starts a save (kmmEditorSave, kmmEditorSaveAndReload, kmmEditorResetAndReload) and waits
    // for its end; whether the window was told the file was written.
    bool runSave(void (*save)());
    KmmCfg& editing() const;
    QStringList editingNames() const;

    QObject root_;
    QPointer<QQuickWindow> window_;
    QStringList hookCalls_;
    int mergeResult_ = 0;
};

} // namespace kmmtest
