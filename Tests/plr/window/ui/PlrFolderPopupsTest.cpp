// The popups that name a folder, in every language: the instance folder that takes no write and
// the media folder the desktop did not open or that cannot be made. Their titles and lines are
// whole, and the folder reads as a path inside a right-to-left sentence, as it does in the toast of
// a screenshot that could not be saved.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QGlyphRun>
#include <QGuiApplication>
#include <QPointer>
#include <QQuickItem>
#include <QTextLayout>

#include <filesystem>
#include <functional>

#include "PlrUiTestEnv.h"
#include "common/TestUtil.h"
#include "conf/Conf.h"
#include "plr/backend/PlrBackend.h"
#include "plr/backend/PlrBackendFiles.h"
#include "plr/core/PlrContext.h"
#include "plr/window/PlrPopups.h"
#include "plr/window/PlrUi.h"
#include "ui/Ui.h"
#include "ui/UiPathText.h"
#include "ui/UiTestEnv.h"
#include "ui/dialogs/UiDialogModels.h"

namespace
{

// The popup the start shows when the instance folder takes no write, as the core service asks
// for it (the core service quits the player on its answer; here nobody answers).
UiDialogWindow* showInstanceFolderPopup(const std::string& folder)
{
    PlrPopupRequest request;
    request.dialogType = 0;
    request.title = QCoreApplication::translate("PlrCoreSvc", "Cannot start Tallowmers");
    request.description = QCoreApplication::translate("PlrCoreSvc", "The folder cannot be written:\n%1")
                              .arg(uiPathInText(QString::fromStdString(folder)));
    request.buttons = { { QCoreApplication::translate("PlrCoreSvc", "Okay"), nullptr } };
    return plrShowPopupDialog(request);
}

// The media folder's dialog, shown by the backend itself on the answer of a desktop stand-in.
UiDialogWindow* showMediaFolderDialog(const std::string& folder)
{
    plrSetBackendFilesHost(
        { {}, [](const QString&, const QString&, std::function<void()> notShown) { notShown(); } });
    confSetString("wyr.media_folder", folder);
    plrCtx().objects.plrBackend->openMediaFolder(QString());
    plrSetBackendFilesHost({});
    confDiscard();
    const std::vector<UiDialogWindow*> dialogs = uitest::shownDialogs();
    return dialogs.size() == 1 ? dialogs[0] : nullptr;
}

// Whether the path inside the line's text is drawn as it reads: its first character left of its
// second, as Qt lays the text out with the line's font and width (a right-to-left sentence that
// does not isolate it draws its leading "/" after the rest).
bool pathReadsInOrder(QQuickItem* line, const QString& path)
{
    QString text = line->property("text").toString();
    const int at = int(text.indexOf(path));
    if (at < 0)
        return false;
    // A text item lays out its line breaks as line separators: one paragraph, one direction.
    text.replace(QLatin1Char('\n'), QChar::LineSeparator);
    QTextLayout layout(text, line->property("font").value<QFont>());
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    layout.beginLayout();
    for (QTextLine textLine = layout.createLine(); textLine.isValid(); textLine = layout.createLine())
        textLine.setLineWidth(line->width());
    layout.endLayout();
    const QList<QGlyphRun> first = layout.glyphRuns(at, 1);
    const QList<QGlyphRun> second = layout.glyphRuns(at + 1, 1);
    if (first.size() != 1 || second.size() != 1)
        return false;
    return first[0].boundingRect().center().x() < second[0].boundingRect().center().x();
}

// The text item under item that shows part, else null.
QQuickItem* textShowing(QQuickItem* item, const QString& part)
{
    if (item->inherits("QQuickText") && item->property("text").toString().contains(part))
        return item;
    for (QQuickItem* child : item->childItems())
        if (QQuickItem* found = textShowing(child, part))
            return found;
    return nullptr;
}

// The toast the player window shows when a screenshot could not reach the media folder.
QQuickWindow* screenshotNotSavedToast(const QString& folder)
{
    QMetaObject::invokeMethod(plrtest::mainWindow(), "fShowScreenshotNotSavedPopup", Q_ARG(QVariant, folder));
    QQuickWindow* toast = nullptr;
    uitest::waitFor([&] {
        for (QWindow* window : QGuiApplication::topLevelWindows())
            if (window->isExposed() && window->title().contains(folder))
                toast = qobject_cast<QQuickWindow*>(window);
        return toast != nullptr;
    });
    return toast;
}

QStringList faultsOf(UiDialogWindow* dialog)
{
    QStringList faults = plrtest::textFaults(dialog->contentItem());
    QQuickItem* title = plrtest::findItem(dialog->contentItem(), "dialogTitle");
    if (!title || title->property("text").toString().isEmpty())
        faults << "no title";
    else if (title->property("truncated").toBool()
        || title->property("contentWidth").toReal() > title->width() + 0.5)
        faults << "the title is cut: " + title->property("text").toString();
    return faults;
}

TEST(PlrFolderPopups, EveryLanguageShowsTheWholeTitleAndThePathInItsOrder)
{
    zqtest::TempDir dir;
    // Deep enough that the path wraps.
    const std::string folder = dir.file("popups/" + std::string(30, 'm') + "/Tallowmers Media");
    std::filesystem::create_directories(folder);
    zqtest::writeFile(dir.file("taken"), "a file where a folder of the path should be");
    const std::string blocked = dir.file("taken/media");
    struct Popup {
        const char* what;
        const char* title; // in English: any other language shows its own
        std::function<UiDialogWindow*(const std::string& folder)> show;
        std::string folder;
    };
    const Popup popups[] = {
        { "the instance folder takes no write", "Cannot start Tallowmers", showInstanceFolderPopup, folder },
        { "the desktop did not open the media folder", "Open media folder", showMediaFolderDialog, folder },
        { "the media folder cannot be made", "Open media folder", showMediaFolderDialog, blocked },
    };
    // clang-format off
    for (const char* locale : { "ar-EG", "de-DE", "en-US", "es-ES", "fr-FR", "id-ID", "it-IT", "ja-JP", "ko-KR",
             "pl-PL", "pt-BR", "ru-RU", "th-TH", "tr-TR", "vi-VN", "zh-TW" }) {
        // clang-format on
        plrLoadTranslationOnGuiThread(QString(":/i18n.") + locale + ".qm", locale);
        for (const Popup& popup : popups) {
            SCOPED_TRACE(std::string(locale) + ": " + popup.what);
            QPointer<UiDialogWindow> dialog = popup.show(popup.folder);
            ASSERT_TRUE(dialog);
            EXPECT_EQ(dialog->title() == popup.title, std::string(locale) == "en-US") << "translated";
            ASSERT_TRUE(uitest::waitFor([&] { return dialog->isExposed(); }));
            ASSERT_TRUE(uitest::waitForFrameSwap(dialog));
            const QStringList faults = faultsOf(dialog);
            EXPECT_TRUE(faults.isEmpty()) << faults.join("\n").toStdString();
            QQuickItem* line = plrtest::findItem(dialog->contentItem(), "dialogDescription");
            ASSERT_TRUE(line);
            EXPECT_TRUE(pathReadsInOrder(line, QString::fromStdString(popup.folder)))
                << line->property("text").toString().toStdString();
            dialog->close();
            ASSERT_TRUE(uitest::waitFor([&] { return !dialog; }));
        }
        SCOPED_TRACE(std::string(locale) + ": the screenshot could not be saved");
        const QString shown = QString::fromStdString(folder);
        QPointer<QQuickWindow> toast = screenshotNotSavedToast(shown);
        ASSERT_TRUE(toast);
        QQuickItem* text = textShowing(toast->contentItem(), shown);
        ASSERT_TRUE(text);
        EXPECT_TRUE(pathReadsInOrder(text, shown)) << text->property("text").toString().toStdString();
        QMetaObject::invokeMethod(toast, "fClosePopup");
        ASSERT_TRUE(uitest::waitFor([&] { return !toast || !toast->isVisible(); }));
    }
    plrLoadTranslationOnGuiThread(":/i18n.en-US.qm", "en-US");
}

} // namespace
