// The configuration and machine facts QML reads, and the pages and tools it opens.
#include "ui/UiBackend.h"

#include <QDesktopServices>
#include <QDir>
#include <QImage>
#include <QQmlFile>
#include <QThread>
#include <QtQml>

#include "bridge/client/Bridge.h"
#include "cld/Cld.h"
#include "conf/Conf.h"
#include "ipc/IpcClient.h"
#include "ui/Ui.h"
#include "ui/UiConfEdits.h"
#include "ui/UiPathText.h"
#include "ui/UiToastTime.h"
#include "ui/dialogs/UiFileChooser.h"
#include "ui/dialogs/UiListProperty.h"
#include "utl/Utl.h"
#include "xpl/Xlog.h"
#include "xpl/proc/Xproc.h"

// Puts the configuration store, the host's facts, help pages and sibling tools within reach of QML
// through thin slots. The conf slots keep no values of their own: they turn QString into UTF-8,
// call the global function of the same name and turn the answer back. The instance variants work
// on the current instance, so confSetInstance has to come before them. Pages are built as URL
// strings and handed to the desktop's browser, while tools are started from the install directory.
// The constructor fills the image traits that imageTraitList and getImageTrait later read.
XLOG_MODULE(XLOG_MOD_UI);

namespace
{

// The instance last given to confSetInstance, and the backend's own launcher-bridge client.
// GUI thread only, like the backend's slots.
std::string g_instanceName;
// Made by the first backend constructed and shared by any later one; instanceConfigChanged sends
// through it.
IpcClient* g_bridgeClient = nullptr;

// Out of 255: a pixel with alpha 9 counts as transparent, one with alpha 10 takes the press.
constexpr int kVisibleAlpha = 10;

std::string utf8(const QString& text)
{
    return text.toStdString();
}

// The argument travels as one list element and is not glued into a command line here. Callers
// treat any result other than 0 as a failed start.
int startTool(const char* program, const QString& argument)
{
    return xprocCreate(nullptr, { utlGetInstallDir() + "/" + program, utf8(argument) });
}

void openInBrowser(const std::string& url)
{
    QDesktopServices::openUrl(QUrl(QString::fromStdString(url), QUrl::TolerantMode));
}

// A value placed into a query: percent-encoded, so "+", "&", "=" and "#" keep their meaning.
std::string queryValue(const std::string& value)
{
    // The text is encoded as UTF-8 first, so "a+b&c" becomes "a%2Bb%26c". Pass only a single
    // value: a whole URL would have its separators escaped too.
    return QUrl::toPercentEncoding(QString::fromStdString(value)).toStdString();
}

// Each label ends in a comma and a space, which getAbiList relies on when it cuts the last two
// characters. A new entry must end the same way.
struct AbiLabel {
    const char* abi;
    const char* label;
};
// clang-format off
constexpr AbiLabel kAbiLabels[] = {
    { "x86", "x86 32-bit, " }, { "x64", "x86 64-bit, " }, { "arm", "ARM 32-bit, " }, { "arm64", "ARM 64-bit, " },
};
// clang-format on

} // namespace

UiBackend::UiBackend(QObject* parent)
    : QObject(parent)
{
    // The client is global, so a second backend reuses the existing one and does not initialise it
    // again.
    if (!g_bridgeClient) {
        g_bridgeClient = new IpcClient();
        int err = ipcClientInit(g_bridgeClient, utlObjectName("launcher_bridge"));
        if (err != 0)
            XLOGE("Ui IPC client init failed: err %d", err);
    }
    qmlRegisterType<UiAndroidImageTrait>("UiAndroidImageTrait", 1, 0, "UiAndroidImageTrait");
    // imageTraitList is declared CONSTANT and has no change signal, so the list has to be complete
    // before QML first reads it.
    for (const UtlAndroidImage& image : utlAndroidImages())
        imageTraits_.append(
            new UiAndroidImageTrait(image.imageName, image.is64Bit, image.guestOs, image.displayName,
                image.shortDisplayName, image.supportedHypervisors, image.supportedGraphicsEngines));
}

QQmlListProperty<UiAndroidImageTrait> UiBackend::imageTraitList()
{
    return uiListProperty(static_cast<QObject*>(this), &imageTraits_);
}

void UiBackend::confSetInstance(const QString& vmName)
{
    ::confSetCurrentInstance(utf8(vmName));
    // Kept beside the store's own current instance because instanceConfigChanged names this one to
    // the bridge. A switch made directly through confSetCurrentInstance does not update it.
    g_instanceName = utf8(vmName);
}

QString UiBackend::confGetInstance()
{
    // The leading :: picks the store's function; without it this slot would call itself without
    // end.
    return QString::fromStdString(::confGetInstance());
}

int UiBackend::confCommit()
{
    return ::confCommit();
}

int UiBackend::confCommitEdits(const QVariantMap& edits)
{
    return uiCommitConfEdits(edits);
}

int UiBackend::confFailureKind(int err)
{
    return static_cast<int>(uiConfFailureOf(err));
}

QString UiBackend::confNotSavedText(int err)
{
    return uiConfNotSavedText(err);
}

int UiBackend::toastDurationMs(const QString& text)
{
    return uiToastDurationMs(text);
}

QString UiBackend::pathInText(const QString& path)
{
    return uiPathInText(path);
}

QString UiBackend::confInstanceKey(const QString& name)
{
    return QString::fromStdString(::confInstancePropKey(utf8(name)));
}

void UiBackend::confDiscard()
{
    ::confDiscard();
}

void UiBackend::confDiscardKey(const QString& key)
{
    ::confDiscardKey(utf8(key));
}

void UiBackend::confDiscardInstanceProp(const QString& name)
{
    ::confDiscardInstanceProp(utf8(name));
}

void UiBackend::confReload()
{
    ::confReload();
}

bool UiBackend::confIsModified()
{
    return ::confIsModified();
}

bool UiBackend::confIsPropModified(const QString& key)
{
    return ::confIsPropModified(utf8(key));
}

bool UiBackend::confIsInstancePropModified(const QString& key)
{
    return ::confIsInstancePropModified(utf8(key));
}

QString UiBackend::confGetString(const QString& key)
{
    return QString::fromStdString(::confGetString(utf8(key)));
}

QString UiBackend::confGetInstanceString(const QString& key)
{
    return QString::fromStdString(::confGetInstanceString(utf8(key)));
}

void UiBackend::confSetString(const QString& key, const QString& value)
{
    ::confSetString(utf8(key), utf8(value));
}

void UiBackend::confSetInstanceString(const QString& key, const QString& value)
{
    ::confSetInstanceString(utf8(key), utf8(value));
}

QString UiBackend::confGetListString(const QString& key)
{
    return QString::fromStdString(::confGetListString(utf8(key)));
}

bool UiBackend::confGetBool(const QString& key)
{
    return ::confGetBool(utf8(key));
}

bool UiBackend::confGetInstanceBool(const QString& key)
{
    return ::confGetInstanceBool(utf8(key));
}

void UiBackend::confSetBool(const QString& key, bool value)
{
    ::confSetBool(utf8(key), value);
}

void UiBackend::confSetInstanceBool(const QString& key, bool value)
{
    ::confSetInstanceBool(utf8(key), value);
}

int UiBackend::confGetI32(const QString& key)
{
    return ::confGetI32(utf8(key));
}

int UiBackend::confGetInstanceI32(const QString& key)
{
    return ::confGetInstanceI32(utf8(key));
}

void UiBackend::confSetI32(const QString& key, int value)
{
    ::confSetI32(utf8(key), value);
}

void UiBackend::confSetInstanceI32(const QString& key, int value)
{
    ::confSetInstanceI32(utf8(key), value);
}

void UiBackend::runForceGpu(const QString& enable)
{
    int err = startTool("ZQ-ForceGPU.exe", enable);
    if (err != 0)
        XLOGE("Failed to run ForceGPU: err %d", err);
}

void UiBackend::openUrl(const QString& urlKey)
{
    // The key becomes the path after "/kv3/" exactly as given, with no percent-encoding, before
    // the common parameters are added.
    openInBrowser(cldAppendUrlParams(::confGetString("wyr.tallowmers_cloud_url") + "/kv3/" + utf8(urlKey)));
}

void UiBackend::openHelpArticle(const QString& article)
{
    std::string accountId = ::confGetString("wyr.tallowmers_account_id");
    std::string url = cldAppendUrlParams(::confGetString("wyr.tallowmers_cloud_url") + "/kv3/help_articles");
    // Every addition from here on starts with "&", so this depends on cldAppendUrlParams having
    // already opened the query with "?".
    url += "&article=" + queryValue(utf8(article));
    // Base64 can contain "+", "/" and "=", so its output still needs queryValue: an id of "ab"
    // becomes "YWI=" and then "YWI%3D".
    url += "&tallowmers_account_id="
        + queryValue(QByteArray::fromStdString(accountId).toBase64().toStdString());
    url += "&country=" + queryValue(::confGetString("wyr.country"));
    url += "&machine_id=" + queryValue(::confGetString("wyr.machine_id"));
    url += "&version_machine_id=" + queryValue(::confGetString("wyr.version_machine_id"));
    url += "&campaign_hash=" + queryValue(::confGetString("wyr.campaign_hash"));
    url += "&install_id=" + queryValue(::confGetString("wyr.install_id"));
    url += "&vmname=" + queryValue(::confGetInstance());
    openInBrowser(url);
}

void UiBackend::openEmail(const QString& emailId)
{
    QDesktopServices::openUrl(QUrl("mailto:" + emailId, QUrl::TolerantMode));
}

void UiBackend::runLogCollector(const QString& args)
{
    int err = startTool("ZQ-LogCollector.exe", args);
    if (err != 0)
        XLOGE("Failed to launch LogCollector: %d", err);
}

int UiBackend::getMachineRAM()
{
    return static_cast<int>(utlGetMachineRamMb());
}

int UiBackend::getMachineLogicalCpuCount()
{
    // Qt answers 1 when it cannot detect the number of processors, so callers get a usable count
    // even then.
    return QThread::idealThreadCount();
}

bool UiBackend::isEcoModeAvailable()
{
    return true;
}

QString UiBackend::getAbiList()
{
    // The order follows the instance's list, not the table, and a name the table lacks is left
    // out. A list of x64 and arm builds "x86 64-bit, ARM 32-bit, " and returns "x86 64-bit, ARM
    // 32-bit".
    std::string text;
    for (const std::string& abi : confGetInstanceList("abi_list"))
        for (const AbiLabel& known : kAbiLabels)
            if (abi == known.abi)
                text += known.label;
    // With no known name the text is empty, and size() - 2 would wrap round to a huge unsigned
    // length.
    if (!text.empty())
        text.resize(text.size() - 2);
    return QString::fromStdString(text);
}

bool UiBackend::is64BitOs()
{
    return true;
}

void UiBackend::instanceConfigChanged()
{
    // Until confSetInstance has been called, the name sent is empty.
    bridgeOnInstanceConfigurationChangedRpc(g_bridgeClient, g_instanceName);
}

UiAndroidImageTrait* UiBackend::getImageTrait(const QString& instance)
{
    // The image name is what precedes the first underscore: "Abc64_2" gives "Abc64", and a name
    // without an underscore is taken whole. QML gets null when no trait matches.
    QString image = instance.section('_', 0, 0);
    for (UiAndroidImageTrait* trait : imageTraits_)
        if (trait->imageName() == image)
            return trait;
    return nullptr;
}

// Whether a press at (x, y) of an item of the given size hits a visible pixel of its image.
bool UiBackend::isTransparentClickAccepted(
    const QUrl& source, int parentWidth, int parentHeight, int x, int y)
{
    // The image is loaded anew on each call. A URL that is neither a local file nor a qrc resource
    // yields no path, hence a null image and a refused press.
    QImage image(QQmlFile::urlToLocalFileOrQrc(source));
    if (image.isNull() || parentWidth <= 0 || parentHeight <= 0)
        return false;
    // Scales the press from item to image coordinates: x = 50 in an item 100 wide over an image
    // 200 wide gives column 100. The product is formed in 64 bits so that large sizes cannot
    // overflow int.
    int64_t px = static_cast<int64_t>(image.width()) * x / parentWidth;
    int64_t py = static_cast<int64_t>(image.height()) * y / parentHeight;
    // A press that maps outside the image is accepted, unlike one on an unreadable image. With x
    // equal to parentWidth, px equals the image's width, one past the last column, so this must
    // precede the pixel read.
    if (px < 0 || py < 0 || px >= image.width() || py >= image.height())
        return true;
    return qAlpha(image.pixel(static_cast<int>(px), static_cast<int>(py))) >= kVisibleAlpha;
}

bool UiBackend::isDirect3D11RhiSupported()
{
    return uiCheckD3D11Support();
}

void UiBackend::openRawModeHelp()
{
    // Only the exact text "11.0" selects the Windows 11 article; every other version gets the
    // general one.
    openHelpArticle(utlGetWindowsVersion() == "11.0" ? "RawMode_help_Win11" : "RawMode_help");
}

QUrl UiBackend::localFileUrl(const QString& path)
{
    return path.isEmpty() ? QUrl() : QUrl::fromLocalFile(QDir::fromNativeSeparators(path));
}

QString UiBackend::localFilePath(const QUrl& url)
{
    return QDir::toNativeSeparators(uiLocalPathOfUrl(url));
}
