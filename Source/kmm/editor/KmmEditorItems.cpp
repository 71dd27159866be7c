// The editor's visual items: one QML item per control of the selected scheme (swipes grouped by
// their start point), the sub-markers items ask for, new controls dropped from the palette, and
// where gamepad keys go.
#include <QCoreApplication>
#include <QQmlApplicationEngine>

#include <algorithm>
#include <array>
#include <map>

#include "kmm/Kmm.h"
#include "kmm/editor/KmmEditorState.h"
#include "kmm/model/KmmControls.h"
#include "kmm/model/KmmFields.h"
#include "ui/Ui.h"
#include "xpl/Xlog.h"

XLOG_MODULE(XLOG_MOD_KMM);

namespace
{

// The sub-markers some items ask for (a point of a control's own), each with its item: they are
// no control type of their own.
struct SubMarker {
    const char* type;
    const char* item;
};
constexpr SubMarker kSubMarkers[] = {
    { "MOBAHero", "MobaHero" },
    { "PanLookAround", "PanLookAround" },
    { "PanShoot", "PanShoot" },
    { "MOBACancel", "MobaDpadCancel" },
    { "MOBASkillCancel", "MobaSkillCancel" },
};

// Items made in one turn of the GUI thread's event loop: about a frame's worth. A scheme of the
// readers' limit (256 controls) is shown over a few turns, the loop serving input and drawing
// between them, instead of in one stall of the thread.
constexpr size_t kItemsPerTurn = 48;

// The item of a control of the selected scheme; null for the types without one.
const char* itemOfType(int type)
{
    const KmmTypeFormat* format = kmmTypeFormat(type);
    return format ? format->editor.item : nullptr;
}

const char* itemOfSubMarker(const QString& type)
{
    for (const SubMarker& marker : kSubMarkers) {
        if (type == QLatin1String(marker.type))
            return marker.item;
    }
    return nullptr;
}

QUrl itemUrl(const char* item)
{
    return QUrl(QStringLiteral("qrc:/KmmEditor%1.qml").arg(QLatin1String(item)));
}

// The control type a palette item asks for: a type with an editor item, by its type name; any
// name beginning with "Swipe" is a swipe.
int controlTypeOfName(const QString& type)
{
    if (type.startsWith(QStringLiteral("Swipe")))
        return KMM_CONTROL_SWIPE;
    const KmmTypeFormat* format = kmmTypeFormatNamed(type);
    return format && format->editor.item ? format->type : -1;
}

QVariant controlVariant(KmmControl* control)
{
    return QVariant::fromValue(static_cast<QObject*>(control));
}

QQuickItem* createItem(const char* name)
{
    KmmEditorState& editor = kmmEditor();
    const auto found = editor.components.find(QLatin1String(name));
    QQmlComponent* factory = found == editor.components.end() ? nullptr : found->second;
    if (!factory || !factory->isReady()) {
        XLOGE("%s: component %s not ready: %s", __func__, name,
            factory ? qUtf8Printable(factory->errorString()) : "none");
        return nullptr;
    }
    QObject* object = factory->create();
    auto* item = qobject_cast<QQuickItem*>(object);
    if (!item) {
        XLOGE("%s: %s made no item", __func__, name);
        delete object;
    }
    return item;
}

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
    item->setVisible(false);
    item->deleteLater();
}

// The slot (0 up, 1 down, 2 left, 3 right) of a swipe in its group.
int swipeSlot(const KmmControlSwipe& swipe)
{
    const double dx = kmmEditorRound2(swipe.x1 - swipe.x2);
    if (dx > 0)
        return 2;
    if (dx < 0)
        return 3;
    return swipe.y1 - swipe.y2 > 0 ? 0 : 1;
}

void createSwipeItems(const std::vector<KmmControlSwipe*>& swipes);

// One turn of a load: items for up to kItemsPerTurn controls of the selected scheme that have
// none yet, in the scheme's order (the scheme as it is now: a control added or deleted meanwhile
// has its item made or gone already), then the next turn queued while some remain. The swipes,
// grouped by their start point, come with the last turn.
void loadItemsTurn(uint64_t load)
{
    KmmEditorState& editor = kmmEditor();
    if (load != editor.itemLoad || !editor.cfg || !editor.cfg->selected)
        return;
    std::vector<KmmControlSwipe*> swipes;
    size_t made = 0;
    for (KmmControl* control : editor.cfg->selected->GameControls) {
        if (control->type == KMM_CONTROL_SWIPE) {
            if (!editor.controlItems.contains(control))
                swipes.push_back(static_cast<KmmControlSwipe*>(control));
            continue;
        }
        const char* itemName = itemOfType(control->type);
        if (!itemName || editor.controlItems.contains(control))
            continue;
        if (made == kItemsPerTurn) {
            kmmEditorPostToGui([load] { loadItemsTurn(load); });
            return;
        }
        ++made;
        QQuickItem* item = createItem(itemName);
        if (!item) {
            // Kept as no item at all, so that no later turn tries it again.
            editor.controlItems.insert(control, nullptr);
            continue;
        }
        item->setProperty("pKmmControl", controlVariant(control));
        loadItem(item);
        kmmEditorAdoptItem(item);
        editor.controlItems.insert(control, item);
    }
    createSwipeItems(swipes);
}

void createSwipeItems(const std::vector<KmmControlSwipe*>& swipes)
{
    static constexpr std::array<const char*, 4> kSlotProperties = {
        "pKmmControlUp",
        "pKmmControlDown",
        "pKmmControlLeft",
        "pKmmControlRight",
    };
    std::map<std::pair<double, double>, std::array<KmmControlSwipe*, 4>> groups;
    for (KmmControlSwipe* swipe : swipes) {
        auto& group
            = groups.try_emplace({ swipe->x1, swipe->y1 }, std::array<KmmControlSwipe*, 4> {}).first->second;
        group[swipeSlot(*swipe)] = swipe;
    }
    KmmEditorState& editor = kmmEditor();
    for (const auto& [start, group] : groups) {
        QQuickItem* item = createItem(itemOfType(KMM_CONTROL_SWIPE));
        if (!item)
            continue;
        for (size_t slot = 0; slot < group.size(); ++slot) {
            if (!group[slot])
                continue;
            item->setProperty(kSlotProperties[slot], controlVariant(group[slot]));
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
    if (!editor.components.empty() || !engine)
        return;
    std::vector<const char*> items;
    for (const KmmTypeFormat& format : kmmTypeFormats()) {
        if (format.editor.item)
            items.push_back(format.editor.item);
    }
    for (const SubMarker& marker : kSubMarkers)
        items.push_back(marker.item);
    for (const char* item : items) {
        auto* component = new QQmlComponent(engine, itemUrl(item), engine);
        if (component->isError())
            XLOGE("%s: %s: %s", __func__, item, qUtf8Printable(component->errorString()));
        editor.components.emplace(QString::fromLatin1(item), component);
    }
}

QVariantList kmmEditorPalette()
{
    std::vector<const KmmTypeFormat*> tiles;
    for (const KmmTypeFormat& format : kmmTypeFormats()) {
        if (format.editor.item && format.editor.paletteAt > 0)
            tiles.push_back(&format);
    }
    std::sort(tiles.begin(), tiles.end(), [](const KmmTypeFormat* a, const KmmTypeFormat* b) {
        return a->editor.paletteAt < b->editor.paletteAt;
    });
    QVariantList palette;
    for (const KmmTypeFormat* format : tiles) {
        palette.push_back(QVariantMap { { QStringLiteral("label"), QString::fromUtf8(format->editor.label) },
            { QStringLiteral("image"), QString::fromLatin1(format->editor.image) },
            { QStringLiteral("type"), QString::fromLatin1(format->editor.item) } });
    }
    return palette;
}

void kmmEditorAdoptItem(QQuickItem* item)
{
    QQuickWindow* window = kmmEditor().window.data();
    if (window) {
        item->setParentItem(window->contentItem());
        item->setParent(window);
    }
    item->setVisible(true);
}

void kmmEditorLoadControlProps()
{
    KmmEditorState& editor = kmmEditor();
    kmmSetEditing(!editor.gamepadTab);
    kmmEditorDeleteAllVisualItems();
    loadItemsTurn(editor.itemLoad);
}

QQuickItem* kmmEditorCreateVisualItem(const QString& type, const QVariant& kmmControl)
{
    const char* itemName = itemOfSubMarker(type);
    if (!itemName) {
        XLOGW("%s: no marker of type %s", __func__, qUtf8Printable(type));
        return nullptr;
    }
    QQuickItem* item = createItem(itemName);
    if (!item)
        return nullptr;
    item->setProperty("pKmmControl", kmmControl);
    loadItem(item);
    kmmEditorAdoptItem(item);
    kmmEditor().subItems.emplace_back(item);
    return item;
}

void kmmEditorDeleteVisualItem(QQuickItem* visualItem)
{
    auto& items = kmmEditor().subItems;
    const auto it = std::find(items.begin(), items.end(), visualItem);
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
    ++editor.itemLoad;
}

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
    const QPointer<QQuickItem> item = editor.controlItems.take(control);
    scheduleDelete(item.data());
    bool listed = false;
    if (editor.cfg->selected) {
        auto& controls = editor.cfg->selected->GameControls;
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
    if (!kmmEditorControlsFit(1))
        return;
    KmmControl* control = kmmNewControl(controlType, editor.cfg);
    if (!control)
        return;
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
    if (!visualItem)
        return;
    editor.controlItems.insert(control, visualItem);
    static const std::map<QString, const char*> kSwipeProperties = {
        { QStringLiteral("SwipeUp"), "pKmmControlUp" },
        { QStringLiteral("SwipeDown"), "pKmmControlDown" },
        { QStringLiteral("SwipeLeft"), "pKmmControlLeft" },
        { QStringLiteral("SwipeRight"), "pKmmControlRight" },
    };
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
    QObject* target
        = editor.focusedVisualItem ? editor.focusedVisualItem.data() : editor.focusedSettingsWindow.data();
    if (target)
        kmmEditorCall(target, "fAssignGamepadKey", { keyName });
}
