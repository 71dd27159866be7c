// The key overlay window: its creation under the player window, visibility, opacity, geometry,
// and the rebuild of its items whenever the engine re-selects its controls.
#include "kmm/overlay/KmmOverlay.h"

#include <QBitmap>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QHash>
#include <QImage>
#include <QPointer>
#include <QQmlApplicationEngine>
#include <QQmlComponent>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRegion>

#include <algorithm>
#include <array>
#include <atomic>

#include "conf/Conf.h"
#include "imap/Imap.h"
#include "kmm/Kmm.h"
#include "kmm/overlay/KmmOverlayLayout.h"
#include "ui/Ui.h"
#include "xpl/Xlog.h"

// Shows the selected scheme's controls in a separate window tied to the player window. A refresh
// request queues one rebuild on the application's thread; it takes a snapshot under the engine
// lock and then, with the lock released, drops the old items, makes and places new ones from QML
// components, and cuts the window to the pixels they draw. A resize only places the existing items
// again. The functions share one OverlayState, whose window pointer tells whether the overlay
// exists: kmmOverlayInit sets it, kmmOverlayReset clears it, and without it nothing is shown.
XLOG_MODULE(XLOG_MOD_KMM);

namespace
{

// Indexed by a spec's kind, as is OverlayState::components, so the order must follow the kind
// enumeration.
constexpr const char* kComponentUrls[KMM_OVERLAY_KIND_COUNT]
    = { "qrc:/KmmOverlayItem.qml", "qrc:/KmmOverlayDpad.qml", "qrc:/KmmOverlayMOBADpad.qml",
          "qrc:/KmmOverlayRotate.qml", "qrc:/KmmOverlayFreeLook.qml" };

// Holds what a resize needs to place an item again without its spec. A point at x 50 with an
// offset of 2 is kept as centre 52.
struct ItemRecord {
    QPointF centre; // percent of the window: the point plus the offsets
    QPointF corner; // pixels
    QPointF position; // where it was placed last
};

struct OverlayState {
    // Read on any thread (geometry, offset); written once on the GUI thread.
    std::atomic<QQuickWindow*> window { nullptr };
    bool enabled = true;
    // A fraction, while the setting and the functions that change it use percent: 80 becomes 0.8.
    double opacity = 0.8;
    std::atomic<int> offsetX { 0 };
    std::atomic<int> offsetY { 0 };
    QHash<QQuickItem*, ItemRecord> items;
    std::function<void()> geometryCallback;
    bool geometryCalled = false;
    std::array<QQmlComponent*, KMM_OVERLAY_KIND_COUNT> components {};
    std::atomic<bool> refreshPending { false };
    int64_t lockHeldNs = 0;
    std::vector<QMetaObject::Connection> connections;
};

OverlayState& overlay()
{
    static OverlayState state;
    return state;
}

QWindow* playerWindow(QQuickWindow* window)
{
    return window ? window->transientParent() : nullptr;
}

// Items are hidden at once because deleteLater frees them only when the event loop gets to it;
// otherwise old and new items could be drawn together.
void clearItems()
{
    OverlayState& o = overlay();
    for (auto it = o.items.begin(); it != o.items.end(); ++it) {
        it.key()->setVisible(false);
        it.key()->deleteLater();
    }
    o.items.clear();
}

// The snapshot a rebuild works from, taken in one hold of the engine lock.
struct Snapshot {
    bool hasScheme = false;
    bool hasPlacements = false;
    std::vector<KmmOverlayItemSpec> specs;
};

// Collects under the lock what the rebuild needs, so the slow QML work does not hold up the
// engine. The placements are a reference into the engine's data and must not be used after
// imapUnlock.
Snapshot takeSnapshot()
{
    Snapshot snapshot;
    QElapsedTimer held;
    imapLock();
    // Started once the lock is taken, so time spent waiting for it is not counted.
    held.start();
    const std::shared_ptr<KmmCfg> cfg = kmmGetActiveCfg();
    const std::shared_ptr<KmmScheme> scheme = cfg ? cfg->selected : nullptr;
    const std::vector<ImapControlPlacement>& placements = imapControlPlacements();
    snapshot.hasScheme = scheme != nullptr;
    snapshot.hasPlacements = !placements.empty();
    if (scheme && !placements.empty()) {
        // Gamepad mode needs both a scheme with gamepad bindings and the package's choice of
        // gamepad controls.
        const bool gamepadMode = scheme->hasGamepadBindings && kmmGetGamepadControlsSelected(cfg->package);
        snapshot.specs = kmmOverlayCollect(placements, *scheme, gamepadMode);
    }
    overlay().lockHeldNs = held.nsecsElapsed();
    imapUnlock();
    return snapshot;
}

// Key texts in their display form; the other properties as they are.
QVariantMap displayProperties(const QVariantMap& properties)
{
    QVariantMap shown = properties;
    for (auto it = shown.begin(); it != shown.end(); ++it)
        if (it.key().endsWith(QLatin1String("Text")))
            it.value() = kmmGetKeyList(it.value().toString());
    return shown;
}

QQuickItem* makeItem(const KmmOverlayItemSpec& spec, QQuickWindow* window)
{
    QQmlComponent* component = overlay().components[spec.kind];
    // A kind whose component did not load is skipped, and the rest of the overlay is still built.
    if (!component || !component->isReady())
        return nullptr;
    QObject* object = component->createWithInitialProperties(displayProperties(spec.properties));
    auto* item = qobject_cast<QQuickItem*>(object);
    if (!item) {
        delete object;
        XLOGE("%s: %s made no item: %s", __func__, kComponentUrls[spec.kind],
            qUtf8Printable(component->errorString()));
        return nullptr;
    }
    // Two different parents: the QObject parent owns the item and deletes it with the window, the
    // parent item makes it part of the drawn scene.
    item->setParent(window->contentItem());
    item->setParentItem(window->contentItem());
    return item;
}

// Only the pixels the items draw belong to the window: without a compositing window manager an
// X11 window has no see-through pixels, so the rest is cut away by its shape. A key's pill, the
// opaque pixels of a picture and a filled or bordered rectangle count; containers (a D-pad's
// square) do not.
// A pill's outline: its middle and a round end on each side.
QRegion stadium(const QRect& rect)
{
    const int d = std::min(rect.width(), rect.height());
    QRegion shape(rect.adjusted(d / 2, 0, -d / 2, 0));
    shape += QRegion(QRect(rect.topLeft(), QSize(d, d)), QRegion::Ellipse);
    // QRect::right() is left + width - 1, hence the + 1. For a box 60 wide and 20 high at x 0, d
    // is 20: the middle covers 10 to 49, the left end 0 to 19 and the right end 40 to 59.
    shape += QRegion(QRect(QPoint(rect.right() - d + 1, rect.top()), QSize(d, d)), QRegion::Ellipse);
    return shape;
}

// A picture's opaque pixels at the size it is drawn, in its item's coordinates: the transparent
// corners of a round picture would show black. The whole box when the file cannot be read.
QRegion pictureShape(const QQuickItem* picture)
{
    const QRect box = picture->boundingRect().toAlignedRect();
    const QUrl source = picture->property("source").toUrl();
    // QImage opens resources by a path starting with a colon, not by URL: qrc:/a.png becomes
    // :/a.png.
    const QString path = source.scheme() == QLatin1String("qrc") ? ":" + source.path() : source.toLocalFile();
    QSize painted(qRound(picture->property("paintedWidth").toReal()),
        qRound(picture->property("paintedHeight").toReal()));
    // A missing or still unset painted size reads as 0, and the item's box stands in for it.
    if (painted.isEmpty())
        painted = box.size();
    // Scaling and masking are costly and rebuilds meet the same pictures again, so shapes are kept
    // by path and size until the process ends. They are stored at the origin and moved into place
    // for each use.
    static QHash<QString, QRegion> shapes;
    const QString key
        = path + '@' + QString::number(painted.width()) + 'x' + QString::number(painted.height());
    auto it = shapes.find(key);
    if (it == shapes.end()) {
        QImage image(path);
        QRegion shape(QRect(QPoint(0, 0), painted));
        // A picture without an alpha channel keeps the full painted rectangle.
        if (!image.isNull() && image.hasAlphaChannel())
            shape = QRegion(QBitmap::fromImage(
                image.scaled(painted, Qt::IgnoreAspectRatio, Qt::SmoothTransformation).createAlphaMask()));
        it = shapes.insert(key, shape);
    }
    // A picture that keeps its aspect is centred in its item.
    return it->translated((box.width() - painted.width()) / 2, (box.height() - painted.height()) / 2);
}

// A rectangle's own fill or border is drawn; a see-through one only holds other items.
bool drawsItself(const QQuickItem* item)
{
    // The class behind QML's Rectangle is private to Qt Quick, so it is recognised by its
    // meta-object name; types derived from it match too.
    if (!item->inherits("QQuickRectangle"))
        return false;
    const auto* border = item->property("border").value<QObject*>();
    return item->property("color").value<QColor>().alpha() > 0
        || (border && border->property("width").toReal() > 0);
}

// Walks down the item tree, adding shapes in window coordinates. A hidden or fully transparent
// item takes its whole subtree out, and the walk does not go below a pill or a picture.
void addDrawnRects(QQuickItem* item, QRegion* region)
{
    if (!item->isVisible() || item->opacity() <= 0)
        return;
    // Types defined in QML carry a generated suffix, as in KmmOverlayKey_QMLTYPE_12, so only the
    // start of the name is compared.
    const QByteArray type = item->metaObject()->className();
    const QVariant source = item->property("source");
    const bool key = type.startsWith("KmmOverlayKey") || type.startsWith("KmmOverlayItem");
    const bool picture = source.isValid() && !source.toUrl().isEmpty();
    // A key shown as an image is no pill; it goes on to the checks below, which find the picture
    // in it or in its children.
    if (key && !item->property("pIsImage").toBool()) {
        *region += stadium(item->mapRectToScene(item->boundingRect()).toAlignedRect());
        return;
    }
    if (picture) {
        *region += pictureShape(item).translated(item->mapToScene(QPointF(0, 0)).toPoint());
        return;
    }
    if (drawsItself(item)) {
        const QRect box = item->mapRectToScene(item->boundingRect()).toAlignedRect();
        *region += item->property("radius").toReal() > 0 ? stadium(box) : QRegion(box);
    }
    for (QQuickItem* child : item->childItems())
        addDrawnRects(child, region);
}

void updateMask(QQuickWindow* window)
{
    QRegion region;
    for (QQuickItem* item : overlay().items.keys())
        addDrawnRects(item, &region);
    // With nothing drawn, the window keeps the mask it had.
    if (!region.isEmpty())
        window->setMask(region);
}

// Needs the finished item, since its own width and height enter the placing. The corner found on
// the way is recorded for replaceItems.
void placeItem(QQuickItem* item, const KmmOverlayItemSpec& spec, QQuickWindow* window)
{
    OverlayState& o = overlay();
    item->setProperty("controlOpacity", o.opacity);
    QPointF corner;
    const QPointF position = kmmOverlayItemPosition(
        window->width(), window->height(), spec, item->width(), item->height(), &corner);
    item->setPosition(position);
    item->setVisible(true);
    o.items.insert(item, { QPointF(spec.x + spec.offsetX, spec.y + spec.offsetY), corner, position });
}

void build(const Snapshot& snapshot)
{
    OverlayState& o = overlay();
    // Emptying comes before every return, so no item of the former selection stays behind.
    clearItems();
    QQuickWindow* window = o.window;
    if (!window)
        return;
    if (!snapshot.hasPlacements || !snapshot.hasScheme) {
        window->hide();
        return;
    }
    for (const KmmOverlayItemSpec& spec : snapshot.specs)
        if (QQuickItem* item = makeItem(spec, window))
            placeItem(item, spec, window);
    XLOGD("%s: key overlay rebuilt: %d items", __func__, int(o.items.size()));
    // The shape is set before the window is shown, so that the uncut rectangle does not appear
    // first.
    updateMask(window);
    if (o.items.isEmpty() || !o.enabled) {
        window->hide();
        return;
    }
    kmmOverlayShow(true);
    // Called once per overlay, the first time it has items to show while enabled. The flag is
    // raised before the call, so a rebuild started from the callback cannot call it again.
    if (!o.geometryCalled && o.geometryCallback) {
        o.geometryCalled = true;
        o.geometryCallback();
    }
}

// Starts from the recorded centre in percent rather than the last pixel position, so repeated
// resizes do not add up rounding errors. The mask is in pixels and has to follow.
void replaceItems(QQuickWindow* window)
{
    OverlayState& o = overlay();
    for (auto it = o.items.begin(); it != o.items.end(); ++it) {
        QQuickItem* item = it.key();
        it->position = kmmOverlayReplace(
            window->width(), window->height(), it->centre, it->corner, item->width(), item->height());
        item->setPosition(it->position);
    }
    updateMask(window);
}

} // namespace

// Belongs on the GUI thread, once the player window and the QML engine exist. A second call before
// kmmOverlayReset logs a warning and changes nothing.
void kmmOverlayInit(QObject* rootWindow, std::function<void()> relayout)
{
    OverlayState& o = overlay();
    auto* root = qobject_cast<QQuickWindow*>(rootWindow);
    QQmlApplicationEngine* engine = uiGetQmlEngine();
    if (o.window || !root || !engine) {
        XLOGW("%s: no overlay made (%s; root %s, engine %p)", __func__,
            o.window ? "it exists" : "no player window or QML engine",
            rootWindow ? rootWindow->metaObject()->className() : "none", static_cast<void*>(engine));
        return;
    }
    o.opacity = confGetI32("wyr.key_controls_overlay_opacity") / 100.0;
    o.enabled = confGetBool("wyr.key_controls_overlay_enabled");
    o.geometryCallback = std::move(relayout);
    for (int kind = 0; kind < KMM_OVERLAY_KIND_COUNT; ++kind) {
        // The engine is the parent, so the components outlive the overlay window and are freed
        // with the engine.
        o.components[kind]
            = new QQmlComponent(engine, QUrl(QString::fromLatin1(kComponentUrls[kind])), engine);
        if (o.components[kind]->isError())
            XLOGE("%s: %s: %s", __func__, kComponentUrls[kind],
                qUtf8Printable(o.components[kind]->errorString()));
    }
    QQmlComponent windowComponent(engine, QUrl(QStringLiteral("qrc:/KmmOverlayWindow.qml")));
    // The transient parent is given at creation, so the window is tied to the player from the
    // start; playerWindow reads it back later. The created object outlives the local component.
    QObject* object = windowComponent.createWithInitialProperties(
        { { QStringLiteral("transientParent"), QVariant::fromValue<QObject*>(root) } });
    auto* window = qobject_cast<QQuickWindow*>(object);
    if (!window) {
        delete object;
        XLOGE("%s: the overlay window was not made: %s", __func__,
            qUtf8Printable(windowComponent.errorString()));
        return;
    }
    window->setScreen(root->screen());
    // Asking for the id forces the native window into being before the pointer is published to
    // other threads.
    window->winId();
    o.window = window;
    // With the overlay window as context, the connection ends when that window is deleted. The
    // offset is read at each move: a player at x 100 with an offset of 12 puts the overlay at 112.
    o.connections.push_back(QObject::connect(root, &QWindow::xChanged, window,
        [window, root](int) { window->setX(root->x() + overlay().offsetX); }));
    o.connections.push_back(QObject::connect(root, &QWindow::yChanged, window,
        [window, root](int) { window->setY(root->y() + overlay().offsetY); }));
    // There are no items yet, so this leaves the window hidden until a rebuild brings some.
    kmmOverlayShow(true);
    window->setFlag(Qt::WindowStaysOnTopHint, root->flags().testFlag(Qt::WindowStaysOnTopHint));
    XLOGI("%s: key overlay made (shown %d, opacity %.2f)", __func__, int(o.enabled), o.opacity);
}

QObject* kmmOverlayWindowObject()
{
    return overlay().window.load();
}

// A true is a request, not an order: the player must be visible, the overlay enabled, key mapping
// on and at least one item present. Nothing here watches these conditions, so call it again when
// one changes.
void kmmOverlayShow(bool show)
{
    OverlayState& o = overlay();
    QQuickWindow* window = o.window;
    if (!window)
        return;
    QWindow* player = playerWindow(window);
    const bool visible = show && player && player->isVisible() && o.enabled && kmmIsKeyMappingEnabled()
        && !o.items.isEmpty();
    window->setVisible(visible);
}

// With save, the setting is stored before it is applied, so after a failed store the screen still
// agrees with the stored value. Without a window it returns 0 and stores nothing.
int kmmToggleOverlayVisibility(bool show, bool save)
{
    OverlayState& o = overlay();
    if (!o.window)
        return 0;
    if (save) {
        const char* key = "wyr.key_controls_overlay_enabled";
        if (int err = confCommitUnseenOrDrop({ key }, [&] { return confSetBool(key, show); }); err != 0) {
            XLOGE("%s: %d not stored, err = %d: the overlay stays as it was", __func__, int(show), err);
            return err;
        }
    }
    o.enabled = show;
    kmmOverlayShow(show);
    return 0;
}

// Reaches only items now shown; with none, the value is not remembered, which is why
// kmmStoreOverlayOpacity sets the state itself first.
void kmmOverlaySetOpacity(int percent)
{
    OverlayState& o = overlay();
    if (!o.window || o.items.isEmpty())
        return;
    o.opacity = percent / 100.0;
    for (QQuickItem* item : o.items.keys())
        item->setProperty("controlOpacity", o.opacity);
}

// The setting is read back after the commit, so a failed store returns the overlay to the stored
// value: with 80 stored and 30 refused, the items go back to 0.8.
int kmmStoreOverlayOpacity(int percent)
{
    const char* key = "wyr.key_controls_overlay_opacity";
    const int err = confCommitUnseenOrDrop({ key }, [&] { return confSetI32(key, percent); });
    if (err != 0)
        XLOGE("%s: %d not stored, err = %d: the stored opacity stays", __func__, percent, err);
    // Items made later take it too.
    const int stored = confGetI32(key);
    overlay().opacity = stored / 100.0;
    kmmOverlaySetOpacity(stored);
    return err;
}

void kmmOverlaySetGeometry(int x, int y, int width, int height)
{
    QQuickWindow* window = overlay().window;
    if (!window)
        return;
    // Runs at once on the window's own thread and is queued from another. The geometry goes first
    // because replaceItems reads the window's new size.
    QMetaObject::invokeMethod(
        window,
        [window, x, y, width, height] {
            window->setGeometry(x, y, width, height);
            replaceItems(window);
        },
        Qt::AutoConnection);
}

// Moves nothing by itself; the offset counts from the player's next move.
void kmmOverlaySetOffset(int dx, int dy)
{
    QQuickWindow* window = overlay().window;
    if (!window)
        return;
    QMetaObject::invokeMethod(
        window,
        [dx, dy] {
            overlay().offsetX = dx;
            overlay().offsetY = dy;
        },
        Qt::AutoConnection);
}

// Acts directly, without the hop to the window's thread that geometry and offset make, so it
// belongs on the GUI thread.
void kmmOverlaySetPinToTop(bool pin)
{
    if (QQuickWindow* window = overlay().window)
        window->setFlag(Qt::WindowStaysOnTopHint, pin);
}

void kmmRequestOverlayRefresh()
{
    OverlayState& o = overlay();
    // One rebuild pending at a time: it reads whatever the engine holds when it runs.
    if (o.refreshPending.exchange(true))
        return;
    QCoreApplication* app = QCoreApplication::instance();
    // The flag is lowered again, or every later request would take a rebuild to be pending.
    if (!app) {
        o.refreshPending = false;
        return;
    }
    QMetaObject::invokeMethod(app, kmmOverlayRebuildNow, Qt::QueuedConnection);
}

void kmmOverlayRebuildNow()
{
    // Lowered before the snapshot: a request that arrives during the rebuild then queues another
    // one, and its change is not missed.
    overlay().refreshPending = false;
    build(takeSnapshot());
}

int64_t kmmOverlayLockHeldNs()
{
    return overlay().lockHeldNs;
}

// The order is that of the hash, not of the placements, and the item pointers hold only until the
// next rebuild or reset.
std::vector<KmmOverlayShownItem> kmmOverlayShownItems()
{
    std::vector<KmmOverlayShownItem> shown;
    const OverlayState& o = overlay();
    for (auto it = o.items.begin(); it != o.items.end(); ++it)
        shown.push_back({ it.key(), it->position });
    return shown;
}

bool kmmOverlayIsVisible()
{
    QQuickWindow* window = overlay().window;
    return window && window->isVisible();
}

// Keeps the opacity and the enabled state, which kmmOverlayInit reads afresh. A rebuild still
// queued at this point finds no window and ends early.
void kmmOverlayReset()
{
    OverlayState& o = overlay();
    clearItems();
    for (const QMetaObject::Connection& connection : o.connections)
        QObject::disconnect(connection);
    o.connections.clear();
    // The pointer is taken out before the window goes, so later calls see no overlay instead of
    // one about to be deleted.
    if (QQuickWindow* window = o.window.exchange(nullptr)) {
        window->hide();
        window->deleteLater();
    }
    o.geometryCallback = nullptr;
    o.geometryCalled = false;
    o.offsetX = 0;
    o.offsetY = 0;
}
