// The front end's one way to ask the user for files or a folder (GUI thread), and the local-file
// form of the addresses that carry the answer (any thread).
#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <functional>
#include <string>

class QObject;
class QWindow;

struct UiFileRequest {
    // In UiFileDialog::FileMode's order.
    enum class Mode { OpenFile, OpenFiles, SaveFile, Folder };
    Mode mode = Mode::OpenFile;
    QString title;
    // Qt's filter form, e.g. "Cfg files (*.cfg)"; empty: every file.
    QStringList nameFilters;
    // The accept button's text; empty: the dialog's own.
    QString acceptLabel;
    // Where the dialog starts (a local-file URL); empty: the user's home folder.
    QUrl folder;
    // SaveFile: the proposed file name, and the suffix added to a name typed without one.
    QString fileName;
    QString defaultSuffix;
    // The window the dialog belongs to (may be null).
    QWindow* parent = nullptr;
};

// Called once, on the GUI thread, with the chosen files or folder as local-file URLs; empty when
// the user cancelled.
using UiFileAnswer = std::function<void(const QList<QUrl>& chosen)>;
using UiFileChooser = std::function<void(const UiFileRequest& request, UiFileAnswer done)>;

// Opens the dialog of request and returns; done follows when the user answered. Qt's file
// dialog: the desktop's own where the platform theme has one, Qt's widget dialog elsewhere,
// so a dialog opens on a bare X server too. Application-modal.
void uiChooseFiles(const UiFileRequest& request, UiFileAnswer done);
// Replaces the dialog (tests answer with chosen paths); empty: Qt's dialog. Returns the previous.
UiFileChooser uiSetFileChooser(UiFileChooser chooser);

// The local path of a local-file URL as the file system spells it, for opening the file; empty
// for anything else, a URL with a query or a fragment included: a path glued onto "file://" and
// read back is cut at its first "?" or "#", and the cut path must not be taken for the chosen
// one. A name whose bytes are not UTF-8 reaches the native side in a URL's percent-encoding and
// keeps them here.
std::string uiLocalFilePathOfUrl(const QUrl& url);
// The same path as text (to show, or to store as text); empty also for a name that text cannot
// hold (bytes that are not UTF-8 would come back as U+FFFD, naming another file). What opens or
// makes files takes uiLocalFilePathOfUrl.
QString uiLocalPathOfUrl(const QUrl& url);

// The window an object belongs to: the first window among its QObject parents, or the window of
// the first Qt Quick item among them that has one; null when none.
QWindow* uiWindowOf(const QObject* object);
