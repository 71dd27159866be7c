// The key-mapping QML backend: its meta-object as QML sees it, and the few things it does
// itself (the scheme-list edit, the opacity and switch writes, the signals on every write).
#include <QCoreApplication>
#include <QMetaMethod>
#include <QQuickWindow>
#include <QSignalSpy>

#include <functional>

#include "KmmTestSupport.h"
#include "common/TestUtil.h"
#include "common/disk/FullDisk.h"
#include "conf/Conf.h"
#include "imap/Imap.h"
#include "kmm/Kmm.h"
#include "kmm/KmmBackend.h"
#include "kmm/overlay/KmmOverlay.h"

namespace
{

using kmmtest::writeBytes;

constexpr char kPackage[] = "com.example.game";

class KmmBackendTest : public kmmtest::KmmTest
{
};

TEST_F(KmmBackendTest, MetaObjectListsSignalsSlotsAndPropertiesInOrder)
{
    const QMetaObject& meta = KmmBackend::staticMetaObject;
    QStringList methods;
    for (int i = meta.methodOffset(); i < meta.methodCount(); ++i)
        methods << QString::fromLatin1(meta.method(i).name());
    const QStringList expected = { "clipboardTextChanged", "gamepadTabSelectedChanged",
        "gamepadControlsSelectedChanged", "popupChanged", "setActiveScheme", "saveOverlayOpacityInConf",
        "setSchemeDeleteWarning", "setGamepadOnboardingDone", "notSavedText", "toastDuration",
        "toggleOverlayVisibility", "toggleOverlayVisibility", "setOverlayTransparency", "kmmPopupStart",
        "kmmEditorStart", "kmmPopupCommit", "hasPanControl", "setMouseSensitivity", "kmmEditorDeleteControl",
        "getNewControl", "controlsFit", "onOpenUserfilesFolderClick", "onSchemesExport",
        "getImportSchemesModel", "onImportClick", "deleteScheme", "cloneScheme", "schemeChanged",
        "kmmEditorSave", "kmmEditorSaveAndReload", "kmmEditorClose", "kmmEditorResetAndReload",
        "onSchemeNameChanged", "kmmEditorCreateVisualItem", "kmmEditorDeleteVisualItem", "onUpdateCfgClicked",
        "keyToUnicodeKey", "getKeyList", "getCurrentCombo", "isEditing", "kmmEditorSetVisibility",
        "kmmEditorHideScriptTooltip", "kmmEditorValidateScriptCommands", "setFocusedVisualItem",
        "setFocusedWindow", "keepOnScreen" };
    EXPECT_EQ(methods, expected);
    QStringList properties;
    for (int i = meta.propertyOffset(); i < meta.propertyCount(); ++i)
        properties << QString::fromLatin1(meta.property(i).name());
    EXPECT_EQ(properties,
        QStringList({ "clipboardText", "gamepadConnectedState", "gamepadTabSelected",
            "gamepadControlsSelected", "hasGamepadControls", "mouseSensitivityX", "mouseSensitivityY",
            "popupSchemes", "editorSchemes", "exportSchemesModel" }));
}

TEST_F(KmmBackendTest, DeleteSchemeEditsTheListOnlyForAnIndexInside)
{
    KmmBackend backend;
    EXPECT_EQ(backend.deleteScheme({ "A", "B", "C" }, "B", 1), QStringList({ "A", "C" }));
    EXPECT_EQ(backend.deleteScheme({ "A", "B", "C" }, "B", 5), QStringList({ "A", "B", "C" }));
    EXPECT_EQ(backend.deleteScheme({ "A", "B", "C" }, "B", -1), QStringList({ "A", "B", "C" }));
}

TEST_F(KmmBackendTest, EveryWriteSignalsEvenWithTheSameValue)
{
    KmmBackend backend;
    QSignalSpy clipboard(&backend, &KmmBackend::clipboardTextChanged);
    backend.setClipboardText("x");
    backend.setProperty("clipboardText", "x");
    EXPECT_EQ(clipboard.count(), 2);
    EXPECT_EQ(backend.clipboardText(), "x");

    // Without an active configuration the choice reads false; a write still signals.
    QSignalSpy gamepad(&backend, &KmmBackend::gamepadControlsSelectedChanged);
    EXPECT_FALSE(backend.gamepadControlsSelected());
    backend.setGamepadControlsSelected(true);
    EXPECT_FALSE(backend.gamepadControlsSelected());

    writeBytes(kmmUserCfgPath(kPackage),
        R"({"MetaData": {"ParserVersion": "17"}, "ControlSchemes": [], "Strings": {}})");
    imapLock();
    kmmSetActivePackage(kPackage);
    imapUnlock();
    backend.setGamepadControlsSelected(true);
    backend.setGamepadControlsSelected(true);
    EXPECT_TRUE(backend.gamepadControlsSelected());
    EXPECT_EQ(gamepad.count(), 3);
}

TEST_F(KmmBackendTest, OpacityAndSwitchWrites)
{
    zqtest::TempDir dir;
    kmmtest::ConfFileAt conf(dir.file("tallowmers.conf"));
    ASSERT_TRUE(conf.loaded);
    KmmBackend backend;
    backend.saveOverlayOpacityInConf(35);
    EXPECT_EQ(confGetI32("wyr.key_controls_overlay_opacity"), 35);

    // The switch is stored only once the overlay exists; the one-argument form stores it.
    QQuickWindow player;
    player.show();
    kmmInit(&player, [] {});
    QCoreApplication::processEvents();
    confSetBool("wyr.key_controls_overlay_enabled", true);
    confCommit();
    QMetaObject::invokeMethod(&backend, "toggleOverlayVisibility", Q_ARG(bool, false));
    EXPECT_FALSE(confGetBool("wyr.key_controls_overlay_enabled"));
    backend.toggleOverlayVisibility(true, false);
    EXPECT_FALSE(confGetBool("wyr.key_controls_overlay_enabled"));
    kmmOverlayReset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The choices stored in the action (the popup's opacity, the editor's "Do not show again" and its
// gamepad notice): each writes its own key alone; on a full disk it is dropped again, reads as
// the file has it, and the code tells why; with room the same choice is stored.
TEST_F(KmmBackendTest, OneClickChoicesAreStoredAloneOrDroppedAndTold)
{
    kmmtest::ConfOnFullDisk conf;
    ZQ_NEED_FULL_DISK(conf.disk);
    ASSERT_TRUE(conf.loaded());
    KmmBackend backend;
    struct Case {
        const char* key;
        bool number; // an I32 key, else a Bool one
        std::function<int()> choose;
        int before; // the stored value before the choice, and what it reads after a refusal
        int stored;
    };
    const Case cases[] = {
        { "wyr.key_controls_overlay_opacity", true, [&] { return backend.saveOverlayOpacityInConf(35); }, 80,
            35 },
        { "wyr.show_scheme_delete_warning", false, [&] { return backend.setSchemeDeleteWarning(false); }, 1,
            0 },
        { "wyr.gamepad_editing_onboarding_done", false, [&] { return backend.setGamepadOnboardingDone(); }, 0,
            1 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        auto read = [&] { return c.number ? confGetI32(c.key) : int(confGetBool(c.key)); };
        if (c.number)
            confSetI32(c.key, c.before);
        else
            confSetBool(c.key, c.before != 0);
        ASSERT_EQ(confCommit(), 0);
        // Another's change staged meanwhile (a settings page's): the choice never writes it.
        confSetBool("wyr.key_controls_overlay_enabled", false);
        ASSERT_TRUE(conf.disk.fill());
        const int err = c.choose();
        EXPECT_NE(err, 0);
        EXPECT_EQ(backend.notSavedText(err), "Your changes could not be saved: the disk is full.");
        EXPECT_EQ(read(), c.before);
        EXPECT_FALSE(confIsPropModified(c.key));
        conf.disk.free();
        EXPECT_EQ(c.choose(), 0);
        EXPECT_EQ(read(), c.stored);
        const std::string file = zqtest::readFile(conf.path);
        EXPECT_NE(file.find(std::string(c.key) + "=\"" + std::to_string(c.stored) + "\""), std::string::npos)
            << file;
        EXPECT_EQ(file.find("wyr.key_controls_overlay_enabled=\"0\""), std::string::npos) << file;
        EXPECT_TRUE(confIsPropModified("wyr.key_controls_overlay_enabled"));
        confDiscard();
    }
}

} // namespace
