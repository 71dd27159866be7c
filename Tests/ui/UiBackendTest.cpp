// The configuration and machine facts QML reads through "uiBackend", the pages it opens in the
// browser, the sibling tools it starts and the launcher message it sends.
#include <gtest/gtest.h>

#include <QDesktopServices>
#include <QImage>
#include <QLocalServer>
#include <QLocalSocket>
#include <QThread>
#include <QUrl>

#include <memory>

#include "UiTestEnv.h"
#include "conf/Conf.h"
#include "ipc/IpcName.h"
#include "ui/UiBackend.h"
#include "utl/Utl.h"

namespace
{

// Takes the URLs the backend opens instead of a browser.
class UrlRecorder : public QObject
{
    Q_OBJECT
public:
    // Registers the open slot by name for each scheme, so QDesktopServices hands matching URLs to
    // this object. The name lookup goes through the meta-object, which is why the class needs
    // Q_OBJECT and the moc include at the end.
    UrlRecorder()
    {
        for (const char* scheme : { "https", "http", "mailto" })
            QDesktopServices::setUrlHandler(scheme, this, "open");
    }
    // The handlers are process-wide, so they are removed with the object to let later tests open
    // URLs without reaching it.
    ~UrlRecorder() override
    {
        for (const char* scheme : { "https", "http", "mailto" })
            QDesktopServices::unsetUrlHandler(scheme);
    }
    QStringList urls;
public slots:
    // The fully encoded form keeps escapes such as %20 and %26 visible to the comparisons.
    void open(const QUrl& url) { urls << url.toString(QUrl::FullyEncoded); }
};

// The tests share one configuration store and one selected instance, so what a test stages or
// selects must be undone before the next one runs.
class Backend : public testing::Test
{
protected:
    void TearDown() override
    {
        // Drops changes staged through either the backend or the free conf functions, then selects
        // the instance that other tests assume, such as the page test with its vmname=Nougat64.
        confDiscard();
        backend->confSetInstance("Nougat64");
    }
    // Borrowed from the test environment; the fixture does not delete it.
    UiBackend* backend = uitest::backend();
};

TEST_F(Backend, ConfigurationSlotsStageAndReadThroughTheStore)
{
    // Selecting an instance decides where the instance getters and setters go, but does not itself
    // count as a modification.
    backend->confSetInstance("Pie64_3");
    EXPECT_EQ(backend->confGetInstance(), "Pie64_3");
    EXPECT_FALSE(backend->confIsModified());
    backend->confSetString("wyr.country", "DE");
    backend->confSetBool("wyr.enable_adb_access", true);
    backend->confSetI32("wyr.mim.max_fps", 30);
    backend->confSetInstanceString("display_name", "Game instance \u00e4");
    backend->confSetInstanceBool("show_sidebar", false);
    backend->confSetInstanceI32("dpi", 320);
    EXPECT_TRUE(backend->confIsModified());
    EXPECT_TRUE(backend->confIsPropModified("wyr.country"));
    EXPECT_TRUE(backend->confIsInstancePropModified("dpi"));
    // Modification is tracked per property: fb_width was never set, so it stays unmodified
    // although dpi of the same instance changed.
    EXPECT_FALSE(backend->confIsInstancePropModified("fb_width"));
    EXPECT_EQ(backend->confGetString("wyr.country"), "DE");
    EXPECT_TRUE(backend->confGetBool("wyr.enable_adb_access"));
    EXPECT_EQ(backend->confGetI32("wyr.mim.max_fps"), 30);
    EXPECT_EQ(backend->confGetInstanceString("display_name"), QString("Game instance \u00e4"));
    EXPECT_FALSE(backend->confGetInstanceBool("show_sidebar"));
    EXPECT_EQ(backend->confGetInstanceI32("dpi"), 320);
    // Reads the same staged value past the backend. U+00E4 becomes the two bytes C3 A4.
    EXPECT_EQ(confGetInstanceString("display_name"), "Game instance \xc3\xa4") << "stored as UTF-8";
    backend->confDiscard();
    EXPECT_FALSE(backend->confIsModified());
    // With the staged name gone, the value the store held before is visible again.
    EXPECT_EQ(backend->confGetInstanceString("display_name"), "Pie64_3");
}

TEST_F(Backend, ImageTraitsFollowTheCatalogueAndInstanceNames)
{
    // An instance is named after its image, optionally followed by an underscore and any suffix,
    // so "Nougat32_12_x" still gives Nougat32. Matching is case-sensitive, and an unknown, empty
    // or missing image part gives null.
    struct Row {
        const char* instance;
        const char* image; // null: none
    };
    // clang-format off
    const Row rows[] = { { "Pie64", "Pie64" }, { "Pie64_3", "Pie64" }, { "Nougat32_12_x", "Nougat32" },
        { "Nougat64", "Nougat64" }, { "pie64_1", nullptr }, { "Oreo64_1", nullptr }, { "", nullptr },
        { "_Pie64", nullptr } };
    for (const Row& row : rows) {
        UiAndroidImageTrait* trait = backend->getImageTrait(row.instance);
        if (!row.image) {
            EXPECT_EQ(trait, nullptr) << row.instance;
            continue;
        }
        ASSERT_NE(trait, nullptr) << row.instance;
        EXPECT_EQ(trait->imageName(), row.image);
    }
    // clang-format on
    const UtlAndroidImageList& catalogue = utlAndroidImages();
    UiAndroidImageTrait* pie = backend->getImageTrait("Pie64");
    const UtlAndroidImage& record = *utlFindImageForInstance("Pie64");
    EXPECT_EQ(pie->displayName().toStdString(), record.displayName);
    EXPECT_EQ(pie->shortDisplayName().toStdString(), record.shortDisplayName);
    EXPECT_EQ(pie->is64Bit(), record.is64Bit);
    EXPECT_EQ(pie->supportedHypervisors().size(), int(record.supportedHypervisors.size()));

    QString errors;
    // Reads the list from QML, which checks that the property, its length and the traits' own
    // properties are all reachable from script.
    std::unique_ptr<QObject> root(uitest::create("qrc:/TraitProbe.qml", {}, &errors, R"(
import QtQuick 2.15
Item {
    function names() {
        var out = []
        for (var i = 0; i < uiBackend.imageTraitList.length; ++i)
            out.push(uiBackend.imageTraitList[i].imageName + ":" + uiBackend.imageTraitList[i].guestOs)
        return out.join(",")
    }
})"));
    ASSERT_TRUE(root) << errors.toStdString();
    QVariant names;
    // Functions declared in QML return a QVariant to C++, so the return argument must have that
    // type.
    QMetaObject::invokeMethod(root.get(), "names", Q_RETURN_ARG(QVariant, names));
    // Built in the same "name:os" form and joined by commas, so a difference in order, count or
    // content fails.
    std::string expected;
    for (const UtlAndroidImage& image : catalogue)
        expected += (expected.empty() ? "" : ",") + image.imageName + ":" + image.guestOs;
    EXPECT_EQ(names.toString().toStdString(), expected);
}

TEST_F(Backend, AbiListNamesTheKnownEntriesInOrder)
{
    // The text follows the order of the configured list, not a fixed one. Unknown entries vanish
    // together with their separator: "mips,arm" gives just "ARM 32-bit".
    struct Row {
        const char* list;
        const char* text;
    };
    // clang-format off
    const Row rows[] = { { "arm64,x86", "ARM 64-bit, x86 32-bit" }, { "x64", "x86 64-bit" },
        { "x86,x64,arm,arm64", "x86 32-bit, x86 64-bit, ARM 32-bit, ARM 64-bit" }, { "mips,arm", "ARM 32-bit" },
        { "mips", "" }, { "", "" } };
    for (const Row& row : rows) {
        std::list<std::string> entries;
        // Skipping empty parts turns the "" row into an empty list rather than a list with one
        // empty entry.
        for (const QString& entry : QString(row.list).split(',', Qt::SkipEmptyParts))
            entries.push_back(entry.toStdString());
        confSetInstanceList("abi_list", entries);
        EXPECT_EQ(backend->getAbiList().toStdString(), row.text) << row.list;
    }
    // clang-format on
}

TEST_F(Backend, TransparentPixelsLetPressesThrough)
{
    zqtest::TempDir dir;
    // The top row has alpha 0, 9, 10 and 255 from left to right and the bottom row is fully
    // transparent. Alpha 9 and 10 straddle the limit: 9 lets the press through, 10 takes it.
    QImage image(4, 2, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    image.setPixel(1, 0, qRgba(255, 0, 0, 9));
    image.setPixel(2, 0, qRgba(255, 0, 0, 10));
    image.setPixel(3, 0, qRgba(255, 0, 0, 255));
    QString path = QString::fromStdString(dir.file("button.png"));
    ASSERT_TRUE(image.save(path));
    QUrl source = QUrl::fromLocalFile(path);
    // Position x=25 falls on pixel column 25*4/40 = 2, whose alpha of 10 accepts the press.
    // Positions 40 across and 20 down lie just past the image and are accepted. Position -1 still
    // counts as column 0, which is transparent, while -10 becomes column -1, outside the image,
    // and is accepted. A zero width is refused.
    struct Row {
        int width, height, x, y;
        bool accepted;
    };
    // An item of 40 by 20 shows each pixel as 10 by 10.
    // clang-format off
    const Row rows[] = { { 40, 20, 5, 5, false }, { 40, 20, 15, 5, false }, { 40, 20, 25, 5, true },
        { 40, 20, 39, 9, true }, { 40, 20, 40, 5, true }, { 40, 20, 5, 20, true }, { 40, 20, -1, 5, false },
        { 40, 20, -10, 5, true }, { 0, 20, 5, 5, false } };
    for (const Row& row : rows)
        EXPECT_EQ(backend->isTransparentClickAccepted(source, row.width, row.height, row.x, row.y), row.accepted)
            << row.x << "," << row.y << " in " << row.width << "x" << row.height;
    EXPECT_FALSE(backend->isTransparentClickAccepted(QUrl::fromLocalFile(QString::fromStdString(dir.file("none.png"))),
        40, 20, 25, 5))
        << "an image that does not load takes no press";
    EXPECT_TRUE(backend->isTransparentClickAccepted(QUrl("qrc:/qrcAssets/InfoIcon.svg"), 72, 72, 36, 36));
}

TEST_F(Backend, PagesOpenWithTheCommonQueryAndTheirValuesEncoded)
{
    // Must exist before the first page is opened, or the URLs would go to the desktop's own
    // handler.
    UrlRecorder browser;
    // The plus and at signs would need care in a query; the expected URL carries this value in
    // Base64 instead.
    confSetString("wyr.tallowmers_account_id", "me+you@example.com");
    confSetString("wyr.country", "DE");
    confSetString("wyr.machine_id", "m1");
    confSetString("wyr.version_machine_id", "v1");
    // Left unescaped, the ampersand would end the value and start a new parameter; it is expected
    // as c%261.
    confSetString("wyr.campaign_hash", "c&1");
    confSetString("wyr.install_id", "i1");
    // Parameters shared by the help article and plain pages. An empty value keeps its key, as
    // launcher_version shows.
    const std::string common = "?oem=qim&prod_ver=" ZQ_VERSION "&eng_ver=" ZQ_VERSION
                               "&guid=g-1&locale=en-US&launcher_version=&installation_type=FullEdition";
    backend->openHelpArticle("Raw mode");
    backend->openUrl("faq");
    backend->openRawModeHelp();
    backend->openEmail("support@example.com");
    // Cleared between two calls so that the fifth URL shows the account parameter staying in place
    // with an empty value.
    confSetString("wyr.tallowmers_account_id", "");
    backend->openHelpArticle("x");
    ASSERT_EQ(browser.urls.size(), 5);
    EXPECT_EQ(browser.urls[0].toStdString(),
        "https://cloud.example.invalid/kv3/help_articles" + common
            + "&article=Raw%20mode&tallowmers_account_id=bWUreW91QGV4YW1wbGUuY29t&country=DE&machine_id=m1"
              "&version_machine_id=v1&campaign_hash=c%261&install_id=i1&vmname=Nougat64");
    // A plain page gets the common query only, without the article, account or machine values.
    EXPECT_EQ(browser.urls[1].toStdString(), "https://cloud.example.invalid/kv3/faq" + common);
    EXPECT_NE(browser.urls[2].indexOf("&article=RawMode_help&"), -1) << browser.urls[2].toStdString();
    EXPECT_EQ(browser.urls[3].toStdString(), "mailto:support@example.com");
    EXPECT_NE(browser.urls[4].indexOf("&tallowmers_account_id=&country=DE"), -1) << browser.urls[4].toStdString();
}

TEST_F(Backend, SiblingToolsStartFromTheInstallDirectoryWithTheirArgument)
{
    // Each started tool leaves its argument and a newline in a log named after it in this
    // directory.
    std::string records = uitest::Environment::current().recordsDir();
    backend->runForceGpu("1");
    backend->runLogCollector("-instance=Nougat64");
    // The tools run as separate processes, so their logs appear some time after the calls return
    // and have to be polled for.
    EXPECT_TRUE(uitest::waitFor([&] {
        return zqtest::readFile(records + "/ZQ-ForceGPU.log") == "1\n"
            && zqtest::readFile(records + "/ZQ-LogCollector.log") == "-instance=Nougat64\n";
    })) << zqtest::readFile(records + "/ZQ-ForceGPU.log") << zqtest::readFile(records + "/ZQ-LogCollector.log");
    // clang-format on
}

TEST_F(Backend, InstanceConfigChangedTellsTheLauncher)
{
    QLocalServer launcher;
    // The test plays the launcher, so it must listen on the same path the backend derives for the
    // bridge.
    QString path = QString::fromStdString(ipcSocketPath(utlObjectName("launcher_bridge")));
    // A socket file left by a run that ended abruptly would make listen() fail on Unix.
    QLocalServer::removeServer(path);
    ASSERT_TRUE(launcher.listen(path)) << launcher.errorString().toStdString();
    // The selected instance is what the message carries, so it is set before the notification.
    backend->confSetInstance("Pie64_3");
    backend->instanceConfigChanged();
    ASSERT_TRUE(uitest::waitFor([&] { return launcher.hasPendingConnections(); }));
    // The socket is a child of the server and is deleted with it.
    QLocalSocket* peer = launcher.nextPendingConnection();
    QByteArray bytes;
    // A stream may deliver the message in several parts, so they are gathered until all 24 bytes
    // are there.
    EXPECT_TRUE(uitest::waitFor([&] {
        bytes += peer->readAll();
        return bytes.size() >= 24;
    }));
    // Sixteen header bytes precede the name. The little-endian 0x18 equals the whole message of 24
    // bytes, and 0x08 equals the seven letters plus the terminating null, which sizeof counts too.
    // A name beginning with a hex digit would be swallowed by the preceding \x00 escape and would
    // need a split literal.
    const char expected[] = "\xBE\x0B\x00\x00\x18\x00\x00\x00\x00\x00\x00\x00\x08\x00\x00\x00Pie64_3";
    EXPECT_EQ(bytes, QByteArray(expected, sizeof expected)) << bytes.toHex().toStdString();
}

TEST_F(Backend, MachineFacts)
{
    EXPECT_EQ(backend->getMachineRAM(), static_cast<int>(utlGetMachineRamMb()));
    // The comparison above would also pass if both sides reported 0, so a positive amount is
    // required separately.
    EXPECT_GT(backend->getMachineRAM(), 0);
    EXPECT_EQ(backend->getMachineLogicalCpuCount(), QThread::idealThreadCount());
    EXPECT_TRUE(backend->isEcoModeAvailable());
    EXPECT_TRUE(backend->is64BitOs());
    EXPECT_FALSE(backend->isDirect3D11RhiSupported());
}

} // namespace

#include "UiBackendTest.moc"
