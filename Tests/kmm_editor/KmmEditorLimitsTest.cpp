// The editor at the limits of the files' readers: a copy, a new scheme, a new control and an
// import that would pass a count are refused before anything changes, a save its readers would
// refuse writes nothing, and a file past a limit is not offered for import; each says which limit.
#include <QUrl>

#include <string>
#include <vector>

#include "KmmEditorTestEnv.h"
#include "imap/load/ImapLoad.h"
#include "kmm/Kmm.h"
#include "kmm/editor/KmmEditorState.h"
#include "kmm/model/KmmControls.h"

using namespace kmmtest;

namespace
{

const QString kSchemesFull = "toast:The game controls of an app can hold at most 32 control schemes. Delete "
                             "one before you add another.";
const QString kControlsFull
    = "toast:A scheme can hold at most 256 controls. Delete one before you add another.";

// A file of `schemes` user schemes "S0", "S1", ... (the first selected, or built-in and selected
// with builtInFirst) of `taps` Taps each.
QByteArray countedCfg(size_t schemes, size_t taps, bool builtInFirst = false)
{
    static std::vector<std::string> names;
    names.resize(std::max(names.size(), schemes));
    std::vector<SchemeSpec> specs;
    for (size_t s = 0; s < schemes; ++s) {
        names[s] = "S" + std::to_string(s);
        specs.push_back(
            { names[s].c_str(), s == 0 && builtInFirst, s == 0, std::vector<double>(taps, 10.0) });
    }
    return cfgText(specs);
}

QUrl url(const std::string& path)
{
    return QUrl::fromLocalFile(QString::fromStdString(path));
}

class KmmEditorLimits : public KmmEditorTest
{
};

} // namespace

TEST_F(KmmEditorLimits, ACopyANewSchemeOrAnImportPastTheSchemeLimitIsRefusedBeforeAnythingChanges)
{
    activate(countedCfg(kImapMaxSchemesPerFile, 1));
    const QByteArray original = fileBytes(kmmUserCfgPath(kEditorPackage));
    openEditor();
    const std::string file = dataDir() + "import.cfg";
    writeBytes(file, cfgText({ { "Fly", false, false, { 10 } } }));
    ASSERT_TRUE(importFile(url(file)));
    clearCalls();
    kmmEditorCloneScheme("S3");
    kmmEditorCloneScheme("");
    EXPECT_FALSE(importRows({ 0 }));
    EXPECT_EQ(calls(),
        QStringList({ kSchemesFull, kSchemesFull,
            "toast:The game controls of an app can hold at most 32 control schemes: importing these would "
            "make "
            "33. Tick fewer, or delete schemes first." }));
    EXPECT_EQ(editing().schemes.size(), kImapMaxSchemesPerFile);
    EXPECT_FALSE(windowFlag("pEnableSave"));
    EXPECT_EQ(fileBytes(kmmUserCfgPath(kEditorPackage)), original);

    // One scheme fewer, and the copy fits again.
    kmmEditorDeleteScheme("S31");
    clearCalls();
    kmmEditorCloneScheme("S3");
    EXPECT_EQ(editing().schemes.size(), kImapMaxSchemesPerFile);
    EXPECT_TRUE(calls().filter("toast:").isEmpty()) << calls().join(";").toStdString();
    closeEditor();
}

TEST_F(KmmEditorLimits, ANewControlPastTheSchemesLimitIsRefusedAndSaysSo)
{
    struct Case {
        size_t held;
        size_t added; // a swipe from the palette brings four
        bool fits;
    };
    const Case cases[] = {
        { kImapMaxControlsPerScheme - 1, 1, true },
        { kImapMaxControlsPerScheme - 1, 4, false },
        { kImapMaxControlsPerScheme - 4, 4, true },
        { kImapMaxControlsPerScheme, 1, false },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.held << " + " << c.added);
        activate(countedCfg(1, c.held));
        openEditor();
        clearCalls();
        EXPECT_EQ(kmmEditorControlsFit(c.added), c.fits);
        EXPECT_EQ(calls(), c.fits ? QStringList() : QStringList({ kControlsFull }));
        closeEditor();
    }
    // The editor's own add refuses the control past the limit whoever asks.
    activate(countedCfg(1, kImapMaxControlsPerScheme));
    openEditor();
    kmmEditorGetNewControl(nullptr, "Tap");
    EXPECT_EQ(editing().selected->GameControls.size(), kImapMaxControlsPerScheme);
    EXPECT_FALSE(windowFlag("pEnableSave"));
    closeEditor();
}

// The first edit of a built-in scheme keeps its pristine copy beside it: at 32 schemes that is
// one more than the readers take, and the save says so and writes nothing.
TEST_F(KmmEditorLimits, ASaveItsReadersWouldRefuseWritesNothingAndNamesTheLimit)
{
    activate(countedCfg(kImapMaxSchemesPerFile, 1, true));
    const QByteArray original = fileBytes(kmmUserCfgPath(kEditorPackage));
    openEditor();
    qobject_cast<KmmControlTap*>(editing().selected->GameControls.front())->setX(33);
    ASSERT_EQ(editing().schemes.size(), kImapMaxSchemesPerFile + 1);
    clearCalls();
    EXPECT_FALSE(runSave(kmmEditorSave));
    EXPECT_TRUE(
        calls().contains("toast:Your changes could not be saved: there would be 33 control schemes, and "
                         "at most 32 can be loaded."))
        << calls().join(";").toStdString();
    EXPECT_TRUE(windowFlag("pEnableSave"));
    EXPECT_EQ(fileBytes(kmmUserCfgPath(kEditorPackage)), original);
    EXPECT_EQ(kmmGetActiveCfg()->schemes.size(), kImapMaxSchemesPerFile);

    // Deleting a scheme lets the same edit be saved.
    kmmEditorDeleteScheme("S31");
    EXPECT_TRUE(runSave(kmmEditorSave));
    EXPECT_EQ(kmmGetActiveCfg()->schemes.size(), kImapMaxSchemesPerFile);
    closeEditor();
}

TEST_F(KmmEditorLimits, AFilePastALimitIsNotOfferedAndTheRealReasonIsGiven)
{
    QByteArray tooLarge = cfgText({ { "Big", false, true, { 10 } } });
    tooLarge.append(QByteArray(int(kImapMaxCfgBytes / 16 * 17) - tooLarge.size(), ' '));
    struct Case {
        const char* what;
        QByteArray file;
        const char* told; // after "importRead:false", "" for the old version's dialog
    };
    // clang-format off
    const Case cases[] = {
        { "8.5 MB", tooLarge, ":This file cannot be imported: it is 8.5 MB, and at most 8.0 MB can be loaded." },
        { "33 schemes", countedCfg(kImapMaxSchemesPerFile + 1, 1),
            ":This file cannot be imported: it holds 33 control schemes, and at most 32 can be loaded." },
        { "257 controls", countedCfg(1, kImapMaxControlsPerScheme + 1),
            ":This file cannot be imported: its scheme \"S0\" holds 257 controls, and at most 256 can be loaded." },
        { "a control neither reader takes",
            cfgText({ { "Fly", false, true, { 10, 20 } } }).replace(R"("X": 20)", R"("X": "far")"),
            ":This file cannot be imported: control 2 of its scheme \"Fly\" cannot be loaded." },
        { "no JSON", "{ nope", ":This file cannot be imported: it holds no game controls." },
        { "an older version", cfgText({ { "Old" } }, "15"), "" },
    };
    // clang-format on
    activate(cfgText({ { "Mine", false, true } }));
    openEditor();
    const std::string file = dataDir() + "import.cfg";
    for (const Case& c : cases) {
        writeBytes(file, c.file);
        EXPECT_FALSE(importFile(url(file))) << c.what;
        EXPECT_EQ(calls().filter("importRead:").last(), QString("importRead:false") + c.told) << c.what;
    }
    closeEditor();
}
