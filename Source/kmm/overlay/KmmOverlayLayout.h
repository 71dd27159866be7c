// What the key overlay shows and where: the items of a scheme's shown controls (taken under the
// engine lock, as plain values) and the pixel placement of an item in the overlay window.
// No Qt Quick object and no lock here.
#pragma once

#include <QPointF>
#include <QString>
#include <QVariantMap>

#include <vector>

#include "imap/Imap.h"
#include "kmm/model/KmmModel.h"

// The five item components, in the order of their files.
enum KmmOverlayKind : int {
    KMM_OVERLAY_PILL = 0, // KmmOverlayItem.qml
    KMM_OVERLAY_DPAD = 1,
    KMM_OVERLAY_MOBA_DPAD = 2,
    KMM_OVERLAY_ROTATE = 3,
    KMM_OVERLAY_FREE_LOOK = 4,
    KMM_OVERLAY_KIND_COUNT = 5,
};

// One item to make: its component, its QML properties (texts named "p...Text" are stored key
// texts, turned into their display form when the item is made), its point and offsets in
// percent, whether it is anchored by its top-left corner, and whether it is a secondary pill
// (placed without clamping, and only at a point above 0).
struct KmmOverlayItemSpec {
    KmmOverlayKind kind = KMM_OVERLAY_PILL;
    QVariantMap properties;
    double x = 0;
    double y = 0;
    double offsetX = 0;
    double offsetY = 0;
    bool cornerAnchored = false;
    bool secondary = false;
};

// The items of the scheme's controls that the engine selected (placements in the scheme's
// control order); gamepadMode shows the gamepad bindings.
std::vector<KmmOverlayItemSpec> kmmOverlayCollect(
    const std::vector<ImapControlPlacement>& placements, const KmmScheme& scheme, bool gamepadMode);

// An overlay offset text as a number: text that is not a finite number counts as 0.
double kmmOverlayOffset(const QString& text);

// Where an item of w x h pixels goes in a window of W x H pixels. `corner` receives the item's
// corner correction (kept for re-placing). Main items are clamped into the window; secondary
// ones are not.
QPointF kmmOverlayItemPosition(
    double W, double H, const KmmOverlayItemSpec& spec, double w, double h, QPointF* corner);
// An item re-placed for a new window size from its recorded centre (percent) and corner.
QPointF kmmOverlayReplace(double W, double H, QPointF centre, QPointF corner, double w, double h);
