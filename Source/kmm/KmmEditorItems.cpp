// The editor's visual items: one QML item per control of the selected scheme (swipes grouped by
// their start point), the sub-markers items ask for, new controls dropped from the palette, and
// where gamepad keys go.
#include <QCoreApplication>
#include <QQmlApplicationEngine>

#include <array>
#include <map>

#include "kmm/Kmm.h"
#include "kmm/KmmControls.h"
#include "kmm/KmmEditorState.h"
#include "kmm/KmmFields.h"
#include "ui/Ui.h"
#include "xpl/Xlog.h"

// Keeps the on-screen markers in step with the editing copy of the configuration held in
// kmmEditor(). A rebuild deletes the old items, then makes one from a preloaded QML component,
// hands it its control, asks it to load itself, puts it in the editor window and records it in
// controlItems, which maps controls to items. Markers that QML asks for by name are kept apart in
// subItems. Components must be created before the first item is, and deletions wait for the event
// loop, so a control can outlive its removal from the scheme for a while.
XLOG_MODULE(XLOG_MOD_KMM);

namespace
{

// The item components, in this order.
constexpr std::array<const char*, 19> kComponentFiles = {
    "qrc:/KmmEditorTap.qml",
    "qrc:/KmmEditorTapRepeat.qml",
    "qrc:/KmmEditorDpad.qml",
    "qrc:/KmmEditorPan.qml",
    "qrc:/KmmEditorMobaDpad.qml",
    "qrc:/KmmEditorZoom.qml",
    "qrc:/KmmEditorMobaSkill.qml",
    "qrc:/KmmEditorMobaHero.qml",
    "qrc:/KmmEditorRotate.qml",
    "qrc:/KmmEditorTilt.qml",
    "qrc:/KmmEditorPanLookAround.qml",
    "qrc:/KmmEditorPanShoot.qml",
    "qrc:/KmmEditorFreeLook.qml",
    "qrc:/KmmEditorMobaSkillCancel.qml",
    "qrc:/KmmEditorMobaDpadCancel.qml",
    "qrc:/KmmEditorScroll.qml",
    "qrc:/KmmEditorSwipe.qml",
    "qrc:/KmmEditorEdgeScroll.qml",
    "qrc:/KmmEditorScript.qml",
};

// The values index both kComponentFiles and editor.components, so a new entry must take the same
// position in each; kTap is 0 and kScript is 18, the last of the 19 files. Callers rule out kNone
// before calling createItem.
enum Component : int {
    kTap = 0,
    kTapRepeat,
    kDpad,
    kPan,
    kMobaDpad,
    kZoom,
    kMobaSkill,
    kMobaHero,
    kRotate,
    kTilt,
    kPanLookAround,
    kPanShoot,
    kFreeLook,
    kMobaSkillCancel,
    kMobaDpadCancel,
    kScroll,
    kSwipe,
    kEdgeScroll,
    kScript,
    kNone = -1,
};

// The component of a control of the selected scheme; kNone for the types without an item.
Component componentOfType(int type)
{
    // Swipes fall to the default on purpose: one swipe item serves several controls, so
    // kmmEditorLoadControlProps collects them before it asks here.
    switch (type) {
    case KMM_CONTROL_TAP:
        return kTap;
    case KMM_CONTROL_TAP_REPEAT:
        return kTapRepeat;
    case KMM_CONTROL_DPAD:
        return kDpad;
    case KMM_CONTROL_PAN:
        return kPan;
    case KMM_CONTROL_ZOOM:
        return kZoom;
    case KMM_CONTROL_MOBA_DPAD:
        return kMobaDpad;
    case KMM_CONTROL_MOBA_SKILL:
        return kMobaSkill;
    case KMM_CONTROL_ROTATE:
        return kRotate;
    case KMM_CONTROL_TILT:
        return kTilt;
    case KMM_CONTROL_FREE_LOOK:
        return kFreeLook;
    case KMM_CONTROL_SCROLL:
        return kScroll;
    case KMM_CONTROL_EDGE_SCROLL:
        return kEdgeScroll;
    case KMM_CONTROL_SCRIPT:
        return kScript;
    default:
        return kNone;
    }
}

// These markers are not made from a control's type during a rebuild; they exist only when
// kmmEditorCreateVisualItem is called with one of these exact names.
Component componentOfSubMarker(const QString& type)
{
    static const std::map<QString, Component> markers = {
        { QStringLiteral("MOBAHero"), kMobaHero },
        { QStringLiteral("PanLookAround"), kPanLookAround },
        { QStringLiteral("PanShoot"), kPanShoot },
        { QStringLiteral("MOBACancel"), kMobaDpadCancel },
        { QStringLiteral("MOBASkillCancel"), kMobaSkillCancel },
    };
    const auto it = markers.find(type);
    return it == markers.end() ? kNone : it->second;
}

// The control type a palette item asks for: a type with an editor item, by its type name; any
// name beginning with "Swipe" is a swipe.
int controlTypeOfName(const QString& type)
{
    // Tested first because the palette's direction names, such as "SwipeUp", share one control
    // type, and because componentOfType has no entry for swipes and would turn them down.
    if (type.startsWith(QStringLiteral("Swipe")))
        return KMM_CONTROL_SWIPE;
    const KmmTypeFormat* format = kmmTypeFormatNamed(type);
    return format && componentOfType(format->type) != kNone ? format->type : -1;
}

// The upcast makes the variant hold a plain QObject*, the pointer type QML properties take.
QVariant controlVariant(KmmControl* control)
{
    return QVariant::fromValue(static_cast<QObject*>(control));
}

// Returns an item without a parent, so the caller must adopt it or nothing will own it. Gives
// null, after logging, when the components have not been created, when the component failed to
// load, or when its root is not a QQuickItem.
QQuickItem* createItem(Component component)
{
    KmmEditorState& editor = kmmEditor();
    QQmlComponent* factory
        = size_t(component) < editor.components.size() ? editor.components[component] : nullptr;
    if (!factory || !factory->isReady()) {
        XLOGE("%s: component %s not ready: %s", __func__, kComponentFiles[component],
            factory ? qUtf8Printable(factory->errorString()) : "none");
        return nullptr;
    }
    QObject* object = factory->create();
    auto* item = qobject_cast<QQuickItem*>(object);
    if (!item) {
        XLOGE("%s: %s made no item", __func__, kComponentFiles[component]);
        delete object;
    }
    return item;
}

// The item reads its control here, so the control property has to be set before this call.
void loadItem(QQuickItem* item)
{
    kmmEditorCall(item, "fLoadControlProp", { kmmEditor().gamepadTab });
}

// A deleted item never stays the target of gamepad keys.
void forgetFocusOn(const QQuickItem* item)
{
    KmmEditorState& editor = kmmEditor();
    if (editor.focusedVisualItem == item)
        editor.focusedVisualItem = nullptr;
}

void scheduleDelete(QQuickItem* item)
{
    if (!item)
        return;
    forgetFocusOn(item);
    // Hiding takes effect now while deleteLater waits for the event loop; without it the old
    // marker would stay on screen beside its replacement after a rebuild.
    item->setVisible(false);
    item->deleteLater();
}

// The slot (0 up, 1 down, 2 left, 3 right) of a swipe in its group.
int swipeSlot(const KmmControlSwipe& swipe)
{
    // The horizontal difference decides first, so a slanted swipe counts as left or right even if
    // it moves further vertically: from (50, 50) to (40, 20) dx is 10, giving 2, left. Rounding
    // lets a negligible sideways drift fall through to the vertical test. There y grows downwards,
    // so 50 to 40 gives 0, up; equal points give 1.
    const double dx = kmmEditorRound2(swipe.x1 - swipe.x2);
    if (dx > 0)
        return 2;
    if (dx < 0)
        return 3;
    return swipe.y1 - swipe.y2 > 0 ? 0 : 1;
}

void createSwipeItems(const std::vector<KmmControlSwipe*>& swipes)
{
    static constexpr std::array<const char*, 4> kSlotProperties = {
        "pKmmControlUp",
        "pKmmControlDown",
        "pKmmControlLeft",
        "pKmmControlRight",
    };
    // Start points are compared exactly, so swipes share an item only if both coordinates are
    // identical. A new group starts with four null slots; a later swipe with the same start and
    // direction replaces the earlier one in its slot.
    std::map<std::pair<double, double>, std::array<KmmControlSwipe*, 4>> groups;
    for (KmmControlSwipe* swipe : swipes) {
        auto& group
            = groups.try_emplace({ swipe->x1, swipe->y1 }, std::array<KmmControlSwipe*, 4> {}).first->second;
        group[swipeSlot(*swipe)] = swipe;
    }
    KmmEditorState& editor = kmmEditor();
    for (const auto& [start, group] : groups) {
        QQuickItem* item = createItem(kSwipe);
        if (!item)
            continue;
        for (size_t slot = 0; slot < group.size(); ++slot) {
            if (!group[slot])
                continue;
            item->setProperty(kSlotProperties[slot], controlVariant(group[slot]));
            // Each swipe of the group maps to the same item, so walks over controlItems can meet
            // one item up to four times; Qt still deletes it once.
            editor.controlItems.insert(group[slot], item);
        }
        loadItem(item);
        kmmEditorAdoptItem(item);
    }
}

} // namespace

void kmmEditorCreateComponents()
{
    KmmEditorState& editor = kmmEditor();
    QQmlEngine* engine = uiGetQmlEngine();
    // A second call does nothing, and neither does a call made before the QML engine exists, which
    // leaves the list empty so that a later call can fill it.
    if (!editor.components.empty() || !engine)
        return;
    for (const char* file : kComponentFiles) {
        auto* component = new QQmlComponent(engine, QUrl(QString::fromLatin1(file)), engine);
        if (component->isError())
            XLOGE("%s: %s: %s", __func__, file, qUtf8Printable(component->errorString()));
        // A component that failed to load is kept as well: skipping it would shift every later
        // index away from its Component value. createItem refuses it through isReady.
        editor.components.push_back(component);
    }
}

void kmmEditorAdoptItem(QQuickItem* item)
{
    QQuickWindow* window = kmmEditor().window.data();
    if (window) {
        // The parent item makes the marker part of the window's scene; the QObject parent makes
        // the window its owner, so markers still present die with the window.
        item->setParentItem(window->contentItem());
        item->setParent(window);
    }
    item->setVisible(true);
}

void kmmEditorLoadControlProps()
{
    KmmEditorState& editor = kmmEditor();
    kmmSetEditing(!editor.gamepadTab);
    // Runs before the checks below, so closing the configuration or having no selected scheme
    // leaves an empty editor rather than stale markers.
    kmmEditorDeleteAllVisualItems();
    if (!editor.cfg || !editor.cfg->selected)
        return;
    std::vector<KmmControlSwipe*> swipes;
    for (KmmControl* control : editor.cfg->selected->GameControls) {
        if (control->type == KMM_CONTROL_SWIPE) {
            swipes.push_back(static_cast<KmmControlSwipe*>(control));
            continue;
        }
        const Component component = componentOfType(control->type);
        if (component == kNone)
            continue;
        QQuickItem* item = createItem(component);
        if (!item)
            continue;
        item->setProperty("pKmmControl", controlVariant(control));
        loadItem(item);
        kmmEditorAdoptItem(item);
        editor.controlItems.insert(control, item);
    }
    createSwipeItems(swipes);
}

QQuickItem* kmmEditorCreateVisualItem(const QString& type, const QVariant& kmmControl)
{
    const Component component = componentOfSubMarker(type);
    if (component == kNone) {
        XLOGW("%s: no marker of type %s", __func__, qUtf8Printable(type));
        return nullptr;
    }
    QQuickItem* item = createItem(component);
    if (!item)
        return nullptr;
    item->setProperty("pKmmControl", kmmControl);
    loadItem(item);
    kmmEditorAdoptItem(item);
    // Recorded so that a rebuild removes it too and kmmEditorDeleteVisualItem will accept it.
    kmmEditor().subItems.emplace_back(item);
    return item;
}

void kmmEditorDeleteVisualItem(QQuickItem* visualItem)
{
    auto& items = kmmEditor().subItems;
    const auto it = std::find(items.begin(), items.end(), visualItem);
    // Only items from kmmEditorCreateVisualItem are deleted here; a control's own marker is
    // ignored. The null test matters because an entry whose item is already gone reads as null and
    // would match a null argument.
    if (it == items.end() || !visualItem)
        return;
    items.erase(it);
    scheduleDelete(visualItem);
}

void kmmEditorDeleteAllVisualItems()
{
    KmmEditorState& editor = kmmEditor();
    for (const QPointer<QQuickItem>& item : editor.controlItems)
        scheduleDelete(item.data());
    for (const QPointer<QQuickItem>& item : editor.subItems)
        scheduleDelete(item.data());
    editor.controlItems.clear();
    editor.subItems.clear();
}

// Null when the control has no marker or its marker has already been destroyed. The const_cast
// only fits the map's key type; the control is not changed.
QQuickItem* kmmEditorItemOf(const KmmControl* control)
{
    return kmmEditor().controlItems.value(const_cast<KmmControl*>(control)).data();
}

void kmmEditorDeleteControl(QObject* object)
{
    KmmEditorState& editor = kmmEditor();
    auto* control = qobject_cast<KmmControl*>(object);
    if (!control || !editor.cfg) {
        XLOGW("%s: not a control of the editor", __func__);
        return;
    }
    // The mapping goes first, so later reloads no longer reach this item. The pointer stays
    // non-null after scheduleDelete because deletion is deferred, which the choice further down
    // relies on.
    const QPointer<QQuickItem> item = editor.controlItems.take(control);
    scheduleDelete(item.data());
    bool listed = false;
    if (editor.cfg->selected) {
        auto& controls = editor.cfg->selected->GameControls;
        // Only a control found in the selected scheme is freed below; one from elsewhere merely
        // loses its marker.
        listed = std::find(controls.begin(), controls.end(), control) != controls.end();
        controls.remove(control);
    }
    // The item may still read the control until it is gone; then the control goes too.
    if (listed) {
        if (item)
            QObject::connect(item.data(), &QObject::destroyed, [control] { delete control; });
        else
            control->deleteLater();
    }
    editor.cfg->dirty = true;
    kmmEditorMarkEdited();
    editor.focusedSettingsWindow = nullptr;
}

void kmmEditorGetNewControl(QQuickItem* visualItem, const QString& type)
{
    KmmEditorState& editor = kmmEditor();
    const int controlType = controlTypeOfName(type);
    if (controlType < 0 || !editor.cfg) {
        XLOGW("%s: no control of type %s", __func__, qUtf8Printable(type));
        return;
    }
    KmmControl* control = kmmNewControl(controlType, editor.cfg);
    if (!control)
        return;
    // The first control dropped into a configuration without a selected scheme creates one. It
    // must be selected before the control is added, since the next step goes through the selected
    // pointer.
    if (!editor.cfg->selected) {
        auto scheme = std::make_shared<KmmScheme>();
        scheme->Name = QCoreApplication::translate("KmmEditor", "Custom");
        editor.cfg->schemes.push_back(scheme);
        kmmEditorSelectScheme(*editor.cfg, scheme);
        kmmEditorSendSchemeList();
    }
    editor.cfg->selected->GameControls.push_back(control);
    editor.cfg->dirty = true;
    kmmEditorMarkEdited();
    // The control stays in the scheme even without an item; it gets a marker at the next rebuild.
    if (!visualItem)
        return;
    editor.controlItems.insert(control, visualItem);
    static const std::map<QString, const char*> kSwipeProperties = {
        { QStringLiteral("SwipeUp"), "pKmmControlUp" },
        { QStringLiteral("SwipeDown"), "pKmmControlDown" },
        { QStringLiteral("SwipeLeft"), "pKmmControlLeft" },
        { QStringLiteral("SwipeRight"), "pKmmControlRight" },
    };
    // One call fills one direction of a swipe item, so an item with several directions needs a
    // call for each. Other types have a single control property and are loaded at once.
    const auto swipe = kSwipeProperties.find(type);
    if (swipe != kSwipeProperties.end()) {
        visualItem->setProperty(swipe->second, controlVariant(control));
    } else {
        visualItem->setProperty("pKmmControl", controlVariant(control));
        loadItem(visualItem);
    }
    kmmEditorAdoptItem(visualItem);
}

// ---- The tab and gamepad keys ---------------------------------------------------------------

bool kmmEditorIsGamepadTabSelected()
{
    return kmmEditor().gamepadTab;
}

void kmmEditorSetGamepadTabSelected(bool selected)
{
    KmmEditorState& editor = kmmEditor();
    // Set before the loop because loadItem passes this flag to each item. The items are reloaded
    // in place, not rebuilt.
    editor.gamepadTab = selected;
    for (const QPointer<QQuickItem>& item : editor.controlItems)
        if (item)
            loadItem(item.data());
    kmmSetEditing(!selected);
}

void kmmEditorSetFocusedVisualItem(QQuickItem* visualItem)
{
    kmmEditor().focusedVisualItem = visualItem;
}

void kmmEditorSetFocusedWindow(QQuickWindow* window)
{
    kmmEditor().focusedSettingsWindow = window;
}

void kmmEditorAssignGamepadKey(const QString& keyName)
{
    KmmEditorState& editor = kmmEditor();
    // A focused marker takes precedence over a focused settings window; with neither, the key is
    // dropped.
    QObject* target
        = editor.focusedVisualItem ? editor.focusedVisualItem.data() : editor.focusedSettingsWindow.data();
    if (target)
        kmmEditorCall(target, "fAssignGamepadKey", { keyName });
}
