// The media-folder prompt's own folder: where its chooser starts, and a chosen folder kept for
// the screenshots when the player may write there. QML type "PlrMediaFolderChoice" 1.0. GUI thread.
#pragma once

#include <QObject>
#include <QString>
#include <QUrl>

// useFolder's answer for a folder the player may not write to.
constexpr int kPlrFolderNotWritable = -1;

class PlrMediaFolderChoice : public QObject
{
    Q_OBJECT

public:
    explicit PlrMediaFolderChoice(QObject* parent = nullptr);

    // The user's Pictures folder, where the chooser starts.
    Q_INVOKABLE QUrl picturesFolder() const;
    // A writable folder becomes the media folder (stored, committed) and takes the screenshot:
    // 0. An unwritable or non-local one changes nothing: kPlrFolderNotWritable. A folder the
    // configuration file does not take changes nothing either: the commit's failure code.
    Q_INVOKABLE int useFolder(const QUrl& folder);
};

// Makes the type known to QML; once, before the player window's QML loads.
void plrRegisterMediaFolderChoice();
