// Work that ends later than the user's actions around it, in the running player: each case
// interleaves what a user does in the macro manager with what makes a result land late or fail
// (long work ending, a window closing, the launcher's stop, kill -9, a full disk) and checks after
// its steps that the index, the folder and the manager's list agree, and that the user was told.
//
// A case's steps, one word and its arguments each (LandPlayer::step does them):
//   start | stop | kill             the player starts (its macro list read, the guest booted), is
//                                   stopped by the launcher (request 2000) and ends, or is killed
//   open | close <window>           the macro manager opened as the side bar does; a window closed
//   click <window>:<path>           a real click on the item of that path of object names
//   click-if-shown <window>:<path>  the same where the window still shows it (a window may close
//                                   when what it was opened on goes, and then tells the user why)
//   set <window>:<path> <text>      text put into a field
//   toggle <window>:<path>          a check box ticked or unticked
//   press <window>:<path>           a button pressed once it is enabled
//   delete | unify <name>           a delete the user confirmed; a unify
//   export <name> | export-full <name>   an export into a folder, or into one on a full disk
//   importfile <name> <presses>     a macro file to import is made; import <name> imports it
//   record | stoprec                a recording started (with one click on the game) and stopped
//   hold                            long work: the export of the macro "Big" starts and is held
//                                   at its read of the macro until "held" (the hold keeps it
//                                   running, whatever the macro's size)
//   hold-write                      the same, held where it syncs the file it writes: its bytes
//                                   all written, the file not yet named
//   hold-scan <name>                the import scan of that file (asked for later) will be held
//                                   at its read of the file until "held"
//   hold-store                      the next long work (asked for later) will be held where it
//                                   syncs the first file it writes in the macro folder (all its
//                                   bytes written) until "held"
//   holding                         the held work began: it waits at its read
//   held                            it still waits (else the case would show nothing); it goes on
//   wait <log line>                 the line came since the start
//   idle                            every job ended, then the list, index and folder agree
//   agree                           the list, the index and the folder agree
//   rows <name loops speed [merged]|...>   the index and the list hold these macros
//   loops <name> <n>                the macro loops n times, in the index and in the list
//   loops-or-told <name> <n> <m>    it loops n times, or still m times and the user was told
//   plain <name>                    the macro is no merged macro, in the index and in the list
//   one <name>                      the index and the list hold the name once each
//   told [<text>]                   the user was told (something holding text) since the last look
//   told-on-screen <text>           the same in the player window's toast, its text drawn on the
//                                   screen
//   rows-on-screen                  each row of the manager's list draws its name on the screen
//   exported <name> <presses>       the export folder holds the macro's file, whole and readable,
//                                   with the events of that many key presses
//   checked <window>:<path> <0|1>   a check box is unticked or ticked
//   index-has | index-lacks <name>  the index names the macro or does not
//   no-temp <folder>                no writer's temporary file is left in the folder
//   window <title>                  a window of that title is shown
//   no-window <title>               no window of that title is shown (once one shown went)
//   page <name>                     the settings window opened on the page of that object name
//   guest-sent <text>               a message to the guest holding text reached it
//   guest-answers <call> <args>     the guest makes the call (its late answer), taken by the player
//   conf-add <key> <value>          the settings file holds the value before the start
//   readonly                        the data folder is read-only from here on (its log folder not)
//   guest-props <name>...           the guest's property request answers each with a value
//   rename <old> <new>              a rename typed into the row of old
//   sibling                         another instance of the data folder is made (before the start)
//   sibling-rename <old> <new>      its player (started at its first change) renames the macro in
//                                   its manager; this one hears of it
//   sibling-startup <name>          its player ticks "play on start" in the macro's Settings window
//                                   and saves it; this one hears of it
//   conf <key> [<value>]            the settings file holds the value (none: none)
//   startup-agrees                  the list marks the start-up macro the settings file names
//   controls                        the game's controls file before the start: schemes "First"
//                                   (the key B taps at 75 25) and "Second" (at 25 75), selected
//   game                            the game shown, its controls loaded
//   editor | editor-save            the controls editor opened as the side bar does; its Save
//   hold-save                       the editor's next Save will be held at its first open in the
//                                   controls folder until "held"
//   pick <scheme>                   the scheme chosen in the game-controls popup
//   played <scheme>                 a choice of the popup ended with that scheme played
//   controls-readonly               the controls folder is read-only from here on
//   controls-selected <scheme>      the controls file selects the scheme
//   taps <x> <y>                    the key B taps there in the game (percent of the display)
#include <gtest/gtest.h>

#include "land/LandPlayer.h"

namespace
{

using e2e::LandMacro;

struct LandCase {
    const char* name;
    std::vector<LandMacro> macros;
    std::vector<std::string> steps;
};

LandMacro plain(const char* name)
{
    return { name, 1, {}, 1 };
}
LandMacro merged(const char* name, const char* runs)
{
    return { name, 1, { runs }, 1 };
}
// The macro whose export runs behind the steps of a user: held until the case lets it go, so its
// size does not matter (work queued behind it at a stop must end within the stop's bound).
const LandMacro kBig { "Big", 1, {}, 2 };

const LandCase kCases[] = {
    // A Settings window keeps what it was opened on: the rows move under it (a flatten-delete
    // above it), and its Save lands on X or is refused and told, never on the row now at its place.
    { "SettingsSavedAfterAFlattenDeleteMovedTheRows", { plain("W"), plain("X"), merged("M", "W") },
        { "start", "open", "click manager:macroRow_X/macroSettingsButton", "set child:macroCountField 7",
            "delete W", "idle", "click-if-shown child:macroSettingsSaveButton", "idle", "loops M 1",
            "loops-or-told X 7 1" } },
    // The Merge window's Update after the rows moved: the plain macro now at its row keeps its
    // recording (it does not become a merged macro).
    { "MergeUpdateAfterAFlattenDeleteMovedTheRows",
        { plain("W"), merged("M", "W"), merged("N", "X"), plain("Y"), plain("X") },
        { "start", "open", "click manager:macroRow_N/macroMergeSettingsButton", "delete W", "idle",
            "click-if-shown child:mergeAdd_X", "click-if-shown child:mergeButton", "idle", "plain Y" } },
    // The same file imported twice while the first import waits: one row, one record; the second
    // import is refused and told. The list shows its rows on the screen.
    { "TheSameFileImportedTwiceAtOnce", { kBig },
        { "importfile H 5", "start", "open", "hold", "import H", "wait import waits for export", "import H",
            "held", "idle", "rows Big 1 1|H 3 1", "rows-on-screen", "told could not be imported" } },
    // A merged macro made with the name an import brings while the import waits: one of them
    // keeps the name, the other is refused and told (not "1 macro imported successfully").
    { "AMergedMacroMadeWithTheNameAnImportBrings", { plain("X"), kBig },
        { "importfile Macro (1) 5", "start", "open", "hold", "import Macro (1)",
            "wait import waits for export", "click manager:macroMergeButton", "click child:mergeAdd_X",
            "click child:mergeButton", "held", "idle", "one Macro (1)", "told could not be imported" } },
    // The launcher's stop while a recording's save waits behind an export: the recording is there
    // at the next start.
    { "StopWhileARecordingWaitsBehindAnExport", { kBig },
        { "start", "open", "hold", "record", "stoprec", "wait recording's save waits for export", "held",
            "stop", "start", "idle", "index-has Macro (1)" } },
    // The launcher's stop with a delete and a unify waiting in the queue: both are done.
    { "StopWithADeleteAndAUnifyWaiting", { kBig, plain("X"), merged("M", "Big") },
        { "start", "open", "hold", "delete X", "unify M", "held", "stop", "start", "idle", "index-lacks X",
            "plain M" } },
    // An export that fails on a full disk, ending while the manager is closed, is told.
    { "AFailedExportEndingWithTheManagerClosedIsTold", { kBig, plain("X") },
        { "start", "open", "hold", "export-full X", "close manager", "held", "idle",
            "told could not be exported" } },
    // Work that succeeds while the manager is closed is told too.
    { "AnExportEndingWithTheManagerClosedIsTold", { kBig, plain("X") },
        { "start", "open", "hold", "export X", "close manager", "held", "idle",
            "told-on-screen exported successfully", "exported X 1" } },
    // A delete refused (the merged macro that runs it cannot be flattened: its events cannot be
    // read) that ends after Play closed the manager is told; the macro stays.
    { "ADeleteRefusedAfterPlayClosedTheManagerIsTold",
        { kBig, { "W", 1, {}, -1 }, merged("M", "W"), plain("Y") },
        { "start", "open", "hold", "delete W", "click manager:macroRow_Y/macroPlayButton", "held", "idle",
            "index-has W", "told was not deleted" } },
    // The manager closed during an import's scan: the "Processing macros" window goes with it
    // while the scan still runs, and the import happens (or is told).
    { "TheManagerClosedDuringAnImportsScan", {},
        { "importfile H 5", "hold-scan H", "start", "open", "import H", "holding",
            "window Tallowmers Loading", "close manager", "no-window Tallowmers Loading", "held",
            "wait mnsQueueLongWork: import done", "idle", "index-has H" } },
    // The other instance renames the start-up macro; this one then deletes it and gives its name
    // to another macro: nobody chose that one to play at the start.
    { "TheStartupMacroRenamedByTheOtherInstanceThenDeletedHere", { plain("S"), plain("C") },
        { "sibling", "start", "open", "click manager:macroRow_S/macroSettingsButton",
            "click child:macroPlayOnStartCheck", "click child:macroSettingsSaveButton", "idle",
            "conf wyr.startup_macro S", "sibling-rename S T", "rows C 1 1|T 1 1", "startup-agrees",
            "delete T", "idle", "conf wyr.startup_macro", "rename C T", "idle", "conf wyr.startup_macro",
            "startup-agrees" } },
    // The other instance chose another start-up macro meanwhile: what a Settings window saves
    // afterwards agrees with the file (the list shows the file's choice, or saves its own).
    { "TheStartupChoiceMadeAgainAfterTheOtherInstancesChoice", { plain("S"), plain("C") },
        { "sibling", "start", "open", "click manager:macroRow_S/macroSettingsButton",
            "click child:macroPlayOnStartCheck", "click child:macroSettingsSaveButton", "idle",
            "conf wyr.startup_macro S", "sibling-startup C", "conf wyr.startup_macro C", "startup-agrees",
            "click manager:macroRow_S/macroSettingsButton", "set child:macroCountField 2",
            "click child:macroSettingsSaveButton", "idle", "startup-agrees" } },
    // The guest asks for its properties on a read-only data folder: the run-time status the
    // player computes reaches it whatever the disk.
    { "ThePropertyAnswerOnAReadOnlyFolder", {},
        { "readonly", "start",
            "guest-props wyr.status.hypervisor status.adb_port dns_server2 status.raw_mode "
            "status.ssse3_available" } },
    // Root access asked on the Device page, the settings window closed before the guest answers:
    // what the guest accepted is stored.
    { "RootAccessAcceptedAfterTheSettingsWindowClosed", {},
        { "conf-add wyr.feature.rooting 1", "start", "page deviceProfile",
            "toggle settings:deviceProfile/rootCheck", "press settings:deviceProfile/saveButton",
            "guest-sent rootDevice", "close settings", "guest-answers onRootDeviceCompleted [0]",
            "conf wyr.instance.Nougat64.enable_root_access 1", "told Root access changes saved" } },
    // The same refused on a read-only folder: the user is told, the Device page shows root access
    // off again, and the refusal drops its own value only: the run-time status the guest gets
    // stays whole.
    { "RootAccessRefusedAfterTheSettingsWindowClosedOnAReadOnlyFolder", {},
        { "conf-add wyr.feature.rooting 1", "readonly", "start", "page deviceProfile",
            "toggle settings:deviceProfile/rootCheck", "press settings:deviceProfile/saveButton",
            "guest-sent rootDevice", "close settings", "guest-answers onRootDeviceCompleted [1]",
            "told Failed to enable root access", "page deviceProfile",
            "checked settings:deviceProfile/rootCheck 0",
            "guest-props wyr.status.hypervisor status.adb_port" } },
    // The controls editor closed while its Save runs, then a scheme chosen in the game-controls
    // popup: the later choice wins, in the file and in the game alike, and the save is told in
    // the player window.
    { "ASchemePickedAfterTheEditorClosedDuringItsSave", {},
        { "controls", "start", "game", "editor", "hold-save", "editor-save", "holding", "close editor",
            "pick First", "held", "played First", "wait Told in the player window: Changes saved",
            "told Changes saved", "controls-selected First", "taps 75 25" } },
    // The Save fails after the editor closed (its folder cannot be written): told in the player
    // window; the file and the game keep what they had.
    { "AControlsSaveFailingAfterTheEditorClosedIsTold", {},
        { "controls", "start", "game", "editor", "hold-save", "editor-save", "holding", "close editor",
            "controls-readonly", "held", "wait Told in the player window: Your changes could not be saved",
            "told the folder cannot be written", "controls-selected Second", "taps 25 75" } },
    // kill -9 in the middle of long work, held once its first file's bytes are written (so the
    // kill lands with part of the work on the disk): the next start finds the index and the
    // folder agreeing, with no writer's leftover, in the macro folder and in the export folder,
    // and the macros as they were before the work.
    { "KilledDuringAnExport", { kBig },
        { "start", "open", "hold-write", "kill", "start", "idle", "no-temp exports" } },
    { "KilledDuringAUnify", { kBig, merged("M", "Big") },
        { "start", "open", "hold-store", "unify M", "holding", "kill", "start", "idle",
            "rows Big 1 1|M 1 1 merged" } },
    { "KilledDuringAFlattenDelete", { kBig, merged("M", "Big") },
        { "start", "open", "hold-store", "delete Big", "holding", "kill", "start", "idle",
            "rows Big 1 1|M 1 1 merged" } },
};

void PrintTo(const LandCase& c, std::ostream* out)
{
    *out << c.name;
}

class Land : public testing::TestWithParam<LandCase>
{
};

TEST_P(Land, ResultsLandOnWhatTheUserActedOn)
{
    e2e::LandPlayer player;
    ASSERT_TRUE(player.desktopUp());
    player.storeMacros(GetParam().macros);
    for (const std::string& step : GetParam().steps) {
        ASSERT_NO_FATAL_FAILURE(player.step(step));
        if (IsSkipped())
            return; // no full disk or read-only folder can be made here
    }
}

INSTANTIATE_TEST_SUITE_P(Case, Land, testing::ValuesIn(kCases),
    [](const testing::TestParamInfo<LandCase>& info) { return std::string(info.param.name); });

} // namespace
