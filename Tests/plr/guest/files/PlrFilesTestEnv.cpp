// The file-exchange tests' main window, shared folder and message decoding.
#include "PlrFilesTestEnv.h"

#include <QVariant>

#include <cstring>
#include <filesystem>

#include "UiTestEnv.h"
#include "plr/core/PlrContext.h"
#include "plr/guest/PlrFiles.h"

namespace plrfilestest
{

namespace
{

// Each function stores its call as text, so fShowMemoryTrimmedToast(5) becomes
// "fShowMemoryTrimmedToast(5)" in calls. record assigns the array back because a push into a var
// property in place does not signal a change.
const char kMainWindowQml[] = R"qml(
import QtQuick 2.15
import QtQuick.Window 2.15
Window {
    id: root
    width: 400; height: 300
    color: "#336699"
    property var calls: []
    function record(text) { var c = calls; c.push(text); calls = c }
    function fShowInstallingApp() { record("fShowInstallingApp()") }
    function fShowAllImportFailedPopup() { record("fShowAllImportFailedPopup()") }
    function fShowMemoryTrimmedToast(mb) { record("fShowMemoryTrimmedToast(" + mb + ")") }
    function fTranslatedImageResponse(ok) { record("fTranslatedImageResponse(" + ok + ")") }
    // What the backend knows of the screen-translate window: its name and whether it shows.
    QtObject {
        objectName: "iScreenTranslateWindow"
        property bool visible: false
    }
}
)qml";

} // namespace

MainWindowFixture::MainWindowFixture()
{
    QString errors;
    // The cast also gives null when the root object is not a window; qFatal then ends the run, so
    // no test goes on without one.
    window_ = qobject_cast<QQuickWindow*>(uitest::create(QString(), {}, &errors, QByteArray(kMainWindowQml)));
    if (!window_)
        qFatal("the test main window did not load: %s", qPrintable(errors));
    PlrMainContext& ctx = plrCtx();
    ctx.objects.rootObject = window_;
    ctx.objects.mainWindow = window_;
}

MainWindowFixture::~MainWindowFixture()
{
    PlrMainContext& ctx = plrCtx();
    // The context lets go of the window before the delete, so it never points at a destroyed
    // object.
    ctx.objects.rootObject = nullptr;
    ctx.objects.mainWindow = nullptr;
    delete window_;
}

QStringList MainWindowFixture::qmlCalls() const
{
    return window_->property("calls").toStringList();
}

bool MainWindowFixture::waitForCall(const QString& prefix, int limitMs) const
{
    // Every poll reads the whole list again, so a call recorded before the wait began counts too.
    return uitest::waitFor(
        [&] {
            for (const QString& call : qmlCalls())
                if (call.startsWith(prefix))
                    return true;
            return false;
        },
        limitMs);
}

std::string sharedFolder()
{
    std::string folder = plrGetSharedFolderPath().string();
    // Does nothing when the folder exists; when it is missing, creating it here lets the two
    // functions below iterate without an exception.
    std::filesystem::create_directories(folder);
    return folder;
}

std::vector<std::string> sharedEntries()
{
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(sharedFolder()))
        names.push_back(entry.path().filename().string());
    return names;
}

void clearSharedFolder()
{
    for (const auto& entry : std::filesystem::directory_iterator(sharedFolder()))
        std::filesystem::remove_all(entry.path());
}

GuestMessage decodeGuestMessage(const std::vector<uint8_t>& bytes)
{
    GuestMessage message;
    // Too short a message keeps the defaults, opcode 0 and empty text.
    if (bytes.size() < 8)
        return message;
    std::memcpy(&message.opcode, bytes.data(), 4);
    uint32_t count = 0;
    if (bytes.size() >= 12) {
        std::memcpy(&count, bytes.data() + 8, 4);
        // The count includes the closing NUL, which count - 1 drops: "abc" has count 4 and needs
        // 16 bytes in all. A count of 0 or one past the end leaves the text empty but keeps the
        // opcode.
        if (count > 0 && 12 + size_t(count) <= bytes.size())
            message.text.assign(reinterpret_cast<const char*>(bytes.data() + 12), count - 1);
    }
    return message;
}

} // namespace plrfilestest
