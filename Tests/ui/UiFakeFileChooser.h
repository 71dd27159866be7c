// Answers the front end's file and folder dialogs in tests, in place of a real dialog: records
// every request and answers it at once with the next paths queued (none queued: cancelled).
// Installs itself for its lifetime.
#pragma once

#include <QStringList>
#include <QUrl>

#include <deque>
#include <string>
#include <vector>

#include "ui/dialogs/UiFileChooser.h"

class UiFakeFileChooser
{
public:
    UiFakeFileChooser()
    {
        previous_ = uiSetFileChooser([this](const UiFileRequest& request, UiFileAnswer done) {
            requests.push_back(request);
            QList<QUrl> chosen;
            if (!answers_.empty()) {
                chosen = answers_.front();
                answers_.pop_front();
            }
            done(chosen);
        });
    }
    ~UiFakeFileChooser() { uiSetFileChooser(previous_); }
    UiFakeFileChooser(const UiFakeFileChooser&) = delete;
    UiFakeFileChooser& operator=(const UiFakeFileChooser&) = delete;

    // The paths the next request is answered with.
    void choose(const QStringList& paths)
    {
        QList<QUrl> urls;
        for (const QString& path : paths)
            urls.append(QUrl::fromLocalFile(path));
        chooseUrls(urls);
    }
    // The addresses the next request is answered with, as a desktop's own dialog gives them.
    void chooseUrls(const QList<QUrl>& urls) { answers_.push_back(urls); }
    // The address a desktop's dialog or a file manager's drag gives for the file at path, spelled
    // as the file system spells it: bytes that are not UTF-8 stay percent-encoded bytes.
    static QUrl urlOf(const std::string& path)
    {
        return QUrl::fromEncoded("file://" + QByteArray::fromStdString(path).toPercentEncoding("/"));
    }

    std::vector<UiFileRequest> requests;

private:
    std::deque<QList<QUrl>> answers_;
    UiFileChooser previous_;
};
