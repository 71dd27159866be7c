// The landing cases' probe, loaded in the player (WYR_QML_PROBE). It runs each new line of the
// command file the test names ("<n> <verb> <arguments>") on the GUI thread and logs "probe done: <line>"
// once it did: a command is done after whatever the GUI thread did before it.
//   open                      opens the macro manager as the side bar does
//   page <name>               opens the settings window on the page of that object name
//   close <window>            closes a window as its close button does
//   where <window>:<path>     logs "probe at <n>: <x> <y>", the middle of the item of that path
//                             of object names ("/" between them), once it is there; an item
//                             with a clicked signal first logs "probe hooked <n>", and
//                             "probe clicked <n>" once a click reached it (its handler ran)
//   where-now <window>:<path> the same, or "probe at <n>: none" when it is not there now
//   set <window>:<path> <text>  puts text into a field, as typing it does
//   toggle <window>:<path>    ticks or unticks a check box, as a click on it does
//   press <window>:<path>     presses a button once it is enabled, as a click on it does (an
//                             item that is no button: the mouse area it holds)
//   rows                      logs "probe rows <n>: " and the manager's list, one row a "|":
//                             name, loop count and speed, "merged" for a merged macro
//   marked                    logs "probe marked <n>: " and the macros the list marks to play
//                             at the start, one a "|"
//   delete <name>             the delete a user confirmed in the manager's question
//   unify <name>              the unify a user confirmed in the merge window
//   rename <row> <name>       the rename a user typed into a row's name field
//   rename-typed <row> <name> the same with the field's own check of the name first (a name the
//                             list holds is refused and told there)
//   export <folder> <name>    the manager's export of one macro into the folder
//   import <file>             the manager's import of one file, as its file dialog hands it on
//   scanned                   waits until the manager's import scan ended (its loading window
//                             gone with it)
//   editor                    opens the controls editor as the side bar does
//   editor-save               the editor's Save, once the editor shows the game's controls
//   pick <scheme>             the scheme chosen in the game-controls popup
//   editor-idle               waits until the controls editor shows and no step of its own runs
//                             (nor its update of the controls from the cloud)
//   schemes                   logs "probe schemes <n>: " and the active controls as the
//                             game-controls popup opens on them: the selected scheme, "|", the
//                             schemes ("," between them)
//   now <command>             the command done at once, or "probe none <n>" when it cannot be
//                             done now (its item is not there): a window another player's change
//                             closed answers instead of being waited for
//   checked <window>:<path>   logs "probe checked <n>: " and whether the check box is ticked
//   toast-box                 keeps the player window's toast up once its first frame is shown,
//                             and logs "probe boxes <n>: " and where its text is drawn
//   toast-close               closes that toast
//   row-boxes                 logs "probe boxes <n>: " and where each row of the manager's list
//                             draws its name
// A place a text is drawn in: "<x> <y> <width> <height>|<colour>" on the screen, ";" between two.
// Windows: "manager", "child" (the window the manager opened last), "dialog" (the manager's
// question), "main" (the player window), "settings" (the settings window), "editor" (the controls
// editor). Whatever tells the user something is logged: the
// manager's toasts ("probe told: manager: <text>"), the player window's ("probe told: main:
// <text>"), the controls editor's ("probe told: editor: <text>") and the manager's questions
// ("probe told: dialog: <title>").
import QtQuick 2.15
Item {
    id: probe
    property var pRoot: null
    property string last: ""
    property var toastHooked: null
    property var mainToast: null
    property var dialogShown: null
    property var editorHooked: null
    function find(item, name) {
        if (!item)
            return null
        if (item.objectName === name)
            return item
        for (var i = 0; i < item.children.length; ++i) {
            var found = find(item.children[i], name)
            if (found)
                return found
        }
        return null
    }
    // The mouse area nearest to item's top among what it holds (a row made clickable by one).
    function mouseArea(item) {
        var level = [item]
        while (level.length > 0) {
            var next = []
            for (var i = 0; i < level.length; ++i)
                for (var j = 0; j < level[i].children.length; ++j) {
                    var child = level[i].children[j]
                    if (child.pressAndHoldInterval !== undefined)
                        return child
                    next.push(child)
                }
            level = next
        }
        return null
    }
    // The side bar: the item that opens the controls editor.
    function sidebar(item) {
        if (!item)
            return null
        if (item.pControlsEditorWindow !== undefined)
            return item
        for (var i = 0; i < item.children.length; ++i) {
            var found = sidebar(item.children[i])
            if (found)
                return found
        }
        return null
    }
    function windowOf(kind) {
        if (kind === "editor") {
            var bar = sidebar(probe.pRoot.contentItem)
            var editor = bar ? bar.pControlsEditorWindow : null
            return editor && editor.visible ? editor : null
        }
        var manager = probe.pRoot.pMacroManagerWindow
        var window = kind === "main" ? probe.pRoot : kind === "settings" ? probe.pRoot.pSettingsWindow
                   : kind === "manager" ? manager : !manager ? null
                   : kind === "child" ? manager.pChildWindow : manager.pDialog
        return window && window.visible ? window : null
    }
    function item(spec) {
        var colon = spec.indexOf(":")
        var window = probe.windowOf(spec.substring(0, colon))
        if (!window)
            return null
        var found = window.contentItem
        var names = spec.substring(colon + 1).split("/")
        for (var i = 0; found && i < names.length; ++i)
            found = names[i] === "first" ? find(found, "dialogButtons").contentItem.children[0] : find(found, names[i])
        return found
    }
    // Where item (a text) draws its text on the screen, and in which colour.
    function textBox(text) {
        var width = Math.min(text.paintedWidth, text.width)
        var x = text.horizontalAlignment === Text.AlignHCenter ? (text.width - width) / 2
              : text.horizontalAlignment === Text.AlignRight ? text.width - width : 0
        var at = text.mapToGlobal(x, (text.height - text.paintedHeight) / 2)
        return Math.round(at.x) + " " + Math.round(at.y) + " " + Math.round(width) + " "
                + Math.round(Math.min(text.paintedHeight, text.height)) + "|" + text.color
    }
    // The first item below under (itself too) whose text is text.
    function textItem(under, text) {
        if (!under)
            return null
        if (under.text === text && under.paintedWidth !== undefined)
            return under
        for (var i = 0; i < under.children.length; ++i) {
            var found = textItem(under.children[i], text)
            if (found)
                return found
        }
        return null
    }
    function rows() {
        var model = mnsBackend.pMacroViewModel
        var text = []
        for (var r = 0; r < model.rowCount(); ++r) {
            var at = model.index(r, 0)
            // The roles as the model numbers them: name 2, loop count 5, speed 8, merged 13.
            text.push(model.data(at, 2) + " " + model.data(at, 5) + " " + model.data(at, 8)
                      + (model.data(at, 13) ? " merged" : ""))
        }
        return text.join("|")
    }
    function watchTelling() {
        var manager = probe.pRoot.pMacroManagerWindow
        if (manager && probe.toastHooked !== manager) {
            probe.toastHooked = manager
            // The manager is kept hidden between openings: a toast it does not show tells nobody.
            manager.pToastTextChanged.connect(function() {
                if (manager.pToastText !== "" && manager.visible)
                    console.info("probe told: manager: " + manager.pToastText)
            })
        }
        var toast = probe.pRoot.pToast
        if (toast && toast !== probe.mainToast)
            console.info("probe told: main: " + toast.pToastMessage)
        probe.mainToast = toast
        var dialog = manager ? manager.pDialog : null
        if (dialog && dialog !== probe.dialogShown && dialog.visible)
            console.info("probe told: dialog: " + dialog.title)
        probe.dialogShown = dialog
    }
    // The controls editor's messages at its top and at its panel's bottom (where a Save it made
    // is told), from its first opening on (its window stays for good).
    function watchEditor(editor) {
        if (!editor || probe.editorHooked === editor)
            return
        probe.editorHooked = editor
        var toasts = ["editorToast", "editorBottomToast"]
        for (var i = 0; i < toasts.length; ++i)
            find(editor.contentItem, toasts[i]).shown.connect(function(text) {
                console.info("probe told: editor: " + text)
            })
    }
    // One command; false when it cannot be done yet (asked again on the next tick).
    function perform(parts) {
        var verb = parts[1]
        var rest = parts.slice(2).join(" ")
        if (verb === "open") {
            probe.pRoot.fOpenMacroManagerWindow()
        } else if (verb === "page") {
            // "page <object name>": the settings window opened on that page
            probe.pRoot.fOpenSettingsWindow()
            var settings = probe.windowOf("settings")
            if (!settings)
                return false
            var shownPage = null
            for (var i = 0; i < settings.pElementCount && !shownPage; ++i) {
                var loader = probe.find(settings.contentItem, "settingsLoader" + i)
                if (loader && loader.item && loader.item.objectName === parts[2]) {
                    settings.fChangeSelectedSetting(i)
                    shownPage = loader.item
                }
            }
            if (!shownPage)
                return false
        } else if (verb === "close") {
            var window = probe.windowOf(parts[2])
            if (window)
                window.close()
        } else if (verb === "where" || verb === "where-now") {
            var shown = probe.item(rest)
            if (!shown && verb === "where-now")
                console.info("probe at " + parts[0] + ": none")
            if (!shown)
                return verb === "where-now"
            var point = shown.mapToGlobal(shown.width / 2, shown.height / 2)
            // The click the test makes next is acknowledged once the item's own handler ran.
            if (shown.clicked !== undefined && typeof shown.clicked.connect === "function") {
                var step = parts[0]
                shown.clicked.connect(function() { console.info("probe clicked " + step) })
                console.info("probe hooked " + step)
            }
            console.info("probe at " + parts[0] + ": " + Math.round(point.x) + " " + Math.round(point.y))
        } else if (verb === "set") {
            var field = probe.item(parts[2])
            if (!field)
                return false
            field.text = parts.slice(3).join(" ")
        } else if (verb === "toggle") {
            // a check box ticked or unticked, as a click on it does
            var box = probe.item(parts[2])
            if (!box)
                return false
            box.toggle()
            box.toggled()
        } else if (verb === "press") {
            // a button pressed, as a click on it does (only an enabled one)
            var button = probe.item(parts[2])
            if (button && button.clicked === undefined) {
                var area = probe.mouseArea(button)
                if (!area || !area.enabled)
                    return false
                area.clicked(null)
                return true
            }
            if (!button || !button.enabled)
                return false
            button.clicked()
        } else if (verb === "rows") {
            console.info("probe rows " + parts[0] + ": " + probe.rows())
        } else if (verb === "marked") {
            var model = mnsBackend.pMacroViewModel
            var names = []
            for (var r = 0; r < model.rowCount(); ++r)
                if (model.data(model.index(r, 0), 9))
                    names.push(model.data(model.index(r, 0), 2))
            console.info("probe marked " + parts[0] + ": " + names.join("|"))
        } else if (verb === "delete") {
            mnsBackend.deleteMacroInTurn(rest)
        } else if (verb === "rename") {
            // "rename <row> <new name>", as the row's name field takes it
            mnsBackend.renameMacroWhenIdle(parts.slice(3).join(" "), Number(parts[2]))
        } else if (verb === "rename-typed") {
            var renaming = probe.windowOf("manager")
            if (!renaming)
                return false
            var renamed = mnsBackend.pMacroViewModel
            renaming.fRename(Number(parts[2]), renamed.data(renamed.index(Number(parts[2]), 0), 2),
                             parts.slice(3).join(" "))
        } else if (verb === "unify") {
            mnsBackend.onMacroUnify(rest, false)
        } else if (verb === "export") {
            mnsBackend.onMacroExport("file://" + parts[2], [parts.slice(3).join(" ")])
        } else if (verb === "editor") {
            sidebar(probe.pRoot.contentItem).fOpenControlsEditorWindow()
            probe.watchEditor(probe.windowOf("editor"))
            return probe.windowOf("editor") !== null
        } else if (verb === "editor-save") {
            var editing = probe.windowOf("editor")
            if (!editing || editing.pBusy !== "" || editing.schemeModel.length === 0)
                return false
            editing.save()
        } else if (verb === "pick") {
            kmmBackend.kmmPopupStart()
            kmmBackend.setActiveScheme(rest)
        } else if (verb === "editor-idle") {
            var idleEditor = probe.windowOf("editor")
            return idleEditor !== null && idleEditor.pBusy === "" && !idleEditor.pUpdateCfgInProgress
        } else if (verb === "schemes") {
            kmmBackend.kmmPopupStart()
            var active = kmmBackend.popupSchemes
            var schemeNames = active[1] ? Array.from(active[1]) : []
            console.info("probe schemes " + parts[0] + ": " + (active[0] >= 0 ? schemeNames[active[0]] : "")
                         + "|" + schemeNames.join(","))
        } else if (verb === "checked") {
            var check = probe.item(parts[2])
            if (!check)
                return false
            console.info("probe checked " + parts[0] + ": " + check.checked)
        } else if (verb === "toast-box") {
            var shownToast = probe.pRoot.pToast
            if (!shownToast || !shownToast.pShown)
                return false
            shownToast.pDuration = 600000
            var toastText = textItem(shownToast.contentItem, shownToast.pToastMessage)
            console.info("probe boxes " + parts[0] + ": " + (toastText ? textBox(toastText) : ""))
        } else if (verb === "toast-close") {
            if (probe.pRoot.pToast)
                probe.pRoot.pToast.fClosePopup()
        } else if (verb === "row-boxes") {
            var listed = probe.windowOf("manager")
            var rowModel = mnsBackend.pMacroViewModel
            var boxes = []
            for (var b = 0; listed && b < rowModel.rowCount(); ++b) {
                var rowItem = find(listed.contentItem, "macroRow_" + rowModel.data(rowModel.index(b, 0), 2))
                var nameText = rowItem ? find(rowItem, "macroName") : null
                if (nameText)
                    boxes.push(textBox(nameText))
            }
            console.info("probe boxes " + parts[0] + ": " + boxes.join(";"))
        } else if (verb === "scanned") {
            var scanning = probe.windowOf("manager")
            return !scanning || !scanning.pLoadingScreen
        } else if (verb === "import") {
            var manager = probe.windowOf("manager")
            if (!manager)
                return false
            manager.fImportFiles(["file://" + rest])
        }
        return true
    }
    Timer {
        interval: 50; running: true; repeat: true
        onTriggered: {
            if (!probe.pRoot)
                return
            probe.watchTelling()
            var xhr = new XMLHttpRequest()
            xhr.onreadystatechange = function() {
                if (xhr.readyState !== XMLHttpRequest.DONE)
                    return
                var text = xhr.responseText.trim()
                if (text === "" || text === probe.last)
                    return
                var parts = text.split(" ")
                var now = parts[1] === "now"
                if (now)
                    parts.splice(1, 1)
                var performed = probe.perform(parts)
                if (!performed && !now)
                    return
                if (!performed)
                    console.info("probe none " + parts[0])
                probe.last = text
                console.info("probe done: " + text)
            }
            xhr.open("GET", "file://COMMANDS")
            xhr.send()
        }
    }
}
